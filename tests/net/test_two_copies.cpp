// Two copies of the game, a host and a joiner, over 127.0.0.1.
#include "support/Play.h"
#include "support/TwoCopies.h"

#include <gtest/gtest.h>

#include <atomic>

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

    ASSERT_TRUE(c.hostDeals());
    const auto deck = [](Program& p) { return p.w.mintDeck; };
    EXPECT_EQ(c.host->run(deck), c.joiner->run(deck));
    EXPECT_FALSE(c.joiner->run([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus); }));
}

namespace {

// Both copies play whole deals with the scripted player; at each "Play Again?" each copy records
// what the deal left and checks the deal's invariants, then answers. The last No waits until the
// peer has its own last question: a copy that declined at once could otherwise leave before the peer
// had replayed its last moves (the peer would then see the link go, not the end of the deal).
struct PlayedDeals {
    std::vector<DealSnapshot> host, joiner;
};

void recordDealEnds(Copy& copy, const Copy& peer, std::vector<DealSnapshot>& into, int deals) {
    copy.ui.onBox = [&copy, &peer, &into, deals](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title != QLatin1String("Play Again?")) return std::nullopt;
        Program& p = copy.onItsThread();
        expectDealEndInvariants(p);
        into.push_back(snapshot(p));
        if (static_cast<int>(into.size()) < deals) return MsgResult::Yes;
        EXPECT_TRUE(waitFor([&] { return peer.ui.boxesTitled(QStringLiteral("Play Again?")) >= deals; }, 30000));
        return MsgResult::No;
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
    recordDealEnds(*c.host, *c.joiner, played.host, deals);
    recordDealEnds(*c.joiner, *c.host, played.joiner, deals);
    c.host->seedDeals(3600);
    c.host->startPlaying();
    c.joiner->startPlaying();
    c.host->run([](Program& p) { p.table.imgDeck_Click(); });
    // The last "Play Again?" is answered No on both sides: both programs end. The copy that answers
    // second may first see the other go (then it is told, its last deal is cleared and it plays on
    // alone).
    for (Copy* copy : {c.host.get(), c.joiner.get()}) copy->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    const auto over = [](Program& p) { return p.ended() || p.g.GameInfo.gintGameMode == 0; };
    ASSERT_TRUE(c.host->waitUntil(over, 100000)) << "host: " << c.host->describe() << "\njoiner: " << c.joiner->describe();
    ASSERT_TRUE(c.joiner->waitUntil(over, 10000)) << "host: " << c.host->describe() << "\njoiner: " << c.joiner->describe();
    EXPECT_TRUE(c.host->run([](Program& p) { return p.ended(); }) || c.joiner->run([](Program& p) { return p.ended(); }));
    const auto host = c.host->run([&](Program&) { return played.host; });
    const auto joiner = c.joiner->run([&](Program&) { return played.joiner; });
    ASSERT_GE(host.size(), static_cast<size_t>(deals - 1));
    ASSERT_GE(joiner.size(), static_cast<size_t>(deals - 1));
    for (int i = 0; i < static_cast<int>(std::min(host.size(), joiner.size())); ++i) {
        SCOPED_TRACE(i);
        expectMirrored(host[static_cast<size_t>(i)], joiner[static_cast<size_t>(i)]);
    }
    // Until the last deal nothing else was asked or reported on either side. (In the last deal the
    // copy that declines first may be told of it before its peer's own question shows.)
    for (Copy* copy : {c.host.get(), c.joiner.get()}) {
        int questions = 0;
        for (const ShownBox& b : copy->ui.boxesSeen()) {
            if (questions == deals - 1) break;
            if (b.title == QLatin1String("Play Again?")) ++questions;
            EXPECT_TRUE(b.title == QLatin1String("Play Again?") || b.title == QLatin1String("Connection Successful"))
                << b.title.toStdString() << ": " << b.text.toStdString();
        }
    }
}

TEST(TwoCopies, ThreeRoundTournamentWithTheScoreCardHandshake) {
    TwoCopies c(0.002);
    ASSERT_TRUE(c.connect(Copy::Setup{1, 3, true}));
    ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameType == 1; }));
    struct Round {
        DealSnapshot deal;
        std::array<std::vector<int>, 2> scores;
    };
    std::vector<Round> hostRounds, joinerRounds;
    // Each copy's round card records the round; the joiner keeps the first one open until the test
    // closes it, to see that the host deals the next round only after both cards are closed.
    for (auto [copy, into] : {std::pair{c.host.get(), &hostRounds}, std::pair{c.joiner.get(), &joinerRounds}}) {
        copy->ui.onShow[Dialog::ScoreCard] = [copy, into, joiner = copy == c.joiner.get()] {
            Program& p = copy->onItsThread();
            into->push_back({snapshot(p), p.g.gintScores});
            ScoreCard card(p);
            card.Form_Load();
            card.Form_Activate();
            if (joiner && into->size() == 1) copy->ui.runUntilClosed(Dialog::ScoreCard);
            card.Form_Unload();
        };
        copy->ui.standing[QStringLiteral("Play Again?")] = MsgResult::No;
        copy->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;   // the copy that ends second
    }
    c.host->seedDeals(7000);
    c.host->startPlaying();
    c.joiner->startPlaying();
    c.host->run([](Program& p) { p.table.imgDeck_Click(); });

    ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.ui.isShown(Dialog::ScoreCard); }, 60000));
    // Both cards have opened; the host's is closed, the joiner's still open: no deal yet.
    ASSERT_TRUE(c.host->waitUntil([](Program& p) { return p.w.mblnServerSCardClosed && p.w.mblnDealPending; }));
    pumpFor(50);
    c.host->run([](Program& p) {
        EXPECT_TRUE(p.w.mblnDealPending);
        EXPECT_FALSE(p.w.mblnClientSCardClosed);
        EXPECT_FALSE(p.w.t.imgPCard[0]->hasPicture());   // the table is cleared and stays so
    });
    c.joiner->run([](Program& p) { p.ui.closeModal(Dialog::ScoreCard); });

    const auto over = [](Program& p) { return p.ended() || p.g.GameInfo.gintGameMode == 0; };
    ASSERT_TRUE(c.host->waitUntil(over, 100000)) << "host: " << c.host->describe() << "\njoiner: " << c.joiner->describe();
    ASSERT_TRUE(c.joiner->waitUntil(over, 10000)) << "host: " << c.host->describe() << "\njoiner: " << c.joiner->describe();
    const auto hostCards = c.host->run([&](Program&) { return hostRounds; });
    const auto joinerCards = c.joiner->run([&](Program&) { return joinerRounds; });
    ASSERT_EQ(hostCards.size(), 3u);
    ASSERT_EQ(joinerCards.size(), 3u);
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        expectMirrored(hostCards[r].deal, joinerCards[r].deal);
        // Both score tables hold the same rounds, each from its own side.
        EXPECT_EQ(hostCards[r].scores[0], joinerCards[r].scores[1]);
        EXPECT_EQ(hostCards[r].scores[1], joinerCards[r].scores[0]);
        EXPECT_EQ(hostCards[r].scores[0][r + 1], hostCards[r].deal.totals[0]);
    }
    // "Play Again?" after the last round only. The copy that answers No ends at once; the other may
    // see it go before its own question, and then is not asked.
    const int hostAsked = c.host->ui.boxesTitled(QStringLiteral("Play Again?"));
    const int joinerAsked = c.joiner->ui.boxesTitled(QStringLiteral("Play Again?"));
    EXPECT_LE(hostAsked, 1);
    EXPECT_LE(joinerAsked, 1);
    EXPECT_GE(hostAsked + joinerAsked, 1);
}

