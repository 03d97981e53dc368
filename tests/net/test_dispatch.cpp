// What the peer's messages do on each role, and the replay of the peer's moves.
#include "net/Messages.h"
#include "net/NetCopy.h"
#include "rounds/ScoreCard.h"

#include <functional>
#include <set>
#include <string>

using namespace pw;
using namespace pw::test;

namespace {
// Everything a message could change on the copy, to see that it changed nothing.
struct State {
    DealSnapshot deal;
    std::vector<QString> hands;
    int turn, step, playerTurns, compTurns, deckPos, inProgress, gameType, rounds, mode, sockState;
    bool useYaku, showScoreCard, clientClosed, pending;
    QString seed;
    bool operator==(const State&) const = default;
};
State stateOf(Program& p) {
    State s{snapshot(p), {}, p.w.mintTurn, p.w.mintCompStep, p.w.mintPlayerTurns, p.w.mintCompTurns, p.w.mintDeckPos,
            p.g.GameInfo.gintGameInProgress, p.g.GameInfo.gintGameType, p.g.GameInfo.gintRounds,
            p.g.GameInfo.gintGameMode, p.tcpMultiPlayer.State(), p.g.GameInfo.gblnUseYaku, p.w.mblnShowScoreCard,
            p.w.mblnClientSCardClosed, p.g.GameInfo.gblnRematchReplyPending, p.w.mstrSeed};
    for (Control* c : p.w.t.imgPCard) s.hands.push_back(c->picture() + c->tag());
    for (Control* c : p.w.t.imgCCard) s.hands.push_back(c->picture() + c->tag());
    return s;
}

// A deal where nothing the opponent holds matches the table: hand places lay their cards down.
// Opponent's hand: months 1 to 8; table: month 9 (a 5-point card, then chaff) and month 12 (a
// 10-point card, then chaff); the pile starts with month-12 chaff, which matches.
const Layout kQuiet{{36, 37, 38, 39, 40, 41, 42, 44}, {0, 4, 8, 12, 16, 20, 24, 28}, {32, 34, 45, 46}, {47, 33}};
}  // namespace

TEST(Dispatch, ChatLineIsListedWithItsCommasAndOpensTheWindow) {
    NetCopy c(2);
    c.countArrivals();
    std::vector<QString> listed;
    c.t.ui.onShow[Dialog::Chat] = [&] { listed = c.p().chat.lines(); };
    c.send(QStringLiteral("CHAT,a,b"));
    EXPECT_EQ(listed, std::vector<QString>{QStringLiteral(">>>a,b")});
    EXPECT_EQ(c.t.ui.timesShown(Dialog::Chat), 1);
    EXPECT_EQ(c.p().chat.count(), 0);   // closing the window discards the list
}

// A line longer than a chat line may be (an older copy's entry box took 32,767 characters) is listed
// cut, with "…" to show it, never dropped: not even one longer in UTF-8 than 64 KiB.
TEST(Dispatch, ALongChatLineIsListedCutNeverDropped) {
    const int limit = ChatList::kLineLimit;
    const QString ellipsis(QChar(0x2026));
    const QString cjk = QString(32767, QChar(0x65E5));
    struct Case {
        const char* name;
        QString line;
        QString listed;
    } cases[] = {
        {"at the limit", QString(limit, QLatin1Char('a')), QString(limit, QLatin1Char('a'))},
        {"one over", QString(limit + 1, QLatin1Char('a')), QString(limit - 1, QLatin1Char('a')) + ellipsis},
        {"with commas", QString(limit, QLatin1Char(',')) + QStringLiteral("tail"),
         QString(limit - 1, QLatin1Char(',')) + ellipsis},
        {"22,000 CJK characters (66 KB)", cjk.left(22000), cjk.left(limit - 1) + ellipsis},
        {"an older copy's longest line (98 KB)", cjk, cjk.left(limit - 1) + ellipsis},
    };
    NetCopy c(2);
    c.countArrivals();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<QString> listed;
        c.t.ui.onShow[Dialog::Chat] = [&] { listed = c.p().chat.lines(); };
        c.send(msg::chat(k.line));
        EXPECT_EQ(listed, std::vector<QString>{QStringLiteral(">>>") + k.listed});
    }
}

TEST(Dispatch, ChatScrollsFromTheFifteenthLine) {
    ChatList list;
    for (int i = 1; i <= 20; ++i) {
        list.add(QString::number(i));
        const int expected = i < 15 ? 0 : i - 12;
        EXPECT_EQ(list.topIndex(), expected) << i;
    }
    EXPECT_EQ(list.topIndex(), 8);
}

