/*
 * Tests the main window's load, its menus and its unload through TestProgram and a scripted Ui.
 * start loads the window, and the tests then read the caption, highlight colours, yaku codes, help
 * path and menu states. Closing the window asks a question only while a game is in progress, which
 * DealCards starts: No keeps the window and Yes ends the program. One test uses a Ui subclass that
 * ends the game while the question is open and checks that the table is cleared. The menu tests
 * check that View > Score opens the score card without sending to the peer and that Exit takes the
 * close box's path.
 */
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(MainWindowLoad, CaptionColoursCodesAndMenus) {
    TestProgram t;
    t.start();
    EXPECT_TRUE(t.ui.mainWindowShown);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
    // The two highlight colours are compared as raw packed numbers.
    EXPECT_EQ(t.w().mlngHiliteColor[0], 0x00FF0000u);
    EXPECT_EQ(t.w().mlngHiliteColor[1], 0x000000FFu);
    // Three samples of the yaku code table, the last at index 23, so the table holds at least 24
    // codes.
    EXPECT_EQ(t.g().gstrYakuCodes[0], QStringLiteral("11"));
    EXPECT_EQ(t.g().gstrYakuCodes[5], QStringLiteral("23"));
    EXPECT_EQ(t.g().gstrYakuCodes[23], QStringLiteral("83"));
    EXPECT_TRUE(t.w().helpFile.endsWith(QStringLiteral("/PetalwickHelp.chm")));
    EXPECT_EQ(t.info().gintGameMode, 0);
    const MainMenu& m = t.w().menu;
    EXPECT_FALSE(m.mnuVChat.enabled());
    EXPECT_FALSE(m.mnuVScore.enabled());   // a single game by default
    EXPECT_TRUE(m.mnuVHallofFame.enabled());
    EXPECT_TRUE(m.mnuSetup.enabled());
    // The opponent's hand is hidden until the first deal.
    for (Control* c : t.w().t.imgCCard) EXPECT_FALSE(c->visible());
}

TEST(MainWindowMenus, CaptionsAccessKeysAndShortcuts) {
    TestProgram t;
    MainMenu& m = t.w().menu;
    // Each case pairs a menu item with its caption, where & marks the access key, and with its
    // shortcut text; an empty string means no shortcut.
    struct Case { const MenuItem* item; const char* caption; const char* shortcut; };
    const Case cases[] = {
        {&m.mnuGame, "Game", ""},      {&m.mnuSetup, "&Setup", ""},         {&m.mnuExit, "E&xit", ""},
        {&m.mnuView, "&View", ""},     {&m.mnuVChat, "&Chat", "F5"},        {&m.mnuVScore, "&Score", "F6"},
        {&m.mnuVHallofFame, "&Hall of Fame", "F7"},                          {&m.mnuHelp, "&Help", ""},
        {&m.mnuHAbout, "&About", ""},  {&m.mnuHHelp, "&Help", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(c.item->shortcut(), QString::fromLatin1(c.shortcut));
    }
    EXPECT_TRUE(m.mnuSep0.separator());
    EXPECT_TRUE(m.mnuHsep0.separator());
}

TEST(MainWindowUnload, BetweenGamesEndsWithoutAQuestion) {
    TestProgram t;
    t.start();
    // Form_Unload returns true when the close is cancelled. Here it returns false, since no game
    // is running, so nothing is asked and the program ends.
    EXPECT_FALSE(t.p().Form_Unload());
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_TRUE(t.ui.ended);
    EXPECT_TRUE(t.p().ended());
}

TEST(MainWindowUnload, DuringAGameAsksAndNoKeepsTheWindow) {
    TestProgram t;
    t.start();
    t.p().table.DealCards();
    // The scripted Ui answers the next message box from this queue.
    t.ui.answers = {MsgResult::No};
    EXPECT_TRUE(t.p().Form_Unload());
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Quit Petalwick"));
    EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Question);
    EXPECT_FALSE(t.ui.ended);
    EXPECT_EQ(t.info().gintGameInProgress, 1);
    EXPECT_TRUE(t.w().t.imgPCard[0]->hasPicture());   // the deal goes on

    t.ui.answers = {MsgResult::Yes};
    EXPECT_FALSE(t.p().Form_Unload());
    EXPECT_TRUE(t.ui.ended);
}

namespace {
// A Ui whose quit question stays open while the game ends behind it, then is answered No.
class GameEndsDuringQuestion : public ScriptedUi {
public:
    // Set only after the Program exists; while it is null, the handler just answers No.
    GameInfoRec* info = nullptr;
    GameEndsDuringQuestion() {
        // The handler runs when the quit question is shown, so the game ends between the question
        // and its answer.
        onBox = [this](const ShownBox&) -> std::optional<MsgResult> {
            if (info) info->gintGameInProgress = 0;
            return MsgResult::No;
        };
    }
};
}  // namespace

TEST(MainWindowUnload, NoAfterTheGameEndedBehindTheQuestionClearsTheTable) {
    QTemporaryDir dir;
    GameEndsDuringQuestion ui;
    Program p(ui, testOptions(dir.path(), 1.0));
    // Points at the program's own game record, so the handler clears the real in-progress flag.
    ui.info = &p.g.GameInfo;
    p.showMainWindow();
    p.table.DealCards();
    ASSERT_EQ(p.g.GameInfo.gintGameInProgress, 1);
    // No still keeps the window, so the call returns true. Because the game ended meanwhile, the
    // table is cleared and the server score-card flag is set.
    EXPECT_TRUE(p.Form_Unload());
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_FALSE(ui.ended);
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
    EXPECT_FALSE(p.w.t.imgPCard[0]->hasPicture());
    EXPECT_TRUE(p.w.mblnServerSCardClosed);
}

TEST(MainWindowMenus, ScoreEntryOpensTheScoreCardWithoutTellingThePeer) {
    TestProgram t;
    t.start();
    t.ui.closeAtOnce({Dialog::ScoreCard});
    // Enabled by hand, because the default single game leaves this entry disabled.
    t.w().menu.mnuVScore.setEnabled(true);
    t.p().mnuVScore_Click();
    // A set mblnByPassSend means the score card opened from the menu sends nothing to the peer.
    EXPECT_TRUE(t.p().scoreCard.mblnByPassSend);
    EXPECT_EQ(t.ui.timesShown(Dialog::ScoreCard), 1);
}

TEST(MainWindowMenus, ExitUnloadsLikeTheCloseBox) {
    TestProgram t;
    t.start();
    t.p().table.DealCards();
    t.ui.answers = {MsgResult::No};
    // Exit goes through the same unload as the close box, so during a game the question is shown
    // and No keeps the program running.
    t.p().mnuExit_Click();
    EXPECT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_FALSE(t.ui.ended);
}
