/*
 * Tests the options dialog (SetupForm) and the Setup menu command that shows it. SetupForm runs
 * without widgets: Form_Load copies the stored options into its public fields, the tests set those
 * fields or call its click handlers, and cmdOK_Click validates the entries, saves them through
 * Settings and updates the main window. Each test reads HANAFUDA.ini in its own folder to see what
 * was written. For the menu command, scriptSetup installs an onShow handler so that the dialog
 * mnuSetup_Click shows is filled and closed within the call. freePort supplies a local port for
 * the host and join tests, and SetupErrorTrap is checked for which socket errors it reports and
 * which let setup go on.
 */
#include "shell/SetupForm.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>


using namespace pw;
using namespace pw::test;

namespace {
// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray iniBytes(TestProgram& t) {
    QFile f(QDir(t.dir.path()).filePath(QStringLiteral("HANAFUDA.ini")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The options dialog as the scripted Ui shows it: the test fills in the controls, then the dialog
// closes with OK or Cancel.
void scriptSetup(TestProgram& t, std::function<void(SetupForm&)> fill, bool ok = true) {
    // fill and ok are copied into the handler, while t is held by reference and must outlive every
    // show of the dialog.
    t.ui.onShow[Dialog::Setup] = [&t, fill, ok] {
        SetupForm f(t.p());
        f.Form_Load();
        fill(f);
        if (ok) f.cmdOK_Click();
        if (!f.unloaded()) f.cmdCancel_Click();   // a failed validation leaves it open; then it is cancelled
    };
}

// Listening on port 0 lets the system pick a free port. The server closes when s goes out of
// scope, so the port is only likely, not certain, to be free when the test uses it.
int freePort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}
}  // namespace

TEST(SetupDialog, LoadShowsTheOptionsAndTheControlStates) {
    TestProgram t;
    t.start();
    // Stores a tournament of 7 rounds with yaku off in join mode (2), which the checks below read
    // back through Form_Load.
    t.p().settings.SaveSettings(1, 7, 0, 2);
    t.info().gstrHostIP = QStringLiteral("10.0.0.5");
    SetupForm f(t.p());
    f.Form_Load();
    EXPECT_EQ(f.optGameType, 1);
    EXPECT_EQ(f.txtRounds, QStringLiteral("7"));
    EXPECT_TRUE(f.txtRoundsEnabled);
    EXPECT_EQ(f.txtRoundsBackColor, SetupForm::kWhite);
    EXPECT_TRUE(f.lblRoundsEnabled);
    EXPECT_FALSE(f.chkUseYaku);
    EXPECT_EQ(f.optGame, 2);
    EXPECT_TRUE(f.txtHostIPEnabled);
    EXPECT_EQ(f.txtHostIP, QStringLiteral("10.0.0.5"));   // join mode keeps the address

    // Switching to a single game disables the rounds box and its label and gives the box the
    // button-face colour.
    f.optGameType_Click(0);
    EXPECT_FALSE(f.txtRoundsEnabled);
    EXPECT_EQ(f.txtRoundsBackColor, SetupForm::kButtonFace);
    EXPECT_FALSE(f.lblRoundsEnabled);
}

TEST(SetupDialog, TypeOrModeWithoutAButtonMapsToAValidOne) {
    struct Case { int type, mode, optGameType, optGame; };
    // Stored type 5 or -1 selects the tournament button, and mode 3 or -2 selects the
    // single-player button, so every load ends with a valid option chosen.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {5, 3, 1, 0}, {-1, -2, 1, 0}, {0, 2, 0, 2}};
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        t.info().gintGameType = c.type;
        t.info().gintGameMode = c.mode;
        SetupForm f(t.p());
        f.Form_Load();
        EXPECT_EQ(f.optGameType, c.optGameType) << c.type;
        EXPECT_EQ(f.optGame, c.optGame) << c.mode;
    }
}