TEST(Dispatch, SetupOnTheJoinerStoresTheHostsOptionsAndNothingOnTheHost) {
    NetCopy joiner(2);
    joiner.countArrivals();
    joiner.send(QStringLiteral("SEUP,1,10,-1"));
    EXPECT_EQ(joiner.t.info().gintGameType, 1);
    EXPECT_EQ(joiner.t.info().gintRounds, 10);
    EXPECT_TRUE(joiner.t.info().gblnUseYaku);
    EXPECT_EQ(joiner.t.info().gintGameMode, 2);
    EXPECT_EQ(joiner.p().settings.ReadSettingsFile(), (SettingsValues{1, 10, 1, 2}));
    EXPECT_TRUE(joiner.w().menu.mnuVScore.enabled());
    EXPECT_EQ(joiner.w().form.caption(), QStringLiteral("Petalwick (Client)"));

    NetCopy host(1);
    host.countArrivals();
    const State before = stateOf(host.p());
    host.send(QStringLiteral("SEUP,1,10,-1"));
    EXPECT_EQ(stateOf(host.p()), before);
}

// The joiner plays what the host plays: an option the options dialog could not have saved is taken
// as its default, as the host's own copy takes it from its settings file; the others as sent. A
// "SEUP" whose fields are not three numbers is no "SEUP" and changes nothing.
TEST(Dispatch, SetupOnTheJoinerTakesEachOptionOutsideTheRangesAsItsDefault) {
    struct Case {
        const char* text;
        SettingsValues stored;   // the joiner's file afterwards (its own options were 1, 7, off)
    };
    const Case cases[] = {
        {"SEUP,0,2,0", {0, 2, 0, 2}},
        {"SEUP,1,20,-1", {1, 20, 1, 2}},
        {"SEUP,1,32767,-1", {1, 10, 1, 2}},
        {"SEUP,1,-32768,0", {1, 10, 0, 2}},
        {"SEUP,1,1,-1", {1, 10, 1, 2}},
        {"SEUP,1,21,0", {1, 10, 0, 2}},
        {"SEUP,2,5,-1", {0, 5, 1, 2}},             // no such game type
        {"SEUP,-32768,5,0", {0, 5, 0, 2}},
        {"SEUP,9,9,9", {0, 9, 1, 2}},              // use yaku: any value but 0 is on, stored as 1
        {"SEUP,1,5,-32768", {1, 5, 1, 2}},
        {"SEUP,1,5,1", {1, 5, 1, 2}},
        {"SEUP,1,10,-1,extra", {1, 10, 1, 2}},
        // Not three numbers: ignored.
        {"SEUP", {1, 7, 0, 2}},
        {"SEUP,1,10", {1, 7, 0, 2}},
        {"SEUP,x,10,-1", {1, 7, 0, 2}},
        {"SEUP,1,99999,-1", {1, 7, 0, 2}},
        {"SEUP,1,10,", {1, 7, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NetCopy joiner(2);
        joiner.countArrivals();
        joiner.p().settings.SaveSettings(1, 7, 0, 2);
        joiner.send(QString::fromUtf8(c.text));
        EXPECT_EQ(joiner.p().settings.ReadSettingsFile(), c.stored);
        const GameInfoRec& gi = joiner.t.info();
        EXPECT_EQ(gi.gintGameType, c.stored[0]);
        EXPECT_EQ(gi.gintRounds, c.stored[1]);
        EXPECT_EQ(gi.gblnUseYaku, c.stored[2] != 0);
        EXPECT_EQ(gi.gintGameMode, 2);
        EXPECT_TRUE(joiner.t.ui.boxes.empty());
    }
}

TEST(Dispatch, ScoreCardMessagesByRole) {
    NetCopy host(1), joiner(2);
    host.countArrivals();
    joiner.countArrivals();
    host.w().mblnClientSCardClosed = true;
    host.send(QStringLiteral("SCOP"));
    EXPECT_TRUE(host.w().mblnShowScoreCard);
    EXPECT_FALSE(host.w().mblnClientSCardClosed);
    host.send(QStringLiteral("SCCL"));
    EXPECT_TRUE(host.w().mblnClientSCardClosed);
    EXPECT_TRUE(host.w().mstrHostRecv.isEmpty());

    joiner.send(QStringLiteral("SCOP"));
    EXPECT_TRUE(joiner.w().mblnShowScoreCard);
    const State before = stateOf(joiner.p());
    joiner.send(QStringLiteral("SCCL"));
    EXPECT_EQ(stateOf(joiner.p()), before);
    EXPECT_TRUE(joiner.w().mstrJoinRecv.isEmpty());   // ignored: not even the buffer takes it
}

TEST(Dispatch, ReceivedDealDealsFromTheHostsSeedAndSendsNothingBack) {
    NetCopy c(2);
    c.countArrivals();
    c.send(QStringLiteral("DEAL,10:00:00,1"));
    EXPECT_EQ(c.t.info().gintGameInProgress, 1);
    EXPECT_EQ(c.w().mstrSeed, QStringLiteral("10:00:00"));
    EXPECT_EQ(c.w().mintTurn, 1);   // the sender moves first
    EXPECT_TRUE(c.w().tmrComputer.enabled());
    EXPECT_TRUE(c.p().dispatcher.buffer().isEmpty());
    waitFor([&] { return !c.peer.received.empty(); }, 100);
    EXPECT_TRUE(c.peer.received.empty());
    // The same deck as a copy that dealt from that seed itself.
    TestProgram other;
    other.start();
    other.w().mstrSeed = QStringLiteral("10:00:00");
    other.info().gintGameMode = 2;
    other.w().mstrJoinRecv = QStringLiteral("DEAL,10:00:00,1");
    other.p().table.ShuffleCards();
    EXPECT_EQ(other.w().mintDeck, c.w().mintDeck);
}

TEST(Dispatch, RematchAnswerWhileTheQuestionIsOpenAndAfterTheLocalYes) {
    NetCopy c(1);
    c.countArrivals();
    c.t.info().gblnRematchReplyPending = true;
    c.send(QStringLiteral("NEWG,1"));   // a no while the question is open is kept for its answer
    EXPECT_TRUE(c.t.info().gblnRematchReplyPending);
    EXPECT_TRUE(c.p().dispatcher.peerDeclined());
    c.p().dispatcher.forgetDeal();   // as the next deal does
    c.send(QStringLiteral("NEWG,0"));
    EXPECT_FALSE(c.t.info().gblnRematchReplyPending);
    EXPECT_FALSE(c.p().dispatcher.peerDeclined());
    EXPECT_TRUE(c.t.ui.boxes.empty());

    // The local side said yes first and waits: the peer's no closes the window and says so.
    c.t.ui.onShow[Dialog::ConnectionStatus] = [&] {
        EXPECT_FALSE(c.peer.sock.SendData(QStringLiteral("NEWG,1")));
        c.t.ui.runUntilClosed(Dialog::ConnectionStatus);
    };
    c.t.info().gblnRematchReplyPending = true;
    c.t.info().gintGameInProgress = 1;
    c.w().mintPlayerTurns = c.w().mintCompTurns = 8;
    c.t.ui.standing[QStringLiteral("Play Again?")] = MsgResult::Yes;
    c.p().rounds.EndMatch();
    EXPECT_EQ(c.t.ui.timesShown(Dialog::ConnectionStatus), 1);
    ASSERT_EQ(c.t.ui.boxesTitled(QStringLiteral("Rematch Declined")), 1);
    const auto boxes = c.t.ui.boxesSeen();
    EXPECT_EQ(boxes.back().text, QStringLiteral("Your opponent declined a rematch."));
    EXPECT_EQ(boxes.back().icon, MsgIcon::Information);
}

TEST(Replay, HandCardLaidDownOnTheJoiner) {
    NetCopy c(2);
    c.countArrivals();
    c.opponentMoves(kQuiet);
    c.send(QStringLiteral("CARD,3,-1"));
    c.tick();   // step 0: the host's card at deck position 3 turns face up at place 3, nothing outlined
    EXPECT_EQ(c.w().mintCompStep, 1);
    EXPECT_EQ(c.w().mintCompCard, 3);
    EXPECT_EQ(c.w().t.imgCCard[3]->picture(), c.w().mCards[3].Picture);
    for (Control* s : c.w().t.shpTHilite) EXPECT_FALSE(s->visible());
    c.tick();   // step 1: laid on the first empty table place
    EXPECT_EQ(c.w().t.imgTCard[4]->tagValue(), 3);
    EXPECT_FALSE(c.w().t.imgCCard[3]->visible());
    EXPECT_TRUE(c.p().dispatcher.buffer().isEmpty());
}

TEST(Replay, HandCardCapturesOnTheHostTableCardFirst) {
    NetCopy c(1);
    c.countArrivals();
    // The joiner's hand place 3 (deck position 11) holds month-9 chaff; table place 0 has the
    // month's 5-point card, place 1 its chaff.
    Layout l = kQuiet;
    l.opponent[3] = 35;
    c.opponentMoves(l);
    c.send(QStringLiteral("CARD,3,1"));
    c.tick();
    EXPECT_EQ(c.w().mintCompCard, 11);
    EXPECT_TRUE(c.w().t.shpTHilite[0]->visible());   // both month-9 table cards outlined, in red
    EXPECT_TRUE(c.w().t.shpTHilite[1]->visible());
    EXPECT_EQ(c.w().t.shpTHilite[1]->color(), kHiliteRed);
    c.tick();
    // Place 1 was taken, not the better place 0: the move is replayed as the player made it.
    EXPECT_FALSE(c.w().t.imgTCard[1]->hasPicture());
    EXPECT_TRUE(c.w().t.imgTCard[0]->hasPicture());
    const DealSnapshot s = snapshot(c.p());
    EXPECT_EQ(s.panels[1][3], (std::vector<int>{34, 35}));   // the table card first
    EXPECT_EQ(c.w().mintCompTableSlot, -1);
    EXPECT_FALSE(c.w().t.imgCCard[3]->hasPicture());
}

TEST(Replay, WildCardCaptureMarksTheTakenCard) {
    NetCopy c(2);
    c.countArrivals();
    Layout l = kQuiet;
    l.opponent[0] = 43;   // the wild card
    c.opponentMoves(l);
    c.send(QStringLiteral("CARD,0,2"));
    c.tick();
    c.tick();
    EXPECT_TRUE(c.w().s.imgGagi[1]->visible());
    EXPECT_EQ(c.w().mCards[static_cast<size_t>(c.w().s.imgGagi[1]->tagValue())].CardNo, 45);
}

TEST(Replay, StepsWaitForTheirMessageAndLeaveChatAlone) {
    NetCopy c(2);
    c.countArrivals();
    // The pile's first card (month 12) matches the month-12 table cards, so step 3 waits.
    c.opponentMoves(kQuiet);
    for (int i = 0; i < 3; ++i) c.tick();   // no "CARD" yet: step 0 again and again
    EXPECT_EQ(c.w().mintCompStep, 0);
    EXPECT_EQ(c.w().form.mousePointer(), 11);
    EXPECT_TRUE(c.w().t.imgTurn[1]->visible());
    c.send(QStringLiteral("CHAT,hello"));
    c.tick();
    EXPECT_EQ(c.w().mintCompStep, 0);
    c.send(QStringLiteral("CARD,0,-1"));
    c.tick();
    c.tick();
    c.tick();   // step 2: the month-12 card turns up and waits
    ASSERT_EQ(c.w().mintCompStep, 3);
    ASSERT_TRUE(c.w().t.shpFlipCard->visible());
    c.send(QStringLiteral("CHAT,meanwhile"));
    for (int i = 0; i < 3; ++i) c.tick();
    EXPECT_EQ(c.w().mintCompStep, 3);
    EXPECT_EQ(c.w().mintCompTurns, 0);
    c.send(QStringLiteral("CARD,24,3"));
    c.tick();
    EXPECT_EQ(c.w().mintCompTurns, 1);
    EXPECT_EQ(c.w().mintTurn, 0);
    EXPECT_EQ(snapshot(c.p()).panels[1][3], (std::vector<int>{46, 47}));
}

TEST(Replay, MovesThatArriveTogetherAreBothReplayed) {
    NetCopy c(1);
    c.countArrivals();
    c.opponentMoves(kQuiet);
    // The hand card and the turned-up card's capture, then a chat line, before the first tick.
    c.send(QStringLiteral("CARD,0,-1"));
    c.send(QStringLiteral("CARD,24,3"));
    c.send(QStringLiteral("CHAT,gg"));
    for (int i = 0; i < 4; ++i) c.tick();
    EXPECT_EQ(c.w().mintCompTurns, 1);
    EXPECT_EQ(snapshot(c.p()).panels[1][3], (std::vector<int>{46, 47}));
}

// Messages a broken or hostile peer may send at any step of the opponent's turn: none of them
// crashes, changes the game or shows anything, and the turn goes on with the next good message.
TEST(Replay, MalformedAndHostileMessagesChangeNothingInEitherRole) {
    const char* junk[] = {"CARD",  "CARD,",     "CARD,1",         "CARD,x,1", "CARD,99999,1",    "CARD,0,32768",
                          "card,0,-1", "CARD,0,+1", "CARD,0, 1", "DEAL", "DEAL,x",        "DEAL,x,7",         "DEAL,10:00:00,",
                          "NEWG",  "NEWG,9",    "SEUP",           "SEUP,9,9,x", "SEUP,1,99999,-1", "XXXX,1,2",
                          "SCCLX", " QUIT",     "\xff\xfe"};
    for (int mode : {1, 2}) {
        for (int step : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " step " << step);
            NetCopy c(mode);
            c.countArrivals();
            c.opponentMoves(kQuiet);
            if (step == 3) {
                c.send(QStringLiteral("CARD,0,-1"));
                for (int i = 0; i < 3; ++i) c.tick();
                ASSERT_EQ(c.w().mintCompStep, 3);
            }
            for (const char* text : junk) {
                SCOPED_TRACE(text);
                const State before = stateOf(c.p());
                c.send(QString::fromUtf8(text));
                c.tick();
                EXPECT_EQ(stateOf(c.p()), before);
            }
            EXPECT_TRUE(c.t.ui.boxes.empty());
            EXPECT_EQ(c.t.ui.shown.size(), 0u);
            // The next good message still plays.
            c.send(step == 0 ? QStringLiteral("CARD,1,-1") : QStringLiteral("CARD,24,3"));
            c.tick();
            EXPECT_EQ(c.w().mintCompStep, step == 0 ? 1 : 4);
            if (step == 3) {
                EXPECT_EQ(c.w().mintCompTurns, 1);
            }
        }
    }
}

// A "CARD" that this copy cannot apply (a place it does not have, a turned-up card other than its
// own) or that the rules forbid (a card that is not there, a capture of another month, a card laid
// down although it matches), or more moves than a turn has: the two games went out of step. Nothing
// is applied, the link is ended, the player is told, the table is cleared and reconnecting is offered.
TEST(Replay, OutOfStepEndsTheLinkAndOffersToReconnect) {
    struct Case {
        const char* name;
        int step;
        std::vector<const char*> messages;
    } cases[] = {
        {"hand place already played", 0, {"CARD,5,-1"}},
        {"empty table place", 0, {"CARD,0,6"}},
        {"laid down although it matches", 0, {"CARD,6,-1"}},
        {"month 1 captures month 9", 0, {"CARD,0,0"}},
        {"turned-up card onto an empty place", 3, {"CARD,24,6"}},
        {"turned-up month 12 captures month 9", 3, {"CARD,24,0"}},
        {"turned-up card laid down although it waits to capture", 3, {"CARD,24,-1"}},
        // Places this copy does not have.
        {"hand place 8 (there are eight, 0 to 7)", 0, {"CARD,8,-1"}},
        {"hand place 12", 0, {"CARD,12,-1"}},
        {"hand place -1", 0, {"CARD,-1,-1"}},
        {"hand place 48", 0, {"CARD,48,1"}},
        {"table place 40", 0, {"CARD,3,40"}},
        {"table place 8 (there are eight, 0 to 7)", 0, {"CARD,0,8"}},
        {"table place -2", 0, {"CARD,0,-2"}},
        {"turned-up card onto table place 8", 3, {"CARD,24,8"}},
        {"turned-up card named by a pile card still to come", 3, {"CARD,25,3"}},
        {"turned-up card named by a card past the pile", 3, {"CARD,48,3"}},
        {"turned-up card named by a hand place", 3, {"CARD,0,3"}},
        // More moves than a turn has, before the turn takes any: out of step as the third arrives.
        {"a third move waiting", 0, {"CARD,0,-1", "CARD,24,3", "CARD,1,-1"}},
    };
    for (int mode : {1, 2}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ": " << k.name);
            NetCopy c(mode);
            c.countArrivals();
            c.opponentMoves(kQuiet);   // table places 4 to 7 are empty
            // Hand place 5 was played already.
            c.w().t.imgCCard[5]->clearPicture();
            c.w().t.imgCCard[5]->setTag(QStringLiteral("-1"));
            c.w().t.imgTCard[6]->clearPicture();
            c.w().t.imgTCard[6]->setTag(QStringLiteral("-1"));
            // Hand place 6 holds a month-9 card, which matches table places 0 and 1.
            const int pos6 = c.w().t.imgCCard[6]->tagValue();
            c.w().mCards[static_cast<size_t>(pos6)] = makeCardRec(35);
            if (k.step == 3) {
                c.send(QStringLiteral("CARD,0,-1"));
                for (int i = 0; i < 3; ++i) c.tick();
                ASSERT_EQ(c.w().mintCompStep, 3);
            }
            const DealSnapshot before = snapshot(c.p());
            c.t.ui.answers = {MsgResult::No};
            for (const char* m : k.messages) c.send(QString::fromUtf8(m));
            c.tick();
            ASSERT_EQ(c.t.ui.boxesTitled(QStringLiteral("Connection Closed")), 1);
            EXPECT_EQ(c.t.ui.boxesTitled(QStringLiteral("Reconnect")), 1);
            EXPECT_NE(snapshot(c.p()), before);   // cleared, not played
            EXPECT_EQ(c.t.info().gintGameInProgress, 0);
            EXPECT_FALSE(c.w().t.imgCCard[0]->hasPicture());
            EXPECT_FALSE(c.w().tmrComputer.enabled());
            EXPECT_EQ(c.p().tcpMultiPlayer.State(), Winsock::sckClosed);
            EXPECT_EQ(c.t.info().gintGameMode, 0);   // No: single player
            EXPECT_TRUE(waitFor([&] { return c.peer.sock.State() == Winsock::sckClosing; }));
        }
    }
}

