// The TCP socket control over loopback: states, accept and connect, framing of incoming messages,
// send completion, errors, and robustness against whatever the peer or the caller does.
#include "platform/Winsock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using pw::SockError;
using pw::Winsock;

namespace {

// Pumps the event loop until done() holds or the deadline passes; returns done().
bool waitUntil(const std::function<bool()>& done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    // Each pass runs a nested event loop that a 2 ms timer quits, so socket notifications and the
    // control's posted events are handled between checks of done(). The timer has the loop as its
    // context, so it cannot fire once that loop is gone.
    while (!done()) {
        // After the deadline done() is read once more, so a condition that became true during the
        // last pass still counts as success.
        if (deadline.hasExpired())
            return done();
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs everything already posted to the event loop (the control posts each of its events).
void drainPosted()
{
    // Each round posts a queued call to the application and waits for it. Queued events run in
    // posting order, so everything posted earlier has run by then; three rounds also cover events
    // that those handlers post in turn, up to that depth.
    for (int round = 0; round < 3; ++round) {
        bool reached = false;
        QMetaObject::invokeMethod(qApp, [&reached]() { reached = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(waitUntil([&]() { return reached; }));
    }
}

// Asks the system for a free port by listening on port 0, then releases it; returns 0 when even
// that fails, which SetUp rejects. Nothing holds the port afterwards, so it is only known to be
// free at that moment.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// What one control handed to the game, in order.
struct Inbox {
    // Texts taken with GetData, one per DataArrival, in arrival order.
    QStringList messages;
    QStringList log;        // "data:<text>", "closed", "error:<n>"
    // Number of PeerClosed events; tests wait on it to know the close was reported.
    int peerClosed = 0;
    std::vector<int> errors;
    QString lastDescription;

    // The handlers use the control as their context object, so Qt disconnects them when the
    // control is destroyed. They capture this Inbox by pointer, so it must stay alive as long as
    // the control can emit.
    void attach(Winsock& w)
    {
        // GetData is read inside the handler because a message is only handed over during its own
        // DataArrival; a later call gives an empty string.
        QObject::connect(&w, &Winsock::DataArrival, &w, [this, &w](long) {
            const QString m = w.GetData();
            messages << m;
            log << QStringLiteral("data:") + m;
        });
        QObject::connect(&w, &Winsock::PeerClosed, &w, [this]() {
            ++peerClosed;
            log << QStringLiteral("closed");
        });
        QObject::connect(&w, &Winsock::Error, &w, [this](int n, const QString& d) {
            errors.push_back(n);
            lastDescription = d;
            log << QStringLiteral("error:%1").arg(n);
        });
    }
};

// The host's usual answer to a request: close the listening control, then accept.
void acceptRequests(Winsock& w)
{
    // Closing first matters: a listening control refuses Accept with sckInvalidOp, so the request
    // is only taken once the control is closed. Accept must return no error, and a SockError
    // without an error converts to false.
    QObject::connect(&w, &Winsock::ConnectionRequest, &w, [&w](long id) {
        if (w.State() != Winsock::sckClosed)
            w.Close();
        EXPECT_FALSE(w.Accept(id));
    });
}

// Every test gets a fresh free port and two new controls, each with its Inbox attached before any
// call so that no event is missed.
class WinsockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        port = freePort();
        ASSERT_NE(port, 0);
        host = std::make_unique<Winsock>();
        joiner = std::make_unique<Winsock>();
        hostIn.attach(*host);
        joinIn.attach(*joiner);
    }

    void listen(bool accept = true)
    {
        // With accept false nobody answers ConnectionRequest, for tests that install their own
        // handler or want requests left unanswered.
        if (accept)
            acceptRequests(*host);
        host->setLocalPort(port);
        // A SockError that holds an error tests as true, so this fails if the port cannot be
        // taken.
        ASSERT_FALSE(host->Listen());
        ASSERT_EQ(host->State(), Winsock::sckListening);
    }

    void connectPair()
    {
        // The host listens and accepts, the joiner connects over loopback, and both sides must
        // report sckConnected before the pair is used.
        listen();
        joiner->setRemoteHost(QStringLiteral("127.0.0.1"));
        joiner->setRemotePort(port);
        ASSERT_FALSE(joiner->Connect());
        ASSERT_TRUE(waitUntil([&]() {
            return host->State() == Winsock::sckConnected && joiner->State() == Winsock::sckConnected;
        }));
    }

    // A plain socket as the peer of the host, to write exactly the bytes a test wants.
    std::unique_ptr<QTcpSocket> rawPeer()
    {
        listen();
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, port);
        // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions need a function
        // returning void.
        EXPECT_TRUE(waitUntil([&]() {
            return s->state() == QAbstractSocket::ConnectedState && host->State() == Winsock::sckConnected;
        }));
        return s;
    }

    // Waits until Qt has handed every byte to the system, so each chunk leaves before the next is
    // written; the receiver may still read adjacent chunks together.
    static void writeAll(QTcpSocket& s, const QByteArray& bytes)
    {
        s.write(bytes);
        ASSERT_TRUE(waitUntil([&]() { return s.bytesToWrite() == 0; }));
    }

    // Sends a closing marker and waits for it: everything the peer sent before has been handed over.
    void syncOn(Inbox& in, const std::function<void(const QString&)>& send)
    {
        // Messages come in order, so the marker arrives after everything the peer sent earlier. It
        // is removed again so tests compare only their own messages.
        send(QStringLiteral("END"));
        ASSERT_TRUE(waitUntil([&]() { return !in.messages.isEmpty() && in.messages.last() == "END"; }));
        in.messages.removeLast();
    }

    quint16 port = 0;
    std::unique_ptr<Winsock> host;
    std::unique_ptr<Winsock> joiner;
    Inbox hostIn;
    Inbox joinIn;
};

TEST_F(WinsockTest, ListenAcceptAndConnectReachConnectedOnBothSides)
{
    listen();
    joiner->setRemoteHost(QStringLiteral("127.0.0.1"));
    joiner->setRemotePort(port);
    ASSERT_FALSE(joiner->Connect());
    // Connect returns at once; the control is still resolving or connecting until the event loop
    // runs.
    const int working = joiner->State();
    EXPECT_TRUE(working == Winsock::sckResolvingHost || working == Winsock::sckConnecting) << working;
    ASSERT_TRUE(waitUntil([&]() {
        return host->State() == Winsock::sckConnected && joiner->State() == Winsock::sckConnected;
    }));
    EXPECT_EQ(host->RemoteHostIP(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(joiner->RemoteHostIP(), QStringLiteral("127.0.0.1"));

    // One peer at a time: the host no longer listens once it has accepted.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitUntil([&]() { return second.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(second.error(), QAbstractSocket::ConnectionRefusedError);
    EXPECT_EQ(host->State(), Winsock::sckConnected);
}

TEST_F(WinsockTest, EachMessageIsOneDataArrivalWithItsOwnText)
{
    connectPair();
    QString repeated = QStringLiteral("unset");
    // This handler is connected after the Inbox's, so in each emission it runs second, and its
    // GetData comes after the message has already been taken.
    QObject::connect(host.get(), &Winsock::DataArrival, host.get(), [&]() { repeated = host->GetData(); });

    ASSERT_FALSE(joiner->SendData(QStringLiteral("DEAL,0.25,1")));
    ASSERT_FALSE(joiner->SendData(QStringLiteral("CARD,12,3")));
    ASSERT_TRUE(waitUntil([&]() { return hostIn.messages.size() == 2; }));
    EXPECT_EQ(hostIn.messages, QStringList({"DEAL,0.25,1", "CARD,12,3"}));
    EXPECT_EQ(repeated, QString()) << "a second GetData in the same event gives nothing";
    EXPECT_EQ(host->GetData(), QString()) << "outside an event there is nothing to get";

    // Accented Latin and CJK characters check that every character survives the trip unchanged.
    const QString chat = QStringLiteral("CHAT,h\u00e9llo \u82b1\u672d");
    ASSERT_FALSE(host->SendData(chat));
    ASSERT_TRUE(waitUntil([&]() { return joinIn.messages.size() == 1; }));
    EXPECT_EQ(joinIn.messages.front(), chat);
}

TEST_F(WinsockTest, LineBreakInsideAnOutgoingTextStaysOneMessage)
{
    connectPair();
    // The embedded CR LF must not split the message: the expected text shows each of the two
    // characters replaced by a space.
    ASSERT_FALSE(joiner->SendData(QStringLiteral("CHAT,one\r\nDEAL,1,1")));
    syncOn(hostIn, [&](const QString& t) { joiner->SendData(t); });
    EXPECT_EQ(hostIn.messages, QStringList({"CHAT,one  DEAL,1,1"}));
}

// One framing scenario: the raw chunks a plain socket writes and the messages the host must hand
// over for them.
struct FramingCase {
    const char* name;
    std::vector<QByteArray> chunks;   // written one after the other, each fully sent before the next
    QStringList expected;
};

class WinsockFraming : public WinsockTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(WinsockFraming, PeerBytesBecomeWholeMessages)
{
    auto peer = rawPeer();
    ASSERT_TRUE(peer);
    for (const QByteArray& chunk : GetParam().chunks)
        writeAll(*peer, chunk);
    syncOn(hostIn, [&](const QString& t) { writeAll(*peer, t.toUtf8() + '\n'); });
    EXPECT_EQ(hostIn.messages, GetParam().expected);
    // Besides the messages, the state must still be sckConnected: no framing case, however
    // malformed, ends the connection.
    EXPECT_EQ(host->State(), Winsock::sckConnected);
}

// Exactly kMaxMessage bytes, the longest line that is kept. With one byte more the whole line is
// dropped up to its line feed, as the over-long cases expect.
const QByteArray kLong(Winsock::kMaxMessage, 'a');

// In CarriageReturnsRemoved the chunk "B,\r2\r" followed by "\n" gives "B,2", because carriage
// returns are removed wherever they stand. In EmptyLinesIgnored the lines "" and "\r" yield
// nothing. In OverLongLineAcrossWrites the line passes the limit during the second write and is
// dropped through its line feed, then NEXT arrives. A megabyte of 0xff bytes with no line feed is
// dropped the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinsockFraming,
    ::testing::Values(
        FramingCase{"SplitAcrossWrites", {"HEL", "LO,", "1\n"}, {"HELLO,1"}},
        FramingCase{"TwoInOneWrite", {"A,1\nB,2\n"}, {"A,1", "B,2"}},
        FramingCase{"CarriageReturnsRemoved", {"A,1\r\nB,\r2\r", "\n"}, {"A,1", "B,2"}},
        FramingCase{"EmptyLinesIgnored", {"\n\r\n", "X\n", "\n"}, {"X"}},
        FramingCase{"LongestLineKept", {kLong + "\n"}, {QString::fromLatin1(kLong)}},
        FramingCase{"OverLongLineDropped", {kLong + "b\nNEXT\n"}, {"NEXT"}},
        FramingCase{"OverLongLineAcrossWrites", {kLong, "bbbb", "cc\r\nNEXT\n"}, {"NEXT"}},
        FramingCase{"HugeGarbageWithoutLineFeed", {QByteArray(1 << 20, '\xff'), "\nOK\n"}, {"OK"}},
        FramingCase{"InvalidUtf8Replaced",
                    {"A\xff", "B\n"},
                    {QStringLiteral("A") + QChar(QChar::ReplacementCharacter) + QStringLiteral("B")}}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return std::string(info.param.name); });

TEST_F(WinsockTest, ManyShortLinesAllArriveInOrder)
{
    auto peer = rawPeer();
    ASSERT_TRUE(peer);
    QByteArray flood;
    QStringList expected;
    // 3000 short lines sent in one write, far more than arrive in one read; the exact comparison
    // catches any lost, repeated or reordered line.
    for (int i = 0; i < 3000; ++i) {
        flood += "M," + QByteArray::number(i) + '\n';
        expected << QStringLiteral("M,%1").arg(i);
    }
    writeAll(*peer, flood);
    ASSERT_TRUE(waitUntil([&]() { return hostIn.messages.size() >= expected.size(); }));
    EXPECT_EQ(hostIn.messages, expected);
}

TEST_F(WinsockTest, PeerClosingGivesClosingStateAfterWhatItSent)
{
    auto peer = rawPeer();
    ASSERT_TRUE(peer);
    // Written without waiting: disconnectFromHost writes out pending bytes before closing, so the
    // data goes out before the close.
    peer->write("QUIT\nPART");
    peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&]() { return hostIn.peerClosed == 1; }));
    EXPECT_EQ(host->State(), Winsock::sckClosing);
    EXPECT_EQ(hostIn.log, QStringList({"data:QUIT", "closed"})) << "a line cut off by the close is dropped";

