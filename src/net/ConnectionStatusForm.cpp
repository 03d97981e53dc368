#include "net/ConnectionStatusForm.h"

#include "shell/Program.h"

#include <QCoreApplication>

namespace pw {

ConnectionStatusForm::ConnectionStatusForm(Program& prog) : Timer1(&prog.clock), p(prog) {
    Timer1.setInterval(500);
    Timer1.onTick = [this] { Timer1_Timer(); };
}

bool ConnectionStatusForm::Show(Program& p, int kind, const QString& caption, const QString& comments) {
    p.connectionStatus = {kind, caption, comments};
    return p.showModal(Dialog::ConnectionStatus);
}

void ConnectionStatusForm::Form_Load() {
    caption = p.connectionStatus.mstrFormCaption;
    Label1 = p.connectionStatus.mstrFormComments;
    Timer1.setEnabled(p.w.tmrWinsockState.enabled());
    m_overLink = p.tcpMultiPlayer.State() == Winsock::sckConnected;
    m_listening = p.tcpMultiPlayer.State() == Winsock::sckListening;
}

void ConnectionStatusForm::Timer1_Timer() {
    QCoreApplication::processEvents();
    if (p.ended()) return;
    int state = p.tcpMultiPlayer.State();
    // A connection came and went while the host waited, before anything was made of it: the host
    // listens again and this window goes on waiting.
    if (m_listening && state == Winsock::sckClosing && p.watcher.dropUntakenConnection()) state = p.tcpMultiPlayer.State();
    // The link came up before the watcher acted on it; or the peer this window waited on is gone
    // (whoever showed the window goes on, and the loss is reported, once it has closed); or the host
    // is no longer listening (a connection came and went before the watcher could act on it, which
    // it does once the window has closed).
    if ((state == Winsock::sckConnected && p.g.GameInfo.gintSockState != Winsock::sckConnected) ||
        (m_overLink && state != Winsock::sckConnected) || (m_listening && state != Winsock::sckListening)) {
        Timer1.setEnabled(false);
        p.ui.closeModal(Dialog::ConnectionStatus);
        return;
    }
    mintFrame = (mintFrame + 1) % 6;
    imgCardVisible = kFrames[static_cast<size_t>(mintFrame)];
    if (onFrame) onFrame();
}

void ConnectionStatusForm::cmdCancel_Click() { mblnCancel = true; }

bool ConnectionStatusForm::Form_QueryUnload(bool byUser) {
    if (!byUser && !mblnCancel) return false;
    const bool host = p.connectionStatus.mConnection == 1;
    const QString text = host ? QStringLiteral("Your opponent will not be able to connect to your computer if you "
                                               "proceed.  Do you wish to proceed?")
                              : QStringLiteral("Connection to your opponent will be terminated.  Do you want to proceed? ");
    const QString title = host ? QStringLiteral("Cancel Connection") : QStringLiteral("Close Connection");
    const MsgResult r = p.msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title);
    if (r == MsgResult::None) return false;
    if (r != MsgResult::Yes) {
        mblnCancel = false;
        return true;
    }
    giveUp();
    return false;
}

void ConnectionStatusForm::giveUp() {
    p.watcher.backToSinglePlayer();
    Timer1.setEnabled(false);
    p.g.GameInfo.gintSockState = 0;
    // The host's deal may have come while the question was open: it cannot go on without the peer.
    if (p.g.GameInfo.gintGameInProgress != 0) p.table.NewGame(true);
}

void ConnectionStatusForm::Form_Unload() { Timer1.setEnabled(false); }

}  // namespace pw
