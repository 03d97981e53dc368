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
    // A fresh socket: every state of its connection counts as a change, and nothing of an earlier
    // connection counts as taken up.
    g.GameInfo.gintSockState = 0;
    if (g.GameInfo.gintGameMode == 1) {
        if (sock.LocalPort() == 0) sock.setLocalPort(p.opts.port);
        return listen();
    }
    if (sock.RemoteHost() != g.GameInfo.gstrHostIP) sock.setRemoteHost(g.GameInfo.gstrHostIP);
    if (sock.RemotePort() == 0) sock.setRemotePort(p.opts.port);
    return {};
}

SockError Watcher::listen() {
    // A failure is reported by the error event that follows; it needs to know that listening failed.
    const SockError e = p.tcpMultiPlayer.Listen();
    m_listenFailed = static_cast<bool>(e);
    return e;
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
    // A later connection starts afresh: each of its states counts as a change.
    g.GameInfo.gintSockState = 0;
}

bool Watcher::showConnectionWindow(int kind, const QString& caption, const QString& comments) {
    // A tick that comes while the window shows never shows it a second time.
    if (p.ui.isShown(Dialog::ConnectionStatus)) return true;
    return ConnectionStatusForm::Show(p, kind, caption, comments);
}

void Watcher::tcpMultiPlayer_Error(int Number, const QString& Description) {
    if (p.ended()) return;
    Winsock& sock = p.tcpMultiPlayer;
    GameInfoRec& gi = g.GameInfo;
    // The watcher's tick saw the error state first and is reporting it: once is enough.
    if (gi.gintSockState == Winsock::sckError) return;
    const bool host = gi.gintGameMode == 1;
    // The watcher had acted on the connection: this error ends a live link, not an attempt to make one.
    const bool linked = gi.gintSockState == Winsock::sckConnected;
    if (host && !linked && !m_listenFailed) {
        // Something connected and failed before the game knew of it: no opponent was there, so
        // there is nothing to tell. The host goes on waiting for one.
        sock.Close();
        listenAgain();
        return;
    }
    // Taken up here: a tick of the watcher while the box is open must not report it a second time.
    gi.gintSockState = Winsock::sckError;
    const bool portTaken = host && !linked && Number == Winsock::sckAddressInUse;
    const QString text = portTaken ? QStringLiteral("Your computer cannot host a game: network port %1 is already in use by "
                                                    "another program (perhaps another copy of Petalwick).  Close that "
                                                    "program and choose Host A Game again.")
                                         .arg(sock.LocalPort())
                                   : Description;
    if (p.msgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Winsock Error ") + QString::number(Number)) ==
        MsgResult::None)
        return;
    sock.Close();
    if (linked) {
        // As any lost link, on either side: the game in progress is cleared (it cannot go on, and
        // must not go on against the computer) and the player may reconnect. The kept state starts
        // afresh, so that every state of a new attempt counts as a change.
        gi.gintSockState = 0;
        lostLink();
        return;
    }
    if (host) {
        // Listening failed: there is no game to host. Back to single player, with no question.
        backToSinglePlayer();
        w.form.setMousePointer(0);
        if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
        return;
    }
    // The joiner's attempt failed: the connection's end is reported as the watcher reports it, after
    // the error itself, and one question offers to try again.
    react(Winsock::sckError, Winsock::sckError);
}

Link Watcher::link() const {
    const GameInfoRec& gi = g.GameInfo;
    if (gi.gintGameMode == 2) return Link::Linked;
    return gi.gintGameMode == 1 && gi.gintSockState == Winsock::sckConnected ? Link::Linked : Link::NotTakenUp;
}

bool Watcher::hostLinked() const {
    return g.GameInfo.gintGameMode == 1 && link() == Link::Linked && p.tcpMultiPlayer.State() == Winsock::sckConnected;
}

bool Watcher::dropUntakenConnection() {
    GameInfoRec& gi = g.GameInfo;
    if (gi.gintGameMode != 1 || !w.tmrWinsockState.enabled() || link() == Link::Linked ||
        p.tcpMultiPlayer.State() != Winsock::sckClosing)
        return false;
    // The host goes on listening as it was: the waiting window stays, and the kept state is left as
    // it was. Whatever the connection sent was ignored (it was never taken up).
    p.tcpMultiPlayer.Close();
    listen();
    return p.tcpMultiPlayer.State() == Winsock::sckListening;
}

void Watcher::listenAgain() {
    g.GameInfo.gintSockState = 0;   // so that listening shows the waiting window again
    w.mintTurn = 0;
    w.form.setMousePointer(0);
    listen();
}

