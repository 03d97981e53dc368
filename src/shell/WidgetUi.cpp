#include "shell/WidgetUi.h"

#include "art/PictureStore.h"
#include "net/frmConnectionStatus.h"
#include "net/frmPetalChat.h"
#include "records/frmHOF.h"
#include "records/frmHOFWinner.h"
#include "rounds/frmScoreCard.h"
#include "shell/Program.h"
#include "shell/HelpViewer.h"
#include "shell/frmMain.h"
#include "shell/frmSetup.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace pw {

WidgetUi::WidgetUi() = default;

WidgetUi::~WidgetUi() {
    // Windows without a parent (the start-up splash) go with the rest.
    for (auto& [d, dlg] : m_open) delete dlg.data();
    delete m_main;
}

MsgResult WidgetUi::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // Over the main window once it is on screen; a box before it (the records' at start-up) stands alone.
    QMessageBox box(m_main && m_main->isVisible() ? m_main : nullptr);
    // Kept while it is open, so that the end of the program can close it.
    m_boxes.emplace_back(&box);
    const auto forget = qScopeGuard([this, &box] {
        std::erase_if(m_boxes, [&box](const QPointer<QMessageBox>& b) { return b.isNull() || b == &box; });
    });
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);   // a path or an engine's report is text, never markup
    box.setText(text);
    switch (icon) {
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgResult::Ok;
}

QDialog* WidgetUi::create(Dialog d) {
    switch (d) {
    case Dialog::Setup:
        return new frmSetup(*m_p, m_main);
    case Dialog::Splash:
        // At start-up its load shows the main window (made already, not yet shown): it stands alone,
        // centred on the screen. The About box sits over the main window.
        return new frmSplash(*m_p, m_main && m_main->isVisible() ? m_main : nullptr);
    case Dialog::Help: {
        // Over a modal window the viewer belongs to it, so that it can be used while that is open.
        QWidget* owner = QApplication::activeModalWidget();
        auto* viewer = new HelpViewer(m_p->w.helpFile, owner ? owner : m_main);
        if (!viewer->isOpen()) {
            delete viewer;
            return nullptr;
        }
        return viewer;
    }
    case Dialog::HallOfFame:
        return new frmHOF(*m_p, m_main);
    case Dialog::HallOfFameWinner:
        return new frmHOFWinner(*m_p, m_main);
    case Dialog::ScoreCard:
        return new frmScoreCard(*m_p, m_main);
    case Dialog::ConnectionStatus:
        return new frmConnectionStatus(*m_p, m_main);
    case Dialog::Chat:
        return new frmPetalChat(*m_p, m_main);
    }
    return nullptr;
}

void WidgetUi::showModal(Dialog d) {
    if (!m_p || m_p->ended()) return;
    if (isShown(d)) {
        if (d == Dialog::Help) m_open[d]->activateWindow();
        return;
    }
    QDialog* dlg = create(d);
    if (!dlg) return;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    m_open[d] = dlg;
    if (d == Dialog::Help) {
        dlg->show();
        return;
    }
    dlg->exec();
}

void WidgetUi::closeModal(Dialog d) {
    auto it = m_open.find(d);
    if (it == m_open.end() || !it->second) return;
    if (auto* connection = qobject_cast<frmConnectionStatus*>(it->second.data()))
        connection->closeFromCode();   // asks nothing
    else
        it->second->close();
}

bool WidgetUi::isShown(Dialog d) const {
    auto it = m_open.find(d);
    return it != m_open.end() && it->second && it->second->isVisible();
}

frmMain* WidgetUi::mainWindowMade() {
    if (!m_main) {
        m_main = new frmMain(*m_p);
        // The key goes with the main window, so that it never calls a copy that is gone.
        installHelpKey(qApp, m_main, [this] {
            if (m_p && !m_p->ended()) m_p->mnuHHelp_Click();
        });
        m_main->adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen())
            m_main->move(s->availableGeometry().center() - m_main->rect().center());
    }
    return m_main;
}

void WidgetUi::prepareWindows() {
    // The main window and the pictures of its first paint, ready before anything shows; the pictures
    // are made on a worker thread while the window is built.
    PictureStore& store = PictureStore::instance();
    PictureStore::Ahead pictures(store, FormView::picturesShown(m_p->w.form, frmMain::background()),
                                 qApp->devicePixelRatio());
    mainWindowMade()->winId();   // its window on the screen made too, not yet shown
    pictures.keep();
}

void WidgetUi::firstPaintOfMainWindow() {
    // At start-up the splash's load shows the main window: it is painted before the rest of the
    // splash is made and stands over it, so that the whole table is on the screen at once. Nothing
    // but painting runs meanwhile (no input, no timer is on yet), for a tenth of a second at most.
    if (!m_main || !m_main->isVisible() || m_main->view()->hasPainted()) return;
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    QObject::connect(m_main->view(), &FormView::firstPainted, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WidgetUi::showMainWindow() {
    mainWindowMade()->show();
    firstPaintOfMainWindow();
}

void WidgetUi::endProgram() {
    // Only this copy's windows close, which ends their modal loops. The event loop belongs to the
    // whole process and goes on for everything else in it; main() quits the application when its
    // copy ends.
    for (const QPointer<QMessageBox>& box : m_boxes)
        if (box) box->hide();
    for (auto& [d, dlg] : m_open)
        if (dlg) dlg->close();   // unloads it (its timers stop) and releases it
    if (m_main) m_main->hide();
}

}  // namespace pw
