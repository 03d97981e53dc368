// The messages as built and as read: every sender's text, and what a hostile peer's text gives.
#include "net/Messages.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::msg;

// The wire flips the new-game flag: newGame(true) writes 0 and false writes 1. Setup writes its
// flag as -1 for true and 0 for false, and chat appends the text as it is, commas included.
TEST(Messages, BuiltAsTheWireSaysTheyAre) {
    EXPECT_EQ(deal(QStringLiteral("21:04:05"), true), QStringLiteral("DEAL,21:04:05,1"));
    EXPECT_EQ(deal(QStringLiteral("21:04:05"), false), QStringLiteral("DEAL,21:04:05,0"));
    EXPECT_EQ(card(3, -1), QStringLiteral("CARD,3,-1"));
    EXPECT_EQ(card(31, 5), QStringLiteral("CARD,31,5"));
    EXPECT_EQ(quit(), QStringLiteral("QUIT"));
    EXPECT_EQ(scoreCardOpen(), QStringLiteral("SCOP"));
    EXPECT_EQ(scoreCardClosed(), QStringLiteral("SCCL"));
    EXPECT_EQ(newGame(true), QStringLiteral("NEWG,0"));
    EXPECT_EQ(newGame(false), QStringLiteral("NEWG,1"));
    EXPECT_EQ(setup(1, 10, true), QStringLiteral("SEUP,1,10,-1"));
    EXPECT_EQ(setup(0, 2, false), QStringLiteral("SEUP,0,2,0"));
    EXPECT_EQ(chat(QStringLiteral("hi, there")), QStringLiteral("CHAT,hi, there"));
}

