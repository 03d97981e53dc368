// A peer that floods the host: huge lines, a million tiny ones, random bytes, every command over and
// over, connections opened and dropped in a loop. The host's memory stays within a few MB of its
// resting figure, its event loop keeps running, and nothing shows a box per message.
#include "net/Messages.h"
#include "net/NetCopy.h"
#include "shell/SetupForm.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <cstdio>

using namespace pw;
using namespace pw::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false;   // the sanitizer's shadow memory would swamp the figure
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif
#else
constexpr bool kMeasureMemory = true;
#endif

// Resident memory of this process, in KiB.
long residentKiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// A host listening, and a raw socket of the test's connected to it and accepted.
struct FloodedHost {
    TestProgram t{1000.0};
    QTcpSocket peer;
    int ticks = 0;      // turns of a 2 ms timer while the flood runs: the host's loop is not starved
    long peakKiB = 0;
    QTimer probe;

    FloodedHost() {
        t.start();
        t.ui.closeAtOnce({Dialog::Chat, Dialog::ScoreCard, Dialog::ConnectionStatus});
        t.info().gintGameMode = 1;
        t.p().tcpMultiPlayer.setLocalPort(freePort());
        EXPECT_FALSE(t.p().watcher.InitMultiPlayer());
        peer.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(t.p().tcpMultiPlayer.LocalPort()));
        EXPECT_TRUE(waitFor([&] { return t.p().tcpMultiPlayer.State() == Winsock::sckConnected; }));
        t.info().gintSockState = Winsock::sckConnected;
        QObject::connect(&probe, &QTimer::timeout, [this] {
            ++ticks;
            peakKiB = std::max(peakKiB, residentKiB());
        });
        probe.start(2);
    }

    // Writes bytes as fast as the host takes them; returns once the host has read everything.
    void flood(const QByteArray& chunk, qint64 times) {
        qint64 written = 0;
        for (qint64 i = 0; i < times; ++i) {
            peer.write(chunk);
            written += chunk.size();
            // Keep at most a few MB in the test's own buffer.
            if (peer.bytesToWrite() > 4 << 20) waitFor([&] { return peer.bytesToWrite() < 1 << 20; }, 60000);
        }
        EXPECT_TRUE(waitFor([&] { return peer.bytesToWrite() == 0; }, 120000));
        // One more message that is taken (after whatever line the flood left open), to know the host
        // has handled all that came before: a move, kept for the opponent's turn.
        peer.write("\nCARD,5,-1\n");
        EXPECT_TRUE(waitFor([&] { return t.p().dispatcher.nextMove() && t.p().dispatcher.nextMove()->first == 5; }, 120000));
    }
};

struct FloodCase {
    const char* name;
    QByteArray chunk;
    qint64 times;
};

}  // namespace

TEST(Floods, TheHostsMemoryStaysNearItsRestingFigure) {
    QByteArray random(1 << 20, 0);
    for (char& c : random) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const FloodCase cases[] = {
        {"10 MB lines", QByteArray(10 << 20, 'x') + '\n', 3},
        {"a million tiny lines", QByteArray("XXXX,1\n"), 1000000},
        {"random bytes", random, 8},
        // Every command but "CARD": more moves than a turn has end the link as out of step (Dispatch tests).
        {"every command over and over",
         QByteArray("QUIT\nSCOP\nSCCL\nNEWG,1\nNEWG,0\nSEUP,1,10,-1\nDEAL,01:00:00,0\nCHAT,hi\n"), 5000},
    };
    for (const FloodCase& k : cases) {
        SCOPED_TRACE(k.name);
        FloodedHost h;
        h.t.ui.strict = false;   // the commands' own boxes are counted below
        pumpFor(50);
        const long resting = residentKiB();
        h.peakKiB = resting;
        h.ticks = 0;
        QElapsedTimer took;
        took.start();
        h.flood(k.chunk, k.times);
        std::printf("[ flood ] %s: resting %ld KiB, peak %ld KiB, %lld ms, %d turns of a 2 ms timer\n", k.name, resting,
                    h.peakKiB, static_cast<long long>(took.elapsed()), h.ticks);
        if (kMeasureMemory) {
            EXPECT_LT(h.peakKiB - resting, 16 * 1024);
        }
        EXPECT_GT(h.ticks, 0);
        EXPECT_FALSE(h.t.ui.ended);
        EXPECT_EQ(h.t.p().tcpMultiPlayer.State(), Winsock::sckConnected);
        // At most one box for all the refusals of another game; one chat window however many lines.
        EXPECT_LE(h.t.ui.boxesTitled(QStringLiteral("Rematch Declined")), 1);
        EXPECT_LE(h.t.ui.timesShown(Dialog::Chat), 5000);
        EXPECT_LE(h.t.p().chat.count(), ChatList::kMaxLines);
    }
}

TEST(Floods, ThousandsOfChatLinesOpenOneWindowThatStaysUsable) {
    FloodedHost h;
    int listed = 0;
    h.t.ui.onShow[Dialog::Chat] = [&] {
        // The window stays open while the lines pour in, until the last one.
        waitFor([&] { return h.t.p().chat.count() > 0 && h.t.p().chat.lines().back() == QLatin1String(">>>line 4999"); }, 60000);
        listed = h.t.p().chat.count();
        EXPECT_EQ(h.t.p().chat.lines().front(), QStringLiteral(">>>line %1").arg(5000 - ChatList::kMaxLines));
        EXPECT_EQ(h.t.p().chat.topIndex(), ChatList::kMaxLines - 12);
    };
    QByteArray lines;
    for (int i = 0; i < 5000; ++i) lines += "CHAT,line " + QByteArray::number(i) + '\n';
    h.flood(lines, 1);
    EXPECT_EQ(h.t.ui.timesShown(Dialog::Chat), 1);
    EXPECT_EQ(listed, ChatList::kMaxLines);
    EXPECT_EQ(h.t.p().chat.count(), 0);   // closed: the list is gone
}

