// What a copy does with each message its peer sends, by its role and the state of the connection,
// and with each move the replay takes.
#include "net/Gate.h"

#include <gtest/gtest.h>

#include <map>

using namespace pw;

namespace {

constexpr Verdict A = Verdict::Act, I = Verdict::Ignore, X = Verdict::OutOfStep;

const char* name(Verdict v) { return v == A ? "act" : v == I ? "ignore" : "out of step"; }

// One message of each kind, as a well-formed line would give it.
const std::map<std::string, msg::Message>& messages() {
    static const std::map<std::string, msg::Message> m{
        {"DEAL", msg::DealFields{QStringLiteral("10:00:00"), 1}},
        {"CARD", msg::CardFields{3, -1}},
        {"QUIT", msg::Quit{}},
        {"SCOP", msg::ScoreCardOpen{}},
        {"SCCL", msg::ScoreCardClosed{}},
        {"NEWG", msg::NewGame{true}},
        {"SEUP", msg::SetupFields{GameOptions{1, 10, true}}},
        {"CHAT", msg::Chat{QStringLiteral("hi")}},
        {"no message", msg::NotAMessage{}},
    };
    return m;
}

}  // namespace

// Role x connection x message, with nothing taken yet on the connection and no move waiting.
TEST(Gate, EachMessageByRoleAndConnection) {
    struct Row {
        const char* message;
        Verdict hostNotTakenUp, hostLinked, joinerNotTakenUp, joinerLinked;
    };
    const Row rows[] = {
        {"DEAL", I, I, I, A},   // only the host deals
        {"CARD", I, A, I, A},
        {"QUIT", I, I, I, A},   // only the host restarts a session
        {"SCOP", I, A, I, A},
        {"SCCL", I, A, I, I},   // only the joiner closes its card by message
        {"NEWG", I, A, I, A},
        {"SEUP", I, I, I, A},   // only the host sends its options
        {"CHAT", I, A, I, A},
        {"no message", I, I, I, I},
    };
    ASSERT_EQ(std::size(rows), messages().size());
    for (const Row& r : rows) {
        const msg::Message& m = messages().at(r.message);
        const std::pair<Connection, Verdict> cells[] = {
            {{Role::Host, Link::NotTakenUp}, r.hostNotTakenUp},
            {{Role::Host, Link::Linked}, r.hostLinked},
            {{Role::Joiner, Link::NotTakenUp}, r.joinerNotTakenUp},
            {{Role::Joiner, Link::Linked}, r.joinerLinked},
        };
        for (const auto& [connection, expected] : cells) {
            const Verdict got = admit(connection, m);
            EXPECT_STREQ(name(got), name(expected))
                << r.message << " on the " << (connection.role == Role::Host ? "host" : "joiner") << ", "
                << (connection.link == Link::Linked ? "linked" : "not taken up");
        }
    }
}

// What a copy built to the protocol sends its peer is acted on, but for a joiner's "DEAL" (the host
// alone deals; the joiner then takes the host's deal after its own).
TEST(Gate, EverythingAnHonestPeerSendsIsActedOn) {
    const Connection host{Role::Host, Link::Linked}, joiner{Role::Joiner, Link::Linked};
    for (const char* m : {"CARD", "SCOP", "SCCL", "NEWG", "CHAT"})
        EXPECT_EQ(admit(host, messages().at(m)), A) << m << " from a joiner";
    for (const char* m : {"DEAL", "CARD", "QUIT", "SCOP", "NEWG", "SEUP", "CHAT"})
        EXPECT_EQ(admit(joiner, messages().at(m)), A) << m << " from a host";
}

// The host's options are taken once a connection; a third move waiting is more than a turn has.
TEST(Gate, SetupOnceAConnectionAndNoMoreMovesThanATurnHas) {
    Connection joiner{Role::Joiner, Link::Linked};
    joiner.setupTaken = true;
    EXPECT_EQ(admit(joiner, messages().at("SEUP")), I);
    for (Role role : {Role::Host, Role::Joiner}) {
        for (int waiting : {0, 1, 2, 3}) {
            const Connection c{role, Link::Linked, false, waiting};
            EXPECT_EQ(admit(c, messages().at("CARD")), waiting < kMaxMovesWaiting ? A : X) << waiting;
            // Nothing else minds the moves waiting.
            EXPECT_EQ(admit(c, messages().at("CHAT")), A);
        }
        // On a connection not taken up, not even a flood of moves counts: it is ignored.
        EXPECT_EQ(admit(Connection{role, Link::NotTakenUp, false, 5}, messages().at("CARD")), I);
    }
}

// A move names what exists on this copy: a hand place 0 to 7 or the turned-up card by its own deck
// position, and a table place or -1.
TEST(Gate, AMoveNamesOnlyPlacesThatExist) {
    const AwaitedMove hand{AwaitedMove::Kind::HandCard, -1, 10};
    const AwaitedMove turnedUp{AwaitedMove::Kind::TurnedUpCard, 27, 8};
    struct Case {
        const AwaitedMove& awaited;
        int first, place;
        Verdict expected;
    };
    const Case cases[] = {
        {hand, 0, -1, A},         {hand, 7, 9, A},          {hand, 3, 0, A},
        {hand, 8, -1, X},         {hand, 12, -1, X},        {hand, -1, -1, X},
        {hand, 0, 10, X},         {hand, 3, 40, X},         {hand, 0, -2, X},
        {turnedUp, 27, 3, A},     {turnedUp, 27, 7, A},     {turnedUp, 27, -1, A},
        {turnedUp, 27, 8, X},     {turnedUp, 24, 3, X},     {turnedUp, 28, 3, X},
        {turnedUp, 0, 3, X},      {turnedUp, 48, 3, X},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admitMove(msg::CardFields{c.first, c.place}, c.awaited), c.expected)
            << (c.awaited.kind == AwaitedMove::Kind::HandCard ? "hand " : "turned up ") << c.first << "," << c.place;
    // With no card turned up there is nothing a turned-up move can name.
    EXPECT_EQ(admitMove(msg::CardFields{-1, 3}, AwaitedMove{AwaitedMove::Kind::TurnedUpCard, -1, 8}), X);
}
