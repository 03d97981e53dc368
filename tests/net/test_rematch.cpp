// The end of a network game when one side says no to another: the other side sees the whole deal
// end as its peer saw it, is told of the refusal, and only then of the lost connection; nothing is
// dealt afterwards without a click on the draw pile.
#include "platform/PictureIds.h"
#include "support/Play.h"
#include "support/TwoCopies.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace pw;
using namespace pw::test;

namespace {

// What one copy showed at the end of its deal.
struct DealEnd {
    DealSnapshot deal;
    std::array<QString, 2> banners;   // the result banners over the player's and the opponent's hand
};

DealEnd dealEnd(Program& p) {
    return {snapshot(p), {p.w.t.imgWinLose[0]->picture(), p.w.t.imgWinLose[1]->picture()}};
}

// The boxes a copy showed from the first with the given title on, by title.
QStringList titlesFrom(const Copy& copy, const QString& first) {
    QStringList titles;
    for (const ShownBox& b : copy.ui.boxesSeen())
        if (!titles.isEmpty() || b.title == first) titles << b.title;
    return titles;
}

// No box of the copy showed over another one that was still open.
void expectNoBoxOverAnother(const Copy& copy) {
    for (const ShownBox& b : copy.ui.boxesSeen())
        EXPECT_TRUE(b.under.isEmpty()) << b.title.toStdString() << " over " << b.under.join(QStringLiteral(", ")).toStdString();
}

// A copy back in single player after its peer left, with an empty table and nothing dealt.
void expectAtRestAlone(Copy& copy) {
    EXPECT_TRUE(copy.waitUntil([](Program& p) { return p.g.GameInfo.gintGameMode == 0; })) << copy.describe();
    pumpFor(50);   // ticks go on: still nothing dealt
    copy.run([](Program& p) {
        EXPECT_FALSE(p.ended());
        EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
        EXPECT_FALSE(p.w.tmrComputer.enabled());
        for (Control* c : p.w.t.imgPCard) EXPECT_FALSE(c->hasPicture());
        for (Control* c : p.w.t.imgTCard) EXPECT_FALSE(c->hasPicture());
        EXPECT_EQ(p.w.form.caption(), QStringLiteral("Petalwick"));
        EXPECT_EQ(p.waitsInProgress(), 0);
        EXPECT_FALSE(p.ui.isShown(Dialog::ConnectionStatus));
    });
}

}  // namespace

// The copy that made the last play is asked first and says no at once, while the other still
// replays that play: the other plays the deal out, shows its result (the same deal, mirrored), is
// told of the refusal, then of the lost link.
TEST(Rematch, QuickNoFromTheLastMoverLetsThePeerFinishTheDealFirst) {
    for (int seed : {1200, 5300, 20011, 33333, 61000}) {
        SCOPED_TRACE(seed);
        TwoCopies c(0.01);
        ASSERT_TRUE(c.connect());
        std::atomic<Copy*> decliner{nullptr};
        DealEnd declinerSaw, otherSaw;
        for (Copy* copy : {c.host.get(), c.joiner.get()}) {
            copy->ui.holdBoxesMs = 30;   // a player reads each box; the other copy's ticks go on
            copy->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
            copy->ui.onBox = [&, copy](const ShownBox& b) -> std::optional<MsgResult> {
                Program& p = copy->onItsThread();
                if (b.title == QLatin1String("Play Again?")) {
                    copy->stopPlayingHere();
                    Copy* none = nullptr;
                    if (decliner.compare_exchange_strong(none, copy)) {
                        declinerSaw = dealEnd(p);
                        return MsgResult::No;   // at once
                    }
                    return MsgResult::Yes;   // asked before the refusal came: the refusal is told after
                }
                if (b.title == QLatin1String("Rematch Declined")) otherSaw = dealEnd(p);
                return std::nullopt;
            };
        }
        c.host->seedDeals(seed);
        c.host->startPlaying();
        c.joiner->startPlaying();
        c.host->run([](Program& p) { p.table.imgDeck_Click(); });

        ASSERT_TRUE(waitFor([&] { return decliner.load() != nullptr; }, 60000));
        Copy* first = decliner.load();
        Copy* other = first == c.host.get() ? c.joiner.get() : c.host.get();
        ASSERT_TRUE(first->waitUntil([](Program& p) { return p.ended(); }));
        ASSERT_TRUE(waitFor([&] { return other->ui.boxesTitled(QStringLiteral("Remote Connection Closed")) == 1; }, 30000))
            << other->describe();
        expectAtRestAlone(*other);

        // The other copy ended the same deal: same panels, totals and table, seen from its side, and
        // its banners say the same result.
        const DealEnd saw = other->run([&](Program&) { return otherSaw; });
        EXPECT_EQ(saw.deal.panels[0], declinerSaw.deal.panels[1]);
        EXPECT_EQ(saw.deal.panels[1], declinerSaw.deal.panels[0]);
        EXPECT_EQ(saw.deal.totals[0], declinerSaw.deal.totals[1]);
        EXPECT_EQ(saw.deal.totals[1], declinerSaw.deal.totals[0]);
        EXPECT_EQ(saw.deal.table, declinerSaw.deal.table);
        EXPECT_EQ(saw.banners[0], declinerSaw.banners[1]);
        EXPECT_EQ(saw.banners[1], declinerSaw.banners[0]);
        EXPECT_FALSE(saw.banners[0].isEmpty());

        // In this order, each box after the last was closed: the refusal, then the lost link.
        QStringList expected{QStringLiteral("Rematch Declined"), QStringLiteral("Remote Connection Closed")};
        if (other == c.host.get()) expected << QStringLiteral("Reconnect");
        EXPECT_EQ(titlesFrom(*other, QStringLiteral("Rematch Declined")), expected);
        expectNoBoxOverAnother(*other);
    }
}

