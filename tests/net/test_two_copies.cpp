// Two copies of the game, a host and a joiner, over 127.0.0.1.
#include "support/Play.h"
#include "support/TwoCopies.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(TwoCopies, ConnectSendsTheHostsOptionsAndTheHostDealsOneDeckToBoth) {
    TwoCopies c;
    ASSERT_TRUE(c.connect(Copy::Setup{1, 5, false}));
    EXPECT_EQ(c.host->ui.boxesTitled(QStringLiteral("Connection Successful")), 1);
    const auto captions = [](Program& p) { return p.w.form.caption(); };
    EXPECT_EQ(c.host->run(captions), QStringLiteral("Petalwick (Server)"));
    EXPECT_EQ(c.joiner->run(captions), QStringLiteral("Petalwick (Client)"));
    // "SEUP" stored the host's options on the joiner, which stays the joiner.
    EXPECT_TRUE(c.joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameType == 1; }));
    c.joiner->run([](Program& p) {
        EXPECT_EQ(p.g.GameInfo.gintRounds, 5);
        EXPECT_FALSE(p.g.GameInfo.gblnUseYaku);
        EXPECT_EQ(p.g.GameInfo.gintGameMode, 2);
    });

    c.host->run([](Program& p) { p.table.imgDeck_Click(); });
    ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameInProgress == 1; }));
    const auto deck = [](Program& p) { return p.w.mintDeck; };
    EXPECT_EQ(c.host->run(deck), c.joiner->run(deck));
    EXPECT_FALSE(c.joiner->run([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus); }));
}

namespace {

// Both copies play whole deals with the scripted player; at each "Play Again?" each copy records
// what the deal left and checks the deal's invariants, then answers.
struct PlayedDeals {
    std::vector<DealSnapshot> host, joiner;
};

void recordDealEnds(Copy& copy, std::vector<DealSnapshot>& into, int deals) {
    copy.ui.onBox = [&copy, &into, deals](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title != QLatin1String("Play Again?")) return std::nullopt;
        Program& p = copy.onItsThread();
        expectDealEndInvariants(p);
        into.push_back(snapshot(p));
        return static_cast<int>(into.size()) < deals ? MsgResult::Yes : MsgResult::No;
    };
}

// The same deal seen from the other side: the host's own panel is the joiner's opponent panel.
void expectMirrored(const DealSnapshot& host, const DealSnapshot& joiner) {
    EXPECT_EQ(host.panels[0], joiner.panels[1]);
    EXPECT_EQ(host.panels[1], joiner.panels[0]);
    EXPECT_EQ(host.totals[0], joiner.totals[1]);
    EXPECT_EQ(host.totals[1], joiner.totals[0]);
    EXPECT_EQ(host.table, joiner.table);
}

}  // namespace

TEST(TwoCopies, ManySeededWholeDealsEndAlikeOnBothCopies) {
    TwoCopies c(0.002);
    ASSERT_TRUE(c.connect());
    const int deals = 12;
    PlayedDeals played;
    recordDealEnds(*c.host, played.host, deals);
    recordDealEnds(*c.joiner, played.joiner, deals);
    c.host->seedDeals(3600);
    c.host->startPlaying();
    c.joiner->startPlaying();
    c.host->run([](Program& p) { p.table.imgDeck_Click(); });
    // The last "Play Again?" is answered No on both sides: both programs end. The copy that ends
    // second may first see the other go.
    for (Copy* copy : {c.host.get(), c.joiner.get()}) copy->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    ASSERT_TRUE(c.host->waitUntil([](Program& p) { return p.ended(); }, 120000));
    ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.ended(); }, 120000));
    const auto host = c.host->run([&](Program&) { return played.host; });
    const auto joiner = c.joiner->run([&](Program&) { return played.joiner; });
    ASSERT_EQ(host.size(), static_cast<size_t>(deals));
    ASSERT_EQ(joiner.size(), static_cast<size_t>(deals));
    for (int i = 0; i < deals; ++i) {
        SCOPED_TRACE(i);
        expectMirrored(host[static_cast<size_t>(i)], joiner[static_cast<size_t>(i)]);
    }
    // Until the last deal's question nothing else was asked or reported on either side.
    for (Copy* copy : {c.host.get(), c.joiner.get()}) {
        int questions = 0;
        for (const ShownBox& b : copy->ui.boxesSeen()) {
            if (questions == deals) break;
            if (b.title == QLatin1String("Play Again?")) ++questions;
            EXPECT_TRUE(b.title == QLatin1String("Play Again?") || b.title == QLatin1String("Connection Successful"))
                << b.title.toStdString() << ": " << b.text.toStdString();
        }
    }
}
