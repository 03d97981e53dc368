// The options dialog, the splash and About window and the help viewer on screen (offscreen).
#include "shell/HelpViewer.h"
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "shell/frmSetup.h"
#include "shell/frmSplash.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/Shots.h"
#include "support/WidgetProgram.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pw;
using namespace pw::test;

namespace {

// Reads the WindowText palette role, which is where the hover tests below expect the link's colour
// change to show.
QColor textColor(QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Sends one synthetic mouse move to the widget's centre. sendEvent delivers it at once, so a
// colour check can follow without running the event loop.
void moveOver(QWidget* w) {
    // Gives the centre in widget coordinates, e.g. (50, 10) for a 100 x 20 label. The global
    // position is mapped from it so the two agree.
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

// Shows the options dialog over the main window and checks its sizes, captions, starting states
// and focus order. processEvents lets layout and palettes settle before the screenshot and the
// geometry checks.
TEST(FrmSetupWidget, LayoutCaptionsAndTabOrder) {
    WidgetProgram wp;
    frmSetup d(*wp.program, wp.ui.mainWindow());
    d.show();
    QCoreApplication::processEvents();
    shot(&d, "setup.png");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Setup"));
    EXPECT_EQ(d.size(), QSize(227, 237));   // to the edges of its frames and button bar (3405 x 3555 twips)
    EXPECT_EQ(d.Frame1->geometry(), QRect(2, 2, 225, 101));
    EXPECT_EQ(d.Frame2->geometry(), QRect(2, 106, 225, 97));
    EXPECT_EQ(d.Frame2->title(), QStringLiteral("Game Options"));
    EXPECT_EQ(d.Picture1->geometry(), QRect(2, 208, 225, 29));
    EXPECT_EQ(d.Picture1->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(d.cmdOK->geometry(), QRect(40, 2, 59, 21));
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_TRUE(d.cmdOK->font().bold());
    EXPECT_TRUE(d.cmdCancel->font().bold());
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_EQ(d.optGame[0]->text(), QStringLiteral("Single Player (you versus the computer)"));
    EXPECT_EQ(d.optGame[1]->text(), QStringLiteral("Host A Game (server side component)"));
    EXPECT_EQ(d.optGame[2]->text(), QStringLiteral("Join A Game (client side component)"));
    EXPECT_EQ(d.chkUseYaku->text(), QStringLiteral("Use Yaku"));
    EXPECT_TRUE(d.chkUseYaku->isChecked());
    EXPECT_TRUE(d.optGameType[0]->isChecked());
    EXPECT_FALSE(d.txtRounds->isEnabled());
    EXPECT_FALSE(d.lblRounds->isEnabled());
    EXPECT_FALSE(d.txtHostIP->isEnabled());
    EXPECT_EQ(d.txtRounds->maxLength(), 2);
    EXPECT_EQ(d.txtHostIP->maxLength(), 15);
    // The grey base goes with the host address box being off; the next test shows txtRounds
    // getting a white base once it is enabled.
    EXPECT_EQ(d.txtHostIP->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));

    // Lists the expected focus order, each entry being the next focus-taking widget after the one
    // before it.
    QWidget* order[] = {d.optGameType[0], d.optGameType[1], d.txtRounds, d.chkUseYaku, d.cmdOK,
                        d.cmdCancel,      d.optGame[0],     d.optGame[1], d.optGame[2], d.txtHostIP};
    // Compares each neighbouring pair, so ten widgets give nine checks. From each widget it walks
    // the focus chain past NoFocus widgets such as frames and labels, and streams the index so a
    // failure names the pair.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << i;
    }
    d.reject();
}

// Drives the dialog with real clicks and key presses. Then it checks that OK copies the choices
// into the game info, retitles the main window and writes the settings file.
TEST(FrmSetupWidget, ClicksAndTypingReachTheDialogAndOkSaves) {
    WidgetProgram wp;
    frmSetup d(*wp.program, wp.ui.mainWindow());
    d.show();
    QTest::mouseClick(d.optGameType[1], Qt::LeftButton);
    EXPECT_TRUE(d.txtRounds->isEnabled());
    EXPECT_EQ(d.txtRounds->palette().color(QPalette::Base), QColor(Qt::white));
    // Clearing first removes the starting count, so the typed keys alone decide the value.
    d.txtRounds->clear();
    // The letter, minus sign and space are dropped, leaving "14". A backspace then gives "1", and
    // typing "6" makes "16", the count OK saves.
    QTest::keyClicks(d.txtRounds, QStringLiteral("a-1 4"));
    EXPECT_EQ(d.txtRounds->text(), QStringLiteral("14"));   // only the digits got through
    QTest::keyClick(d.txtRounds, Qt::Key_Backspace);
    EXPECT_EQ(d.txtRounds->text(), QStringLiteral("1"));
    QTest::keyClicks(d.txtRounds, QStringLiteral("6"));
    // Clicking turns Use Yaku off from its checked default, so gblnUseYaku must be false after OK.
    QTest::mouseClick(d.chkUseYaku, Qt::LeftButton);
    QTest::mouseClick(d.optGame[2], Qt::LeftButton);
    EXPECT_TRUE(d.txtHostIP->isEnabled());
    // Seventeen characters are typed and the 15-character limit keeps the first fifteen, dropping
    // ".1".
    QTest::keyClicks(d.txtHostIP, QStringLiteral("192.168.100.200.1"));
    EXPECT_EQ(d.txtHostIP->text(), QStringLiteral("192.168.100.200"));   // at most 15 characters
    shot(&d, "setup-join.png");
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    GameInfoRec& gi = wp.program->g.GameInfo;
    EXPECT_FALSE(gi.gblnSetupCancel);
    EXPECT_EQ(gi.gintRounds, 16);
    EXPECT_FALSE(gi.gblnUseYaku);
    EXPECT_EQ(gi.gstrHostIP, QStringLiteral("192.168.100.200"));
    // Runs pending events so the main window's title reflects the join choice before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(wp.ui.mainWindow()->windowTitle(), QStringLiteral("Petalwick (Client)"));
    QFile ini(QDir(wp.dir.path()).filePath(QStringLiteral("HANAFUDA.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Expects four CRLF-ended lines in the order game type index 1, rounds 16, Use Yaku 0 and game
    // choice index 2, matching the choices made above.
    EXPECT_EQ(ini.readAll(), QByteArray("1\r\n16\r\n0\r\n2\r\n"));
}

// Changes a choice, then presses Escape. The dialog closes, the cancel flag is set and the game
// type stays 0, so the clicked option is not kept.
TEST(FrmSetupWidget, EscapeCancels) {
    WidgetProgram wp;
    frmSetup d(*wp.program, wp.ui.mainWindow());
    d.show();
    QTest::mouseClick(d.optGameType[1], Qt::LeftButton);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(wp.program->g.GameInfo.gblnSetupCancel);
    EXPECT_EQ(wp.program->g.GameInfo.gintGameType, 0);
}

// Runs the real start-up with a live WidgetUi and a temporary directory for the program's files.
// After Main returns, the main window must be visible and the splash no longer shown.
TEST(FrmSplashWidget, StartUpSplashShowsTheMainWindowAndClosesItself) {
    WidgetUi ui;
    QTemporaryDir dir;
    Program p(ui, testOptions(dir.path(), 0.01));
    ui.setProgram(&p);
    p.Main();   // returns when the splash has closed itself
    ASSERT_NE(ui.mainWindow(), nullptr);
    EXPECT_TRUE(ui.mainWindow()->isVisible());
    EXPECT_FALSE(ui.isShown(Dialog::Splash));
    p.End();
}

// Builds the splash without a parent, as at start-up. It checks frame and picture geometry, that
// both pictures loaded, and the captions, then that the frameless splash closes on any key.
TEST(FrmSplashWidget, SplashLayoutAndAKeyCloses) {
    WidgetProgram wp;
    frmSplash d(*wp.program);
    d.show();
    QCoreApplication::processEvents();
    shot(&d, "splash.png");
    EXPECT_EQ(d.size(), QSize(478, 256));   // to the edges of its frame (7170 x 3840 twips)
    EXPECT_EQ(d.Frame1->geometry(), QRect(6, 2, 472, 254));
    EXPECT_EQ(d.Image1->geometry(), QRect(8, 16, 220, 220));
    EXPECT_EQ(d.Image2->geometry(), QRect(168, 8, 300, 60));
    EXPECT_FALSE(d.Image1->pixmap().isNull());
    EXPECT_FALSE(d.Image2->pixmap().isNull());
    EXPECT_EQ(d.lblVersion->text(), QStringLiteral("1.1.20"));
    EXPECT_TRUE(d.lblPlatform->text().startsWith(QStringLiteral("designed for ")));
    // The platform caption must not run past the frame's right edge.
    EXPECT_LE(d.lblPlatform->geometry().right(), d.Frame1->width());
    EXPECT_FALSE(d.lblCloseSplash->isVisible());
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    QTest::keyClick(&d, Qt::Key_A);
    EXPECT_FALSE(d.isVisible());
    // Both the widget and the form behind it must report the close.
    EXPECT_TRUE(d.form().unloaded());
}

// Sets the About flag before the dialog is built, so it loads in its About role: link shown and no
// self-closing timer.
TEST(FrmSplashWidget, AboutLinkLightsUpAndAFrameClickCloses) {
    WidgetProgram wp;
    wp.program->splash.mblnFromAbout = true;
    frmSplash d(*wp.program, wp.ui.mainWindow());
    d.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.lblCloseSplash->isVisible());
    EXPECT_EQ(d.lblCloseSplash->text(), QStringLiteral("Click Here to Close....."));
    EXPECT_FALSE(d.form().Timer1.enabled());
    EXPECT_EQ(textColor(d.lblCloseSplash), QColor(Qt::black));
    // Hovering the link turns it blue. Hovering a picture leaves it blue, while hovering the plain
    // label resets it to black.
    moveOver(d.lblCloseSplash);
    EXPECT_EQ(textColor(d.lblCloseSplash), QColor(Qt::blue));
    shot(&d, "about.png");
    moveOver(d.Image1);
    EXPECT_EQ(textColor(d.lblCloseSplash), QColor(Qt::blue));   // a picture leaves it blue
    moveOver(d.Label1);
    EXPECT_EQ(textColor(d.lblCloseSplash), QColor(Qt::black));
    QTest::mouseClick(d.Image1, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());   // clicks on pictures do nothing
    // At (300, 250) the click falls clear of both picture rectangles checked above, so it lands on
    // the frame itself.
    QTest::mouseClick(d.Frame1, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_FALSE(d.isVisible());
}

// Presses F1 on the main window's view, which must open a help viewer found as a child of the main
// window with the contents page loaded. Closing the viewer must clear its shown state.
TEST(HelpViewerWidget, OpensOnF1FromAnyWindow) {
    WidgetProgram wp;
    wp.program->w.helpFile = QStringLiteral(PETALWICK_HELP_FILE);
    frmMain* main = wp.ui.mainWindow();
    main->activateWindow();
    QTest::keyClick(main->view(), Qt::Key_F1);
    ASSERT_TRUE(wp.ui.isShown(Dialog::Help));
    auto* viewer = main->findChild<HelpViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(QStringLiteral("How to play")));
    QCoreApplication::processEvents();
    shot(viewer, "help.png");
    // Loads a second help page, addressed by the chm: scheme, for its own screenshot.
    viewer->browser()->setSource(QUrl(QStringLiteral("chm:/yaku.html")));
    QCoreApplication::processEvents();
    shot(viewer, "help-yaku.png");
    viewer->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(wp.ui.isShown(Dialog::Help));
}