// The command is the text before the first comma, matched exactly and case-sensitively. A
// lowercase word, a longer word, a leading space, an empty line or a cut-off word all give Other,
// while a bare trailing comma ("QUIT,") still reads as Quit.
TEST(Messages, CommandIsTheExactFirstField) {
    struct Case {
        const char* text;
        Command command;
    } cases[] = {
        {"DEAL,1:00:00,1", Command::Deal}, {"CARD,1,2", Command::Card}, {"QUIT", Command::Quit},
        {"SCOP", Command::Scop},           {"SCCL", Command::Sccl},     {"NEWG,0", Command::Newg},
        {"SEUP,0,10,-1", Command::Seup},   {"CHAT,", Command::Chat},    {"deal,1,1", Command::Other},
        {"DEALS,1,1", Command::Other},     {" QUIT", Command::Other},   {"", Command::Other},
        {"QUIT,", Command::Quit},          {"CHA", Command::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(commandOf(QString::fromUtf8(c.text)), c.command) << c.text;
    // isDealMessage looks only at the command, so an odd second field such as "x" does not stop
    // it.
    EXPECT_TRUE(isDealMessage(QStringLiteral("DEAL,x,1")));
    EXPECT_FALSE(isDealMessage(QStringLiteral("CARD,1,1")));
}

// parseNumber accepts only an optional minus and ASCII digits whose value fits -32768..32767, and
// leading zeros are allowed ("007" is 7). Spaces, a plus sign, exponents, hex, other scripts'
// digits, empty text, a lone minus and values past the 16-bit range all give nullopt.
TEST(Messages, NumbersArePlainSixteenBitDecimals) {
    struct Case {
        const char* field;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},          {"-1", -1},          {"32767", 32767},        {"-32768", -32768},
        {"32768", {}},     {"-32769", {}},      {"", {}},                {"-", {}},
        {" 1", {}},        {"1 ", {}},          {"+1", {}},              {"1e3", {}},
        {"0x10", {}},      {"999999999999", {}}, {"٣", {}},              {"007", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(parseNumber(QString::fromUtf8(c.field)), c.value) << c.field;
}

// A deal needs its command, a seed and a turn of exactly 0 or 1, so "DEAL,10:00:00,2" fails. A
// card needs two numeric fields, each within 16 bits, so 99999 fails.
TEST(Messages, ReadersRefuseWhatDoesNotFit) {
    EXPECT_EQ(parseDeal(QStringLiteral("DEAL,10:00:00,1"))->seed, QStringLiteral("10:00:00"));
    EXPECT_EQ(parseDeal(QStringLiteral("DEAL,10:00:00,0"))->turn, 0);
    for (const char* bad : {"DEAL", "DEAL,10:00:00", "DEAL,10:00:00,2", "DEAL,10:00:00,-1", "DEAL,x,", "CARD,1,1"})
        EXPECT_FALSE(parseDeal(QString::fromUtf8(bad))) << bad;

    EXPECT_EQ(parseCard(QStringLiteral("CARD,3,-1"))->tablePlace, -1);
    EXPECT_EQ(parseCard(QStringLiteral("CARD,31,5"))->first, 31);
    for (const char* bad : {"CARD", "CARD,3", "CARD,a,1", "CARD,3,", "CARD,99999,1", "CARD,,"})
        EXPECT_FALSE(parseCard(QString::fromUtf8(bad))) << bad;

    // The reader mirrors the writer's flipped flag: "0" reads as true, so newGame(true)
    // round-trips.
    EXPECT_EQ(parseNewGame(QStringLiteral("NEWG,0")), true);
    EXPECT_EQ(parseNewGame(QStringLiteral("NEWG,1")), false);
    for (const char* bad : {"NEWG", "NEWG,", "NEWG,2", "NEWG,yes"}) EXPECT_FALSE(parseNewGame(QString::fromUtf8(bad))) << bad;
    // These fail outright because a field is missing, is not a number, passes 16 bits or holds a
    // space. Values that parse but lie outside an option's range are handled by the next test
    // instead.
    for (const char* bad : {"SEUP", "SEUP,1,10", "SEUP,x,10,0", "SEUP,1,99999,-1", "SEUP,1,10,", "SEUP,1, 10,-1"})
        EXPECT_FALSE(parseSetup(QString::fromUtf8(bad))) << bad;
}

// Each option falls back on its own. The first goes to 0 unless it is 0 or 1, rounds go to 10
// unless within 2..20, and the flag is false only for 0. For example, "SEUP,9,0,0" becomes {0, 10,
// false}: 9 gives 0, 0 rounds gives 10, and 0 gives false.
TEST(Messages, SetupTakesEachOptionOutsideTheRangesAsItsDefault) {
    struct SetupCase { const char* text; GameOptions options; };
    const SetupCase setups[] = {
        {"SEUP,1,10,-1", {1, 10, true}},     {"SEUP,0,2,0", {0, 2, false}},     {"SEUP,1,20,-1", {1, 20, true}},
        {"SEUP,2,10,-1", {0, 10, true}},     {"SEUP,-1,5,0", {0, 5, false}},    {"SEUP,1,1,-1", {1, 10, true}},
        {"SEUP,1,21,0", {1, 10, false}},     {"SEUP,1,30000,-1", {1, 10, true}}, {"SEUP,1,-32768,0", {1, 10, false}},
        {"SEUP,1,10,1", {1, 10, true}},      {"SEUP,1,10,-32768", {1, 10, true}}, {"SEUP,9,0,0", {0, 10, false}},
    };
    for (const SetupCase& c : setups) EXPECT_EQ(parseSetup(QString::fromUtf8(c.text)), c.options) << c.text;
}

// chatLine takes everything after the first comma, later commas included. With no comma, or
// nothing after it, the result is an empty QString.
TEST(Messages, ChatLineIsEverythingAfterTheCommand) {
    EXPECT_EQ(chatLine(QStringLiteral("CHAT,a,b")), QStringLiteral("a,b"));
    EXPECT_EQ(chatLine(QStringLiteral("CHAT,")), QString());
    EXPECT_EQ(chatLine(QStringLiteral("CHAT")), QString());
    // Text built by chat() comes back unchanged, even when it is made only of commas.
    EXPECT_EQ(chatLine(chat(QStringLiteral(",,x,,"))), QStringLiteral(",,x,,"));
}

// Each line is read once into the message it is, its fields read; a line that is none of the eight,
// or whose fields do not fit its command, is no message.
TEST(Messages, EachLineIsReadOnceIntoItsTypedMessage) {
    struct Case {
        const char* line;
        Message message;
    };
    const Case cases[] = {
        {"DEAL,10:00:00,1", DealFields{QStringLiteral("10:00:00"), 1}},
        {"DEAL,,0", DealFields{QString(), 0}},
        {"CARD,3,-1", CardFields{3, -1}},
        {"CARD,31,5", CardFields{31, 5}},
        {"CARD,12,-1", CardFields{12, -1}},   // a place that may not exist is the gate's to judge
        {"QUIT", Quit{}},
        {"SCOP", ScoreCardOpen{}},
        {"SCCL", ScoreCardClosed{}},
        {"NEWG,0", NewGame{true}},
        {"NEWG,1", NewGame{false}},
        {"SEUP,1,10,-1", SetupFields{GameOptions{1, 10, true}}},
        {"SEUP,1,99,0", SetupFields{GameOptions{1, 10, false}}},   // rounds out of range: the default
        {"CHAT,a,b", Chat{QStringLiteral("a,b")}},
        {"CHAT,", Chat{QString()}},
        // No message.
        {"", NotAMessage{}},
        {"deal,10:00:00,1", NotAMessage{}},
        {"DEAL,10:00:00", NotAMessage{}},
        {"DEAL,10:00:00,2", NotAMessage{}},
        {"CARD,x,1", NotAMessage{}},
        {"CARD,1", NotAMessage{}},
        {"CARD,0,32768", NotAMessage{}},
        {"NEWG", NotAMessage{}},
        {"NEWG,2", NotAMessage{}},
        {"SEUP,1,10", NotAMessage{}},
        {"HELO,1", NotAMessage{}},
        {" QUIT", NotAMessage{}},
    };
    // parse chooses a reader by the command and turns any reader's refusal, or an unknown command,
    // into NotAMessage. The deal's seed may be empty ("DEAL,,0"), but a card field past 16 bits
    // (32768) refuses the whole line.
    for (const Case& c : cases) EXPECT_EQ(parse(QString::fromUtf8(c.line)), c.message) << c.line;
}
