// One rule for every move, whoever makes it: the same moves made by the local player's clicks, by the
// computer's steps, and by the remote player's "CARD" replayed on the host and on the joiner. A move
// the rules allow is made; one they forbid is refused, and from the peer it means the two games went
// out of step (the link is closed).
#include "net/NetCopy.h"
#include "support/TwoCopies.h"

#include <set>

using namespace pw;
using namespace pw::test;

namespace {

enum class Source { Click, Computer, ReplayOnHost, ReplayOnJoiner };
enum class Target { SameMonth, OtherMonth, WildCard, EmptyPlace };
enum class Play { HandCard, TurnedUpCard };
enum class Outcome { Applied, Refused, Drift };

const char* name(Source s) {
    const char* n[] = {"local click", "computer", "replay on the host", "replay on the joiner"};
    return n[static_cast<int>(s)];
}
const char* name(Target t) {
    const char* n[] = {"same month", "other month", "wild card", "empty place"};
    return n[static_cast<int>(t)];
}
const char* name(Play p) { return p == Play::HandCard ? "hand card" : "turned-up card"; }
const char* name(Outcome o) {
    const char* n[] = {"applied", "refused", "drift"};
    return n[static_cast<int>(o)];
}

// Card numbers. On the table: place 0 the month-1 bright (20 points), place 1 a month-9 card; the
// places from 2 up are empty.
constexpr int kPineBright = 0;
constexpr int kPineChaff = 2;           // month 1
constexpr int kOtherPineChaff = 3;      // month 1
constexpr int kChrysanthemum = 32;      // month 9
constexpr int kIris = 18;               // month 5: matches nothing on the table
constexpr int kPaulownia = 47;          // month 12: matches nothing on the table
constexpr int kWild = 43;
constexpr int kEmptyPlace = 5;

struct Cell {
    Source source;
    Target target;
    Play play;

    bool local() const { return source == Source::Click; }
    bool replay() const { return source == Source::ReplayOnHost || source == Source::ReplayOnJoiner; }
    bool turnedUp() const { return play == Play::TurnedUpCard; }
    bool wild() const { return target == Target::WildCard; }

