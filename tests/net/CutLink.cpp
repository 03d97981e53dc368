#include "CutLink.h"

#include "support/Play.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace pw::test::cut {

namespace {

const char* nameOf(Scenario s) {
    switch (s) {
    case Scenario::SingleDeal: return "single deal";
    case Scenario::Tournament: return "three-round tournament";
    case Scenario::Rematch: return "rematch";
    }
    return "?";
}

// What the test keeps of one copy. Written on the copy's thread, read on the test's.
struct Watch {
    std::atomic<int> received{0};
    std::atomic<int> sent{0};
    std::atomic<int> playAgainAsked{0};
    std::atomic<bool> declined{false};   // the player answered "Play Again?" No: the program ends by choice
    std::atomic<bool> cut{false};
    std::atomic<qint64> cutAt{0};   // when, on the run's clock
    std::atomic<bool> networkDeal{false};   // the deal on the table was dealt in network play
};

// The link goes, as the given copy sees it go: its socket is dropped at once (the peer gets a reset),
// the connection is shut both ways under it (both ends read its end), or its socket reports that the
// connection failed (the peer learns of it when the copy closes its end).
void cutLink(Program& p, How how) {
    for (QTcpSocket* s : p.tcpMultiPlayer.findChildren<QTcpSocket*>()) {
        if (s->state() != QAbstractSocket::ConnectedState) continue;
        const int fd = static_cast<int>(s->socketDescriptor());
        if (how == How::Reset) {
            // Dissolving a connected TCP socket's association resets the connection at once; the
            // socket then reads as ended.
            sockaddr unspecified{};
            unspecified.sa_family = AF_UNSPEC;
            ::connect(fd, &unspecified, sizeof unspecified);
        } else if (how == How::Shutdown) {
            ::shutdown(fd, SHUT_RDWR);
        } else {
            emit s->errorOccurred(QAbstractSocket::NetworkError);
        }
    }
}

// Counts a copy's messages and makes the cut when its count comes to the cut point.
void watchTraffic(Copy& copy, Watch& watch, const CutPoint* cutHere, const QElapsedTimer& clock) {
    copy.run([&watch, cutHere, &clock](Program& p) {
        auto maybeCut = [&watch, cutHere, &clock, &p](Count c, int n) {
            if (!cutHere || cutHere->count != c || n != cutHere->k || watch.cut) return;
            watch.cut = true;
            watch.cutAt = clock.elapsed();
            cutLink(p, cutHere->how);
        };
        // Connected after the program's own handler: the message has been handled when this runs.
        QObject::connect(&p.tcpMultiPlayer, &Winsock::DataArrival, &p,
                         [&watch, maybeCut](long) { maybeCut(Count::Received, ++watch.received); });
        QObject::connect(&p.tcpMultiPlayer, &Winsock::SendComplete, &p,
                         [&watch, maybeCut] { maybeCut(Count::Sent, ++watch.sent); });
    });
}

// The scripted player clicks while the copy plays a network game; once the copy is back in single
// player it stops, so that no game against the computer follows. It notes whether each deal it sees
// was dealt in network play.
void playNetworkGames(Copy& copy, Watch& watch) {
    copy.run([&watch](Program& p) {
        auto* player = new QTimer(&p);
        auto seen = std::make_shared<int>(p.table.deals());
        QObject::connect(player, &QTimer::timeout, &p, [&p, &watch, seen] {
            if (p.table.deals() != *seen) {
                *seen = p.table.deals();
                watch.networkDeal = p.g.GameInfo.gintGameMode != 0;
            }
            if (p.g.GameInfo.gintGameMode != 0) playerStep(p);
        });
        player->start(1);
    });
}

void answerQuestions(Copy& copy, Watch& watch, Scenario s) {
    copy.ui.strict = false;   // what was asked is checked afterwards, with the cut point named
    copy.ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    copy.ui.onBox = [&watch, s](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title != QLatin1String("Play Again?")) return std::nullopt;
        const int n = ++watch.playAgainAsked;
        if (s == Scenario::Rematch && n == 1) return MsgResult::Yes;
        watch.declined = true;
        return MsgResult::No;
    };
}

QString recordsFile(Copy& copy) { return QDir(copy.dir.path()).filePath(QStringLiteral("HOF.mdb")); }

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr Dialog kWindows[] = {Dialog::Splash, Dialog::Setup, Dialog::ScoreCard, Dialog::Chat, Dialog::HallOfFame,
                               Dialog::HallOfFameWinner, Dialog::ConnectionStatus, Dialog::Help};

// A copy at rest: ended by the player's own choice, or in single player with nothing running: no wait,
// no window, no tick under way, no opponent timer, no watcher.
struct Rest {
    bool ended = false;
    int mode = 0;
    int waits = 0;
    int loopLevel = 0;
    QStringList open;   // windows still open
    bool computer = false, flip = false, watcher = false, inTick = false, arrivalBusy = false;
    // Back in single player with the network deal still on the table: the computer would finish the
    // peer's hand, and the deal could enter the records.
    bool networkDealLeft = false;