// The joiner waits for the host's answer to its rematch offer; the answer and the host's next deal
// come together, so the deal is handled while the waiting window is still closing. The deal stays.
TEST(Dispatch, NextDealThatCameWithTheRematchAnswerIsKept) {
    NetCopy c(2);
    c.countArrivals();
    c.t.ui.onShow[Dialog::ConnectionStatus] = [&] {
        // Both messages at once, as a fast host sends them.
        EXPECT_FALSE(c.peer.sock.SendData(QStringLiteral("NEWG,0")));
        EXPECT_FALSE(c.peer.sock.SendData(QStringLiteral("DEAL,10:00:00,1")));
        c.t.ui.runUntilClosed(Dialog::ConnectionStatus);
    };
    c.t.ui.standing[QStringLiteral("Play Again?")] = MsgResult::Yes;
    c.opponentMoves(kQuiet);
    c.w().tmrComputer.setEnabled(false);
    c.w().mintTurn = 0;
    c.w().mintPlayerTurns = c.w().mintCompTurns = 8;
    c.p().rounds.EndMatch();
    ASSERT_TRUE(waitFor([&] { return c.w().mstrSeed == QLatin1String("10:00:00"); }));
    EXPECT_EQ(c.t.info().gintGameInProgress, 1);
    EXPECT_EQ(c.w().mintPlayerTurns, 0);
    for (Control* hand : c.w().t.imgPCard) EXPECT_TRUE(hand->hasPicture());
    EXPECT_TRUE(c.w().tmrComputer.enabled());   // the host moves first
}

