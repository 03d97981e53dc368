// The connection: its set-up after the options dialog, the host's accepting of the joiner, socket
// errors, and the watcher that follows the socket's state on a 500 ms timer for as long as network
// play lasts, with every fall-back to single player.
#pragma once

#include "platform/Winsock.h"

#include <QString>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;

class Watcher {
public:
    explicit Watcher(Program& p);

    // Prepares the socket for the chosen network mode: closes it, then the host listens and the
    // joiner aims at the host's address. Stops at the first failing operation and returns its error.
    SockError InitMultiPlayer();
    void tcpMultiPlayer_ConnectionRequest(long requestID);
    // A socket error is reported, once. One that ends a connection the watcher had acted on goes on
    // as a lost link, on either side. A host that cannot listen is told so plainly and is back in
    // single player; a connection that failed before the host knew of it is no news, and the host
    // goes on listening. A joiner's failed attempt is followed by the watcher's report of it and
    // the question whether to try again.
    void tcpMultiPlayer_Error(int Number, const QString& Description);
    void tmrWinsockState_Timer();

    // The two copies no longer hold the same game (the peer named a card that is not there): the
    // link is closed and the player told so, then it goes as a lost link (table cleared, reconnect).
    void outOfStep();

    // Network play given up: the socket closed and its local port freed, Chat off, the options saved
    // with mode 0 (which also resets the caption), the watcher off.
    void backToSinglePlayer();

private:
    // Acts on a new socket state; before is the state the watcher had acted on until now. These and
    // the steps below return false once the copy has ended under them (nothing more may happen).
    bool react(int state, int before);
    bool lostLink();
    // The peer has closed, but what it sent before is still being played here, or the end of the deal
    // has yet to tell the player how the rematch went: the loss is reported after that.
    bool lossHeldBack() const;
    // The opponent's turn can still go on from the peer's messages already received.
    bool peerMovesLeft() const;
    // The host listens (again); a failure is reported by the error event.
    SockError listen();
    // The host goes on waiting for an opponent, the waiting window showing again.
    void listenAgain();
    // Back to single player: the options saved with mode 0, which also resets the caption.
    void saveSinglePlayer();
    bool showConnectionWindow(int kind, const QString& caption, const QString& comments);

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    bool m_listenFailed = false;   // the host's last attempt to listen failed
};

}  // namespace pw