TEST(SetupDialog, ValidationTable) {
    struct Case {
        int type; const char* rounds; int mode; const char* host;
        const char* title;               // the message shown, or null when the entries pass
        SetupForm::Focus focus;
        int saved = 0;                   // the rounds saved when the entries pass
    };
    using F = SetupForm::Focus;
    // A tournament takes 2 to 20 rounds, both ends included. A single game skips the check but
    // saves any rounds outside that range, or blank, as 10. Join mode needs a host that is not
    // blank once spaces are ignored.
    const Case cases[] = {
        {1, "0", 0, "", "Invalid Rounds Value", F::Rounds},
        {1, "1", 0, "", "Invalid Rounds Value", F::Rounds},
        {1, "2", 0, "", nullptr, F::None, 2},
        {1, "20", 0, "", nullptr, F::None, 20},
        {1, "21", 0, "", "Invalid Rounds Value", F::Rounds},
        {1, "", 0, "", "Invalid Rounds Value", F::Rounds},
        // A single game has no rounds check, but saves rounds a tournament could not have as the default.
        {0, "", 0, "", nullptr, F::None, 10},
        {0, "99", 0, "", nullptr, F::None, 10},
        {0, "1", 1, "", nullptr, F::None, 10},
        {0, "15", 0, "", nullptr, F::None, 15},
        {0, "10", 2, "", "Required Field", F::HostIP},
        {0, "10", 2, "   ", "Required Field", F::HostIP},
        {1, "1", 2, "", "Invalid Rounds Value", F::Rounds},   // only the first failure shows
        {1, "5", 2, "127.0.0.1", nullptr, F::None, 5},
        {0, "10", 1, "", nullptr, F::None, 10},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        // A snapshot taken before OK, to prove that a failed validation writes nothing.
        const QByteArray before = iniBytes(t);
        SetupForm f(t.p());
        f.Form_Load();
        // The option handlers run first because they set control states; the text fields are then
        // filled directly, as typing after a choice would.
        f.optGameType_Click(c.type);
        f.txtRounds = QString::fromLatin1(c.rounds);
        f.optGame_Click(c.mode);
        f.txtHostIP = QString::fromLatin1(c.host);
        f.cmdOK_Click();
        const std::string where = std::to_string(c.type) + "/" + c.rounds + "/" + std::to_string(c.mode);
        if (c.title) {
            ASSERT_EQ(t.ui.boxes.size(), 1u) << where;
            EXPECT_EQ(t.ui.boxes[0].title, QString::fromLatin1(c.title)) << where;
            EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Exclamation);
            // The expected text follows the focus: every rounds failure shares one text and every
            // host failure the other.
            EXPECT_EQ(t.ui.boxes[0].text, c.focus == F::Rounds
                                              ? QStringLiteral("Rounds cannot be less than 2 or greater than 20.")
                                              : QStringLiteral("Host IP field cannot be left blank."));
            EXPECT_FALSE(f.unloaded()) << where;   // the dialog stays open
            EXPECT_EQ(f.mctlFocus, c.focus) << where;
            EXPECT_EQ(iniBytes(t), before) << where;
        } else {
            EXPECT_TRUE(t.ui.boxes.empty()) << where;
            EXPECT_TRUE(f.unloaded()) << where;
            EXPECT_TRUE(f.mblnSaved);
            EXPECT_FALSE(t.info().gblnSetupCancel);
            EXPECT_EQ(t.info().gintGameType, c.type);
            EXPECT_EQ(t.info().gintRounds, c.saved) << where;
            // Use yaku stays at its loaded default, on, which the file stores as -1.
            EXPECT_EQ(t.p().settings.ReadSettingsFile(),
                      (SettingsValues{c.type, c.saved, -1, c.mode})) << where;
            EXPECT_EQ(t.info().gintGameMode, c.mode);
        }
    }
}

TEST(SetupDialog, RoundsKeyFilterTakesDigitsAndBackspaceOnly) {
    // Every 7-bit key code goes through the filter by reference. Digits and 8 (backspace) come
    // back unchanged, and any other key comes back as 0, which drops it.
    for (int key = 0; key < 128; ++key) {
        int k = key;
        SetupForm::txtRounds_KeyPress(k);
        const bool kept = (key >= '0' && key <= '9') || key == 8;
        EXPECT_EQ(k, kept ? key : 0) << key;
    }
}

TEST(SetupDialog, SaveWithNoGameSwitchesTheWatcherAndKeepsTheAddress) {
    TestProgram t;
    t.start();
    SetupForm f(t.p());
    f.Form_Load();
    f.optGameType_Click(1);
    f.txtRounds = QStringLiteral("12");
    f.chkUseYaku = false;
    f.optGame_Click(2);
    // The spaces around the address are trimmed before it is stored, as the gstrHostIP check
    // shows.
    f.txtHostIP = QStringLiteral(" 192.168.1.20 ");
    f.cmdOK_Click();
    EXPECT_EQ(iniBytes(t), QByteArray("1\r\n12\r\n0\r\n2\r\n"));
    EXPECT_EQ(t.info().gstrHostIP, QStringLiteral("192.168.1.20"));
    // Saving in join mode turns on the connection watcher timer at 500 ms.
    EXPECT_TRUE(t.w().tmrWinsockState.enabled());
    EXPECT_EQ(t.w().tmrWinsockState.interval(), 500);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Client)"));

    // Back to single player: the watcher stops.
    SetupForm g(t.p());
    g.Form_Load();
    // The address stays after a join save, so the next load shows it.
    EXPECT_EQ(g.txtHostIP, QStringLiteral("192.168.1.20"));
    g.optGame_Click(0);
    g.cmdOK_Click();
    EXPECT_FALSE(t.w().tmrWinsockState.enabled());
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
}