// The host's next deal comes while this joiner's round card is still open: when the card closes, the
// end of the round does not clear the new deal away.
TEST(Dispatch, NextRoundDealtWhileTheJoinersCardIsOpenIsKept) {
    NetCopy c(2);
    c.countArrivals();
    c.t.info().gintGameType = 1;
    c.t.info().gintRounds = 3;
    c.t.ui.onShow[Dialog::ScoreCard] = [&] {
        ScoreCard card(c.p());
        card.Form_Load();
        card.Form_Activate();
        c.send(QStringLiteral("DEAL,11:00:00,1"));
        card.Form_Unload();
    };
    c.opponentMoves(kQuiet);
    c.w().tmrComputer.setEnabled(false);
    c.w().mintTurn = 0;
    c.t.info().gblnLocalPlaysFirst = true;   // this side's card opens at once
    c.w().mintPlayerTurns = c.w().mintCompTurns = 8;
    c.p().rounds.EndMatch();
    EXPECT_EQ(c.w().mstrSeed, QStringLiteral("11:00:00"));
    EXPECT_EQ(c.w().mintPlayerTurns, 0);
    for (Control* hand : c.w().t.imgPCard) EXPECT_TRUE(hand->hasPicture());
    EXPECT_FALSE(c.w().mblnDealPending);
    EXPECT_EQ(c.w().mintRoundNo, 1);
}