namespace {
// Two copies at the end of a single deal: the deal is played out by both scripted players, and the
// "Play Again?" answers come in the given order. Each player stops at its question, so that a next
// deal does not run on to its own end while the test looks at the first.
struct RematchCase {
    const char* name;
    bool hostFirst;           // the host answers first; the other answers once that side waits
    MsgResult host, joiner;
};

void playToTheQuestion(TwoCopies& c, const RematchCase& k) {
    Copy* first = k.hostFirst ? c.host.get() : c.joiner.get();
    Copy* second = k.hostFirst ? c.joiner.get() : c.host.get();
    const MsgResult firstAnswer = k.hostFirst ? k.host : k.joiner;
    const MsgResult secondAnswer = k.hostFirst ? k.joiner : k.host;
    first->ui.onBox = [first, firstAnswer](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title != QLatin1String("Play Again?")) return std::nullopt;
        first->stopPlayingHere();
        return firstAnswer;
    };
    second->ui.onBox = [first, second, secondAnswer](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title != QLatin1String("Play Again?")) return std::nullopt;
        second->stopPlayingHere();
        // The question stays open (the event loop running) until the other side's yes has come in
        // here and that side waits for this answer.
        const GameInfoRec& info = second->onItsThread().g.GameInfo;
        EXPECT_TRUE(waitFor([&] { return !info.gblnRematchReplyPending && first->ui.isShown(Dialog::ConnectionStatus); }, 30000));
        return secondAnswer;
    };
    c.host->startPlaying();
    c.joiner->startPlaying();
    c.host->run([](Program& p) { p.table.imgDeck_Click(); });
}
}  // namespace

