/*
 * Tests shuffling, dealing, tooltips and the draw-pile click against a TestProgram that exposes
 * program state and lets a test replace timeOfDay and script message-box answers. A host or single
 * player takes its shuffle seed text from its clock, and a joiner takes it from the received DEAL
 * message. Two copies given the same text must therefore build the same deck, and pinned decks
 * hold that in place. DealCards fills the hands from deck positions 0–7 and 8–15, with the order
 * depending on the mode, and the table from 16–23. The last test connects a real Winsock pair over
 * localhost to check the DEAL and QUIT messages.
 */
#include "net/Messages.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QTcpServer>

#include <set>

using namespace pw;
using namespace pw::test;

namespace {
// Reduces a program's deck to card numbers in deal order, so two programs' decks can be compared
// as plain vectors.
std::vector<int> deckOf(Program& p) {
    std::vector<int> d;
    for (const CardRec& c : p.w.mCards) d.push_back(c.CardNo);
    return d;
}
}  // namespace

TEST(Shuffle, EveryDeckHoldsEachCardOnce) {
    TestProgram t;
    t.start();
    // Twenty shuffles in a row, so a duplicate that appears only now and then still shows up.
    for (int round = 0; round < 20; ++round) {
        t.p().table.ShuffleCards();
        ASSERT_EQ(t.w().mCards.size(), 48u);
        std::set<int> seen;
        for (size_t i = 0; i < 48; ++i) {
            const CardRec& c = t.w().mCards[i];
            seen.insert(c.CardNo);
            // mintDeck runs parallel to mCards and holds each card number plus one; card 0 is
            // stored as 1.
            EXPECT_EQ(t.w().mintDeck[i], c.CardNo + 1);
            EXPECT_EQ(c.Name, cardData(c.CardNo).name);
        }
        EXPECT_EQ(seen.size(), 48u);
    }
}

TEST(Shuffle, SameSeedTextSameDeckInTwoCopiesWhateverCameBefore) {
    TestProgram host, joiner;
    host.start();
    joiner.start();
    // Use the generators differently first: single-player shuffles never reset it.
    for (int i = 0; i < 3; ++i) joiner.p().table.ShuffleCards();
    joiner.p().rnd.next();

    host.info().gintGameMode = 1;
    // With the clock fixed, the seed is the zero-padded text of the time, here "14:03:27".
    host.p().timeOfDay = [] { return QTime(14, 3, 27); };
    host.p().table.ShuffleCards();
    EXPECT_EQ(host.w().mstrSeed, QStringLiteral("14:03:27"));
    // The seed travels as one comma-separated field of "DEAL,seed,turn", so a comma in it would
    // split the message.
    EXPECT_FALSE(host.w().mstrSeed.contains(QLatin1Char(',')));

    joiner.info().gintGameMode = 2;
    joiner.w().mstrJoinRecv = QStringLiteral("DEAL,14:03:27,1");
    joiner.w().mstrSeed = QStringLiteral("14:03:27");
    // The joiner's own clock reads 09:00:00; the test checks that it is ignored in favour of the
    // received seed.
    joiner.p().timeOfDay = [] { return QTime(9, 0, 0); };
    joiner.p().table.ShuffleCards();
    EXPECT_EQ(joiner.w().mstrSeed, QStringLiteral("14:03:27"));   // the received seed, not its own clock
    EXPECT_EQ(deckOf(host.p()), deckOf(joiner.p()));

    // A different seed gives a different deck.
    joiner.w().mstrSeed = QStringLiteral("14:03:28");
    // A seed one second later must give a different deck.
    joiner.w().mstrJoinRecv = QStringLiteral("DEAL,14:03:28,1");
    joiner.p().table.ShuffleCards();
    EXPECT_NE(deckOf(host.p()), deckOf(joiner.p()));
}