// The joiner makes the last play of the deal and at once closes the connection: the host still
// replays those moves and shows the deal's end before it reports the connection lost.
TEST(Dispatch, LastMovesBeforeThePeerLeftArePlayedBeforeTheLossIsReported) {
    NetCopy c(1);
    c.countArrivals();
    c.t.ui.standing[QStringLiteral("Play Again?")] = MsgResult::Yes;
    c.t.ui.standing[QStringLiteral("Reconnect")] = MsgResult::No;
    DealSnapshot atTheEnd;
    c.t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title == QLatin1String("Play Again?")) atTheEnd = snapshot(c.p());
        return std::nullopt;
    };
    c.opponentMoves(kQuiet);
    c.w().mintPlayerTurns = 8;   // the opponent's eighth play ends the deal
    c.w().mintCompTurns = 7;
    ASSERT_FALSE(c.peer.sock.SendData(QStringLiteral("CARD,0,-1")));
    ASSERT_FALSE(c.peer.sock.SendData(QStringLiteral("CARD,24,3")));
    ASSERT_TRUE(waitFor([&] { return c.peer.sock.isSendComplete(c.peer.sock.lastSendSerial()); }));
    c.peer.sock.Close();
    ASSERT_TRUE(waitFor([&] { return c.p().tcpMultiPlayer.State() == Winsock::sckClosing; }));
    for (int i = 0; i < 20 && c.t.ui.boxesTitled(QStringLiteral("Reconnect")) == 0; ++i) {
        c.w().tmrWinsockState.fire();
        c.tick();
    }
    std::vector<QString> titles;
    for (const ShownBox& b : c.t.ui.boxesSeen()) titles.push_back(b.title);
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Play Again?"), QStringLiteral("Remote Connection Closed"),
                                            QStringLiteral("Reconnect")}));
    EXPECT_EQ(atTheEnd.panels[1][3], (std::vector<int>{46, 47}));   // the last capture was booked
    EXPECT_EQ(c.t.info().gintGameMode, 0);
}

