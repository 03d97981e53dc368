// The connection: its set-up after the options dialog, the host's accepting of the joiner, socket
// errors, and the watcher that follows the socket's state on a 500 ms timer for as long as network
// play lasts, with every fall-back to single player.
#pragma once

#include "net/Gate.h"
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

    // Whether the connection is this copy's opponent's. The joiner hears only from the host it
    // connected to. The host takes a connection up when its watcher acts on it (the options sent,
    // the player told); until then it is no opponent, and whatever it sends is ignored.
    Link link() const;
    // The host has an opponent on the line now (it may deal).
    bool hostLinked() const;
    // The host's waiting window sees that a connection came and went before it was taken up: the
    // host listens again at once, and the window stays. False when that is not the case, or when
    // listening failed (the error event reports it).
    bool dropUntakenConnection();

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

    // Changes of state one tick acts on at most (listening, connected, closed, listening again...).
    static constexpr int kChangesPerTick = 8;

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    bool m_listenFailed = false;   // the host's last attempt to listen failed
};

}  // namespace pw
