/*
 * Shows the pages of a compiled help file in a dialog. HelpViewer opens the file itself and hands
 * it to a ChmBrowser, which serves every "chm" URL from the file through loadResource, so page
 * links, stylesheets and pictures resolve by path inside it. showPage turns a path into such a
 * URL; Contents and the first view use the file's start page, and Back follows the browser's
 * history. installHelpKey puts a filter on the application that calls a given function on an
 * unmodified F1.
 */
#include "shell/HelpViewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pw {

namespace {
// The private scheme: showPage builds such URLs and loadResource serves them from the file.
const QString kScheme = QStringLiteral("chm");

class HelpKeyFilter : public QObject {
public:
    // owner becomes the filter's parent, so the filter is deleted along with it.
    HelpKeyFilter(std::function<void()> f, QObject* parent) : QObject(parent), m_onHelp(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // F1 on its own, in whichever window has the focus; the key goes no further.
        if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Shift+F1, Ctrl+F1 and auto-repeated F1 do not match and reach their receiver as
            // usual.
            if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier && !k->isAutoRepeat()) {
                // An empty function is allowed; F1 is still consumed.
                if (m_onHelp) m_onHelp();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_onHelp;
};
}  // namespace

ChmBrowser::ChmBrowser(const ChmFile& file, QWidget* parent) : QTextBrowser(parent), m_file(file) {
    // Links between the file's pages open here; a link out of the file goes to the system's browser.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == kScheme)
            setSource(url);
        else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
}

QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    // Other schemes go to the default loader.
    if (name.scheme() != kScheme) return QTextBrowser::loadResource(type, name);
    const std::optional<QByteArray> data = m_file.read(name.path());
    if (!data) {
        // A missing page shows a short notice; a missing picture or stylesheet gives an empty
        // variant.
        if (type == QTextDocument::HtmlResource)
            return QStringLiteral("<html><body><p>This page is not in the help file.</p></body></html>");
        return {};
    }
    // Pages and stylesheets are decoded as UTF-8 text; anything else, such as a picture, is
    // returned as raw bytes.
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(*data);
    return *data;
}

HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent) : QDialog(parent), m_browser(nullptr) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Petalwick Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(640, 560);
    // A failed open still builds the dialog; Contents then shows the not-in-file notice, since
    // every read fails.
    m_file.open(helpFile);

    m_browser = new ChmBrowser(m_file, this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    auto* contents = new QPushButton(QStringLiteral("Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    // Back is enabled only while the browser has a page to go back to.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(m_file.startPage()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    if (m_file.isOpen()) showPage(m_file.startPage());
}

void HelpViewer::showPage(const QString& path) {
    QUrl url;
    url.setScheme(kScheme);
    // The same leading-slash rule as the file's own lookups.
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    m_browser->setSource(url, QTextDocument::HtmlResource);
}

void installHelpKey(QObject* application, QObject* owner, std::function<void()> onHelp) {
    // On the application object the filter sees key presses before any widget does.
    application->installEventFilter(new HelpKeyFilter(std::move(onHelp), owner));
}

}  // namespace pw
