#include "platform/CipherKey.h"

// The bare SHA-1 block function is what makes the rounds fast; OpenSSL 3 still has it, marked old.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace pw {

namespace {

constexpr int kRounds = 64000;   // SQLCipher 3's rounds
constexpr int kKeyBytes = 32;    // AES-256
constexpr int kSaltBytes = 16;
constexpr int kBlock = 64;       // SHA-1 block
constexpr int kDigest = 20;

// The five state words of SHA-1, written big-endian into out.
void putState(const SHA_CTX& c, unsigned char* out) {
    const SHA_LONG h[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<unsigned char>(h[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(h[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(h[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(h[i]);
    }
}

// One text answer of a statement on a scratch connection, or empty.
QByteArray pragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    QByteArray out;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

}  // namespace

namespace {

// The key and message blocks shared by every output block of one derivation.
struct Hmac {
    SHA_CTX inner0, outer0;   // the states after the key block XOR ipad and XOR opad
};

Hmac hmacFor(const QByteArray& password) {
    // The HMAC key block: the password (hashed when longer than a block), padded with zeros.
    unsigned char key[kBlock] = {};
    if (password.size() > kBlock)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()), key);
    else
        std::memcpy(key, password.constData(), size_t(password.size()));
    unsigned char ipad[kBlock], opad[kBlock];
    for (int i = 0; i < kBlock; ++i) {
        ipad[i] = key[i] ^ 0x36;
        opad[i] = key[i] ^ 0x5c;
    }
    Hmac h;
    SHA1_Init(&h.inner0);
    SHA1_Update(&h.inner0, ipad, kBlock);
    SHA1_Init(&h.outer0);
    SHA1_Update(&h.outer0, opad, kBlock);
    return h;
}

// Output block number `block` (from 1): T = U1 ^ U2 ^ ... ^ Un.
void deriveBlock(const Hmac& h, const QByteArray& salt, int rounds, quint32 block, unsigned char t[kDigest]) {
    // A 20-byte message after the key block, padded as SHA-1 pads it: the one block of every round
    // after the first, inner and outer alike.
    unsigned char in[kBlock] = {}, out[kBlock] = {};
    for (unsigned char* b : {in, out}) {
        b[kDigest] = 0x80;
        const unsigned bits = (kBlock + kDigest) * 8;
        b[kBlock - 2] = static_cast<unsigned char>(bits >> 8);
        b[kBlock - 1] = static_cast<unsigned char>(bits);
    }
    // U1 = HMAC(password, salt || block number).
    unsigned char number[4];
    for (int i = 0; i < 4; ++i) number[i] = static_cast<unsigned char>(block >> (24 - 8 * i));
    SHA_CTX c = h.inner0;
    SHA1_Update(&c, salt.constData(), size_t(salt.size()));
    SHA1_Update(&c, number, sizeof number);
    SHA1_Final(out, &c);
    c = h.outer0;
    SHA1_Update(&c, out, kDigest);
    SHA1_Final(in, &c);
    std::memcpy(t, in, kDigest);
    // U2 .. Un, each one block in and one block out, summed into T.
    for (int r = 1; r < rounds; ++r) {
        c = h.inner0;
        SHA1_Transform(&c, in);
        putState(c, out);
        c = h.outer0;
        SHA1_Transform(&c, out);
        putState(c, in);
        for (int i = 0; i < kDigest; ++i) t[i] ^= in[i];
    }
}

}  // namespace

QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, int length) {
    if (rounds < 1 || length < 1) return {};
    const Hmac h = hmacFor(password);
    // The output blocks do not depend on each other: all but the first run on threads of their own.
    const int blocks = (length + kDigest - 1) / kDigest;
    std::vector<std::array<unsigned char, kDigest>> t(static_cast<size_t>(blocks));
    std::vector<std::thread> others;
    for (int b = 1; b < blocks; ++b)
        others.emplace_back([&, b] { deriveBlock(h, salt, rounds, quint32(b + 1), t[size_t(b)].data()); });
    deriveBlock(h, salt, rounds, 1, t[0].data());
    for (std::thread& th : others) th.join();
    QByteArray result;
    for (const auto& block : t) result.append(reinterpret_cast<const char*>(block.data()), kDigest);
    result.truncate(length);
    return result;
}

bool keyDerivedHere() {
    static const bool here = [] {
        sqlite3* db = nullptr;
        bool ok = false;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            ok = pragmaText(db, "PRAGMA cipher_version").startsWith("3.") &&
                 pragmaText(db, "PRAGMA cipher_default_kdf_iter") == QByteArray::number(kRounds);
        }
        sqlite3_close(db);
        return ok;
    }();
    return here;
}

namespace {

// The head of a file: its salt, nothing yet (a missing or empty file, which gets a fresh salt), or
// something the engine must judge itself (not a regular file, unreadable, shorter than a salt).
enum class Head { Salt, Fresh, Unusable };

Head readHead(const QByteArray& nativePath, QByteArray* salt) {
    const QString path = QFile::decodeName(nativePath);
    QFile f(path);
    if (!f.exists()) return Head::Fresh;
    // Only a regular file is read here (a FIFO could block).
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return Head::Unusable;
    *salt = f.read(kSaltBytes);
    if (salt->isEmpty()) return Head::Fresh;
    return salt->size() == kSaltBytes ? Head::Salt : Head::Unusable;
}

QByteArray freshSalt() {
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return {};
    return salt;
}

// The one derivation started ahead of its use.
struct Ahead {
    std::mutex lock;
    std::thread worker;
    QByteArray path, password, salt, key;
    bool fresh = false;

    ~Ahead() {
        if (worker.joinable()) worker.join();
        key.fill('\0');
    }
    // The key derived ahead for this file, password and salt (salt empty: a fresh file, which takes
    // the salt chosen ahead); empty when there is none. It is handed out once.
    QByteArray take(const QByteArray& forPath, const QByteArray& forPassword, QByteArray* forSalt) {
        std::lock_guard<std::mutex> hold(lock);
        if (worker.joinable()) worker.join();
        QByteArray out;
        if (!key.isEmpty() && forPath == path && forPassword == password &&
            (forSalt->isEmpty() ? fresh : *forSalt == salt)) {
            *forSalt = salt;
            out = key;
        }
        key.fill('\0');
        key.clear();
        password.clear();
        return out;
    }
};

Ahead& ahead() {
    static Ahead a;
    return a;
}

}  // namespace

void deriveKeyAhead(const QByteArray& nativePath, const QByteArray& password) {
    Ahead& a = ahead();
    std::lock_guard<std::mutex> hold(a.lock);
    if (a.worker.joinable()) return;   // one at a time
    a.path = nativePath;
    a.password = password;
    a.worker = std::thread([&a] {
        // Alone with the fields until take() joins it.
        if (!keyDerivedHere()) return;
        QByteArray salt;
        const Head head = readHead(a.path, &salt);
        if (head == Head::Unusable) return;
        a.fresh = head == Head::Fresh;
        if (a.fresh) salt = freshSalt();
        if (salt.isEmpty()) return;
        a.salt = salt;
        a.key = pbkdf2HmacSha1(a.password, salt, kRounds, kKeyBytes);
    });
}

int keyDatabase(sqlite3* db, const QByteArray& nativePath, const QByteArray& password) {
    auto byPassword = [&] { return sqlite3_key(db, password.constData(), static_cast<int>(password.size())); };
    if (!keyDerivedHere()) return byPassword();
    // The salt: the head of the file, or a fresh one for a file that has nothing yet.
    QByteArray salt;
    if (readHead(nativePath, &salt) == Head::Unusable) return byPassword();   // the engine tells what is wrong
    QByteArray key = ahead().take(nativePath, password, &salt);
    if (key.isEmpty()) {
        if (salt.isEmpty()) salt = freshSalt();
        if (salt.isEmpty()) return byPassword();
        key = pbkdf2HmacSha1(password, salt, kRounds, kKeyBytes);
    }
    // A raw key with its salt: x'<key><salt>' in hexadecimal.
    QByteArray raw = "x'" + key.toHex() + salt.toHex() + "'";
    const int rc = sqlite3_key(db, raw.constData(), static_cast<int>(raw.size()));
    raw.fill('\0');
    key.fill('\0');
    return rc;
}

}  // namespace pw