// Each message, on the host before and after its watcher took the connection up and on the joiner,
// through the real socket and dispatcher: what is ignored changes nothing at all (the receive buffer
// included: a "DEAL" kept there would pass for the peer's deal) and shows nothing; what is acted on
// has its effect.
TEST(Dispatch, EachMessageOnEachRoleAndConnection) {
    struct Message {
        const char* line;
        std::function<bool(NetCopy&)> took;   // its effect, when acted on
    };
    const Message messages[] = {
        {"DEAL,10:00:00,1", [](NetCopy& c) { return c.w().mstrSeed == QLatin1String("10:00:00"); }},
        {"CARD,0,-1", [](NetCopy& c) { return c.p().dispatcher.nextMove() != nullptr; }},
        {"QUIT", [](NetCopy& c) { return c.t.info().gintGameInProgress == 0; }},
        {"SCOP", [](NetCopy& c) { return c.w().mblnShowScoreCard; }},
        {"SCCL", [](NetCopy& c) { return c.w().mblnClientSCardClosed; }},
        {"NEWG,0", [](NetCopy& c) { return c.p().dispatcher.takeEarlyRematchYes(); }},
        {"SEUP,1,5,0", [](NetCopy& c) { return c.t.info().gintRounds == 5; }},
        {"CHAT,hello", [](NetCopy& c) { return c.t.ui.timesShown(Dialog::Chat) == 1; }},
        {"HELO,1", [](NetCopy&) { return true; }},   // never acted on
    };
    struct Side {
        const char* name;
        int mode;
        bool takenUp;
        std::set<std::string> acts;   // the lines acted on
    };
    const Side sides[] = {
        {"host, connection not taken up", 1, false, {}},
        {"host, linked", 1, true, {"CARD,0,-1", "SCOP", "SCCL", "NEWG,0", "CHAT,hello"}},
        {"joiner", 2, true, {"DEAL,10:00:00,1", "CARD,0,-1", "QUIT", "SCOP", "NEWG,0", "SEUP,1,5,0", "CHAT,hello"}},
    };
    for (const Side& k : sides) {
        for (const Message& m : messages) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << m.line);
            NetCopy c(k.mode);
            c.countArrivals();
            // The watcher last acted on listening: it has not yet taken the connection up.
            if (!k.takenUp) c.t.info().gintSockState = Winsock::sckListening;
            c.t.info().gintGameInProgress = 1;   // a session under way (a "QUIT" would end it)
            c.w().mblnClientSCardClosed = false;
            c.w().mstrSeed = QStringLiteral("01:02:03");
            c.p().dispatcher.buffer() = QStringLiteral("before");
            const State before = stateOf(c.p());
            c.send(QString::fromUtf8(m.line));
            if (k.acts.count(m.line)) {
                EXPECT_TRUE(m.took(c));
            } else {
                EXPECT_EQ(stateOf(c.p()), before);
                EXPECT_EQ(c.p().dispatcher.buffer(), QStringLiteral("before"));
                EXPECT_EQ(c.p().dispatcher.nextMove(), nullptr);
                EXPECT_TRUE(c.t.ui.shown.empty());
            }
            EXPECT_TRUE(c.t.ui.boxes.empty());
        }
    }
}

