// The connection: its set-up after the options dialog, the host's accepting of the joiner, socket
// errors, and the watcher that follows the socket's state on a 500 ms timer for as long as network
// play lasts, with every fall-back to single player.
#pragma once

#include "platform/Winsock.h"

#include <QString>

namespace pw {

class Program;
struct Hanafuda;
class MainWindow;

class Watcher {
public:
    explicit Watcher(Program& p);

    // Prepares the socket for the chosen network mode: closes it, then the host listens and the
    // joiner aims at the host's address. Stops at the first failing operation and returns its error.
    SockError InitMultiPlayer();
    void tcpMultiPlayer_ConnectionRequest(long requestID);
    // A socket error is reported. One that ends a connection the watcher had acted on goes on as a
    // lost link, on either side; one while listening or connecting closes the socket, and the joiner
    // may try again.
    void tcpMultiPlayer_Error(int Number, const QString& Description);
    void tmrWinsockState_Timer();

    // The two copies no longer hold the same game (the peer named a card that is not there): the
    // link is closed and the player told so, then it goes as a lost link (table cleared, reconnect).
    void outOfStep();

    // Network play given up: the socket closed and its local port freed, Chat off, the options saved
    // with mode 0 (which also resets the caption), the watcher off.
    void backToSinglePlayer();

private:
    void react(int state);
    void lostLink();
    // Back to single player: the options saved with mode 0, which also resets the caption.
    void saveSinglePlayer();
    void showConnectionWindow(int kind, const QString& caption, const QString& comments);

    Program& p;
    Hanafuda& g;
    MainWindow& w;
};

}  // namespace pw
