// Sets the deal's side totals the way the scoring shows them (the total lines' captions).
#pragma once

#include "support/TestProgram.h"

namespace pw::test {

inline void setTotals(Program& p, int player, int opponent) {
    auto put = [](Control* label, int v) { label->setCaption(v ? QString::number(v) : QString()); };
    put(p.w.s.player.lblPointsTotal[3], player);
    put(p.w.s.opponent.lblPointsTotal[3], opponent);
}

// Opens the records store in the copy's data folder.
inline void openRecords(TestProgram& t) {
    t.p().records.folder = t.dir.path();
    t.p().records.InitHallOfFame();
}

}  // namespace pw::test