    // A hand play takes a card of the mover's hand {month-1 chaff, wild card}. For the turned-up card
    // the mover first lays its one hand card, the iris, on the table (place 2); then the pile's month-1
    // chaff, or the wild card, is turned up and waits.
    Layout layout() const {
        const std::vector<int> hand = turnedUp() ? std::vector<int>{kIris} : std::vector<int>{kPineChaff, kWild};
        const std::vector<int> other{16, 17};
        const std::vector<int> pile{turnedUp() ? (wild() ? kWild : kOtherPineChaff) : kPaulownia};
        const std::vector<int> table{kPineBright, kChrysanthemum};
        return local() ? Layout{hand, other, table, pile} : Layout{other, hand, table, pile};
    }
    int handPlace() const { return wild() ? 1 : 0; }
    int tablePlace() const {
        switch (target) {
        case Target::SameMonth: return 0;
        case Target::EmptyPlace: return kEmptyPlace;
        default: return 1;
        }
    }
    rules::Move move() const {
        return turnedUp() ? rules::Move::turnedUp(tablePlace()) : rules::Move::fromHand(handPlace(), tablePlace());
    }
    // The two cards an allowed move books: the table card taken and the card played.
    std::multiset<int> capture() const {
        const int played = turnedUp() ? (wild() ? kWild : kOtherPineChaff) : (wild() ? kWild : kPineChaff);
        return {tablePlace() == 0 ? kPineBright : kChrysanthemum, played};
    }
    Outcome expected() const {
        if (target == Target::SameMonth || target == Target::WildCard) return Outcome::Applied;
        return replay() ? Outcome::Drift : Outcome::Refused;
    }
    std::string describe() const {
        return std::string(name(source)) + ", " + name(play) + ", " + name(target);
    }
};

// What a move could change: the deal on the table and in the panels, both hands, the turned-up card,
// and the opponent's step.
struct Seen {
    DealSnapshot deal;
    std::vector<QString> hands;
    QString turnedUp;
    int step = 0;
    bool operator==(const Seen&) const = default;
};
Seen seen(Program& p) {
    Seen s{snapshot(p), {}, p.w.t.imgFlipCard->picture() + p.w.t.imgFlipCard->tag(), p.w.mintCompStep};
    for (const auto* hand : {&p.w.t.imgPCard, &p.w.t.imgCCard})
        for (const Control* c : *hand) s.hands.push_back(c->picture() + c->tag());
    return s;
}
std::multiset<int> panelCards(const Seen& s, int side) {
    std::multiset<int> cards;
    for (const auto& row : s.deal.panels[static_cast<size_t>(side)]) cards.insert(row.begin(), row.end());
    return cards;
}

// A computer that makes the move it is told to: the computer's moves reach the table through the
// opponent's steps, and that is where every source's moves are checked.
struct ToldComputer : MoveSource {
    rules::Move hand, turnedUp;
    std::optional<HandPlay> handPlay() override { return HandPlay{hand, true}; }
    std::optional<rules::Move> turnedUpPlay() override { return turnedUp; }
};

// What became of the move: the state at the out-of-step box (if one showed), before and after.
Outcome judge(const Cell& c, const Seen& before, const Seen& after, const std::optional<Seen>& atOutOfStep) {
    if (atOutOfStep) {
        EXPECT_EQ(*atOutOfStep, before) << "the move was made before the link was closed";
        return Outcome::Drift;
    }
    if (after == before) return Outcome::Refused;
    const int mover = c.local() ? 0 : 1;
    std::multiset<int> gained = panelCards(after, mover);
    for (int card : panelCards(before, mover)) gained.erase(gained.find(card));
    EXPECT_EQ(gained, c.capture());
    EXPECT_EQ(panelCards(after, 1 - mover), panelCards(before, 1 - mover));
    return Outcome::Applied;
}

Outcome byClick(const Cell& c) {
    TestProgram t;
    t.start();
    arrange(t, c.layout());
    PlayerTurn& turn = t.p().turn;
    if (c.turnedUp()) {
        turn.imgPCard_Click(0);
        turn.imgTable_Click();
        EXPECT_TRUE(t.w().t.shpFlipCard->visible());
    } else {
        turn.imgPCard_Click(c.handPlace());
    }
    const Seen before = seen(t.p());
    turn.imgTCard_Click(c.tablePlace());
    EXPECT_TRUE(t.ui.boxes.empty());
    return judge(c, before, seen(t.p()), std::nullopt);
}

Outcome byComputer(const Cell& c) {
    TestProgram t(1000.0);   // the steps run only when the test fires them
    t.start();
    arrange(t, c.layout());
    ToldComputer told;
    told.hand = c.turnedUp() ? rules::Move::fromHand(0, rules::kLayDown) : c.move();
    told.turnedUp = c.move();
    t.p().opponent.computer = &told;
    t.w().mintTurn = 1;
    t.w().mintCompStep = 0;
    t.w().tmrComputer.setEnabled(true);
    if (c.turnedUp()) {
        for (int i = 0; i < 3; ++i) t.w().tmrComputer.fire();
        EXPECT_EQ(t.w().mintCompStep, 3);
    }
    const Seen before = seen(t.p());
    for (int i = 0; i < (c.turnedUp() ? 1 : 2); ++i) t.w().tmrComputer.fire();
    EXPECT_TRUE(t.ui.boxes.empty());
    return judge(c, before, seen(t.p()), std::nullopt);
}

Outcome byReplay(const Cell& c) {
    NetCopy n(c.source == Source::ReplayOnHost ? 1 : 2);
    n.countArrivals();
    n.t.ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    std::optional<Seen> atOutOfStep;
    n.t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title == QLatin1String("Connection Closed")) atOutOfStep = seen(n.p());
        return std::nullopt;
    };
    n.opponentMoves(c.layout());
    if (c.turnedUp()) {
        n.send(QStringLiteral("CARD,0,-1"));
        for (int i = 0; i < 3; ++i) n.tick();
        EXPECT_EQ(n.w().mintCompStep, 3);
    }
    const Seen before = seen(n.p());
    n.send(msg::card(c.turnedUp() ? 24 : c.handPlace(), c.tablePlace()));
    for (int i = 0; i < (c.turnedUp() ? 1 : 2); ++i) n.tick();
    if (atOutOfStep) {
        EXPECT_EQ(n.p().tcpMultiPlayer.State(), Winsock::sckClosed);
        EXPECT_EQ(n.t.info().gintGameInProgress, 0);
    }
    return judge(c, before, seen(n.p()), atOutOfStep);
}

}  // namespace