TEST(TwoCopies, RematchAnswersInEitherOrder) {
    const RematchCase cases[] = {
        {"host yes first, joiner yes", true, MsgResult::Yes, MsgResult::Yes},
        {"joiner yes first, host yes", false, MsgResult::Yes, MsgResult::Yes},
        {"host yes first, joiner no", true, MsgResult::Yes, MsgResult::No},
    };
    for (const RematchCase& k : cases) {
        SCOPED_TRACE(k.name);
        TwoCopies c(0.002);
        ASSERT_TRUE(c.connect());
        for (Copy* copy : {c.host.get(), c.joiner.get()}) copy->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
        const int hostWindows = c.host->ui.timesShown(Dialog::ConnectionStatus);
        const int joinerWindows = c.joiner->ui.timesShown(Dialog::ConnectionStatus);
        playToTheQuestion(c, k);
        const auto asked = [](Copy& copy) { return copy.ui.boxesTitled(QStringLiteral("Play Again?")) == 1; };
        ASSERT_TRUE(waitFor([&] { return asked(*c.host) && asked(*c.joiner); }, 60000));
        // One deal is enough: nobody plays the next one.
        c.host->stopPlaying();
        c.joiner->stopPlaying();
        if (k.joiner == MsgResult::Yes) {
            // Both said yes: the host deals the next deal, the joiner follows; one deck on both.
            ASSERT_TRUE(c.joiner->waitUntil(
                [](Program& p) { return p.g.GameInfo.gintGameInProgress == 1 && p.w.mintPlayerTurns == 0 && p.w.mintCompTurns == 0; },
                60000));
            ASSERT_TRUE(c.host->waitUntil([](Program& p) { return p.g.GameInfo.gintGameInProgress == 1; }));
            const auto deck = [](Program& p) { return p.w.mintDeck; };
            EXPECT_EQ(c.host->run(deck), c.joiner->run(deck));
            // Only the side that answered first waited for the other's answer.
            EXPECT_EQ(c.host->ui.timesShown(Dialog::ConnectionStatus) - hostWindows, k.hostFirst ? 1 : 0);
            EXPECT_EQ(c.joiner->ui.timesShown(Dialog::ConnectionStatus) - joinerWindows, k.hostFirst ? 0 : 1);
        } else {
            // The joiner declined: its program ends; the waiting host is told.
            ASSERT_TRUE(c.joiner->waitUntil([](Program& p) { return p.ended(); }, 60000));
            ASSERT_TRUE(waitFor([&] { return c.host->ui.boxesTitled(QStringLiteral("Rematch Declined")) == 1; }, 30000)) << c.host->describe();
            EXPECT_TRUE(c.host->waitUntil([](Program& p) { return !p.ui.isShown(Dialog::ConnectionStatus); }));
            // The link's end is reported next, and the host can go on alone.
            ASSERT_TRUE(waitFor([&] { return c.host->ui.boxesTitled(QStringLiteral("Reconnect")) == 1; }, 30000));
            EXPECT_TRUE(c.host->waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; }));
            EXPECT_FALSE(c.host->run([](Program& p) { return p.ended(); }));
        }
    }
}