    // After any queued events have run the control still sits in sckClosing; it only leaves that
    // state through Close.
    drainPosted();
    EXPECT_EQ(host->State(), Winsock::sckClosing) << "stays closing until Close";
    EXPECT_EQ(host->SendData(QStringLiteral("X")).number, Winsock::sckBadState);
    host->Close();
    EXPECT_EQ(host->State(), Winsock::sckClosed);
}

TEST_F(WinsockTest, AbruptResetMidLineEndsTheConnectionQuietly)
{
    auto peer = rawPeer();
    ASSERT_TRUE(peer);
    writeAll(*peer, "CARD,1");
    const linger hard{1, 0};   // close with a reset instead of an orderly shutdown
    ::setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    peer->abort();
    // A reset may be reported either as the peer closing or as an error, so either state is
    // accepted.
    ASSERT_TRUE(waitUntil([&]() {
        return host->State() == Winsock::sckClosing || host->State() == Winsock::sckError;
    }));
    drainPosted();
    // The unterminated "CARD,1" is never handed over.
    EXPECT_TRUE(hostIn.messages.isEmpty());
    // Close gives no error here and leaves the control in sckClosed.
    EXPECT_FALSE(host->Close());
    EXPECT_EQ(host->State(), Winsock::sckClosed);
}