    bool atRest() const {
        return ended || (mode == 0 && waits == 0 && loopLevel <= 1 && open.isEmpty() && !computer && !flip && !watcher &&
                         !inTick && !arrivalBusy);
    }
    std::string text() const {
        return QStringLiteral("ended %1 mode %2 waits %3 loop level %4 open [%5] timers computer %6 flip %7 watcher %8 "
                              "in tick %9 arrival busy %10")
            .arg(ended).arg(mode).arg(waits).arg(loopLevel).arg(open.join(QLatin1Char(' ')))
            .arg(computer).arg(flip).arg(watcher).arg(inTick).arg(arrivalBusy)
            .toStdString();
    }
};

Rest restOf(Copy& copy, const Watch& watch) {
    return copy.run([&copy, &watch](Program& p) {
        Rest r;
        r.ended = p.ended();
        r.mode = p.g.GameInfo.gintGameMode;
        r.waits = p.waitsInProgress();
        r.loopLevel = QThread::currentThread()->loopLevel();
        for (Dialog d : kWindows)
            if (copy.ui.isShown(d)) r.open << QString::number(static_cast<int>(d));
        const MainWindowModel& w = p.w;
        r.computer = w.tmrComputer.enabled();
        r.flip = w.tmrFlipTimer.enabled();
        r.watcher = w.tmrWinsockState.enabled();
        r.inTick = w.tmrComputer.inTick() || w.tmrFlipTimer.inTick() || w.tmrWinsockState.inTick();
        r.arrivalBusy = w.mblnDataArrivalBusy;
        r.networkDealLeft = !r.ended && r.mode == 0 && p.g.GameInfo.gintGameInProgress != 0 && watch.networkDeal;
        return r;
    });
}

// What a copy showed, checked against what a lost link may show.
void checkShown(const char* who, Copy& copy, Scenario s, std::vector<std::string>& problems) {
    auto problem = [&](const QString& what) { problems.push_back(std::string(who) + ": " + what.toStdString()); };
    int linkReports = 0, reconnects = 0;
    for (const ShownBox& b : copy.ui.boxesSeen()) {
        const QString& t = b.title;
        if (b.buttons == MsgButtons::YesNo) {
            if (t == QLatin1String("Reconnect"))
                ++reconnects;
            else if (t != QLatin1String("Play Again?"))
                problem(QStringLiteral("unexpected question \"%1\": %2").arg(t, b.text));
            continue;
        }
        if (t == QLatin1String("Remote Connection Closed") || t == QLatin1String("Client Connection Closed") ||
            t.startsWith(QLatin1String("Winsock Error ")))
            ++linkReports;
        else if (t != QLatin1String("Connection Successful") && t != QLatin1String("Rematch Declined"))
            problem(QStringLiteral("box \"%1\": %2").arg(t, b.text));
    }
    // The error event and the watcher may both report one failure; no more.
    if (linkReports > 2) problem(QStringLiteral("%1 reports of the lost link").arg(linkReports));
    if (reconnects > 2) problem(QStringLiteral("asked %1 times to reconnect").arg(reconnects));
    for (Dialog d : kWindows) {
        const bool expected = d == Dialog::Splash || d == Dialog::Setup || d == Dialog::ConnectionStatus ||
                              (d == Dialog::ScoreCard && s == Scenario::Tournament);
        if (!expected && copy.ui.timesShown(d) > 0) problem(QStringLiteral("unexpected window %1").arg(static_cast<int>(d)));
    }
}

}  // namespace

std::string describe(const CutPoint& c) {
    if (c.k == 0) return std::string(nameOf(c.scenario)) + ", no cut";
    return QStringLiteral("%1, %2 cuts once it has %4 %3 messages (%5)")
        .arg(QLatin1String(nameOf(c.scenario)))
        .arg(QLatin1String(c.side == Side::Host ? "host" : "joiner"))
        .arg(c.k)
        .arg(QLatin1String(c.count == Count::Received ? "received" : "sent"))
        .arg(QLatin1String(c.how == How::Reset ? "reset" : c.how == How::Shutdown ? "shut down" : "socket error"))
        .toStdString();
}