TEST(TwoCopies, HostClosingIsReportedOnceOnTheJoiner) {
    TwoCopies c;
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.hostDeals());
    c.host->ui.standing[QStringLiteral("Quit Petalwick")] = MsgResult::Yes;
    c.host->run([](Program& p) { p.mnuExit_Click(); });
    ASSERT_TRUE(waitFor([&] { return c.joiner->ui.boxesTitled(QStringLiteral("Remote Connection Closed")) == 1; }));
    EXPECT_TRUE(c.joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; }));
    pumpFor(100);   // ticks go on: still one box, and no question
    const auto boxes = c.joiner->ui.boxesSeen();
    EXPECT_EQ(c.joiner->ui.boxesTitled(QStringLiteral("Remote Connection Closed")), 1);
    EXPECT_EQ(boxes.back().text, QStringLiteral("Your host has just terminated the network connection."));
    EXPECT_EQ(c.joiner->ui.boxesTitled(QStringLiteral("Reconnect")), 0);
    c.joiner->run([](Program& p) {
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick"));
        EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
        EXPECT_FALSE(p.w.t.imgPCard[0]->hasPicture());
        EXPECT_FALSE(p.w.tmrWinsockState.enabled());
        EXPECT_FALSE(p.w.menu.mnuVChat.enabled());
        EXPECT_EQ(p.settings.ReadSettingsFile()->at(3), 0);
    });
}

TEST(TwoCopies, JoinerLeavingClearsTheHostsTableAndYesListensAgain) {
    TwoCopies c;
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.hostDeals());
    c.host->ui.standing[QStringLiteral("Reconnect")] = MsgResult::Yes;
    c.joiner->ui.standing[QStringLiteral("Quit Petalwick")] = MsgResult::Yes;
    c.joiner->run([](Program& p) { p.mnuExit_Click(); });
    ASSERT_TRUE(waitFor([&] { return c.host->ui.boxesTitled(QStringLiteral("Reconnect")) == 1; }));
    const auto boxes = c.host->ui.boxesSeen();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2].text, QStringLiteral("Your opponent has just terminated the network connection."));
    // Listening again: the waiting window shows.
    ASSERT_TRUE(c.host->waitUntil([](Program& p) {
        return p.tcpMultiPlayer.State() == Winsock::sckListening && p.ui.isShown(Dialog::ConnectionStatus);
    }));
    c.host->run([](Program& p) {
        EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
        EXPECT_FALSE(p.w.t.imgPCard[0]->hasPicture());
        EXPECT_EQ(p.g.GameInfo.gintGameMode, 1);
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick (Server)"));
    });
}

TEST(TwoCopies, RefusedConnectIsReportedAndNoGoesBackToSinglePlayer) {
    TwoCopies c;   // nobody listens on the port
    c.joiner->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    c.joiner->chooseMode(2);
    ASSERT_TRUE(waitFor([&] { return c.joiner->ui.boxesTitled(QStringLiteral("Reconnect")) >= 1; }));
    EXPECT_TRUE(c.joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; }));
    pumpFor(100);
    const auto boxes = c.joiner->ui.boxesSeen();
    const auto winsock = std::find_if(boxes.begin(), boxes.end(), [](const ShownBox& b) { return b.title.startsWith(QLatin1String("Winsock Error ")); });
    ASSERT_NE(winsock, boxes.end());
    EXPECT_EQ(winsock->title, QStringLiteral("Winsock Error 10061"));
    EXPECT_EQ(winsock->icon, MsgIcon::Exclamation);
    c.joiner->run([](Program& p) {
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick"));
        EXPECT_FALSE(p.w.tmrWinsockState.enabled());
        EXPECT_FALSE(p.ui.isShown(Dialog::ConnectionStatus));
        EXPECT_EQ(p.g.GameInfo.gintSockState, 0);
    });
}
