// Making the connection and losing it: socket errors are reported once, in the order they happen,
// a host that cannot listen says so and plays on alone, a host keeps listening until a real joiner
// comes, and a joiner never waits for a deal that has already come.
#include "net/ConnectionStatusForm.h"
#include "net/NetCopy.h"
#include "support/Link.h"
#include "support/TwoCopies.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <atomic>

using namespace pw;
using namespace pw::test;

namespace {

QStringList titles(const ScriptedUi& ui) {
    QStringList t;
    for (const ShownBox& b : ui.boxesSeen()) t << b.title;
    return t;
}

void expectNoBoxOverAnother(const ScriptedUi& ui) {
    for (const ShownBox& b : ui.boxesSeen())
        EXPECT_TRUE(b.under.isEmpty()) << b.title.toStdString() << " over " << b.under.join(QStringLiteral(", ")).toStdString();
}

// A host waiting for a joiner in its real waiting window, whose timer a test can hold while a
// visitor comes and goes, so that nothing acts on the short connection before it has ended.
struct WaitingHost {
    TwoCopies c;
    std::atomic<ConnectionStatusForm*> window{nullptr};

    WaitingHost() {
        c.host->ui.onShow[Dialog::ConnectionStatus] = [this] {
            ConnectionStatusForm f(c.host->onItsThread());
            f.Form_Load();
            window = &f;
            c.host->ui.runUntilClosed(Dialog::ConnectionStatus);
            window = nullptr;
            f.Form_Unload();
        };
    }
    bool hosts() {
        c.host->chooseMode(1);
        return c.host->waitUntil([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus); });
    }
    // A visitor connects, sends, and goes, all before the waiting window's next tick; then the window
    // ticks on, and the host is listening again.
    void visit(const char* sends) {
        c.host->run([this](Program&) { window.load()->Timer1.setEnabled(false); });
        QTcpSocket visitor;
        visitor.connectToHost(QHostAddress::LocalHost, quint16(c.port));
        ASSERT_TRUE(visitor.waitForConnected(5000));
        ASSERT_TRUE(c.host->waitUntil([](Program& p) { return p.tcpMultiPlayer.State() == Winsock::sckConnected; }));
        visitor.write(sends);
        visitor.flush();
        visitor.disconnectFromHost();
        ASSERT_TRUE(c.host->waitUntil([](Program& p) { return p.tcpMultiPlayer.State() != Winsock::sckConnected; }));
        c.host->run([this](Program&) {
            if (ConnectionStatusForm* f = window.load()) f->Timer1.setEnabled(true);
        });
        ASSERT_TRUE(c.host->waitUntil([](Program& p) {
            return p.tcpMultiPlayer.State() == Winsock::sckListening && p.ui.isShown(Dialog::ConnectionStatus);
        })) << c.host->describe();
    }
};

}  // namespace

// Another program holds the port: the host is told that in plain words, once, is asked nothing, and
// is back in single player (caption and settings), listening on nothing, with no window left.
TEST(Connecting, HostWhosePortIsTakenIsToldSoAndPlaysOnAlone) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::AnyIPv4, 0));
    const int port = other.serverPort();
    Copy host(port);
    host.ui.holdBoxesMs = 50;   // the watcher ticks while the box is open
    host.chooseMode(1, Copy::Setup{1, 7, true});
    ASSERT_TRUE(waitFor([&] { return host.ui.boxesTitled(QStringLiteral("Winsock Error 10048")) == 1; }, 10000));
    ASSERT_TRUE(host.waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; })) << host.describe();
    pumpFor(100);   // more ticks: nothing more to say
    EXPECT_EQ(titles(host.ui), QStringList{QStringLiteral("Winsock Error 10048")});
    const ShownBox box = host.ui.boxesSeen().front();
    EXPECT_TRUE(box.text.contains(QStringLiteral("port %1 is already in use").arg(port))) << box.text.toStdString();
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    host.run([](Program& p) {
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick"));
        const auto file = p.settings.ReadSettingsFile();
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(*file, (SettingsValues{1, 7, 1, 0}));   // the options kept, the mode single player
        EXPECT_EQ(p.tcpMultiPlayer.State(), Winsock::sckClosed);
        EXPECT_FALSE(p.w.tmrWinsockState.enabled());
        EXPECT_FALSE(p.w.menu.mnuVChat.enabled());
        EXPECT_FALSE(p.ui.isShown(Dialog::ConnectionStatus));
        EXPECT_EQ(p.waitsInProgress(), 0);
    });
}