TEST(SetupDialog, OkDuringAGameAnsweredNoChangesNothing) {
    TestProgram t;
    t.start();
    t.p().table.DealCards();
    const QByteArray before = iniBytes(t);
    // The scripted answer to the Reset Game question asked because a deal is in progress.
    t.ui.answers = {MsgResult::No};
    SetupForm f(t.p());
    f.Form_Load();
    f.optGameType_Click(1);
    f.txtRounds = QStringLiteral("4");
    f.cmdOK_Click();
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Reset Game"));
    EXPECT_EQ(t.ui.boxes[0].text, QStringLiteral("A game is already in session.  Saving the changes you made will "
                                                 "reset the current game.  Do you want to proceed?"));
    EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(t.ui.boxes[0].buttons, MsgButtons::YesNo);
    // No still unloads the dialog but sets gblnSetupCancel, leaving the file, the game type and
    // the deal as they were.
    EXPECT_TRUE(f.unloaded());
    EXPECT_TRUE(t.info().gblnSetupCancel);
    EXPECT_EQ(iniBytes(t), before);
    EXPECT_EQ(t.info().gintGameType, 0);
    EXPECT_EQ(t.info().gintGameInProgress, 1);
    EXPECT_TRUE(t.w().t.imgPCard[0]->hasPicture());
}

TEST(SetupDialog, OkDuringAGameAnsweredYes) {
    struct Case { int mode; const char* caption; bool watcher; };
    const Case cases[] = {{0, "Petalwick", false}, {1, "Petalwick (Server)", true}, {2, "Petalwick (Client)", true}};
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        t.p().table.DealCards();
        // Each case starts the watcher in the opposite state to the one expected after the save,
        // so the check sees a real change.
        t.w().tmrWinsockState.setEnabled(c.mode == 0);   // on from earlier network play when going back
        // A nonzero socket state shows what the save resets: single player sets it to 0 and closes
        // the socket, while network modes leave it for the watcher.
        t.info().gintSockState = 7;
        t.ui.answers = {MsgResult::Yes};
        SetupForm f(t.p());
        f.Form_Load();
        f.optGame_Click(c.mode);
        f.txtHostIP = QStringLiteral("10.1.1.1");
        f.cmdOK_Click();
        EXPECT_TRUE(f.mblnSaved) << c.mode;
        EXPECT_FALSE(t.info().gblnSetupCancel);
        EXPECT_EQ(t.info().gintGameMode, c.mode);
        EXPECT_EQ(t.w().form.caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(t.w().tmrWinsockState.enabled(), c.watcher) << c.mode;
        EXPECT_EQ(t.info().gintGameInProgress, 0);
        EXPECT_FALSE(t.w().t.imgPCard[0]->hasPicture()) << c.mode;   // the table is cleared
        if (c.mode == 0) {
            EXPECT_EQ(t.info().gintSockState, 0);
            EXPECT_EQ(t.p().tcpMultiPlayer.State(), 0);
        } else {
            EXPECT_EQ(t.info().gintSockState, 7);   // left to the watcher
        }
        EXPECT_EQ(t.info().gstrHostIP, c.mode != 0 ? QStringLiteral("10.1.1.1") : QString());   // the box's text
    }
}

TEST(SetupDialog, CancelKeepsTheFileButSinglePlayerOrHostClearsTheAddress) {
    for (int mode : {0, 1}) {
        TestProgram t;
        t.start();
        // Stores join mode first, so the dialog loads with the address shown in its box.
        t.p().settings.SaveSettings(0, 10, -1, 2);
        t.info().gstrHostIP = QStringLiteral("10.0.0.9");
        const QByteArray before = iniBytes(t);
        SetupForm f(t.p());
        f.Form_Load();
        EXPECT_EQ(f.txtHostIP, QStringLiteral("10.0.0.9"));
        f.optGameType_Click(1);
        f.txtRounds = QStringLiteral("3");
        // Choosing single player or host disables the host box and greys it, but the box keeps its
        // text.
        f.optGame_Click(mode);
        EXPECT_FALSE(f.txtHostIPEnabled);
        EXPECT_EQ(f.txtHostIPBackColor, SetupForm::kLightGrey);
        EXPECT_EQ(f.txtHostIP, QStringLiteral("10.0.0.9"));   // the box keeps its text
        f.cmdCancel_Click();
        EXPECT_TRUE(t.info().gblnSetupCancel);
        EXPECT_EQ(iniBytes(t), before);
        EXPECT_EQ(t.info().gintGameType, 0);
        // Cancel leaves the file alone but still clears the stored address when mode 0 or 1 was
        // chosen.
        EXPECT_EQ(t.info().gstrHostIP, QString()) << mode;
    }
    // Opened in host mode, the address is cleared by the load and the box shows nothing.
    TestProgram t;
    t.start();
    t.p().settings.SaveSettings(0, 10, -1, 1);
    t.info().gstrHostIP = QStringLiteral("10.0.0.9");
    SetupForm f(t.p());
    f.Form_Load();
    EXPECT_EQ(f.txtHostIP, QString());
    EXPECT_EQ(t.info().gstrHostIP, QString());
}

