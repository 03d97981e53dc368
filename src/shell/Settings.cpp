#include "shell/Settings.h"

#include "platform/DataFile.h"
#include "shell/Program.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>

namespace pw {

namespace {
// A real settings file is a few bytes; anything this big is not one.
constexpr qint64 kMaxFileSize = 4096;
}  // namespace

std::optional<SettingsValues> parseSettingsText(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    // One line end after the last value is the normal ending; blanks around values are allowed.
    static const QRegularExpression kEnd(QStringLiteral("[ \\t]*(\\r?\\n)?[ \\t]*\\z"));
    static const QRegularExpression kStart(QStringLiteral("^[ \\t]+"));
    text.remove(kEnd);
    text.remove(kStart);
    if (text.isEmpty()) return std::nullopt;
    // A number ends at a line end, a comma or a blank. Two separators in a row (a blank line) are not
    // a settings file.
    static const QRegularExpression kSep(QStringLiteral("[ \\t]*(?:\\r?\\n|,)[ \\t]*|[ \\t]+"));
    const QStringList fields = text.split(kSep);
    if (fields.size() > 4) return std::nullopt;
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    SettingsValues v{0, 0, 0, 0};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!kNumber.match(fields[i]).hasMatch()) return std::nullopt;
        const int n = fields[i].toInt();
        if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max()) return std::nullopt;
        v[static_cast<size_t>(i)] = n;
    }
    return v;
}

QByteArray settingsText(const SettingsValues& v) {
    QByteArray out;
    for (int n : v) out += QByteArray::number(n) + "\r\n";
    return out;
}

GameOptions optionsOf(const SettingsValues& v) { return gameOptions(v[0], v[1], v[2]); }

QString Settings::filePath() const {
    if (m_folder.isEmpty()) {
        m_folder = dataFileFolder(QString::fromLatin1(kFileName), p.programFolder(), p.userFolder());
        // Neither can be written: the file is looked for in the program's folder, and saving fails
        // quietly (the options hold for the run).
        if (m_folder.isEmpty()) m_folder = p.programFolder();
    }
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

void Settings::LoadSettings() {
    GameInfoRec& gi = p.g.GameInfo;
    const std::optional<SettingsValues> v = ReadSettingsFile();
    if (!v) {
        // Missing, or not a settings file: start from the defaults and write them (where nothing
        // that is not a regular file stands in the file's place).
        SaveSettings(kDefaults[0], kDefaults[1], kDefaults[2], kDefaults[3]);
    } else {
        // Value by value, one outside the options' ranges is taken as its default. The file is not
        // rewritten for that: it keeps what it holds until the next save.
        const GameOptions o = optionsOf(*v);
        gi.gintGameType = o.gameType;
        gi.gintRounds = o.rounds;
        gi.gblnUseYaku = o.useYaku;
    }
    // A run always starts as single player, whatever the file says.
    gi.gintGameMode = 0;
}

std::optional<SettingsValues> Settings::ReadSettingsFile() const {
    const std::optional<QByteArray> bytes = readRegularFile(filePath(), kMaxFileSize + 1);
    if (!bytes || bytes->size() > kMaxFileSize) return std::nullopt;
    return parseSettingsText(*bytes);
}

bool Settings::SaveSettings(int intGameType, int intRounds, int intUseYaku, int intGameMode) {
    // The whole file is replaced at once, so a failed write never leaves half a file behind. What
    // stands in the file's place and is not a regular file (a FIFO, a device, a folder) is left alone.
    QSaveFile f(filePath());
    f.setDirectWriteFallback(true);
    bool written = fileKind(filePath()) != FileKind::Other && f.open(QIODevice::WriteOnly);
    if (written) {
        f.write(settingsText({intGameType, intRounds, intUseYaku, intGameMode}));
        written = f.commit();
    }

    GameInfoRec& gi = p.g.GameInfo;
    gi.gintGameType = intGameType;
    gi.gintRounds = intRounds;
    gi.gblnUseYaku = options::useYakuOn(intUseYaku);
    gi.gintGameMode = intGameMode;

    switch (intGameMode) {
    case 0: p.w.form.setCaption(QStringLiteral("Petalwick")); break;
    case 1: p.w.form.setCaption(QStringLiteral("Petalwick (Server)")); break;
    case 2: p.w.form.setCaption(QStringLiteral("Petalwick (Client)")); break;
    default: break;
    }
    return written;
}

}  // namespace pw
