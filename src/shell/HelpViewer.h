// The help viewer: shows the pages of the compiled help file in a browser, links included.
#pragma once

#include "shell/ChmFile.h"

#include <QDialog>
#include <QTextBrowser>

#include <functional>

class QObject;

namespace pw {

// A browser whose pages and pictures come from a compiled help file ("chm:/page.html").
class ChmBrowser : public QTextBrowser {
    Q_OBJECT
public:
    ChmBrowser(const ChmFile& file, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmFile& m_file;
};

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& helpFile, QWidget* parent = nullptr);

    // False when the help file could not be opened.
    bool isOpen() const { return m_file.isOpen(); }
    ChmBrowser* browser() const { return m_browser; }
    // Shows a page of the file ("/yaku.html").
    void showPage(const QString& path);

private:
    ChmFile m_file;
    ChmBrowser* m_browser;
};

// F1 in any of the program's windows calls onHelp, for as long as owner lives.
void installHelpKey(QObject* application, QObject* owner, std::function<void()> onHelp);

}  // namespace pw
