/*
 * Wraps one SQLite connection and its prepared statements, turning engine result codes into
 * DbError values through errorOf. Database::open checks what stands at the path, opens the
 * connection, applies a key when one is given and forces one schema read. prepare then hands out
 * DbStatement objects that borrow the raw connection pointer. A statement keeps only its first
 * error, and next stops stepping once one is held, so a chain of binds followed by run reports the
 * earliest failure.
 */
#include "platform/Database.h"

#include "platform/CipherKey.h"
#include "platform/DataFile.h"

#include <sqlite3.h>

#include <QFile>

#include <utility>

namespace pw {

namespace {
// With no connection only the engine's generic text for the code is available, and systemErrno
// stays 0.
DbError errorOf(sqlite3* db, int rc) {
    DbError e;
    e.code = rc;
    if (db) {
        e.systemErrno = sqlite3_system_errno(db);
        e.message = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        e.message = QString::fromUtf8(sqlite3_errstr(rc));
    }
    return e;
}
}  // namespace

// --- DbStatement ---

DbStatement::~DbStatement() {
    if (m_stmt) sqlite3_finalize(m_stmt);
}

DbStatement::DbStatement(DbStatement&& o) noexcept
    : m_db(std::exchange(o.m_db, nullptr)), m_stmt(std::exchange(o.m_stmt, nullptr)), m_error(std::move(o.m_error)) {}

DbStatement& DbStatement::operator=(DbStatement&& o) noexcept {
    if (this != &o) {
        // The statement held here is finalized before taking the other's, and the source is left
        // empty so its destructor finalizes nothing.
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_db = std::exchange(o.m_db, nullptr);
        m_stmt = std::exchange(o.m_stmt, nullptr);
        m_error = std::move(o.m_error);
    }
    return *this;
}

void DbStatement::bindFailed(int rc) {
    if (rc != SQLITE_OK && !m_error) m_error = errorOf(m_db, rc);
}

DbStatement& DbStatement::bind(int index, const QString& text) {
    if (!m_stmt) return *this;
    const QByteArray utf8 = text.toUtf8();
    bindFailed(sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

DbStatement& DbStatement::bind(int index, qint64 value) {
    if (!m_stmt) return *this;
    bindFailed(sqlite3_bind_int64(m_stmt, index, static_cast<sqlite3_int64>(value)));
    return *this;
}

bool DbStatement::next() {
    // Once an error is held the statement is not stepped again, so after a failed bind both next
    // and run give up and report that bind's error.
    if (!m_stmt || m_error) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) m_error = errorOf(m_db, rc);
    return false;
}

DbError DbStatement::run() {
    while (next()) {
    }
    // A statement that never prepared has nothing to step and no error of its own, so it reports
    // SQLITE_MISUSE rather than success.
    if (!m_stmt && !m_error) m_error = errorOf(nullptr, SQLITE_MISUSE);
    return m_error;
}

QString DbStatement::text(int column) const {
    if (!m_stmt) return {};
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!p) return {};
    // The byte count is read after the text call so it measures the UTF-8 form just produced, and
    // the text need not end at a NUL.
    return QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, column));
}

qint64 DbStatement::integer(int column) const {
    if (!m_stmt) return 0;
    return static_cast<qint64>(sqlite3_column_int64(m_stmt, column));
}

// --- Database ---

Database::Database(Database&& o) noexcept : m_db(std::exchange(o.m_db, nullptr)) {}

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        close();
        m_db = std::exchange(o.m_db, nullptr);
    }
    return *this;
}

DbError Database::open(const QString& path, const QByteArray& key, Mode mode) {
    close();
    // The engine would open a FIFO or a device as it opens a file, and wait on it for ever.
    if (fileKind(path) == FileKind::Other) {
        DbError e;
        e.code = SQLITE_CANTOPEN;
        e.message = QStringLiteral("not a regular file");
        return e;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (mode == Mode::Create) flags |= SQLITE_OPEN_CREATE;
    const QByteArray native = QFile::encodeName(path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(native.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        // With extended codes off, results stay the primary codes, such as SQLITE_NOTADB, that
        // callers compare against.
        sqlite3_extended_result_codes(db, 0);
        // No key: a plain, unencrypted file.
        if (!key.isEmpty()) rc = keyDatabase(db, native, key);
    }
    if (rc == SQLITE_OK) {
        // The key is only tried by the first read of the file.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // The error is read before the handle is closed, since its message lives on that handle.
        const DbError e = errorOf(db, rc);
        sqlite3_close(db);   // also right for the handle of a failed open
        return e;
    }
    m_db = db;
    return {};
}

void Database::close() {
    // close_v2 lets the engine finish closing only once outstanding statements are finalized, so
    // DbStatement objects that outlive the connection can still be destroyed.
    if (m_db) sqlite3_close_v2(std::exchange(m_db, nullptr));
}

bool Database::readOnly() const { return m_db && sqlite3_db_readonly(m_db, "main") == 1; }

DbError Database::lastError() const { return errorOf(m_db, sqlite3_errcode(m_db)); }

DbStatement Database::prepare(const QString& sql, DbError* err) {
    if (!m_db) {
        if (err) *err = errorOf(nullptr, SQLITE_MISUSE);
        return {};
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (err) *err = errorOf(m_db, rc);
        sqlite3_finalize(stmt);
        return {};
    }
    // Clearing err on success lets exec tell a failed prepare from a good one by err alone.
    if (err) *err = {};
    return DbStatement(m_db, stmt);
}

DbError Database::exec(const QString& sql) {
    DbError err;
    DbStatement st = prepare(sql, &err);
    if (err) return err;
    return st.run();
}

DbError Database::addCollation(const QString& name, TextOrder compare) {
    if (!m_db) return errorOf(nullptr, SQLITE_MISUSE);
    auto* order = new TextOrder(std::move(compare));
    // The engine passes byte runs that need not end at a NUL, so both are converted using their
    // lengths.
    auto call = [](void* arg, int na, const void* a, int nb, const void* b) {
        return (*static_cast<TextOrder*>(arg))(QString::fromUtf8(static_cast<const char*>(a), na),
                                               QString::fromUtf8(static_cast<const char*>(b), nb));
    };
    // The engine calls this when it drops the collation, as when the connection closes, freeing
    // the copied compare.
    auto release = [](void* arg) { delete static_cast<TextOrder*>(arg); };
    const int rc = sqlite3_create_collation_v2(m_db, name.toUtf8().constData(), SQLITE_UTF8, order, call, release);
    if (rc != SQLITE_OK) {
        delete order;   // the engine releases it only once it took it
        return lastError();
    }
    return {};
}

bool Database::hasTable(const QString& name) {
    DbStatement st = prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    st.bind(1, name);
    // A row means the table exists; a failed prepare or step also reads as false.
    return st.next();
}

}  // namespace pw
