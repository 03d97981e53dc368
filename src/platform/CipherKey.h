// The key of an encrypted database file, derived from its password.
//
// SQLCipher 3 turns a password into the file's key with PBKDF2-HMAC-SHA1, 64,000 rounds over the
// 16-byte salt at the head of the file. Its own derivation spends most of its time in the crypto
// library's general interfaces; the same rounds run here on the bare SHA-1 block function take a
// fraction of that, and the result, handed over as a raw key with its salt, is exactly the key the
// library would have derived: the same files, the same strength, only sooner.
#pragma once

#include <QByteArray>

struct sqlite3;

namespace pw {

// PBKDF2 with HMAC-SHA1 (RFC 2898): length bytes of key from the password and salt in the given rounds.
QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int rounds, int length);

// Keys an open, not yet read database with the password, as sqlite3_key does with it. Where this
// SQLCipher derives keys as described above, the key is derived here from the file's salt (a fresh
// salt for a missing or empty file) and given as a raw key with that salt; anywhere else, or when the
// file's head cannot be read, the password itself is given. Returns the engine's result code.
int keyDatabase(sqlite3* db, const QByteArray& nativePath, const QByteArray& password);

// Starts deriving the key of the file at nativePath on a worker thread, so that a later keyDatabase
// for the same file, password and salt finds it ready (a missing or empty file: its fresh salt is
// chosen now). Start-up calls it before anything else; the key is handed out once.
void deriveKeyAhead(const QByteArray& nativePath, const QByteArray& password);

// True when this SQLCipher derives keys as described above, so that keyDatabase derives them here.
bool keyDerivedHere();

}  // namespace pw
