// The scripted side of the simulated deals: the player that clicks whenever it may act (Play.h),
// and a Ui that checks the table at each "Play Again?" question before it answers.
#pragma once

#include "support/Play.h"
#include "support/TestProgram.h"

namespace pw::test {

// Checks the table at each "Play Again?" question, then answers it.
class DealEndUi : public ScriptedUi {
public:
    std::function<void()> atDealEnd;
    int dealsToPlay = 0;
    int dealEnds = 0;
    DealEndUi() {
        onBox = [this](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title != QLatin1String("Play Again?")) return std::nullopt;
            ++dealEnds;
            if (atDealEnd) atDealEnd();
            return dealEnds < dealsToPlay ? MsgResult::Yes : MsgResult::No;
        };
    }
};

}  // namespace pw::test