// Only the host deals. A joiner's "DEAL" changes nothing on the host whenever it comes: with no
// game, in the middle of a deal (the next good move still plays), or while the host asks "Play
// Again?". A joiner that deals for a rematch, as an older copy does (both sides' "DEAL"s cross), so
// changes nothing here; the host deals the rematch from its own seed, and that joiner, taking the
// host's "DEAL" after its own, plays the host's deck.
TEST(Dispatch, OnlyTheHostDealsAJoinersDealChangesNothingAtAnyTime) {
    {
        SCOPED_TRACE("no game, then a deal under way");
        NetCopy c(1);
        c.countArrivals();
        State before = stateOf(c.p());
        c.send(QStringLiteral("DEAL,10:00:00,1"));
        EXPECT_EQ(stateOf(c.p()), before);
        EXPECT_EQ(c.t.info().gintGameInProgress, 0);
        c.opponentMoves(kQuiet);
        before = stateOf(c.p());
        c.send(QStringLiteral("DEAL,10:00:00,0"));
        c.tick();
        EXPECT_EQ(stateOf(c.p()), before);
        c.send(QStringLiteral("CARD,0,-1"));
        c.tick();
        EXPECT_EQ(c.w().mintCompStep, 1);
    }
    SCOPED_TRACE("the rematch, the joiner's deal crossing the host's");
    NetCopy c(1);
    c.countArrivals();
    c.p().timeOfDay = [] { return QTime(5, 6, 7); };
    c.opponentMoves(kQuiet);
    c.w().tmrComputer.setEnabled(false);
    c.w().mintTurn = 0;
    c.t.info().gintGameInProgress = 1;
    c.w().mintPlayerTurns = c.w().mintCompTurns = 8;
    const int dealsBefore = c.p().table.deals();
    c.t.ui.standing[QStringLiteral("Play Again?")] = MsgResult::Yes;
    c.t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title == QLatin1String("Play Again?")) {
            // The joiner said yes and dealt for itself while the host's question was open.
            c.send(QStringLiteral("NEWG,0"));
            c.send(QStringLiteral("DEAL,03:00:00,1"));
        }
        return std::nullopt;
    };
    c.p().rounds.EndMatch();
    EXPECT_EQ(c.p().table.deals(), dealsBefore + 1);   // the host's own rematch deal, once
    EXPECT_EQ(c.w().mstrSeed, QStringLiteral("05:06:07"));
    EXPECT_EQ(c.t.info().gintGameInProgress, 1);
    ASSERT_TRUE(waitFor([&] { return !c.peer.received.empty() && c.peer.received.back().startsWith(QLatin1String("DEAL")); }));
    const QString hostsDeal = c.peer.received.back();
    EXPECT_TRUE(hostsDeal.startsWith(QLatin1String("DEAL,05:06:07,"))) << hostsDeal.toStdString();

    // The joiner deals its own deck first, then takes the host's "DEAL": it plays the host's deck,
    // with the turn the host gave it.
    TestProgram joiner(1000.0);
    joiner.start();
    joiner.info().gintGameMode = 2;
    joiner.p().timeOfDay = [] { return QTime(3, 0, 0); };
    joiner.p().table.DealCards();
    ASSERT_EQ(joiner.w().mstrSeed, QStringLiteral("03:00:00"));
    ASSERT_NE(joiner.w().mintDeck, c.w().mintDeck);
    joiner.p().dispatcher.handle(hostsDeal);
    EXPECT_EQ(joiner.w().mstrSeed, QStringLiteral("05:06:07"));
    EXPECT_EQ(joiner.w().mintDeck, c.w().mintDeck);
    EXPECT_EQ(joiner.w().mintTurn, c.w().mintTurn == 0 ? 1 : 0);
}

