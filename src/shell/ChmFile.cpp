/*
 * Wraps a chmlib handle: open accepts only a regular file, and read, contains and entries answer
 * empty (nullopt, false, an empty list) while no file is open. Every lookup path gets a leading
 * slash before chmlib resolves it, so "index.html" and "/index.html" name the same entry.
 * startPage parses the #SYSTEM entry through read, checks the topic with contains, and otherwise
 * returns "/index.html", also when nothing is open.
 */
#include "shell/ChmFile.h"

#include "platform/DataFile.h"

#include <QFile>
#include <QtEndian>

#include <chm_lib.h>

namespace pw {

namespace {
// Our pages are small; anything larger than this is not read into memory.
constexpr LONGUINT64 kMaxObject = 16 * 1024 * 1024;

// Prepends '/' only when missing: "a/b.htm" becomes "/a/b.htm", "/x" stays.
QString normalised(const QString& path) { return path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path; }
}  // namespace

ChmFile::~ChmFile() { close(); }

bool ChmFile::open(const QString& path) {
    // Reopening first releases the previous handle, so a failed open leaves the object closed.
    close();
    // Only a regular file: opening a FIFO in its place would wait for ever.
    if (fileKind(path) != FileKind::Regular) return false;
    m_h = chm_open(QFile::encodeName(path).constData());
    return m_h != nullptr;
}

void ChmFile::close() {
    // Nulling the handle lets close run twice, as the destructor does after an explicit close,
    // without closing again.
    if (m_h) chm_close(m_h);
    m_h = nullptr;
}

bool ChmFile::contains(const QString& path) const {
    if (!m_h) return false;
    chmUnitInfo ui;
    return chm_resolve_object(m_h, normalised(path).toUtf8().constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString& path) const {
    if (!m_h) return std::nullopt;
    chmUnitInfo ui;
    if (chm_resolve_object(m_h, normalised(path).toUtf8().constData(), &ui) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // Entries larger than kMaxObject are answered like missing ones.
    if (ui.length > kMaxObject) return std::nullopt;
    QByteArray data(static_cast<qsizetype>(ui.length), Qt::Uninitialized);
    // A zero-length entry is returned as an empty array without calling chm_retrieve_object.
    if (ui.length == 0) return data;
    const LONGINT64 got = chm_retrieve_object(m_h, &ui, reinterpret_cast<unsigned char*>(data.data()), 0,
                                              static_cast<LONGINT64>(ui.length));
    // A failed or empty retrieve gives nullopt; a short read keeps only the bytes received.
    if (got <= 0) return std::nullopt;
    data.truncate(static_cast<qsizetype>(got));
    return data;
}

QStringList ChmFile::entries() const {
    QStringList out;
    if (!m_h) return out;
    chm_enumerate(
        m_h, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* ui, void* context) -> int {
            // context is &out, passed as chm_enumerate's last argument.
            static_cast<QStringList*>(context)->append(QString::fromUtf8(ui->path));
            return CHM_ENUMERATOR_CONTINUE;
        },
        &out);
    return out;
}

QString ChmFile::startPage() const {
    // The compiler's "#SYSTEM" entry: a 4-byte version, then records of a 16-bit code, a 16-bit
    // length and the data; code 2 names the default topic.
    if (const std::optional<QByteArray> sys = read(QStringLiteral("/#SYSTEM"))) {
        const QByteArray& s = *sys;
        qsizetype pos = 4;
        // Each record needs its 4 header bytes, and a length running past the end stops parsing;
        // with pos 4, a record of length 12 takes data bytes 8 to 19 and the next header starts at
        // 20.
        while (pos + 4 <= s.size()) {
            const quint16 code = qFromLittleEndian<quint16>(s.constData() + pos);
            const quint16 len = qFromLittleEndian<quint16>(s.constData() + pos + 2);
            pos += 4;
            if (pos + len > s.size()) break;
            if (code == 2) {
                QByteArray topic = s.mid(pos, len);
                const qsizetype nul = topic.indexOf('\0');
                if (nul >= 0) topic.truncate(nul);
                if (!topic.isEmpty()) {
                    const QString page = normalised(QString::fromUtf8(topic));
                    // A named topic missing from the file falls back to "/index.html", as does a
                    // #SYSTEM entry without code 2.
                    if (contains(page)) return page;
                }
                break;
            }
            pos += len;
        }
    }
    return QStringLiteral("/index.html");
}

}  // namespace pw