TEST(Shuffle, PinnedDecks) {
    // Two copies that share a seed text must deal the same deck, even when they were built apart:
    // these decks were produced once by the shuffle as it stands and written down here, so that a
    // change to the shuffle, the generator or the seed text's value fails at once. A deliberate
    // change of the deal has to write them down again, and breaks play against older copies.
    struct Pinned {
        const char* seed;
        std::vector<int> deck;   // card numbers in deal order
    };
    const Pinned pinned[] = {
        {"10:00:00", {24, 15, 17, 19, 9, 23, 11, 26, 13, 30, 44, 18, 22, 29, 41, 6, 42, 12, 35, 5, 21, 4, 36, 38,
                      32, 46, 2, 7, 31, 8, 27, 43, 47, 39, 28, 20, 1, 16, 37, 33, 10, 45, 40, 25, 0, 14, 34, 3}},
        {"00:00:00", {22, 13, 37, 6, 40, 17, 21, 1, 36, 23, 26, 9, 25, 7, 4, 42, 8, 15, 0, 12, 31, 5, 39, 16,
                      2, 41, 47, 45, 35, 20, 33, 10, 38, 14, 3, 27, 44, 29, 32, 46, 34, 28, 30, 11, 18, 19, 43, 24}},
        {"23:59:59", {26, 31, 24, 11, 19, 36, 10, 18, 25, 45, 20, 13, 21, 41, 46, 22, 0, 32, 8, 47, 4, 38, 9, 30,
                      16, 33, 7, 2, 12, 43, 37, 44, 6, 29, 17, 1, 23, 3, 42, 27, 39, 35, 34, 14, 15, 5, 40, 28}},
        // Not a time of day: the seed value comes from the text's hash.
        {"24:00:00", {47, 42, 24, 19, 31, 40, 37, 38, 20, 17, 3, 12, 9, 45, 43, 39, 21, 16, 25, 41, 36, 6, 27, 2,
                      30, 23, 14, 4, 18, 29, 46, 35, 10, 8, 13, 0, 26, 33, 15, 5, 7, 44, 34, 22, 11, 1, 32, 28}},
    };
    for (const Pinned& c : pinned) {
        SCOPED_TRACE(c.seed);
        const QString seed = QString::fromLatin1(c.seed);
        // The joiner deals from the seed text the host sent; its generator was used before.
        TestProgram t;
        t.start();
        // Uses the generator once before the deal, as a copy that has been running for a while
        // would have.
        t.p().rnd.next();
        t.info().gintGameMode = 2;
        t.w().mstrJoinRecv = msg::deal(seed, true);
        t.w().mstrSeed = seed;
        t.p().table.ShuffleCards();
        EXPECT_EQ(deckOf(t.p()), c.deck);
    }
    // The host deals from its clock's text, "10:00:00" at ten o'clock.
    TestProgram host;
    host.start();
    host.info().gintGameMode = 1;
    host.p().timeOfDay = [] { return QTime(10, 0, 0); };
    host.p().table.ShuffleCards();
    // The host's clock text at ten o'clock gives the same deck as a joiner receiving "10:00:00",
    // so both sides of a game agree.
    EXPECT_EQ(deckOf(host.p()), pinned[0].deck);
}

TEST(Shuffle, DealerWithoutReceivedDealTakesItsClock) {
    TestProgram t;
    t.start();
    t.info().gintGameMode = 1;
    t.w().mstrSeed = QStringLiteral("01:01:01");
    // A stored message that is not a DEAL leaves the host on its clock, so the old seed "01:01:01"
    // is replaced by "23:59:58".
    t.w().mstrHostRecv = QStringLiteral("CARD,3,5");   // some other message is no "DEAL"
    t.p().timeOfDay = [] { return QTime(23, 59, 58); };
    t.p().table.ShuffleCards();
    EXPECT_EQ(t.w().mstrSeed, QStringLiteral("23:59:58"));
}

TEST(ToolTip, NameAndPoints) {
    TestProgram t;
    t.start();
    t.p().table.ShuffleCards();
    for (int pos = 0; pos < 48; ++pos) {
        const CardRec& c = t.w().mCards[static_cast<size_t>(pos)];
        if (c.CardNo == 0) {
            // Card 0 is checked against a literal string as well, so the tooltip format is pinned,
            // not just built the same way the test builds it.
            EXPECT_EQ(t.p().table.CreateToolTip(pos), QStringLiteral("Matsu Ni Tsuru (20 pts.)"));
        }
        EXPECT_EQ(t.p().table.CreateToolTip(pos), c.Name + QStringLiteral(" (%1 pts.)").arg(c.Points));
    }
}

