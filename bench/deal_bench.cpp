// Benchmarks of the game core, headless: shuffling and dealing, and a whole deal played out by the
// computer against a scripted local player through the real handlers.
#include "QuietUi.h"
#include "shell/Program.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>


namespace {

// One click of the scripted player, or one tick of the opponent.
void step(pw::Program& p) {
    pw::MainWindowModel& w = p.w;
    pw::TableControls& t = w.t;
    if (w.tmrComputer.enabled()) {   // the opponent's step, or the tick that ends the deal
        w.tmrComputer.fire();
        return;
    }
    auto firstOutlined = [&]() -> int {
        for (size_t i = 0; i < t.shpTHilite.size(); ++i)
            if (t.shpTHilite[i]->visible()) return static_cast<int>(i);
        return -1;
    };
    if (t.shpFlipCard->visible()) {
        p.turn.imgTCard_Click(firstOutlined());
        return;
    }
    if (!t.shpPHilite->visible()) {
        for (int i = 0; i < 8; ++i)
            if (t.imgPCard[static_cast<size_t>(i)]->hasPicture()) {
                p.turn.imgPCard_Click(i);
                return;
            }
        return;
    }
    const int i = firstOutlined();
    if (i >= 0)
        p.turn.imgTCard_Click(i);
    else
        p.turn.imgTable_Click();
}

void BM_ShuffleAndDeal(benchmark::State& state) {
    QTemporaryDir dir;
    pw::bench::QuietUi ui;
    pw::Program::Options o;
    o.dataFolder = dir.path();
    pw::Program p(ui, o);
    p.showMainWindow();
    for (auto _ : state) {
        p.g.GameInfo.gintGameInProgress = 0;
        p.table.DealCards();
        benchmark::DoNotOptimize(p.w.mCards.data());
    }
}
BENCHMARK(BM_ShuffleAndDeal);

void BM_WholeDeal(benchmark::State& state) {
    QTemporaryDir dir;
    pw::bench::QuietUi ui;
    pw::Program::Options o;
    o.dataFolder = dir.path();
    o.tickScale = 0;   // the pause after a turned-up card lasts one turn of the event loop
    pw::Program p(ui, o);
    p.showMainWindow();
    for (auto _ : state) {
        const int before = ui.dealEnds;
        p.g.GameInfo.gintGameInProgress = 0;
        p.table.DealCards();
        while (ui.dealEnds == before) step(p);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
