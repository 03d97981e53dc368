// The scripted side of the simulated deals: a player that clicks whenever it may act, and a Ui that
// checks the table at each "Play Again?" question before it answers.
#pragma once

#include "support/TestProgram.h"

namespace pw::test {

// Checks the table at each "Play Again?" question, then answers it.
class DealEndUi : public ScriptedUi {
public:
    std::function<void()> atDealEnd;
    int dealsToPlay = 0;
    int dealEnds = 0;
    MsgResult msgBox(const QString& text, MsgButtons b, MsgIcon i, const QString& title) override {
        ScriptedUi::msgBox(text, b, i, title);
        if (title != QLatin1String("Play Again?")) return MsgResult::No;
        ++dealEnds;
        if (atDealEnd) atDealEnd();
        return dealEnds < dealsToPlay ? MsgResult::Yes : MsgResult::No;
    }
};

inline int cardOfPicture(const QString& id) { return id.startsWith(QLatin1String("card:")) ? id.mid(5).toInt() : -1; }

// One click of the scripted player when it may act: the first playable hand card, then the first
// outlined table place, or the mat when nothing matches.
inline void playerStep(Program& p) {
    MainWindow& w = p.w;
    TableControls& t = w.t;
    if (p.ended() || w.mintTurn != 0 || w.form.mousePointer() == 11 || p.turn.playBusy()) return;
    if (p.g.GameInfo.gintGameInProgress == 0) return;
    auto firstOutlined = [&]() -> int {
        for (size_t i = 0; i < t.shpTHilite.size(); ++i)
            if (t.shpTHilite[i]->visible()) return static_cast<int>(i);
        return -1;
    };
    if (t.shpFlipCard->visible()) {
        const int i = firstOutlined();
        if (i >= 0) p.w.click(t.imgTCard[static_cast<size_t>(i)]);
        return;
    }
    if (!t.shpPHilite->visible()) {
        for (Control* c : t.imgPCard)
            if (c->visible() && c->hasPicture()) {
                w.click(c);
                return;
            }
        return;
    }
    const int i = firstOutlined();
    if (i >= 0)
        w.click(t.imgTCard[static_cast<size_t>(i)]);
    else
        w.click(t.imgTable);
}

}  // namespace pw::test
