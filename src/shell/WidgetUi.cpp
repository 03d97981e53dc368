#include "shell/WidgetUi.h"

#include "net/frmConnectionStatus.h"
#include "net/frmPetalChat.h"
#include "platform/art/PictureStore.h"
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
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace pw {

WidgetUi::WidgetUi() = default;

WidgetUi::~WidgetUi() { delete m_main; }

MsgResult WidgetUi::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // Over the main window once it is on screen; a box before it (the records' at start-up) stands alone.
    QMessageBox box(m_main && m_main->isVisible() ? m_main : nullptr);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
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
        installHelpKey(qApp, [this] {
            if (m_p && !m_p->ended()) m_p->mnuHHelp_Click();
        });
        m_main = new frmMain(*m_p);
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
    for (auto& [d, dlg] : m_open)
        if (dlg) dlg->hide();
    if (m_main) m_main->hide();
    // Quits the event loops that run. With none running there is nothing to quit: an exit asked for
    // then would end the next loop at once (start-up returns to main, which sees the program ended).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace pw