TEST(Floods, ConnectionsOpenedAndDroppedInALoop) {
    TestProgram t(1000.0);
    t.start();
    t.ui.closeAtOnce({Dialog::ConnectionStatus});
    t.ui.standing[QStringLiteral("Reconnect")] = MsgResult::Yes;   // the host keeps listening
    t.info().gintGameMode = 1;
    t.w().tmrWinsockState.setEnabled(true);
    t.p().tcpMultiPlayer.setLocalPort(freePort());
    ASSERT_FALSE(t.p().watcher.InitMultiPlayer());
    const long resting = residentKiB();
    long peak = resting;
    for (int i = 0; i < 200; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(t.p().tcpMultiPlayer.LocalPort()));
        ASSERT_TRUE(waitFor([&] { return t.p().tcpMultiPlayer.State() == Winsock::sckConnected; })) << i;
        t.w().tmrWinsockState.fire();   // connected: the options go out, the host is told
        s.abort();
        ASSERT_TRUE(waitFor([&] { return t.p().tcpMultiPlayer.State() == Winsock::sckClosing; })) << i;
        t.w().tmrWinsockState.fire();   // gone: told, cleared, reconnect: listening again
        ASSERT_EQ(t.p().tcpMultiPlayer.State(), Winsock::sckListening) << i;
        t.w().tmrWinsockState.fire();
        peak = std::max(peak, residentKiB());
    }
    std::printf("[ flood ] connect/drop x200: resting %ld KiB, peak %ld KiB\n", resting, peak);
    if (kMeasureMemory) {
        EXPECT_LT(peak - resting, 16 * 1024);
    }
    // One report per connection that came and went, nothing more.
    EXPECT_EQ(t.ui.boxesTitled(QStringLiteral("Connection Successful")), 200);
    EXPECT_EQ(t.ui.boxesTitled(QStringLiteral("Remote Connection Closed")), 200);
    EXPECT_FALSE(t.ui.ended);
}

// A peer that stops reading: once its window and ours are full, the next send cannot complete and
// the sender ends in "Time Out" within its bound (here 300 turns instead of 30000).
TEST(StalledPeer, ASendThatCannotGoOutEndsInTimeOut) {
    TestProgram t(1000.0);
    Program::Options o = t.p().opts;
    t.program.reset();
    o.sendTurnLimit = 300;
    t.program = std::make_unique<Program>(t.ui, o);
    t.start();
    t.info().gintGameMode = 1;
    t.p().tcpMultiPlayer.setLocalPort(freePort());
    ASSERT_FALSE(t.p().watcher.InitMultiPlayer());
    QTcpSocket peer;
    peer.setReadBufferSize(1);   // the peer takes (almost) nothing
    peer.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    peer.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(t.p().tcpMultiPlayer.LocalPort()));
    ASSERT_TRUE(waitFor([&] { return t.p().tcpMultiPlayer.State() == Winsock::sckConnected; }));
    const QString line(60000, QLatin1Char('x'));
    int sent = 0;
    while (sent < 2000 && t.p().sender.SendMessage(msg::chat(line), t.p().lifetime()) == Sent::Yes) ++sent;
    std::printf("[ stalled ] %d lines of 60000 characters went out before the peer's window was full\n", sent);
    EXPECT_LT(sent, 2000);
    ASSERT_EQ(t.ui.boxesTitled(QStringLiteral("Time Out")), 1);
    EXPECT_EQ(t.ui.boxesSeen().back().text, QStringLiteral("The connected computer took too long to respond."));
    EXPECT_TRUE(t.ui.ended);
}

// A peer that stops answering in the middle of a deal: the copy waits for its move, and the player
// can always leave that wait, through Setup (back to single player) or through Exit.
TEST(StalledPeer, APlayerWaitingForAMoveCanAlwaysLeave) {
    for (bool viaSetup : {true, false}) {
        SCOPED_TRACE(viaSetup ? "Setup" : "Exit");
        NetCopy c(2);
        c.countArrivals();
        c.opponentMoves(Layout{{36, 37, 38, 39, 40, 41, 42, 44}, {0, 4, 8, 12, 16, 20, 24, 28}, {32, 34, 45, 46}, {47, 33}});
        for (int i = 0; i < 5; ++i) c.tick();   // no move comes
        ASSERT_EQ(c.w().mintCompStep, 0);
        if (viaSetup) {
            c.t.ui.standing[QStringLiteral("Reset Game")] = MsgResult::Yes;
            c.t.ui.onShow[Dialog::Setup] = [&] {
                SetupForm f(c.p());
                f.Form_Load();
                f.optGame_Click(0);
                f.cmdOK_Click();
            };
            c.p().mnuSetup_Click();
            EXPECT_EQ(c.t.info().gintGameMode, 0);
            EXPECT_EQ(c.t.info().gintGameInProgress, 0);
            EXPECT_FALSE(c.w().tmrComputer.enabled());
            EXPECT_EQ(c.p().tcpMultiPlayer.State(), Winsock::sckClosed);
            EXPECT_EQ(c.w().form.mousePointer(), 0);
            // A new deal against the computer plays.
            c.p().table.imgDeck_Click();
            EXPECT_EQ(c.t.info().gintGameInProgress, 1);
        } else {
            c.t.ui.standing[QStringLiteral("Quit Petalwick")] = MsgResult::Yes;
            c.p().mnuExit_Click();
            EXPECT_TRUE(c.t.ui.ended);
        }
    }
}
