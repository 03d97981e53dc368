/*
 * Checks how whatever stands at a path is classified and read, and how the folder for a data file
 * is chosen between the program folder and a per-user folder. Reading is allowed only for regular
 * files and is capped at the size asked for. The folder checks make the program folder read-only,
 * and they are skipped when file permissions do not bind in the test process.
 */
#include "platform/DataFile.h"
#include "support/FilePermissions.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pw;
using namespace pw::test;

TEST(DataFile, KindsOfWhatStandsAtAPath) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    ASSERT_TRUE(writeFile(file, "12\r\n"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(file, dir.filePath(QStringLiteral("to-file"))));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath(QStringLiteral("to-fifo"))));
    // A link to a path that does not exist, which is classified as Other rather than Missing.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("to-none"))));

    struct Case { QString path; FileKind kind; };
    // Links are followed to what they point at; a folder, a device, a FIFO or a dangling link
    // counts as Other, while a missing or empty path counts as Missing.
    const Case cases[] = {
        {file, FileKind::Regular},
        {dir.filePath(QStringLiteral("to-file")), FileKind::Regular},
        {dir.filePath(QStringLiteral("none")), FileKind::Missing},
        {QString(), FileKind::Missing},
        {fifo, FileKind::Other},
        {dir.filePath(QStringLiteral("to-fifo")), FileKind::Other},
        {dir.filePath(QStringLiteral("to-none")), FileKind::Other},
        {dir.path(), FileKind::Other},
        {QStringLiteral("/dev/null"), FileKind::Other},
        {QStringLiteral("/dev/zero"), FileKind::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileKind(c.path), c.kind) << c.path.toStdString();
        // Only a regular file is read; the rest is refused at once (a FIFO with no writer, a
        // device that never ends).
        const std::optional<QByteArray> bytes = readRegularFile(c.path, 100);
        EXPECT_EQ(bytes.has_value(), c.kind == FileKind::Regular) << c.path.toStdString();
    }
    EXPECT_EQ(readRegularFile(file, 100), QByteArray("12\r\n"));
    EXPECT_EQ(readRegularFile(file, 2), QByteArray("12"));   // no more than asked for
}

TEST(DataFile, AFileLivesInTheProgramFolderWhenItIsThereOrCanBeMadeThere) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString user = dir.filePath(QStringLiteral("user/Petalwick"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString name = QStringLiteral("HANAFUDA.ini");
    // The program folder can be written, so it is chosen without making the per-user folder and
    // without leaving any test file behind.
    EXPECT_EQ(dataFileFolder(name, program, user), program);
    EXPECT_FALSE(QFileInfo::exists(user));
    EXPECT_TRUE(QDir(program).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));   // no probe left
    ASSERT_TRUE(writeFile(QDir(program).filePath(QStringLiteral("HOF.mdb")), {}));

    // The program folder is made read-only; HOF.mdb, already in it, stands for a file that is
    // there.
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0555), 0);
    {
        // asPlayer.ok() reports whether permissions bind in this process; if they do not, the mode
        // is restored before skipping, as at the end of the test.
        FilePermissionsApply asPlayer;
        if (!asPlayer.ok()) {
            ::chmod(QFile::encodeName(program).constData(), 0755);
            GTEST_SKIP() << "file permissions cannot be made to apply here";
        }
        EXPECT_FALSE(isWritableFolder(program));
        // There: used from there. Missing and cannot be made there: the per-user folder, made now.
        EXPECT_EQ(dataFileFolder(QStringLiteral("HOF.mdb"), program, user), program);
        // HANAFUDA.ini is missing and cannot be made in the read-only folder, so the per-user
        // folder is returned and created, and it is writable.
        EXPECT_EQ(dataFileFolder(name, program, user), user);
        EXPECT_TRUE(QFileInfo(user).isDir());
        EXPECT_TRUE(isWritableFolder(user));
        // Neither will do.
        EXPECT_EQ(dataFileFolder(name, program, QString()), QString());
        EXPECT_EQ(dataFileFolder(name, dir.filePath(QStringLiteral("missing")), QString()), QString());
    }
    ::chmod(QFile::encodeName(program).constData(), 0755);
}
