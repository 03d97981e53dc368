// The hall-of-fame records: "HOF.mdb", an encrypted database with the ten best single games
// (SingleStats) and the ten best tournaments (TournamentStats).
//
// The database is opened once at start-up and stays open until the confirmed quit closes it. When it
// cannot be opened the game goes on without records: IsHighScore answers false, nothing is stored,
// and the list text is ten blank rows. A file that is not ours to read is never overwritten or removed.
// A file that can be read but not written shows its records; a result that earns a place is then not
// offered, and the player is told once a run that it cannot be kept.
#pragma once

#include "platform/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace pw {

class Ui;

// Where the records file lives: the program's folder when the file is there or can be made there,
// else the per-user data folder (created when missing). Empty when neither is usable.
QString recordsFolder(const QString& programFolder, const QString& userFolder);

// A tournament average: num / den rounded to one decimal, in tenths. Halves round away from zero
// (125 / 10 gives 125, i.e. 12.5; 7 / 10 gives 7, i.e. 0.7). den must not be 0.
int averageTenths(int num, int den);
// The whole number a one-decimal average is stored as: halves round away from zero, so 12.5 is
// stored as 13 and 0.7 as 1.
int wholeFromTenths(int tenths);

class HallofFame {
public:
    // ui shows the failures; endProgram ends the program when the file may not be read.
    HallofFame(Ui& ui, std::function<void()> endProgram);
    ~HallofFame();

    static constexpr const char* kFileName = "HOF.mdb";
    static constexpr int kKept = 10;

    // The folder of "HOF.mdb"; set before InitHallOfFame.
    QString folder;
    // Today's date for DateWon (tests fix it).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // Starts deriving the key of the records file in this folder on a worker thread, so that opening
    // it later finds the key ready (start-up calls it first thing).
    static void deriveKeyAhead(const QString& folder);
    // Start-up: creates the file when it is missing, else opens it; then makes sure both tables exist.
    void InitHallOfFame();
    void OpenHallOfFameDatabase();
    void EnsureTable(const QString& vTableName);

    // intGameType 0 = single game, else tournament. True when intScore earns a place.
    bool IsHighScore(int intGameType, int intScore);
    // intRounds 0 stores a single-game record, else a tournament record. Keeps ten per table.
    void AddHallOfFameRecord(const QString& strPlayerName, int intScore, int intYakuCount, int intRoundsWon,
                             int intRounds);
    void CloseHallOfFame();

    // The ten rows of one list (0 single games, else tournaments): rows joined by ":", fields by ",".
    // Text fields are escaped (see escapeListField) so that a name holding ":" or "," keeps its place.
    QString GetHallOfFameText(int intGameType);

    bool isOpen() const { return gdbHOF.isOpen(); }
    QString filePath() const;
    // The open database, for inspection.
    Database& database() { return gdbHOF; }

private:
    // Opens or creates the file; the engine's report when it failed.
    DbError openFile(Database::Mode mode);
    void createDatabase();
    // A result that earns a place counts only where it can be kept.
    bool qualifies(bool earnsAPlace);
    // The player hears, once a run, that a record cannot be kept; no record is offered after that.
    void tellNotKept();

    Ui& m_ui;
    std::function<void()> m_end;
    Database gdbHOF;
    bool m_canStore = false;     // the open file takes new records
    bool m_toldNotKept = false;
};

// --- The list text ---

// Fields of a list row are escaped so that the separators never occur inside one: "%" becomes "%25",
// "," "%2C" and ":" "%3A". A text without these characters is unchanged.
QString escapeListField(const QString& field);
QString unescapeListField(const QString& field);

// What the viewer shows in its ten rows: the seven label texts of each row.
struct HofRow {
    QString name, date, score, yakus, rnd, scoreAvg, yakuAvg;
};
using HofRows = std::array<HofRow, 10>;

// Splits a list text into exactly ten rows whatever it holds: pieces beyond the tenth row or beyond a
// row's fields are ignored, missing ones read as blank. intGameType 0 = single game, else tournament.
HofRows hallOfFameRows(const QString& listText, int intGameType);

}  // namespace pw