TEST(MoveSources, EveryMoveIsCheckedAlikeWhoeverMakesIt) {
    for (Source source : {Source::Click, Source::Computer, Source::ReplayOnHost, Source::ReplayOnJoiner})
        for (Target target : {Target::SameMonth, Target::OtherMonth, Target::WildCard, Target::EmptyPlace})
            for (Play play : {Play::HandCard, Play::TurnedUpCard}) {
                const Cell c{source, target, play};
                SCOPED_TRACE(c.describe());
                const Outcome got = c.local() ? byClick(c) : c.replay() ? byReplay(c) : byComputer(c);
                EXPECT_STREQ(name(got), name(c.expected())) << c.describe();
            }
}

// A host that sends a capture of a card its card does not match, in a real game of two copies: the
// joiner books nothing of it, says the games went out of step and closes the link.
TEST(MoveSources, HostilePeerCannotTakeACardItDoesNotMatch) {
    TwoCopies c;
    ASSERT_TRUE(c.connect());
    for (Copy* copy : {c.host.get(), c.joiner.get()}) copy->ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    std::optional<DealSnapshot> atOutOfStep;
    c.joiner->ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title == QLatin1String("Connection Closed")) atOutOfStep = snapshot(c.joiner->onItsThread());
        return std::nullopt;
    };
    c.host->seedDeals(3600);
    ASSERT_TRUE(c.hostDeals());
    // The host moves first. Instead of playing, it claims that a hand card took a table card of
    // another month.
    const auto [hand, table] = c.host->run([](Program& p) {
        const rules::State s = p.turn.state();
        for (int h = 0; h < 8; ++h)
            for (int t = 0; t < s.tablePlaces(); ++t)
                if (s.tableCard(t) >= 0 && !rules::matches(s.card(s.handCard(0, h)), s.card(s.tableCard(t)))) return std::pair{h, t};
        return std::pair{-1, -1};
    });
    ASSERT_GE(hand, 0);
    const DealSnapshot before = c.joiner->run([](Program& p) { return snapshot(p); });
    c.host->run([hand = hand, table = table](Program& p) { p.sender.SendMessage(msg::card(hand, table), p.lifetime()); });

    // The box is recorded as it shows, before its hook has taken the snapshot: the snapshot is read on
    // the joiner's own thread, once the hook has run there.
    ASSERT_TRUE(c.joiner->waitUntil([&](Program&) { return atOutOfStep.has_value(); })) << c.joiner->describe();
    EXPECT_EQ(c.joiner->ui.boxesTitled(QStringLiteral("Connection Closed")), 1);
    EXPECT_EQ(*atOutOfStep, before);   // nothing of the move was made
    EXPECT_TRUE(c.joiner->waitUntil([](Program& p) {
        return p.g.GameInfo.gintGameMode == 0 && p.tcpMultiPlayer.State() == Winsock::sckClosed;
    }));
    for (const ShownBox& b : c.joiner->ui.boxesSeen()) {
        if (b.title == QLatin1String("Connection Closed")) {
            EXPECT_EQ(b.text, QStringLiteral("Your game and your opponent's game went out of step, so the "
                                             "connection was closed.  The table will be cleared."));
        }
    }
}
