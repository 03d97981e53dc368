#include "net/Watcher.h"

#include "net/Messages.h"
#include "shell/Program.h"

#include <QCoreApplication>

namespace pw {

Watcher::Watcher(Program& prog) : p(prog), g(prog.g), w(prog.w) {
    w.tmrWinsockState.onTick = [this] { tmrWinsockState_Timer(); };
}

SockError Watcher::InitMultiPlayer() {
    Winsock& sock = p.tcpMultiPlayer;
    if (SockError e = sock.Close()) return e;
    if (g.GameInfo.gintGameMode == 1) {
        if (sock.LocalPort() == 0) sock.setLocalPort(p.opts.port);
        return sock.Listen();
    }
    if (sock.RemoteHost() != g.GameInfo.gstrHostIP) sock.setRemoteHost(g.GameInfo.gstrHostIP);
    if (sock.RemotePort() == 0) sock.setRemotePort(p.opts.port);
    return {};
}

void Watcher::tcpMultiPlayer_ConnectionRequest(long requestID) {
    if (g.GameInfo.gintGameMode != 1) return;
    Winsock& sock = p.tcpMultiPlayer;
    if (sock.State() != Winsock::sckClosed) sock.Close();
    sock.Accept(requestID);
}

void Watcher::saveSinglePlayer() {
    const GameInfoRec& gi = g.GameInfo;
    p.settings.SaveSettings(gi.gintGameType, gi.gintRounds, gi.gblnUseYaku ? 1 : 0, 0);
}

void Watcher::backToSinglePlayer() {
    Winsock& sock = p.tcpMultiPlayer;
    sock.Close();
    sock.setLocalPort(0);
    w.menu.mnuVChat.setEnabled(false);
    saveSinglePlayer();
    w.tmrWinsockState.setEnabled(false);
}

void Watcher::showConnectionWindow(int kind, const QString& caption, const QString& comments) {
    if (p.ui.isShown(Dialog::ConnectionStatus)) return;
    p.connectionStatus.mConnection = kind;
    p.connectionStatus.mstrFormCaption = caption;
    p.connectionStatus.mstrFormComments = comments;
    p.ui.showModal(Dialog::ConnectionStatus);
}

void Watcher::tcpMultiPlayer_Error(int Number, const QString& Description) {
    if (p.ended()) return;
    Winsock& sock = p.tcpMultiPlayer;
    // The watcher had acted on the connection: this error ends a live link, not an attempt to make one.
    const bool linked = g.GameInfo.gintSockState == Winsock::sckConnected;
    p.ui.msgBox(Description, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Winsock Error ") + QString::number(Number));
    if (p.ended()) return;
    sock.Close();
    if (linked) {
        // As any lost link, on either side: the game in progress is cleared (it cannot go on, and
        // must not go on against the computer) and the player may reconnect. The kept state starts
        // afresh, so that every state of a new attempt counts as a change.
        g.GameInfo.gintSockState = 0;
        lostLink();
        return;
    }
    if (g.GameInfo.gintGameMode != 2) return;   // the host's socket stays closed until Setup
    const MsgResult r = p.ui.msgBox(QStringLiteral("Do you want to try and reconnect?"), MsgButtons::YesNo,
                                    MsgIcon::Question, QStringLiteral("Reconnect"));
    if (p.ended()) return;
    if (r == MsgResult::Yes) {
        g.GameInfo.gintSockState = 0;
        // The new attempt's states must reach the watcher, also when the lost connection had
        // suspended its polling.
        w.mblnPollSuspended = false;
        sock.Connect();
        return;
    }
    saveSinglePlayer();
    w.form.setMousePointer(0);
    if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
    g.GameInfo.gintSockState = 0;
    w.tmrWinsockState.setEnabled(false);
}

void Watcher::tmrWinsockState_Timer() {
    if (p.ended()) return;
    Winsock& sock = p.tcpMultiPlayer;
    GameInfoRec& gi = g.GameInfo;
    // A peer that closed right after its last moves: those moves are replayed first, and a deal they
    // ended shows its result here too. (The replay takes them within a few of its ticks; a move it
    // cannot take is dropped or ends the link, so this never waits for ever.)
    const bool dealEnding = w.mintPlayerTurns == 8 && w.mintCompTurns == 8;
    if (sock.State() == Winsock::sckClosing && w.tmrComputer.enabled() && (p.dispatcher.nextCard() || dealEnding))
        return;
    // A vanished host is noticed on every tick, also while polling is suspended.
    if (gi.gintGameMode == 2 && sock.State() == Winsock::sckClosing) {
        p.ui.msgBox(QStringLiteral("Your host has just terminated the network connection."), MsgButtons::Ok,
                    MsgIcon::Exclamation, QStringLiteral("Remote Connection Closed"));
        if (p.ended()) return;
        if (p.ui.isShown(Dialog::ScoreCard)) p.ui.closeModal(Dialog::ScoreCard);
        backToSinglePlayer();
        w.mintTurn = 0;
        w.mblnPollSuspended = false;
        w.form.setMousePointer(0);
        w.mintRoundNo = gi.gintRounds + 1;
        p.table.NewGame(true);
    }
    if (w.mblnPollSuspended) return;

    QCoreApplication::processEvents();
    if (p.ended()) return;
    const int state = sock.State();
    if (state != gi.gintSockState) {
        // Kept before acting, so a tick that comes while this one waits acts only on a further change.
        gi.gintSockState = state;
        react(state);
        if (p.ended()) return;
    }

    // The host deals the next tournament round once both score cards are closed. The flag is
    // cleared first: the deal pumps the event loop while its "DEAL" goes out.
    if (gi.gintGameMode == 1 && w.mblnClientSCardClosed && w.mblnServerSCardClosed && w.mblnDealPending) {
        w.mblnDealPending = false;
        p.table.DealCards();
    }
}

void Watcher::react(int state) {
    Winsock& sock = p.tcpMultiPlayer;
    GameInfoRec& gi = g.GameInfo;
    const bool host = gi.gintGameMode == 1;
    switch (state) {
    case Winsock::sckListening:
        showConnectionWindow(1, QStringLiteral("Connection Status"), QStringLiteral("Waiting for your opponent to connect."));
        break;
    case Winsock::sckResolvingHost:
    case Winsock::sckConnecting:
        showConnectionWindow(2, QStringLiteral("Connection Status"), QStringLiteral("Attempting connection to your opponent."));
        break;
    case Winsock::sckConnected:
        if (host) {
            if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
            p.sender.SendMessage(msg::setup(gi.gintGameType, gi.gintRounds, gi.gblnUseYaku));
            if (p.ended()) return;
            p.ui.msgBox(QStringLiteral("Your opponent has successfully connected to your computer.  Click the deck to "
                                       "start the match.  Good Luck!"),
                        MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Connection Successful"));
        } else {
            w.mblnPollSuspended = true;
            showConnectionWindow(2, QStringLiteral("Connection Successful"), QStringLiteral("Waiting for your host to start the game"));
            if (p.ended()) return;
            if (sock.State() != Winsock::sckConnected) w.mblnPollSuspended = false;
        }
        break;
    case Winsock::sckClosing:
        p.ui.msgBox(QStringLiteral("Your opponent has just terminated the network connection."), MsgButtons::Ok,
                    MsgIcon::Exclamation, QStringLiteral("Remote Connection Closed"));
        if (p.ended()) return;
        if (p.ui.isShown(Dialog::ScoreCard)) p.ui.closeModal(Dialog::ScoreCard);
        w.mintRoundNo = gi.gintRounds + 1;
        lostLink();
        break;
    case Winsock::sckError:
        p.ui.msgBox(QStringLiteral("An error occurred while trying to connect to your opponent."), MsgButtons::Ok,
                    MsgIcon::Exclamation, QStringLiteral("Client Connection Closed"));
        if (p.ended()) return;
        lostLink();
        break;
    default:
        break;   // 0, 1, 3 and 5 pass unnoticed
    }
}

void Watcher::lostLink() {
    Winsock& sock = p.tcpMultiPlayer;
    sock.Close();
    p.table.NewGame(true);
    const MsgResult r = p.ui.msgBox(QStringLiteral("Do you want to try and reconnect?"), MsgButtons::YesNo,
                                    MsgIcon::Question, QStringLiteral("Reconnect"));
    if (p.ended()) return;
    if (r != MsgResult::Yes) {
        backToSinglePlayer();
        w.form.setMousePointer(0);
        w.mintTurn = 0;
        return;
    }
    if (g.GameInfo.gintGameMode == 1) {
        w.mintTurn = 0;
        w.form.setMousePointer(0);
        sock.Listen();   // the next tick shows the waiting window
    } else {
        w.mblnPollSuspended = false;   // the new attempt is followed from its first state
        sock.Connect();
    }
}

void Watcher::outOfStep() {
    p.tcpMultiPlayer.Close();
    p.ui.msgBox(QStringLiteral("Your game and your opponent's game went out of step, so the connection was "
                               "closed.  The table has been cleared."),
                MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Connection Closed"));
    if (p.ended()) return;
    lostLink();
}

}  // namespace pw
