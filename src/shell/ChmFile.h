// A compiled HTML help file (.chm), read with chmlib: its pages by path and its start page.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct chmFile;

namespace pw {

class ChmFile {
public:
    ChmFile() = default;
    explicit ChmFile(const QString& path) { open(path); }
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // Opens a help file; false when it is missing or is not a compiled help file.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_h != nullptr; }

    // The contents of one stored file ("/index.html"); nullopt when the file holds no such entry.
    std::optional<QByteArray> read(const QString& path) const;
    bool contains(const QString& path) const;
    // The stored pages and pictures (not the compiler's own entries), e.g. "/index.html".
    QStringList entries() const;
    // The page the help opens on: the compiled default topic, "/index.html" when none is named.
    QString startPage() const;

private:
    struct chmFile* m_h = nullptr;
};

}  // namespace pw
