// A small owner of an encrypted SQLite (SQLCipher) database: open with a key, prepared statements with
// bound parameters, and nothing else. Values never go into SQL text.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace pw {

// What the engine reported: its result code (0 = fine), the system's errno where the file system
// refused something, and the engine's own description.
struct DbError {
    int code = 0;
    int systemErrno = 0;
    QString message;
    explicit operator bool() const { return code != 0; }
};

// One prepared statement. Parameters are numbered from 1, columns from 0.
class DbStatement {
public:
    DbStatement() = default;
    ~DbStatement();
    DbStatement(DbStatement&& o) noexcept;
    DbStatement& operator=(DbStatement&& o) noexcept;
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    bool valid() const { return m_stmt != nullptr; }

    DbStatement& bind(int index, const QString& text);
    DbStatement& bind(int index, qint64 value);
    DbStatement& bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }

    // Runs one step: true while a row is ready. When it returns false, error() tells whether the
    // statement ran to its end (no error) or failed.
    bool next();
    // Runs the statement to its end; the error, if any.
    DbError run();
    const DbError& error() const { return m_error; }

    // Column values of the current row; NULL reads as the empty text or 0.
    QString text(int column) const;
    qint64 integer(int column) const;

private:
    friend class Database;
    DbStatement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    void bindFailed(int rc);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    DbError m_error;
};

class Database {
public:
    enum class Mode {
        OpenExisting,   // the file must exist; opened for reading and writing where allowed
        Create,         // a new file is made (an existing one is opened as it is)
    };

    Database() = default;
    ~Database() { close(); }
    Database(Database&& o) noexcept;
    Database& operator=(Database&& o) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file with the key (an empty key: a plain file) and reads its schema once, so that a wrong key (or a file that is
    // not an encrypted database) is reported here as SQLITE_NOTADB and not by a later statement.
    // On failure nothing stays open. What is not a regular file (a FIFO, a device) is never opened.
    DbError open(const QString& path, const QByteArray& key, Mode mode);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // True when the engine could open the file for reading only.
    bool readOnly() const;

    // Prepares one statement; on failure the statement is not valid and err (if given) says why.
    DbStatement prepare(const QString& sql, DbError* err = nullptr);
    // Runs one statement without parameters (definitions, BEGIN/COMMIT).
    DbError exec(const QString& sql);

    // Adds a text order that this connection's statements can name ("ORDER BY x COLLATE name"). It
    // lives in the connection, not in the file, and ends when the database is closed. compare answers
    // below, at or above 0 as a sorts before, with or after b.
    using TextOrder = std::function<int(const QString& a, const QString& b)>;
    DbError addCollation(const QString& name, TextOrder compare);

    // True when the schema holds a table of this name.
    bool hasTable(const QString& name);

private:
    DbError lastError() const;

    sqlite3* m_db = nullptr;
};

}  // namespace pw