TEST(Deal, PlacesAfterTheDeal) {
    struct Case { int mode; int ownFirst; int oppFirst; };
    // Modes 0 and 1 put deck positions 0–7 in the own hand and 8–15 in the opponent's; mode 2, the
    // joiner, swaps them. Each copy thus sees the same deck from its own side.
    for (const Case c : {Case{0, 0, 8}, Case{1, 0, 8}, Case{2, 8, 0}}) {
        TestProgram t;
        t.start();
        t.info().gintGameMode = c.mode;
        t.w().mstrJoinRecv = QStringLiteral("DEAL,10:00:00,1");   // the joiner deals on the host's word
        t.w().mstrSeed = QStringLiteral("10:00:00");
        t.p().table.DealCards();
        const TableControls& tc = t.w().t;
        for (int i = 0; i < 8; ++i) {
            const auto u = static_cast<size_t>(i);
            EXPECT_EQ(tc.imgPCard[u]->tag(), QString::number(c.ownFirst + i));
            EXPECT_EQ(tc.imgPCard[u]->picture(), t.w().mCards[static_cast<size_t>(c.ownFirst + i)].Picture);
            EXPECT_EQ(tc.imgPCard[u]->toolTip(), t.p().table.CreateToolTip(c.ownFirst + i));
            EXPECT_TRUE(tc.imgPCard[u]->visible());
            EXPECT_EQ(tc.imgCCard[u]->tag(), QString::number(c.oppFirst + i));
            // Opponent cards show the pile's back picture and have no tooltip, so their faces stay
            // hidden.
            EXPECT_EQ(tc.imgCCard[u]->picture(), tc.imgDeck->picture());
            EXPECT_TRUE(tc.imgCCard[u]->toolTip().isEmpty());
            EXPECT_TRUE(tc.imgCCard[u]->visible());
            EXPECT_EQ(tc.imgTCard[u]->tag(), QString::number(16 + i));
            EXPECT_EQ(tc.imgTCard[u]->picture(), t.w().mCards[16 + u].Picture);
        }
        EXPECT_EQ(tc.imgTCard.size(), 8u);
        // The last card dealt is at deck position 23, so the first card turned up after the deal
        // is 24.
        EXPECT_EQ(t.w().mintDeckPos, 23);
        EXPECT_EQ(t.info().gintGameInProgress, 1);
        EXPECT_EQ(t.w().form.mousePointer(), 0);
        EXPECT_EQ(t.w().tmrComputer.interval(), 500);
        EXPECT_EQ(t.w().tmrFlipTimer.interval(), 500);
    }
}

TEST(Deal, SingleGameAgainstTheComputerAlwaysStartsWithThePlayer) {
    TestProgram t;
    t.start();
    t.w().mintTurn = 1;
    t.p().table.DealCards();
    // The starting turn of 1 is reset to 0, and the computer timer stays off while the player
    // moves.
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_FALSE(t.w().tmrComputer.enabled());
    EXPECT_TRUE(t.w().t.imgTurn[0]->visible());
    EXPECT_FALSE(t.w().t.imgTurn[1]->visible());
}

TEST(Deal, TournamentKeepsTheStarterAndTheScoreTable) {
    TestProgram t;
    t.start();
    // Game type 1 with 3 rounds gives a score table of 4 entries. The table is kept across deals,
    // and so is the starter the previous round left in mintTurn.
    t.info().gintGameType = 1;
    t.info().gintRounds = 3;
    t.p().table.DealCards();
    EXPECT_EQ(t.g().gintScores[0].size(), 4u);
    t.g().gintScores[0][1] = 120;
    t.w().mintRoundNo = 1;
    t.w().mintTurn = 1;   // the opponent won the round
    // The new round count must not resize the score table before the next game, which is why the
    // size stays 4.
    t.info().gintRounds = 5;   // a change takes effect with the next game only
    t.p().table.DealCards();
    EXPECT_EQ(t.w().mintTurn, 1);
    EXPECT_TRUE(t.w().tmrComputer.enabled());
    EXPECT_TRUE(t.w().t.imgTurn[1]->visible());
    EXPECT_EQ(t.w().mintRoundNo, 1);
    EXPECT_EQ(t.g().gintScores[0].size(), 4u);
    EXPECT_EQ(t.g().gintScores[0][1], 120);
}