// The link goes while the host's "Play Again?" is open, so its yes cannot be sent: as if the peer
// had left, nothing is dealt (the watcher then reports the lost link), whether or not the peer's own
// yes had come before.
TEST(Dispatch, ARematchOfferThatCannotBeSentDealsNothing) {
    for (bool peerSaidYesFirst : {false, true}) {
        SCOPED_TRACE(peerSaidYesFirst ? "the peer's yes came first" : "the host asks first");
        NetCopy c(1);
        c.countArrivals();
        c.opponentMoves(kQuiet);
        c.w().tmrComputer.setEnabled(false);
        c.w().mintTurn = 0;
        c.t.info().gintGameInProgress = 1;
        c.w().mintPlayerTurns = c.w().mintCompTurns = 8;
        if (peerSaidYesFirst) c.send(QStringLiteral("NEWG,0"));
        const int dealsBefore = c.p().table.deals();
        c.t.ui.standing[QStringLiteral("Play Again?")] = MsgResult::Yes;
        c.t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title == QLatin1String("Play Again?")) c.p().tcpMultiPlayer.Close();
            return std::nullopt;
        };
        c.p().rounds.EndMatch();
        EXPECT_EQ(c.p().table.deals(), dealsBefore);
        EXPECT_EQ(c.t.info().gintGameInProgress, 0);
        EXPECT_FALSE(c.w().tmrComputer.enabled());
        EXPECT_EQ(c.t.ui.timesShown(Dialog::ConnectionStatus), 0);   // no wait for an answer that cannot come
    }
}
