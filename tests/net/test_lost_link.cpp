// A link that goes while a copy waits on its peer: the copy stops waiting, says so and can go on.
#include "net/ConnectionStatusForm.h"
#include "net/NetCopy.h"
#include "support/Link.h"
#include "support/TwoCopies.h"

#include <QTcpSocket>
#include <QTimer>

#include <utility>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

// The connection window shown over a live link waits for the peer's next message; once the link has
// gone (the peer closed it, or the watcher has already closed the socket) its next tick closes it.
// A window shown before the link came up (listening, connecting) is not closed by a link that is
// not there.
TEST(LostLink, ConnectionWindowWaitingOnThePeerClosesWhenTheLinkGoes) {
    struct Case {
        const char* name;
        bool linked;        // connected when the window loads
        bool peerCloses;    // then the peer closes its end
        bool socketClosed;  // then the copy's own socket is closed (as the watcher does)
        bool closes;
    } cases[] = {
        {"the peer closed", true, true, false, true},
        {"the watcher closed the socket", true, true, true, true},
        {"still connected", true, false, false, false},
        {"not linked yet", false, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestProgram t(1000.0);
        t.start();
        Peer peer;
        if (k.linked) {
            ASSERT_TRUE(link(t.p(), peer));
        }
        t.info().gintGameMode = 2;
        t.info().gintSockState = k.linked ? Winsock::sckConnected : Winsock::sckClosed;
        t.w().tmrWinsockState.setEnabled(true);
        t.p().connectionStatus = {2, QStringLiteral("Connection Successful"), QStringLiteral("Waiting for your host to start the game")};
        bool closedItself = false;
        t.ui.onShow[Dialog::ConnectionStatus] = [&] {
            ConnectionStatusForm f(t.p());
            f.Form_Load();
            f.Timer1.fire();
            EXPECT_TRUE(t.ui.isShown(Dialog::ConnectionStatus));   // nothing has happened yet
            if (k.peerCloses) {
                peer.sock.Close();
                EXPECT_TRUE(waitFor([&] { return t.p().tcpMultiPlayer.State() == Winsock::sckClosing; }));
            }
            if (k.socketClosed) t.p().tcpMultiPlayer.Close();
            f.Timer1.fire();
            closedItself = !t.ui.isShown(Dialog::ConnectionStatus);
        };
        t.ui.showModal(Dialog::ConnectionStatus);
        EXPECT_EQ(closedItself, k.closes);
        EXPECT_TRUE(t.ui.boxes.empty());   // the window asks nothing: the watcher reports the loss
    }
}

// The host goes before its first deal while the joiner waits for it: the joiner is told, is back in
// single player, and nothing of it is left waiting.
TEST(LostLink, JoinerWaitingForTheFirstDealHearsThatTheHostLeft) {
    TwoCopies c;
    ASSERT_TRUE(c.connect());
    c.host->run([](Program& p) { p.mnuExit_Click(); });   // no game yet: the host ends at once
    ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; }, 10000)) << c.joiner->describe();
    EXPECT_EQ(c.joiner->ui.boxesTitled(QStringLiteral("Remote Connection Closed")), 1);
    c.joiner->run([](Program& p) {
        EXPECT_FALSE(p.ui.isShown(Dialog::ConnectionStatus));
        EXPECT_FALSE(p.w.tmrWinsockState.enabled());
        EXPECT_FALSE(p.w.mblnPollSuspended);
        EXPECT_EQ(p.waitsInProgress(), 0);
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick"));
    });
}

// A tournament round ends on the side that waits for the peer's score card to open first, and the
// link has gone: the wait ends at once, though the watcher has not reported the loss yet (the end of
// a round can run inside the watcher's own tick, which then cannot come). The watcher's next tick
// reports it and the copy goes on in single player.
TEST(LostLink, RoundEndNeedNotWaitForTheScoreCardOfAPeerThatIsGone) {
    NetCopy c(1);   // its watcher does not tick unless the test fires it
    c.t.info().gintGameType = 1;
    c.t.info().gintRounds = 3;
    c.t.g().redimScores(3);
    c.t.info().gintGameInProgress = 1;
    c.t.info().gblnLocalPlaysFirst = false;   // the joiner moved first: its card opens first
    c.w().mintPlayerTurns = c.w().mintCompTurns = 8;
    c.peer.sock.Close();
    ASSERT_TRUE(waitFor([&] { return c.p().tcpMultiPlayer.State() == Winsock::sckClosing; }));

    // Far less than the wait's own bound: a wait still running then is ended with the program.
    bool stuck = false;
    QTimer::singleShot(10000, &c.p(), [&] {
        stuck = true;
        c.p().End();
    });
    c.p().rounds.EndMatch();
    ASSERT_FALSE(stuck) << "the end of the round waited for a score card that could not come";
    EXPECT_EQ(c.p().waitsInProgress(), 0);
    EXPECT_TRUE(c.t.ui.boxes.empty());

    c.t.ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    c.w().tmrWinsockState.setEnabled(true);
    c.w().tmrWinsockState.fire();
    EXPECT_EQ(c.t.ui.boxesTitled(QStringLiteral("Remote Connection Closed")), 1);
    EXPECT_EQ(c.t.info().gintGameMode, 0);
    EXPECT_EQ(c.t.info().gintGameInProgress, 0);
    EXPECT_FALSE(c.w().tmrWinsockState.enabled());
}