// One side said yes first and waits; the other says no. The side that waited: the refusal, then the
// lost-link steps, each box after the last, and no deal, whether it reconnects or not.
TEST(Rematch, DeclineToTheSideThatWaitedComesFirstAndNothingIsDealt) {
    struct Case {
        const char* name;
        bool hostWaits;
        MsgResult reconnect;   // the host's answer to "Reconnect" (the joiner is not asked)
    } cases[] = {
        {"host waits, then does not reconnect", true, MsgResult::No},
        {"host waits, then listens again", true, MsgResult::Yes},
        {"joiner waits", false, MsgResult::No},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TwoCopies c(0.01);
        ASSERT_TRUE(c.connect());
        Copy* waits = k.hostWaits ? c.host.get() : c.joiner.get();
        Copy* declines = k.hostWaits ? c.joiner.get() : c.host.get();
        waits->ui.holdBoxesMs = 50;   // ticks of the watcher come while each box is open
        c.host->ui.standing[QStringLiteral("Reconnect")] = k.reconnect;
        waits->ui.onBox = [waits](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title != QLatin1String("Play Again?")) return std::nullopt;
            waits->stopPlayingHere();
            return MsgResult::Yes;
        };
        declines->ui.onBox = [declines, waits](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title != QLatin1String("Play Again?")) return std::nullopt;
            declines->stopPlayingHere();
            EXPECT_TRUE(waitFor([&] { return waits->ui.isShown(Dialog::ConnectionStatus); }, 30000));
            return MsgResult::No;
        };
        c.host->seedDeals(4242);
        c.host->startPlaying();
        c.joiner->startPlaying();
        c.host->run([](Program& p) { p.table.imgDeck_Click(); });
        ASSERT_TRUE(declines->waitUntil([](Program& p) { return p.ended(); }, 60000)) << declines->describe();
        ASSERT_TRUE(waitFor([&] { return waits->ui.boxesTitled(QStringLiteral("Remote Connection Closed")) == 1; }, 30000))
            << waits->describe();

        QStringList expected{QStringLiteral("Rematch Declined"), QStringLiteral("Remote Connection Closed")};
        if (k.hostWaits) expected << QStringLiteral("Reconnect");
        EXPECT_TRUE(waitFor([&] { return titlesFrom(*waits, QStringLiteral("Rematch Declined")) == expected; }, 10000))
            << titlesFrom(*waits, QStringLiteral("Rematch Declined")).join(QStringLiteral(", ")).toStdString();
        expectNoBoxOverAnother(*waits);
        if (k.reconnect == MsgResult::Yes) {
            // Listening again for a new opponent, the table empty, nothing dealt.
            ASSERT_TRUE(waits->waitUntil([](Program& p) {
                return p.tcpMultiPlayer.State() == Winsock::sckListening && p.ui.isShown(Dialog::ConnectionStatus);
            }));
            waits->run([](Program& p) {
                EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
                for (Control* cc : p.w.t.imgPCard) EXPECT_FALSE(cc->hasPicture());
            });
        } else {
            expectAtRestAlone(*waits);
        }
    }
}