TEST(Deal, EachDealStartsWithTheEightDesignPlaces) {
    TestProgram t;
    t.start();
    t.p().table.DealCards();
    // Places beyond the eight from the design are stacked in one column at left 3330, top 2850
    // then 4080. Their outline sits 30 further in, at 3360.
    t.w().t.addTablePlace(t.w().form, 8);
    t.w().t.addTablePlace(t.w().form, 9);
    EXPECT_EQ(t.w().t.imgTCard.size(), 10u);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[8]->left(), 3330);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[8]->top(), 2850);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[9]->top(), 4080);
    EXPECT_DOUBLE_EQ(t.w().t.shpTHilite[9]->left(), 3360);
    t.info().gintGameInProgress = 0;
    // A new deal removes the added places from the form as well as from the arrays, leaving
    // exactly eight.
    t.p().table.DealCards();
    EXPECT_EQ(t.w().t.imgTCard.size(), 8u);
    EXPECT_EQ(t.w().t.shpTHilite.size(), 8u);
    EXPECT_EQ(t.w().form.find(QStringLiteral("imgTCard"), 8), nullptr);
}

TEST(Deal, NetworkDealAnnouncesOnlyWhenItShould) {
    // The host deals locally while not connected: no send, no wait, no time-out.
    TestProgram host;
    host.start();
    host.info().gintGameMode = 1;
    // Socket state 0 means no opponent is on the line, so the deal happens locally: no message
    // box, the program is not ended, and the chat menu stays enabled.
    host.info().gintSockState = 0;
    host.p().table.DealCards();
    EXPECT_EQ(host.info().gintGameInProgress, 1);
    EXPECT_TRUE(host.info().gblnLocalPlaysFirst);
    EXPECT_FALSE(host.ui.ended);
    EXPECT_TRUE(host.ui.boxes.empty());
    EXPECT_TRUE(host.w().menu.mnuVChat.enabled());
}

TEST(DrawPile, JoinerClickDoesNothing) {
    for (int inProgress : {0, 1}) {
        TestProgram t;
        t.start();
        t.info().gintGameMode = 2;
        t.info().gintGameInProgress = inProgress;
        // The emptied deck proves no shuffle ran: a joiner's click neither deals nor asks, whether
        // or not a game is running.
        t.w().mCards.clear();
        t.p().table.imgDeck_Click();
        EXPECT_TRUE(t.w().mCards.empty());
        EXPECT_TRUE(t.ui.boxes.empty());
        EXPECT_EQ(t.info().gintGameInProgress, inProgress);
    }
}

TEST(DrawPile, RestartQuestionNoChangesNothingYesClearsTheTable) {
    TestProgram t;
    t.start();
    t.p().table.imgDeck_Click();   // no game: deals
    ASSERT_EQ(t.info().gintGameInProgress, 1);
    const QString handTag = t.w().t.imgPCard[3]->tag();

    // The answer No leaves the game, the hand and the table exactly as they were.
    t.ui.answers = {MsgResult::No};
    t.p().table.imgDeck_Click();
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, QStringLiteral("Do you want to quit the game in progress?"));
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Game In Progress"));
    EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(t.ui.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(t.info().gintGameInProgress, 1);
    EXPECT_EQ(t.w().t.imgPCard[3]->tag(), handTag);
    EXPECT_TRUE(t.w().t.imgTCard[0]->hasPicture());

    // Turn 1 is set first, so the test can see Yes reset it to 0 along with the hand, the table
    // and the computer timer.
    t.w().mintTurn = 1;
    t.ui.answers = {MsgResult::Yes};
    t.p().table.imgDeck_Click();
    EXPECT_EQ(t.info().gintGameInProgress, 0);
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_TRUE(t.w().mblnServerSCardClosed);
    EXPECT_TRUE(t.w().mblnClientSCardClosed);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(t.w().t.imgPCard[static_cast<size_t>(i)]->hasPicture());
        EXPECT_EQ(t.w().t.imgPCard[static_cast<size_t>(i)]->tag(), QStringLiteral("-1"));
        EXPECT_FALSE(t.w().t.imgTCard[static_cast<size_t>(i)]->hasPicture());
    }
    EXPECT_FALSE(t.w().tmrComputer.enabled());
    // No deal is made until the next click.
    EXPECT_EQ(t.ui.boxes.size(), 2u);
    t.p().table.imgDeck_Click();
    EXPECT_EQ(t.info().gintGameInProgress, 1);
    EXPECT_EQ(t.ui.boxes.size(), 2u);
}

