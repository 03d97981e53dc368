// One copy of the game in a network role, linked over 127.0.0.1 to a bare socket that plays the
// peer: the test sends the peer's messages itself and reads what the copy sent. The copy's timers
// do not run on their own; the test fires the opponent's ticks one by one.
#pragma once

#include "support/Arrange.h"
#include "support/Link.h"
#include "support/Play.h"

#include <gtest/gtest.h>

namespace pw::test {

struct NetCopy {
    TestProgram t{1000.0};   // 500 ms ticks become minutes: nothing ticks unless fired
    Peer peer;

    // Linked, in the role (1 host, 2 joiner), the watcher having acted on the connection.
    explicit NetCopy(int mode) {
        t.start();
        EXPECT_TRUE(link(t.p(), peer));
        t.info().gintGameMode = mode;
        t.info().gintSockState = Winsock::sckConnected;
        t.ui.closeAtOnce({Dialog::Chat, Dialog::ScoreCard, Dialog::ConnectionStatus});
    }
    Program& p() { return t.p(); }
    MainWindowModel& w() { return t.w(); }
    bool host() { return t.info().gintGameMode == 1; }

    // The peer sends a message; returns once the copy has handled it.
    void send(const QString& text) {
        const int before = arrivals;
        ASSERT_FALSE(peer.sock.SendData(text));
        ASSERT_TRUE(waitFor([&] { return arrivals > before; }));
    }
    // Counts the copy's data-arrival events (connected after the program's own handler).
    int arrivals = 0;
    void countArrivals() {
        QObject::connect(&p().tcpMultiPlayer, &Winsock::DataArrival, [this](long) { ++arrivals; });
    }

    // A deal laid out as chosen, the opponent to move at step 0.
    void opponentMoves(const Layout& l) {
        arrange(t, l, !host());
        w().mintTurn = 1;
        w().mintCompStep = 0;
        w().tmrComputer.setEnabled(true);
    }
    void tick() { w().tmrComputer.fire(); }
};

// A host listening for a joiner, its watcher on, and the waiting window's inputs as the watcher sets them.
inline void listening(TestProgram& t, int port) {
    t.start();
    t.info().gintGameMode = 1;
    t.p().settings.SaveSettings(1, 5, -1, 1);
    t.p().tcpMultiPlayer.setLocalPort(port);
    ASSERT_FALSE(t.p().tcpMultiPlayer.Listen());
    t.w().tmrWinsockState.setEnabled(true);
    t.info().gintSockState = Winsock::sckListening;
    t.p().connectionStatus = {1, QStringLiteral("Connection Status"), QStringLiteral("Waiting for your opponent to connect.")};
}

}  // namespace pw::test
