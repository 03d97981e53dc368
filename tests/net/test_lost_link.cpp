// A link that goes while a copy waits on its peer: the copy stops waiting, says so and can go on.
#include "net/ConnectionStatusForm.h"
#include "support/Link.h"
#include "support/TwoCopies.h"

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