void Watcher::tmrWinsockState_Timer() {
    if (p.ended()) return;
    Winsock& sock = p.tcpMultiPlayer;
    GameInfoRec& gi = g.GameInfo;
    if (lossHeldBack()) return;
    // A vanished host is noticed on every tick, also while polling is suspended.
    if (gi.gintGameMode == 2 && sock.State() == Winsock::sckClosing) {
        if (p.msgBox(QStringLiteral("Your host has just terminated the network connection."), MsgButtons::Ok,
                     MsgIcon::Exclamation, QStringLiteral("Remote Connection Closed")) == MsgResult::None)
            return;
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
    // On the host a reaction may wait in a window that closes on a further change (the waiting
    // window, once something connects), or end by listening again: that change is acted on at once,
    // so that no moment passes between the two in which the table is live or the waiting window is
    // gone. Each change is one of a few steps, so the count bounds the loop.
    for (int change = 0; change < kChangesPerTick; ++change) {
        if (p.ended() || lossHeldBack()) return;   // the peer may have closed during a pump
        const int state = sock.State();
        if (state == gi.gintSockState) break;
        // Kept before acting, so a tick that comes while this one waits acts only on a further change.
        const int before = gi.gintSockState;
        gi.gintSockState = state;
        if (!react(state, before)) return;
        if (gi.gintGameMode != 1 || !w.tmrWinsockState.enabled()) break;
    }

    // The host deals the next tournament round once both score cards are closed. The flag is
    // cleared first: the deal pumps the event loop while its "DEAL" goes out.
    if (gi.gintGameMode == 1 && w.mblnClientSCardClosed && w.mblnServerSCardClosed && w.mblnDealPending) {
        w.mblnDealPending = false;
        p.table.DealCards();
    }
}

bool Watcher::lossHeldBack() const {
    // A peer that closed right after its last moves (and perhaps its answer to "Play Again?"): the
    // deal is played out here as the peer saw it and its end runs, and only then is the loss reported.
    return p.tcpMultiPlayer.State() == Winsock::sckClosing && (peerMovesLeft() || p.rounds.tellsRematchFirst());
}

bool Watcher::peerMovesLeft() const {
    if (!w.tmrComputer.enabled()) return false;   // the opponent is not moving
    if (w.dealPlayedOut()) return true;   // its next tick ends the deal
    if (p.dispatcher.nextMove()) return true;
    // Without a message the turn goes on through playing the chosen card and turning up the pile
    // card, and ends once a turned-up card that took nothing is on the table. (A move that cannot be
    // taken ends the link, so this never holds for ever.)
    switch (w.mintCompStep) {
    case 0: return false;
    case 3: return !w.t.imgFlipCard->hasPicture();
    default: return true;
    }
}

bool Watcher::react(int state, int before) {
    Winsock& sock = p.tcpMultiPlayer;
    GameInfoRec& gi = g.GameInfo;
    const bool host = gi.gintGameMode == 1;
    switch (state) {
    case Winsock::sckListening:
        return showConnectionWindow(1, QStringLiteral("Connection Status"), QStringLiteral("Waiting for your opponent to connect."));
    case Winsock::sckResolvingHost:
    case Winsock::sckConnecting:
        return showConnectionWindow(2, QStringLiteral("Connection Status"), QStringLiteral("Attempting connection to your opponent."));
    case Winsock::sckConnected:
        if (host) {
            if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
            if (p.sender.SendMessage(msg::setup(gi.gintGameType, gi.gintRounds, gi.gblnUseYaku), p.lifetime()) == Sent::Over)
                return false;
            return p.msgBox(QStringLiteral("Your opponent has successfully connected to your computer.  Click the deck "
                                           "to start the match.  Good Luck!"),
                            MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Connection Successful")) != MsgResult::None;
        } else {
            w.mblnPollSuspended = true;
            // The host may have dealt already, before this tick came: then nothing is left to wait for.
            if (p.dispatcher.dealtOnThisLink()) break;
            if (!showConnectionWindow(2, QStringLiteral("Connection Successful"), QStringLiteral("Waiting for your host to start the game")))
                return false;
            if (sock.State() != Winsock::sckConnected) w.mblnPollSuspended = false;
        }
        break;
    case Winsock::sckClosing:
        if (host && before != Winsock::sckConnected) {
            // A connection that ended before the watcher acted on it: no opponent had joined yet.
            sock.Close();
            listenAgain();
            break;
        }
        if (p.msgBox(QStringLiteral("Your opponent has just terminated the network connection."), MsgButtons::Ok,
                     MsgIcon::Exclamation, QStringLiteral("Remote Connection Closed")) == MsgResult::None)
            return false;
        if (p.ui.isShown(Dialog::ScoreCard)) p.ui.closeModal(Dialog::ScoreCard);
        w.mintRoundNo = gi.gintRounds + 1;
        return lostLink();
    case Winsock::sckError:
        if (p.msgBox(QStringLiteral("An error occurred while trying to connect to your opponent."), MsgButtons::Ok,
                     MsgIcon::Exclamation, QStringLiteral("Client Connection Closed")) == MsgResult::None)
            return false;
        return lostLink();
    default:
        break;   // 0, 1, 3 and 5 pass unnoticed
    }
    return true;
}

bool Watcher::lostLink() {
    Winsock& sock = p.tcpMultiPlayer;
    sock.Close();
    p.table.NewGame(true);
    const MsgResult r = p.msgBox(QStringLiteral("Do you want to try and reconnect?"), MsgButtons::YesNo,
                                 MsgIcon::Question, QStringLiteral("Reconnect"));
    if (r == MsgResult::None) return false;
    // Network play may have been given up while the question was open: there is nothing to reconnect.
    if (g.GameInfo.gintGameMode == 0) return true;
    if (r != MsgResult::Yes) {
        // The joiner's connecting window may still be showing (its attempt failed).
        if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
        backToSinglePlayer();
        w.form.setMousePointer(0);
        w.mintTurn = 0;
        return true;
    }
    if (g.GameInfo.gintGameMode == 1) {
        listenAgain();   // the next tick shows the waiting window
    } else {
        // The new attempt is followed from its first state, and its own failure is reported again.
        g.GameInfo.gintSockState = 0;
        w.mblnPollSuspended = false;
        sock.Connect();
    }
    return true;
}

void Watcher::outOfStep() {
    // Nothing more from the peer is made, not even a move that came before (the opponent's turn
    // ticks on while the box is open).
    p.tcpMultiPlayer.Close();
    p.dispatcher.clearMoves();
    if (p.msgBox(QStringLiteral("Your game and your opponent's game went out of step, so the connection was "
                                "closed.  The table will be cleared."),
                 MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Connection Closed")) != MsgResult::None)
        lostLink();
}

}  // namespace pw