// A socket error on a live link while the watcher's ticks go on (one comes while the error box is
// open): one error box, one "Reconnect", and its No is final: no second question, no attempt to
// connect as a joiner from single player.
TEST(Connecting, LiveLinkErrorIsReportedOnceWhileTheWatcherTicks) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        NetCopy c(mode);
        c.opponentMoves(Layout{{0, 4, 8}, {1, 5, 9}, {12, 16, 20}, {24}});
        c.t.info().gintGameInProgress = 1;
        c.w().tmrWinsockState.setEnabled(true);
        c.t.ui.answers = {MsgResult::No, MsgResult::Yes};   // a second "Reconnect" would get Yes
        c.t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title.startsWith(QLatin1String("Winsock Error "))) c.w().tmrWinsockState.fire();   // a tick meanwhile
            return std::nullopt;
        };
        for (QTcpSocket* s : c.p().tcpMultiPlayer.findChildren<QTcpSocket*>())
            if (s->state() == QAbstractSocket::ConnectedState) emit s->errorOccurred(QAbstractSocket::NetworkError);
        ASSERT_TRUE(waitFor([&] { return c.t.ui.boxesTitled(QStringLiteral("Reconnect")) >= 1; }, 2000));
        pumpFor(20);
        c.w().tmrWinsockState.fire();
        EXPECT_EQ(titles(c.t.ui), (QStringList{QStringLiteral("Winsock Error 10053"), QStringLiteral("Reconnect")}));
        EXPECT_EQ(c.t.info().gintGameMode, 0);
        EXPECT_EQ(c.p().tcpMultiPlayer.State(), Winsock::sckClosed);
        EXPECT_FALSE(c.w().tmrWinsockState.enabled());
        EXPECT_EQ(c.w().form.caption(), QStringLiteral("Petalwick"));
    }
}

// Something connects to the waiting host and drops before the host's watcher has acted on it (a
// port scan, a copy that gave up at once, a drive-by that chats and deals): whatever it sent goes with
// it. The host goes on listening without a word, its waiting window staying up all along, no chat
// window, nothing dealt; a real joiner that comes afterwards is taken.
TEST(Connecting, HostKeepsListeningWhenAConnectionDropsBeforeItWasTakenUp) {
    struct Case {
        const char* name;
        const char* sends;   // what the visitor sends before it goes
    } cases[] = {{"closes at once", ""},
                 {"sends a line and closes", "HELLO\n"},
                 {"chats, deals and closes", "CHAT,drive-by\nDEAL,10:00:00,1\n"},
                 {"sends every message and closes",
                  "SEUP,1,3,0\nCHAT,x\nDEAL,10:00:00,0\nCARD,0,-1\nCARD,1,-1\nCARD,2,-1\nSCOP\nSCCL\nNEWG,1\nQUIT\n"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WaitingHost h;
        TwoCopies& c = h.c;
        ASSERT_TRUE(h.hosts());
        h.visit(k.sends);
        if (testing::Test::HasFatalFailure()) return;
        pumpFor(50);   // the watcher and the window tick on
        EXPECT_EQ(c.host->ui.timesShown(Dialog::ConnectionStatus), 1);   // it stayed up
        EXPECT_EQ(c.host->ui.timesShown(Dialog::Chat), 0);
        EXPECT_TRUE(c.host->ui.boxesSeen().empty());
        c.host->run([](Program& p) {
            EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
            EXPECT_EQ(p.g.GameInfo.gintGameMode, 1);
            EXPECT_EQ(p.g.GameInfo.gintGameType, 0);   // no options were taken from it
            for (Control* hand : p.w.t.imgPCard) EXPECT_FALSE(hand->hasPicture());
            EXPECT_EQ(p.dispatcher.nextMove(), nullptr);
            EXPECT_TRUE(p.w.mstrHostRecv.isEmpty());
        });

        // A real joiner now: taken, and the two play.
        c.joiner->chooseMode(2);
        ASSERT_TRUE(waitFor([&] { return c.host->ui.boxesTitled(QStringLiteral("Connection Successful")) == 1; }))
            << c.host->describe() << "\n" << c.joiner->describe();
        EXPECT_EQ(titles(c.host->ui), QStringList{QStringLiteral("Connection Successful")});
        ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus) && p.w.mblnPollSuspended; }));
        ASSERT_TRUE(c.hostDeals());
    }
}

// The host deals before the joiner's watcher has acted on the new connection: the joiner plays the
// deal; no "Waiting for your host" window opens over it, and polling stays suspended as for a
// connection whose first deal came.
TEST(Connecting, JoinerNeverWaitsForADealThatHasAlreadyCome) {
    NetCopy c(2);
    c.countArrivals();
    c.t.info().gintSockState = Winsock::sckConnecting;   // the watcher last saw the attempt
    c.t.ui.onShow.erase(Dialog::ConnectionStatus);      // a window now fails the test
    c.send(QStringLiteral("SEUP,0,10,-1"));
    c.send(QStringLiteral("DEAL,10:00:00,1"));
    ASSERT_EQ(c.t.info().gintGameInProgress, 1);
    c.w().tmrWinsockState.fire();
    EXPECT_EQ(c.t.ui.timesShown(Dialog::ConnectionStatus), 0);
    EXPECT_EQ(c.t.info().gintSockState, Winsock::sckConnected);
    EXPECT_TRUE(c.w().mblnPollSuspended);
    EXPECT_EQ(c.t.info().gintGameInProgress, 1);

    // A connection whose first deal has not come waits for it, as before.
    NetCopy d(2);
    d.t.info().gintSockState = Winsock::sckConnecting;
    d.w().tmrWinsockState.fire();
    EXPECT_EQ(d.t.ui.timesShown(Dialog::ConnectionStatus), 1);
}

