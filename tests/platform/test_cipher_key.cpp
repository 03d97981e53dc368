// The records key derived here: the same key as the engine derives from the password, and files
// written either way open the other way.
#include "platform/CipherKey.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace pw;

namespace {

const QByteArray kPassword = QByteArrayLiteral("%tq?52w");

// A database keyed the engine's own way: sqlite3_key with the password, the engine deriving the key.
sqlite3* openKeyedByEngine(const QString& path, const QByteArray& password) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_key(db, password.constData(), int(password.size()));
    return db;
}

QByteArray headOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
}

}  // namespace

TEST(CipherKey, Pbkdf2HmacSha1GivesTheStandardsTestVectors) {
    // RFC 6070.
    struct Case {
        QByteArray password, salt;
        int rounds, length;
        const char* hex;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pbkdf2HmacSha1(c.password, c.salt, c.rounds, c.length).toHex(), QByteArray(c.hex))
            << c.password.constData() << " " << c.rounds;
}

TEST(CipherKey, TheRecordsKeyEqualsTheCryptoLibrarysDerivation) {
    // The records' rounds and length, a password longer than a hash block, and odd salts.
    const QByteArray longPassword(100, 'k');
    const QByteArray salts[] = {QByteArray(16, '\0'), QByteArray::fromHex("00112233445566778899aabbccddeeff"),
                                QByteArray(16, '\xff')};
    for (const QByteArray& password : {kPassword, longPassword})
        for (const QByteArray& salt : salts) {
            unsigned char expected[32];
            ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                             reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                             64000, 32, expected),
                      1);
            EXPECT_EQ(pbkdf2HmacSha1(password, salt, 64000, 32), QByteArray(reinterpret_cast<char*>(expected), 32))
                << salt.toHex().constData();
        }
}

TEST(CipherKey, ThisEngineDerivesKeysTheWayTheProgramDoes) {
    // Where it does not, the program hands the engine the password and start-up is only slower.
    EXPECT_TRUE(keyDerivedHere());
}

TEST(CipherKey, FilesKeyedEitherWayOpenTheOtherWay) {
    QTemporaryDir dir;
    const QString byEngine = QDir(dir.path()).filePath(QStringLiteral("engine.db"));
    const QString byProgram = QDir(dir.path()).filePath(QStringLiteral("program.db"));

    // Written as the engine keys a file from the password, read by the program.
    sqlite3* e = openKeyedByEngine(byEngine, kPassword);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(sqlite3_exec(e, "CREATE TABLE t (x); INSERT INTO t VALUES (42)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(e);
    const QByteArray engineSalt = headOf(byEngine);
    {
        Database db;
        ASSERT_FALSE(db.open(byEngine, kPassword, Database::Mode::OpenExisting));
        DbStatement st = db.prepare(QStringLiteral("SELECT x FROM t"));
        ASSERT_TRUE(st.next());
        EXPECT_EQ(st.integer(0), 42);
        ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES (43)")));
    }
    EXPECT_EQ(headOf(byEngine), engineSalt);   // the file keeps its salt

    // Written by the program, read as the engine keys it.
    {
        Database db;
        ASSERT_FALSE(db.open(byProgram, kPassword, Database::Mode::Create));
        ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE t (x)")));
        ASSERT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES (7)")));
    }
    const QByteArray programSalt = headOf(byProgram);
    EXPECT_EQ(programSalt.size(), 16);
    EXPECT_NE(programSalt, engineSalt);   // each new file its own salt
    for (const QString& path : {byEngine, byProgram}) {
        sqlite3* db = openKeyedByEngine(path, kPassword);
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK)
            << path.toStdString();
        sqlite3_close(db);
    }

    // A wrong password fails either way, as the engine reports it.
    for (const QString& path : {byEngine, byProgram}) {
        Database db;
        EXPECT_EQ(db.open(path, QByteArrayLiteral("%tq?52W"), Database::Mode::OpenExisting).code, SQLITE_NOTADB)
            << path.toStdString();
        sqlite3* other = openKeyedByEngine(path, QByteArrayLiteral("wrong"));
        EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_NOTADB);
        sqlite3_close(other);
    }
}

TEST(CipherKey, AKeyDerivedAheadOpensTheFileItWasDerivedFor) {
    QTemporaryDir dir;
    const QString fresh = QDir(dir.path()).filePath(QStringLiteral("fresh.db"));
    const QString other = QDir(dir.path()).filePath(QStringLiteral("other.db"));
    // Ahead for a file that does not exist yet: the new file takes the salt chosen ahead.
    deriveKeyAhead(QFile::encodeName(fresh), kPassword);
    {
        Database db;
        ASSERT_FALSE(db.open(fresh, kPassword, Database::Mode::Create));
        ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE t (x)")));
    }
    // Ahead for the existing file: its own salt.
    deriveKeyAhead(QFile::encodeName(fresh), kPassword);
    {
        Database db;
        ASSERT_FALSE(db.open(fresh, kPassword, Database::Mode::OpenExisting));
        EXPECT_TRUE(db.hasTable(QStringLiteral("t")));
    }
    // Ahead for another file, or with another password: not taken for this one.
    for (const auto& [path, password] : {std::pair{other, kPassword}, std::pair{fresh, QByteArray("wrong")}}) {
        deriveKeyAhead(QFile::encodeName(path), password);
        Database db;
        ASSERT_FALSE(db.open(fresh, kPassword, Database::Mode::OpenExisting)) << path.toStdString();
        EXPECT_TRUE(db.hasTable(QStringLiteral("t")));
    }
    // A wrong password opened after a right one derived ahead still fails.
    deriveKeyAhead(QFile::encodeName(fresh), kPassword);
    Database db;
    EXPECT_EQ(db.open(fresh, QByteArrayLiteral("wrong"), Database::Mode::OpenExisting).code, SQLITE_NOTADB);
    // Every file is still the engine's own: it opens with the password.
    sqlite3* e = openKeyedByEngine(fresh, kPassword);
    EXPECT_EQ(sqlite3_exec(e, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(e);
}
