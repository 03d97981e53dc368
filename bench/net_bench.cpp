// Benchmarks of network play: reading a message, and one message there and one back between two
// copies of the game over 127.0.0.1, through their sockets, senders and dispatchers.
#include "FreePort.h"
#include "QuietUi.h"
#include "net/Messages.h"
#include "shell/Program.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ParseMessages(benchmark::State& state) {
    const QString texts[] = {QStringLiteral("CARD,3,-1"), QStringLiteral("DEAL,21:04:05,1"), QStringLiteral("NEWG,0"),
                             QStringLiteral("SEUP,1,10,-1"), QStringLiteral("CHAT,hello, there")};
    for (auto _ : state) {
        for (const QString& t : texts) {
            benchmark::DoNotOptimize(pw::msg::commandOf(t));
            benchmark::DoNotOptimize(pw::msg::parseCard(t));
            benchmark::DoNotOptimize(pw::msg::parseDeal(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_ParseMessages);

// A host and a joiner linked over 127.0.0.1 in one thread (their sends only wait for their own
// socket, so neither holds the other up).
struct LinkedPair {
    QTemporaryDir hostDir, joinerDir;
    pw::bench::QuietUi hostUi, joinerUi;
    std::unique_ptr<pw::Program> host, joiner;

    LinkedPair() {
        const int port = pw::bench::freePort();
        pw::Program::Options o;
        o.dataFolder = hostDir.path();
        o.port = port;
        host = std::make_unique<pw::Program>(hostUi, o);
        o.dataFolder = joinerDir.path();
        joiner = std::make_unique<pw::Program>(joinerUi, o);
        host->showMainWindow();
        joiner->showMainWindow();
        host->g.GameInfo.gintGameMode = 1;
        host->watcher.InitMultiPlayer();
        joiner->g.GameInfo.gintGameMode = 2;
        joiner->g.GameInfo.gstrHostIP = QStringLiteral("127.0.0.1");
        joiner->watcher.InitMultiPlayer();
        joiner->tcpMultiPlayer.Connect();
        while (host->tcpMultiPlayer.State() != 7 || joiner->tcpMultiPlayer.State() != 7)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
};

void BM_MessageRoundTrip(benchmark::State& state) {
    LinkedPair link;
    pw::MainWindowModel& h = link.host->w;
    pw::MainWindowModel& j = link.joiner->w;
    for (auto _ : state) {
        // The host's score card opens ("SCOP"); the joiner's closes ("SCCL").
        j.mblnShowScoreCard = false;
        h.mblnClientSCardClosed = false;
        link.host->sender.SendMessage(pw::msg::scoreCardOpen(), link.host->lifetime());
        while (!j.mblnShowScoreCard) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        link.joiner->sender.SendMessage(pw::msg::scoreCardClosed(), link.joiner->lifetime());
        while (!h.mblnClientSCardClosed)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MessageRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