// A join that fails, tried again once and then given up: each failure shows the error, then the
// connection's end, then one question, each box after the last one was closed.
TEST(Connecting, FailedJoinsAreReportedInTheOrderTheyHappen) {
    Copy joiner(freePort());   // nobody listens there
    joiner.ui.holdBoxesMs = 50;   // the watcher and the connection window tick while each box is open
    joiner.ui.answers = {MsgResult::Yes, MsgResult::No};
    joiner.chooseMode(2);
    ASSERT_TRUE(waitFor([&] { return joiner.ui.boxesTitled(QStringLiteral("Reconnect")) == 2; }, 20000));
    ASSERT_TRUE(joiner.waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; })) << joiner.describe();
    pumpFor(100);
    const QStringList once{QStringLiteral("Winsock Error 10061"), QStringLiteral("Client Connection Closed"),
                           QStringLiteral("Reconnect")};
    EXPECT_EQ(titles(joiner.ui), once + once);
    expectNoBoxOverAnother(joiner.ui);
    joiner.run([](Program& p) {
        EXPECT_FALSE(p.ui.isShown(Dialog::ConnectionStatus));
        EXPECT_FALSE(p.w.tmrWinsockState.enabled());
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick"));
        EXPECT_EQ(p.tcpMultiPlayer.State(), Winsock::sckClosed);
    });
}

// A player clicks the draw pile again and again while visitors connect and drop before the host
// took them up, and then a real joiner comes and goes: no click deals, and there is no moment in
// which the host, with no opponent on the line, shows its table rather than the waiting window or
// a box.
TEST(Connecting, NoMomentWithoutAnOpponentLeavesTheHostsTableLive) {
    WaitingHost h;
    TwoCopies& c = h.c;
    c.host->ui.standing[QStringLiteral("Reconnect")] = MsgResult::Yes;
    ASSERT_TRUE(h.hosts());

    // On the host's thread, every millisecond: while the host waits for an opponent the waiting
    // window or a box is up; with no opponent on the line, the player clicks the draw pile.
    std::atomic<int> clicks{0}, gaps{0};
    c.host->run([&](Program& p) {
        auto* probe = new QTimer(&p);
        probe->setObjectName(QStringLiteral("probe"));
        QObject::connect(probe, &QTimer::timeout, &p, [&, &p = p] {
            if (p.g.GameInfo.gintGameMode != 1 || p.watcher.hostLinked()) return;   // a click may deal
            // Waiting for an opponent (not one that has just left, whose loss the watcher has yet to
            // report), and yet the table shows.
            if (p.watcher.link() == Link::NotTakenUp && !p.ui.isShown(Dialog::ConnectionStatus) && !c.host->ui.boxOpen())
                ++gaps;
            p.table.imgDeck_Click();
            ++clicks;
        });
        probe->start(1);
    });

    for (const char* sends : {"", "CHAT,drive-by\nDEAL,10:00:00,1\n", ""}) {
        h.visit(sends);
        if (testing::Test::HasFatalFailure()) return;
        pumpFor(30);   // 30 ms here are 3 s of the game's ticks
    }
    EXPECT_EQ(c.host->ui.timesShown(Dialog::ConnectionStatus), 1);   // never down

    // A real joiner comes, and then leaves: the host waits again at once.
    c.joiner->chooseMode(2);
    ASSERT_TRUE(waitFor([&] { return c.host->ui.boxesTitled(QStringLiteral("Connection Successful")) == 1; }))
        << c.host->describe();
    c.joiner->run([](Program& p) { p.End(); });
    ASSERT_TRUE(waitFor([&] { return c.host->ui.boxesTitled(QStringLiteral("Reconnect")) == 1; })) << c.host->describe();
    ASSERT_TRUE(c.host->waitUntil([](Program& p) {
        return p.tcpMultiPlayer.State() == Winsock::sckListening && p.ui.isShown(Dialog::ConnectionStatus);
    }));
    pumpFor(30);
    c.host->run([](Program& p) { delete p.findChild<QTimer*>(QStringLiteral("probe")); });

    EXPECT_GE(clicks.load(), 10);
    EXPECT_EQ(gaps.load(), 0);
    EXPECT_EQ(titles(c.host->ui), (QStringList{QStringLiteral("Connection Successful"), QStringLiteral("Remote Connection Closed"),
                                               QStringLiteral("Reconnect")}));
    expectNoBoxOverAnother(c.host->ui);
    c.host->run([](Program& p) {
        EXPECT_EQ(p.table.deals(), 0);
        EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
    });
    EXPECT_EQ(c.host->ui.timesShown(Dialog::Chat), 0);
}