TEST_F(WinsockTest, FailedConnectGivesErrorStateAndEvent)
{
    struct Case {
        QString host;
        int number;
        QString description;
    };
    // Loopback with nobody listening is refused, "bad host!" is no valid name, and an empty host
    // cannot be resolved. Each case must give exactly one Error event with its fixed description,
    // and leave the control in sckError.
    const std::vector<Case> cases = {
        {QStringLiteral("127.0.0.1"), Winsock::sckConnectionRefused, QStringLiteral("Connection is forcefully rejected")},
        {QStringLiteral("bad host!"), Winsock::sckHostNotFound, QStringLiteral("Authoritative answer: Host not found")},
        {QString(), Winsock::sckHostNotFound, QStringLiteral("Authoritative answer: Host not found")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        Winsock w;
        Inbox in;
        in.attach(w);
        w.setRemoteHost(c.host);
        w.setRemotePort(port);   // nobody listens there
        // Connect itself succeeds; the failure only comes later, through the event.
        ASSERT_FALSE(w.Connect());
        ASSERT_TRUE(waitUntil([&]() { return !in.errors.empty(); }));
        EXPECT_EQ(in.errors, std::vector<int>{c.number});
        EXPECT_EQ(in.lastDescription, c.description);
        EXPECT_EQ(w.State(), Winsock::sckError);
    }
}

TEST_F(WinsockTest, ListenOnAPortInUseFails)
{
    QTcpServer squatter;
    // Another server holds the port on all IPv4 addresses. Listen therefore fails at once with
    // 10048, and the same number also arrives later as an Error event.
    ASSERT_TRUE(squatter.listen(QHostAddress::AnyIPv4, port));
    host->setLocalPort(port);
    const SockError err = host->Listen();
    EXPECT_EQ(err.number, 10048);
    EXPECT_FALSE(err.description.isEmpty());
    EXPECT_EQ(host->State(), Winsock::sckError);
    ASSERT_TRUE(waitUntil([&]() { return !hostIn.errors.empty(); }));
    EXPECT_EQ(hostIn.errors, std::vector<int>{10048});
}

TEST_F(WinsockTest, ZeroPortsMeanTheGamePort)
{
    joiner->setRemoteHost(QStringLiteral("127.0.0.1"));
    ASSERT_FALSE(joiner->Connect());
    // A remote port never set counts as 4800. The joiner is closed again, because something may be
    // listening there.
    EXPECT_EQ(joiner->RemotePort(), 4800);
    joiner->Close();

    // The same rule holds for the local port: Listen uses 4800.
    const SockError err = host->Listen();
    EXPECT_EQ(host->LocalPort(), 4800);
    if (err)   // someone else may hold the port on this machine
        EXPECT_EQ(host->State(), Winsock::sckError);
    else
        EXPECT_EQ(host->State(), Winsock::sckListening);
    host->Close();
}

TEST_F(WinsockTest, SendWhenNotConnectedFailsAndCompletesNothing)
{
    int completes = 0;
    QObject::connect(host.get(), &Winsock::SendComplete, host.get(), [&]() { ++completes; });
    // Neither a closed nor a listening control can send: both give sckBadState with the fixed
    // description. No SendComplete is queued for them, which is checked after draining.
    const SockError closed = host->SendData(QStringLiteral("CARD,1"));
    EXPECT_EQ(closed.number, Winsock::sckBadState);
    EXPECT_EQ(closed.description,
              QStringLiteral("Wrong protocol or connection state for the requested transaction or request"));
    listen();
    EXPECT_EQ(host->SendData(QStringLiteral("CARD,1")).number, Winsock::sckBadState);
    drainPosted();
    EXPECT_EQ(completes, 0);
}

TEST_F(WinsockTest, SendCompleteFollowsEachGoodSendLater)
{
    connectPair();
    int completes = 0;
    QObject::connect(joiner.get(), &Winsock::SendComplete, joiner.get(), [&]() { ++completes; });
    ASSERT_FALSE(joiner->SendData(QStringLiteral("SCOP")));
    EXPECT_EQ(completes, 0) << "never from inside SendData";
    ASSERT_TRUE(waitUntil([&]() { return completes == 1; }));
    ASSERT_FALSE(joiner->SendData(QStringLiteral("NEWG,1")));
    // A 4000-character message still gives exactly one SendComplete.
    ASSERT_FALSE(joiner->SendData(QString(4000, QLatin1Char('x'))));
    ASSERT_TRUE(waitUntil([&]() { return completes == 3; }));
    // The drain shows that no extra SendComplete comes later.
    drainPosted();
    EXPECT_EQ(completes, 3);
}

TEST_F(WinsockTest, OperationsTheStateDoesNotAllowFailWithInvalidOperation)
{
    // Listening without accepting keeps the host in sckListening for the refused calls below.
    listen(false);
    const SockError again = host->Listen();
    EXPECT_EQ(again.number, Winsock::sckInvalidOp);
    EXPECT_EQ(again.description, QStringLiteral("Invalid operation at current state"));
    host->setRemoteHost(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(host->Connect().number, Winsock::sckInvalidOp);
    // Accept with an id that no request has given is refused too.
    EXPECT_EQ(host->Accept(12345).number, Winsock::sckInvalidOp);
    EXPECT_EQ(host->State(), Winsock::sckListening) << "a refused operation changes nothing";
    host->Close();
    // After Close there is no request to accept.
    EXPECT_EQ(host->Accept(1).number, Winsock::sckInvalidOp);

    // connectPair listens again on the same control, which shows that Close leaves it usable.
    connectPair();
    EXPECT_EQ(joiner->Connect().number, Winsock::sckInvalidOp);
    EXPECT_EQ(joiner->State(), Winsock::sckConnected);
}

TEST_F(WinsockTest, CloseFromEveryStateLeavesItClosedAndQuiet)
{
    // The fixture's free port, on which nobody listens, serves the connect cases.
    const quint16 nobody = port;
    // Holds a port the system chose, so that a Listen on it fails.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::AnyIPv4, 0));
    struct Case {
        const char* name;
        std::function<void(Winsock&, Winsock&, quint16)> reach;   // drives the first control there
        // Any one of these states is accepted once reach returns.
        std::vector<int> states;
    };
    const auto connectTo = [](Winsock& w, quint16 p) {
        w.setRemoteHost(QStringLiteral("127.0.0.1"));
        w.setRemotePort(p);
        EXPECT_FALSE(w.Connect());
    };
    // b listens and accepts, a connects, and both must reach sckConnected.
    const auto pair = [&](Winsock& a, Winsock& b, quint16 p) {
        acceptRequests(b);
        b.setLocalPort(p);
        ASSERT_FALSE(b.Listen());
        connectTo(a, p);
        ASSERT_TRUE(waitUntil([&]() { return a.State() == Winsock::sckConnected; }));
        ASSERT_TRUE(waitUntil([&]() { return b.State() == Winsock::sckConnected; }));
    };
    const std::vector<Case> cases = {
        {"closed", [](Winsock&, Winsock&, quint16) {}, {Winsock::sckClosed}},
        {"listening",
         [](Winsock& a, Winsock&, quint16 p) {
             a.setLocalPort(p);
             a.Listen();
         },
         {Winsock::sckListening}},
        {"connecting",
         [&](Winsock& a, Winsock&, quint16) { connectTo(a, nobody); },
         {Winsock::sckResolvingHost, Winsock::sckConnecting}},
        {"connected", pair, {Winsock::sckConnected}},
        {"closing",
         [&](Winsock& a, Winsock& b, quint16 p) {
             // b says BYE and closes, so a sees the peer close and stays in sckClosing.
             pair(a, b, p);
             ASSERT_FALSE(b.SendData(QStringLiteral("BYE")));
             b.Close();
             ASSERT_TRUE(waitUntil([&]() { return a.State() == Winsock::sckClosing; }));
         },
         {Winsock::sckClosing}},
        {"error after a failed connect",
         [&](Winsock& a, Winsock&, quint16) {
             connectTo(a, nobody);
             ASSERT_TRUE(waitUntil([&]() { return a.State() == Winsock::sckError; }));
         },
         {Winsock::sckError}},
        {"error with its event still queued",
         [&](Winsock& a, Winsock&, quint16) {
             // Listen fails at once, and its Error event is still queued when Close is called.
             a.setLocalPort(squatter.serverPort());
             EXPECT_EQ(a.Listen().number, 10048);
         },
         {Winsock::sckError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new free port for each case, so no case reuses a port a previous case may still hold.
        const quint16 p = freePort();
        ASSERT_NE(p, 0);
        Winsock a;
        Winsock b;
        Inbox in;
        c.reach(a, b, p);
        ASSERT_NE(std::find(c.states.begin(), c.states.end(), a.State()), c.states.end()) << a.State();
        // Attached only now: anything that reaching the state emitted or queued before Close must
        // not show up in the log.
        in.attach(a);
        EXPECT_FALSE(a.Close());
        EXPECT_EQ(a.State(), Winsock::sckClosed);
        // Events queued before Close, such as the Listen error above, must be dropped rather than
        // delivered after it.
        drainPosted();
        EXPECT_EQ(a.State(), Winsock::sckClosed);
        EXPECT_TRUE(in.log.isEmpty()) << in.log.join(' ').toStdString();
        // Reusable afterwards.
        a.setLocalPort(p);
        EXPECT_FALSE(a.Listen());
        EXPECT_EQ(a.State(), Winsock::sckListening);
    }
}

TEST_F(WinsockTest, HandlerPumpingEventsGetsTheNextMessageNested)
{
    auto peer = rawPeer();
    ASSERT_TRUE(peer);
    // Removes every DataArrival connection, the Inbox's included, so only this handler takes
    // messages.
    QObject::disconnect(host.get(), &Winsock::DataArrival, nullptr, nullptr);   // this handler alone
    int depth = 0;
    int deepest = 0;
    QStringList got;
    // The first call waits inside the handler, which runs the event loop. B's DataArrival is then
    // handled nested inside A's, so depth reaches 2.
    QObject::connect(host.get(), &Winsock::DataArrival, host.get(), [&]() {
        ++depth;
        deepest = std::max(deepest, depth);
        if (got.isEmpty()) {
            got << QString();   // reserve the first place; the message is taken after the wait
            waitUntil([&]() { return got.size() >= 2; });
            // After the nested event GetData still gives A: each DataArrival keeps its own
            // message.
            got[0] = host->GetData();   // still this event's own message
        } else {
            got << host->GetData();
        }
        --depth;
    });
    writeAll(*peer, "A\nB\n");
    ASSERT_TRUE(waitUntil([&]() { return got.size() == 2 && depth == 0; }));
    EXPECT_EQ(got, QStringList({"A", "B"}));
    EXPECT_EQ(deepest, 2);
}

TEST_F(WinsockTest, CloseInsideDataArrivalDropsWhatWasStillQueued)
{
    auto peer = rawPeer();
    ASSERT_TRUE(peer);
    // Connected after the Inbox, so A is recorded before Close runs in the same emission. The
    // DataArrivals for B and C, still queued, must never come.
    QObject::connect(host.get(), &Winsock::DataArrival, host.get(), [&]() { host->Close(); },
                     Qt::DirectConnection);
    writeAll(*peer, "A\nB\nC\n");
    ASSERT_TRUE(waitUntil([&]() { return !hostIn.messages.isEmpty(); }));
    drainPosted();
    EXPECT_EQ(hostIn.messages, QStringList({"A"}));
    EXPECT_EQ(host->State(), Winsock::sckClosed);
}

TEST_F(WinsockTest, RequestNotAcceptedIsClosed)
{
    listen(false);
    std::vector<long> requests;
    // No accepting handler: this one only records the request id.
    QObject::connect(host.get(), &Winsock::ConnectionRequest, host.get(), [&](long id) { requests.push_back(id); });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitUntil([&]() { return requests.size() == 1; }));
    // A request left unanswered is closed, so the peer ends unconnected while the host keeps
    // listening.
    ASSERT_TRUE(waitUntil([&]() { return peer.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(host->State(), Winsock::sckListening);
    // The id is no longer valid once the handler has returned.
    EXPECT_EQ(host->Accept(requests.front()).number, Winsock::sckInvalidOp);
}

TEST_F(WinsockTest, DestroyedWhileARequestIsPendingOrMessagesWait)
{
    listen(false);
    QTcpSocket peer;
    // Destroys the control from inside its own ConnectionRequest emission. The pending connection
    // must still end, and nothing may crash.
    QObject::connect(host.get(), &Winsock::ConnectionRequest, host.get(), [&]() { host.reset(); });
    peer.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(waitUntil([&]() { return !host; }));
    ASSERT_TRUE(waitUntil([&]() { return peer.state() == QAbstractSocket::UnconnectedState; }));

    // Destroyed from its own data-arrival handler with more messages queued behind.
    port = freePort();
    host = std::make_unique<Winsock>();
    Inbox in;
    in.attach(*host);
    auto second = rawPeer();
    ASSERT_TRUE(second);
    // Connected after the Inbox, so the Inbox has A before the control is destroyed with B and C
    // still queued.
    QObject::connect(host.get(), &Winsock::DataArrival, host.get(), [&]() { host.reset(); });
    writeAll(*second, "A\nB\nC\n");
    ASSERT_TRUE(waitUntil([&]() { return !host; }));
    drainPosted();
    // Messages queued behind the destroyed control never arrive.
    EXPECT_EQ(in.messages, QStringList({"A"}));
}

TEST_F(WinsockTest, AnyCallOrderIsHarmless)
{
    // Calls in orders the game never makes: each either works or reports an error, none crashes.
    EXPECT_FALSE(host->Close());
    // Closing an unused control twice is fine.
    EXPECT_FALSE(host->Close());
    EXPECT_EQ(host->GetData(), QString());
    EXPECT_EQ(host->Accept(0).number, Winsock::sckInvalidOp);
    EXPECT_EQ(host->Accept(-5).number, Winsock::sckInvalidOp);
    EXPECT_EQ(host->RemoteHostIP(), QString());
    // With an empty host Connect still returns no error and fails later, as in the failed-connect
    // cases.
    host->setRemoteHost(QString());
    host->setRemotePort(port);
    ASSERT_FALSE(host->Connect());
    // While that connect is under way, Listen and SendData are refused.
    EXPECT_EQ(host->Listen().number, Winsock::sckInvalidOp);
    EXPECT_EQ(host->SendData(QStringLiteral("X")).number, Winsock::sckBadState);
    ASSERT_TRUE(waitUntil([&]() { return host->State() == Winsock::sckError; }));
    EXPECT_EQ(host->Connect().number, Winsock::sckInvalidOp);
    EXPECT_FALSE(host->Close());
    // 70000 is beyond any TCP port. Listen reports an error and the state becomes sckError, which
    // Close then clears again.
    host->setLocalPort(70000);
    EXPECT_TRUE(host->Listen());
    EXPECT_EQ(host->State(), Winsock::sckError);
    EXPECT_FALSE(host->Close());
    EXPECT_EQ(host->State(), Winsock::sckClosed);
}

}  // namespace