// A host with no opponent on the line (it waits for one to connect, or for its watcher to take up
// one that did) deals nothing and asks nothing: a deal would be against nobody.
TEST(DrawPile, HostWithNoOpponentOnTheLineDealsNothing) {
    TestProgram t;
    t.start();
    t.info().gintGameMode = 1;
    for (int i = 0; i < 3; ++i) t.p().table.imgDeck_Click();
    EXPECT_EQ(t.info().gintGameInProgress, 0);
    // The deals counter staying at 0 over three clicks shows that no deal was started at all.
    EXPECT_EQ(t.p().table.deals(), 0);
    EXPECT_TRUE(t.ui.boxes.empty());
}

namespace {
int freePort() {
    QTcpServer s;
    // Port 0 lets the system choose a free port; the server closes when it leaves scope, leaving
    // the number for the test's own socket.
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}
}  // namespace

TEST(DealOverTheNetwork, ConnectedHostAnnouncesItsSeedAndItsQuit) {
    TestProgram host;
    host.start();
    Winsock& sock = host.p().tcpMultiPlayer;
    QObject::connect(&sock, &Winsock::ConnectionRequest, [&sock](long id) {
        // A socket that is not in state 0 is closed first, so the same object can accept the
        // incoming connection.
        if (sock.State() != 0) sock.Close();
        sock.Accept(id);
    });
    sock.setLocalPort(freePort());
    // Listen and Connect are expected to return false when the call goes through.
    ASSERT_FALSE(sock.Listen());

    Winsock peer;
    std::vector<QString> received;
    // Each message the peer receives is recorded in arrival order, so the DEAL and then the QUIT
    // can be checked by index.
    QObject::connect(&peer, &Winsock::DataArrival, [&](long) { received.push_back(peer.GetData()); });
    peer.setRemoteHost(QStringLiteral("127.0.0.1"));
    peer.setRemotePort(sock.LocalPort());
    ASSERT_FALSE(peer.Connect());
    ASSERT_TRUE(waitFor([&] { return sock.State() == 7 && peer.State() == 7; }));

    host.info().gintGameMode = 1;
    // State 7, which both sockets reached above, tells the host it has an opponent, so the click
    // deals and sends the DEAL message.
    host.info().gintSockState = 7;
    host.p().timeOfDay = [] { return QTime(8, 15, 0); };
    host.p().table.imgDeck_Click();
    ASSERT_TRUE(waitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], QStringLiteral("DEAL,08:15:00,1"));   // the host moves first, the joiner gets turn 1

    // While connected, the question is about restarting the session; Yes sends QUIT and stops the
    // game without ending the program.
    host.ui.answers = {MsgResult::Yes};
    host.p().table.imgDeck_Click();
    ASSERT_EQ(host.ui.boxes.size(), 1u);
    EXPECT_EQ(host.ui.boxes[0].text, QStringLiteral("Do you want to restart this session with your opponent?"));
    ASSERT_TRUE(waitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], QStringLiteral("QUIT"));
    EXPECT_EQ(host.info().gintGameInProgress, 0);
    EXPECT_FALSE(host.ui.ended);
}