// The link goes between two tournament rounds, while the host's next deal waits for the joiner's
// score card. The lost link clears the table for a fresh start: no deal is left pending, so the host
// that listens again (or hosts again later) does not deal by itself before anyone has joined.
TEST(LostLink, NoRoundIsLeftPendingAfterTheLinkIsLostBetweenRounds) {
    for (MsgResult reconnect : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(reconnect == MsgResult::Yes ? "reconnect" : "single player");
        NetCopy c(1);
        c.t.info().gintGameType = 1;
        c.t.info().gintRounds = 3;
        c.t.info().gintGameInProgress = 1;
        c.w().mintRoundNo = 1;
        c.w().mblnDealPending = true;   // the round's cards: the host's closed, the joiner's open
        c.w().mblnServerSCardClosed = true;
        c.w().mblnClientSCardClosed = false;
        c.peer.sock.Close();
        ASSERT_TRUE(waitFor([&] { return c.p().tcpMultiPlayer.State() == Winsock::sckClosing; }));
        c.t.ui.standing[QStringLiteral("Reconnect")] = reconnect;
        c.w().tmrWinsockState.setEnabled(true);
        c.w().tmrWinsockState.fire();
        ASSERT_EQ(c.t.ui.boxesTitled(QStringLiteral("Reconnect")), 1);
        EXPECT_FALSE(c.w().mblnDealPending);
        EXPECT_EQ(c.t.info().gintGameInProgress, 0);
        EXPECT_FALSE(c.w().t.imgPCard[0]->hasPicture());
        if (reconnect == MsgResult::Yes) {
            EXPECT_EQ(c.p().tcpMultiPlayer.State(), Winsock::sckListening);
            c.w().tmrWinsockState.fire();   // shows the waiting window (closed at once here)
            EXPECT_EQ(c.t.info().gintGameInProgress, 0);
            EXPECT_FALSE(c.w().t.imgPCard[0]->hasPicture());
        }
    }
}

// The socket of a copy in the middle of a network deal reports that the link failed (as one that
// timed out or became unreachable does). Host or joiner, the deal is cleared (it must not go on
// against the computer, nor stay waiting for a peer that is gone) and the player is asked whether to
// reconnect: No is single player, the host's Yes listens again.
TEST(LostLink, SocketErrorDuringADealGoesAsALostLinkOnEitherSide) {
    struct Case {
        const char* name;
        int mode;
        MsgResult reconnect;
        int socketAfter;
        int modeAfter;
    } cases[] = {
        {"host, no", 1, MsgResult::No, Winsock::sckClosed, 0},
        {"host, yes", 1, MsgResult::Yes, Winsock::sckListening, 1},
        {"joiner, no", 2, MsgResult::No, Winsock::sckClosed, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NetCopy c(k.mode);
        c.opponentMoves(Layout{{0, 4, 8}, {1, 5, 9}, {12, 16, 20}, {24}});   // the opponent to move
        c.t.info().gintGameInProgress = 1;
        c.w().tmrWinsockState.setEnabled(true);
        c.t.ui.standing[QStringLiteral("Reconnect")] = k.reconnect;
        for (QTcpSocket* s : c.p().tcpMultiPlayer.findChildren<QTcpSocket*>())
            if (s->state() == QAbstractSocket::ConnectedState) emit s->errorOccurred(QAbstractSocket::NetworkError);
        EXPECT_TRUE(waitFor([&] { return c.t.ui.boxesTitled(QStringLiteral("Reconnect")) == 1; }, 2000));
        ASSERT_FALSE(c.t.ui.boxes.empty());
        EXPECT_EQ(c.t.ui.boxes.front().title, QStringLiteral("Winsock Error 10053"));
        EXPECT_EQ(c.t.ui.boxes.size(), 2u);
        EXPECT_EQ(c.t.info().gintGameInProgress, 0);
        EXPECT_FALSE(c.w().t.imgPCard[0]->hasPicture());
        EXPECT_FALSE(c.w().tmrComputer.enabled());
        EXPECT_EQ(c.p().tcpMultiPlayer.State(), k.socketAfter);
        EXPECT_EQ(c.t.info().gintGameMode, k.modeAfter);
        EXPECT_EQ(c.w().tmrWinsockState.enabled(), k.modeAfter != 0);
        // Later ticks add nothing: the loss was reported once.
        c.w().tmrWinsockState.fire();
        EXPECT_EQ(c.t.ui.boxes.size(), 2u);
    }
}

// The link fails while the host's "DEAL" is on its way, and the watcher reports it inside that
// send's wait: the table has been cleared for a fresh start and the copy is in single player, so the
// deal is not laid out after all (the computer would otherwise play the peer's hand of a network deal).
TEST(LostLink, DealWhoseAnnouncementLostTheLinkIsNotLaidOut) {
    NetCopy c(1);
    c.t.ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    c.w().tmrWinsockState.setEnabled(true);
    QTcpSocket* link = nullptr;
    for (QTcpSocket* s : c.p().tcpMultiPlayer.findChildren<QTcpSocket*>())
        if (s->state() == QAbstractSocket::ConnectedState) link = s;
    ASSERT_TRUE(link);
    bool failed = false;
    QObject::connect(link, &QTcpSocket::bytesWritten, [&] {
        if (std::exchange(failed, true)) return;
        emit link->errorOccurred(QAbstractSocket::NetworkError);
        c.w().tmrWinsockState.fire();   // the watcher's tick comes during the send's wait
    });
    c.p().table.imgDeck_Click();
    ASSERT_TRUE(failed);
    EXPECT_EQ(c.t.ui.boxesTitled(QStringLiteral("Reconnect")), 1);
    EXPECT_EQ(c.t.info().gintGameMode, 0);
    EXPECT_EQ(c.t.info().gintGameInProgress, 0);
    for (Control* hand : c.w().t.imgPCard) EXPECT_FALSE(hand->hasPicture());
    for (Control* place : c.w().t.imgTCard) EXPECT_FALSE(place->hasPicture());
    EXPECT_FALSE(c.w().tmrComputer.enabled());
    EXPECT_EQ(c.w().form.mousePointer(), 0);
}