Outcome play(const CutPoint& c) {
    Outcome out;
    Watch hostWatch, joinerWatch;   // outlive the copies, whose handlers write them
    TwoCopies copies(0.002);   // connected below
    Copy& host = *copies.host;
    Copy& joiner = *copies.joiner;
    QByteArray hostRecords, joinerRecords;
    for (auto [copy, records] : {std::pair{&host, &hostRecords}, std::pair{&joiner, &joinerRecords}}) {
        // Each copy has a records file with room for any score: a game booked there would show.
        const QString folder = copy->dir.path();
        copy->run([folder](Program& p) {
            p.records.folder = folder;
            p.records.InitHallOfFame();
        });
        *records = bytesOf(recordsFile(*copy));
        if (records->isEmpty()) out.problems.push_back("no records file to watch in " + folder.toStdString());
    }
    const CutPoint* hostCut = c.k > 0 && c.side == Side::Host ? &c : nullptr;
    const CutPoint* joinerCut = c.k > 0 && c.side == Side::Joiner ? &c : nullptr;
    QElapsedTimer clock;
    clock.start();
    watchTraffic(host, hostWatch, hostCut, clock);
    watchTraffic(joiner, joinerWatch, joinerCut, clock);
    answerQuestions(host, hostWatch, c.scenario);
    answerQuestions(joiner, joinerWatch, c.scenario);

    Copy::Setup setup;
    if (c.scenario == Scenario::Tournament) setup = Copy::Setup{1, 3, true};
    // As TwoCopies::connect, but a cut among the first messages ("SEUP") may come before the joiner
    // waits for the first deal: then there is nothing more to wait for.
    const auto cutMade = [&] { return hostWatch.cut || joinerWatch.cut; };
    host.chooseMode(1, setup);
    bool connected = host.waitUntil([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus); });
    if (connected) {
        joiner.chooseMode(2);
        const auto linked = [&] {
            return host.ui.boxesTitled(QStringLiteral("Connection Successful")) == 1 &&
                   joiner.run([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus) && p.w.mblnPollSuspended; });
        };
        connected = waitFor([&] { return linked() || cutMade(); }, 30000) && linked();
    }
    if (!connected && !cutMade()) {
        out.problems.push_back("the copies did not connect: host " + host.describe() + "; joiner " + joiner.describe());
        return out;
    }
    if (connected) {
        host.seedDeals(c.scenario == Scenario::Tournament ? 7000 : c.scenario == Scenario::Rematch ? 5200 : 3600);
        playNetworkGames(host, hostWatch);
        playNetworkGames(joiner, joinerWatch);
        host.run([](Program& p) { p.table.imgDeck_Click(); });
    }

    // Both copies come to rest, and stay there a moment later.
    const auto bothAtRest = [&] { return restOf(host, hostWatch).atRest() && restOf(joiner, joinerWatch).atRest(); };
    const bool rested = waitFor(bothAtRest, 40000) && (pumpFor(30), bothAtRest());
    out.cut = hostWatch.cut || joinerWatch.cut;
    if (out.cut) out.restMs = clock.elapsed() - (hostWatch.cut ? hostWatch.cutAt : joinerWatch.cutAt);
    out.traffic = {hostWatch.received, hostWatch.sent, joinerWatch.received, joinerWatch.sent};

    struct Seen {
        const char* who;
        Copy& copy;
        Watch& watch;
        const QByteArray& records;
    };
    for (const Seen& s : {Seen{"host", host, hostWatch, hostRecords}, Seen{"joiner", joiner, joinerWatch, joinerRecords}}) {
        const Rest r = restOf(s.copy, s.watch);
        if (!rested && !r.atRest()) out.problems.push_back(std::string(s.who) + " not at rest: " + r.text() + "; " + s.copy.describe());
        if (r.networkDealLeft)
            out.problems.push_back(std::string(s.who) + " is in single player with the network deal on its table: " + s.copy.describe());
        if (r.ended && !s.watch.declined) out.problems.push_back(std::string(s.who) + " ended unasked: " + s.copy.describe());
        checkShown(s.who, s.copy, c.scenario, out.problems);
        QStringList titles;
        for (const ShownBox& b : s.copy.ui.boxesSeen()) titles << b.title;
        out.boxes += std::string(out.boxes.empty() ? "" : "; ") + s.who + ": " + titles.join(QStringLiteral(", ")).toStdString();
        if (bytesOf(recordsFile(s.copy)) != s.records) out.problems.push_back(std::string(s.who) + ": the records file changed");
    }
    if (c.k == 0) {
        // Played out to the last "Play Again?", which at least one player saw and declined (the other
        // may first have seen its peer go).
        const int questions = c.scenario == Scenario::Rematch ? 2 : 1;
        const bool playedOut = (hostWatch.declined && hostWatch.playAgainAsked == questions) ||
                               (joinerWatch.declined && joinerWatch.playAgainAsked == questions);
        if (!playedOut) out.problems.push_back("not played out: host " + host.describe() + "; joiner " + joiner.describe());
    }
    return out;
}

std::vector<int> cutPoints(int n, int stride, int first) {
    std::vector<int> ks;
    if (n <= 0) return ks;
    stride = std::max(stride, 1);
    ks.push_back(1);
    for (int k = std::max(first, 2); k < n; k += stride) ks.push_back(k);
    if (n > 1) ks.push_back(n);
    return ks;
}

}  // namespace pw::test::cut