TEST(SetupCommand, CancelledLeavesTheMenusButLetsTheWatcherPollAgain) {
    TestProgram t;
    t.start();
    // Both values are set beforehand to show what a cancelled setup resets and what it leaves.
    t.w().mblnPollSuspended = true;
    t.w().mintTurn = 1;
    scriptSetup(t, [](SetupForm& f) { f.optGameType_Click(1); }, false);
    t.p().mnuSetup_Click();
    EXPECT_EQ(t.ui.timesShown(Dialog::Setup), 1);
    EXPECT_TRUE(t.info().gblnSetupCancel);
    EXPECT_FALSE(t.w().mblnPollSuspended);   // the socket is closed
    EXPECT_FALSE(t.w().menu.mnuVScore.enabled());
    // A cancelled setup leaves the turn alone; a saved one resets it to 0, as the next test shows.
    EXPECT_EQ(t.w().mintTurn, 1);
}

TEST(SetupCommand, SavedTournamentForSinglePlayer) {
    TestProgram t;
    t.start();
    t.w().mintTurn = 1;
    // Set to a nonzero pointer so that the save can be seen putting it back to 0.
    t.w().form.setMousePointer(11);
    scriptSetup(t, [](SetupForm& f) {
        f.optGameType_Click(1);
        f.txtRounds = QStringLiteral("6");
    });
    t.p().mnuSetup_Click();
    EXPECT_FALSE(t.info().gblnSetupCancel);
    EXPECT_TRUE(t.w().menu.mnuVScore.enabled());
    EXPECT_FALSE(t.w().menu.mnuVChat.enabled());
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_EQ(t.w().form.mousePointer(), 0);
    EXPECT_EQ(iniBytes(t), QByteArray("1\r\n6\r\n-1\r\n0\r\n"));
}

TEST(SetupCommand, SavedAsJoinerPreparesTheSocketAndConnects) {
    TestProgram t;
    // The port is set before start so the program's socket uses it.
    t.p().opts.port = freePort();
    t.start();
    scriptSetup(t, [](SetupForm& f) {
        f.optGame_Click(2);
        f.txtHostIP = QStringLiteral("127.0.0.1");
    });
    t.p().mnuSetup_Click();
    EXPECT_TRUE(t.w().mblnServerSCardClosed);
    EXPECT_TRUE(t.w().mblnClientSCardClosed);
    EXPECT_TRUE(t.w().menu.mnuVChat.enabled());
    EXPECT_TRUE(t.w().tmrWinsockState.enabled());
    EXPECT_EQ(t.p().tcpMultiPlayer.RemoteHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(t.p().tcpMultiPlayer.RemotePort(), t.p().opts.port);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Client)"));
    // Closed so that the socket does not outlive the test.
    t.p().tcpMultiPlayer.Close();
}

TEST(SetupCommand, ErrorTrapReportsOnlyTheStateError) {
    struct Case { int number; bool goesOn; bool box; };
    // Errors 0 and 40020 let setup go on, and only 40020 shows a box; 10048 and 40006 stop it
    // without a box.
    const Case cases[] = {{0, true, false}, {40020, true, true}, {10048, false, false}, {40006, false, false}};
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        EXPECT_EQ(t.p().SetupErrorTrap(SockError{c.number, QStringLiteral("d")}), c.goesOn) << c.number;
        ASSERT_EQ(t.ui.boxes.size(), c.box ? 1u : 0u) << c.number;
        if (c.box) {
            EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Connection Error 40020"));
            EXPECT_EQ(t.ui.boxes[0].text, QStringLiteral("Invalid operation at current state"));
            EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(t.ui.boxes[0].buttons, MsgButtons::Ok);
        }
    }
}

TEST(SetupCommand, HostListensOnThePort) {
    TestProgram t;
    t.p().opts.port = freePort();
    t.start();
    scriptSetup(t, [](SetupForm& f) { f.optGame_Click(1); });
    t.p().mnuSetup_Click();
    // The host's socket is bound to the chosen port.
    EXPECT_EQ(t.p().tcpMultiPlayer.LocalPort(), t.p().opts.port);
    EXPECT_TRUE(t.w().menu.mnuVChat.enabled());
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Server)"));
    // Whatever the socket said was either nothing or the state error's box.
    for (const ShownBox& b : t.ui.boxes) EXPECT_EQ(b.title, QStringLiteral("Connection Error 40020"));
    t.p().tcpMultiPlayer.Close();
}
