// The settings file HANAFUDA.ini: the four options, one decimal integer a line, CR LF line ends.
//
// SaveSettings is the one place where the four option variables and the main window's caption
// change. The file is untrusted: anything that is not up to four 16-bit integers is replaced by the
// defaults, and a value the options dialog could not have saved is taken as its default (the file
// keeps it until the next save). A folder that cannot be written never stops the program; the options then hold for the
// run. What is not a regular file in the file's place is neither read nor replaced.
#pragma once

#include "cards/GameState.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace pw {

class Program;

using SettingsValues = std::array<int, 4>;   // game type, rounds, use yaku, game mode

// The file's values, elements for which the file holds no value 0; nullopt when the text is not
// one to four integers (empty, not a number, outside -32768..32767, blank lines or more data).
std::optional<SettingsValues> parseSettingsText(const QByteArray& text);
// The four lines as written: "0\r\n10\r\n-1\r\n0\r\n".
QByteArray settingsText(const SettingsValues& v);
// The options a run starts with from the file's values (the game mode is not among them).
GameOptions optionsOf(const SettingsValues& v);

class Settings {
public:
    explicit Settings(Program& p) : p(p) {}

    static constexpr const char* kFileName = "HANAFUDA.ini";
    static constexpr SettingsValues kDefaults = {options::kDefaultGameType, options::kDefaultRounds,
                                                  options::kDefaultUseYaku, options::kDefaultGameMode};

    // Reads the options at start-up, or writes the defaults when the file is missing or unreadable.
    // The game mode always starts as single player.
    void LoadSettings();
    // The file's values; nullopt when the file cannot be read as a settings file.
    std::optional<SettingsValues> ReadSettingsFile() const;
    // Writes the file, then sets the four options and the caption. Returns false when the file
    // could not be written (the options are set all the same).
    bool SaveSettings(int intGameType, int intRounds, int intUseYaku, int intGameMode);

    // The settings file's full path: in the program's folder, or in the per-user data folder when it
    // is neither there nor can be made there (the folder is chosen once, on first use).
    QString filePath() const;

private:
    Program& p;
    mutable QString m_folder;
};

}  // namespace pw
