/*
 * Tests the hall-of-fame viewer (frmHOF) and the record-holder dialog (frmHOFWinner), mostly on a
 * started TestProgram and once on a real Program with WidgetUi across a restart. The viewer has
 * two lists, single games and tournaments, switched by Next and Previous. Each switch refills the
 * labels from the records database. The dialog takes its score and caption from Program::hofWinner
 * and stores a record through OK. It also remembers the typed name in the game info for the next
 * record. Helpers read a label column, count SingleStats rows, and drive modal windows from a
 * queued timer.
 */
#include "records/RecordsFixture.h"
#include "records/frmHOF.h"
#include "records/frmHOFWinner.h"
#include "shell/WidgetUi.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/Shots.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

// Reads rows 1 to 10 and skips index 0, which is the header label (" PLAYER NAME" for names). The
// result always has ten strings.
QStringList column(const frmHOF::Column& c) {
    QStringList out;
    for (int i = 1; i <= 10; ++i) out << c[static_cast<size_t>(i)]->text();
    return out;
}

// Returns -1 when the statement yields no row. This keeps a failed query apart from an empty
// table, which gives 0.
int singleCount(Program& p) {
    DbStatement st = p.records.database().prepare(QStringLiteral("SELECT count(*) FROM SingleStats"));
    return st.next() ? static_cast<int>(st.integer(0)) : -1;
}

// Runs f on the first visible window of type W once a modal window is up.
template <class W>
void whenShown(std::function<void(W*)> f) {
    // A zero-delay timer runs only once the event loop is running, which includes the loop of a
    // modal exec(). The caller must therefore queue this before the blocking call that shows the
    // window.
    QTimer::singleShot(0, [f] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<W*>(w); d && d->isVisible()) return f(d);
        // No visible W yet, so the search is queued again for the next pass of the event loop.
        whenShown<W>(f);
    });
}

}  // namespace

// --- The viewer ---

TEST(HallOfFameViewer, EmptyTablesShowTenBlankRowsAndNextPreviousSwitchLists) {
    TestProgram t;
    t.p().Main();
    frmHOF dlg(t.p());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hall Of Fame"));
    // Blank rows of the single list hold a single space in every column.
    EXPECT_EQ(column(dlg.lblName), QStringList(10, QStringLiteral(" ")));
    EXPECT_EQ(column(dlg.lblRnd), QStringList(10, QStringLiteral(" ")));
    EXPECT_EQ(dlg.lblName[0]->text(), QStringLiteral(" PLAYER NAME"));
    EXPECT_FALSE(dlg.cmdPrev->isEnabled());
    EXPECT_TRUE(dlg.cmdNext->isEnabled());
    // isVisibleTo is used because the dialog is never shown here, so isVisible would be false for
    // every child.
    EXPECT_TRUE(dlg.imgSingCaption->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.imgTourCaption->isVisibleTo(&dlg));

    QTest::mouseClick(dlg.cmdNext, Qt::LeftButton);
    EXPECT_EQ(column(dlg.lblName), QStringList(10, QStringLiteral(" ")));
    // The tournament list fills its blank rows' round column with an empty string, not a space.
    EXPECT_EQ(column(dlg.lblRnd), QStringList(10, QString()));
    EXPECT_FALSE(dlg.cmdNext->isEnabled());
    EXPECT_TRUE(dlg.cmdPrev->isEnabled());
    EXPECT_FALSE(dlg.imgSingCaption->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.imgTourCaption->isVisibleTo(&dlg));

    QTest::mouseClick(dlg.cmdPrev, Qt::LeftButton);
    EXPECT_EQ(column(dlg.lblRnd), QStringList(10, QStringLiteral(" ")));
    EXPECT_TRUE(dlg.cmdNext->isEnabled());
    EXPECT_FALSE(dlg.cmdPrev->isEnabled());
}

TEST(HallOfFameViewer, RecordsShowInRankingOrderWithTheirColumns) {
    TestProgram t;
    t.p().Main();
    HallofFame& hof = t.p().records;
    // A fixed date makes the date column predictable: 2001-09-09 shows as "09/09/2001".
    hof.today = [] { return QDate(2001, 9, 9); };
    hof.AddHallOfFameRecord(QStringLiteral("Cy"), 30, 1, 0, 0);
    hof.AddHallOfFameRecord(QStringLiteral("Ann, the: first"), 120, 3, 0, 0);
    hof.AddHallOfFameRecord(QStringLiteral("Bo"), 55, 0, 0, 0);
    // Tom has a round count (7/10), so he goes to the tournament list. The three records with zero
    // rounds go to the single list.
    hof.AddHallOfFameRecord(QStringLiteral("Tom"), 125, 7, 7, 10);

    frmHOF dlg(t.p());
    QStringList names(10, QStringLiteral(" "));
    // The single list ranks by score, highest first (Ann 120, Bo 55, Cy 30), whatever the
    // insertion order. Commas and colons in a name show unchanged.
    names[0] = QStringLiteral("Ann, the: first");
    names[1] = QStringLiteral("Bo");
    names[2] = QStringLiteral("Cy");
    EXPECT_EQ(column(dlg.lblName), names);
    EXPECT_EQ(dlg.lblDate[1]->text(), QStringLiteral("09/09/2001"));
    EXPECT_EQ(dlg.lblScore[1]->text(), QStringLiteral("120"));
    EXPECT_EQ(dlg.lblYakus[1]->text(), QStringLiteral("3"));
    // Single-list rows have no rounds, so their round and yaku-average columns read N/A.
    EXPECT_EQ(dlg.lblRnd[3]->text(), QStringLiteral("N/A"));
    EXPECT_EQ(dlg.lblYakuAvg[3]->text(), QStringLiteral("N/A"));
    EXPECT_EQ(dlg.lblRnd[4]->text(), QStringLiteral(" "));

    // Every switch reads the database afresh.
    hof.AddHallOfFameRecord(QStringLiteral("Zoe"), 500, 0, 0, 0);
    // Zoe was stored after the dialog was built. Seeing her on top after returning to the single
    // list proves each switch rereads the database.
    dlg.cmdNext_Click();
    EXPECT_EQ(dlg.lblName[1]->text(), QStringLiteral("Tom"));
    EXPECT_EQ(dlg.lblRnd[1]->text(), QStringLiteral("7/10"));
    // 125 points over 10 rounds is 12.5, shown as 13. Seven yakus over 10 rounds is 0.7, shown as
    // 1.
    EXPECT_EQ(dlg.lblScoreAvg[1]->text(), QStringLiteral("13"));
    EXPECT_EQ(dlg.lblYakuAvg[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.lblRnd[2]->text(), QString());
    dlg.cmdPrev_Click();
    EXPECT_EQ(dlg.lblName[1]->text(), QStringLiteral("Zoe"));
}

TEST(HallOfFameViewer, WithoutRecordsTheViewerStillShowsTenRowsAndCloses) {
    // Without Main() the records were never opened, yet the viewer still builds its ten blank
    // rows.
    TestProgram t;   // no start-up: the records were never opened
    frmHOF dlg(t.p());
    EXPECT_EQ(column(dlg.lblName), QStringList(10, QStringLiteral(" ")));
    dlg.show();
    // Escape rejects the dialog rather than accepting it.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// --- The record holder dialog ---

TEST(RecordHolderDialog, OkIsEnabledExactlyWhileTheBoxHoldsText) {
    TestProgram t;
    t.p().Main();
    // The last field becomes the window title. The first is the score (mintScore).
    t.p().hofWinner = {90, 2, 0, 0, QStringLiteral("Single Game High Score")};
    frmHOFWinner dlg(t.p());
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Single Game High Score"));
    EXPECT_EQ(dlg.txtHOFName->text(), QString());
    EXPECT_FALSE(dlg.cmdOK->isEnabled());
    EXPECT_EQ(dlg.focusWidget(), dlg.txtHOFName);   // the name box takes the focus first

    // Enter does nothing while OK is off.
    QTest::keyClick(dlg.txtHOFName, Qt::Key_Return);
    // OK is disabled, so Enter neither closes the dialog nor stores a row.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(singleCount(t.p()), 0);

    QTest::keyClicks(dlg.txtHOFName, QStringLiteral(" "));
    EXPECT_TRUE(dlg.cmdOK->isEnabled());   // blanks count as text
    dlg.txtHOFName->clear();
    EXPECT_FALSE(dlg.cmdOK->isEnabled());

    // The 21st character is refused.
    QTest::keyClicks(dlg.txtHOFName, QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"));
    // The box takes at most 20 characters, so the final "U" is dropped.
    EXPECT_EQ(dlg.txtHOFName->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(dlg.cmdOK->isEnabled());
}

TEST(RecordHolderDialog, OkStoresAndRemembersTheNameForTheNextRecord) {
    TestProgram t;
    t.p().Main();
    // The stored row's date is checked below, so today is pinned.
    t.p().records.today = [] { return QDate(2001, 9, 9); };
    {
        t.p().hofWinner = {90, 2, 5, 0, QStringLiteral("Single Game High Score")};
        frmHOFWinner dlg(t.p());
        dlg.show();
        // The colon, quotes and comma test how the name is escaped in the stored text.
        QTest::keyClicks(dlg.txtHOFName, QStringLiteral("Ann: \"the\", 1st"));
        QTest::keyClick(dlg.txtHOFName, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(t.info().gstrHallOfFameName, QStringLiteral("Ann: \"the\", 1st"));
    EXPECT_EQ(t.p().hofWinner.mintScore, 0);   // the inputs went with the dialog
    // The text separates rows with ':' and fields with ','. The name's colon is stored as %3A and
    // its comma as %2C, while the quotes stay as typed. The row ends in three N/A fields, because
    // a zero round total puts it in the single list.
    EXPECT_EQ(t.p().records.GetHallOfFameText(0).split(QLatin1Char(':')).at(0),
              QStringLiteral("Ann%3A \"the\"%2C 1st,09/09/2001,90,2,N/A,N/A,N/A"));
    {
        // With 10 rounds this record goes to the tournament list.
        t.p().hofWinner = {300, 9, 6, 10, QStringLiteral("Tournament High Score")};
        frmHOFWinner dlg(t.p());
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Tournament High Score"));
        // The name remembered from the first record is filled in, so OK is enabled at once and
        // Enter accepts.
        EXPECT_EQ(dlg.txtHOFName->text(), QStringLiteral("Ann: \"the\", 1st"));
        EXPECT_TRUE(dlg.cmdOK->isEnabled());
        QTest::keyClick(dlg.txtHOFName, Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // hallOfFameRows decodes the escaped text back to the typed name. The third and fourth inputs
    // give the round column "6/10".
    EXPECT_EQ(hallOfFameRows(t.p().records.GetHallOfFameText(1), 1)[0].name, QStringLiteral("Ann: \"the\", 1st"));
    EXPECT_EQ(hallOfFameRows(t.p().records.GetHallOfFameText(1), 1)[0].rnd, QStringLiteral("6/10"));
}

TEST(RecordHolderDialog, CancelAfterEditingStoresNothingAndKeepsTheEarlierName) {
    TestProgram t;
    t.p().Main();
    t.info().gstrHallOfFameName = QStringLiteral("Ann");
    // Each of the three ways out must reject, store nothing and leave the remembered name alone.
    for (const char* how : {"Cancel", "Esc", "close box"}) {
        t.p().hofWinner = {90, 2, 0, 0, QStringLiteral("Single Game High Score")};
        frmHOFWinner dlg(t.p());
        dlg.show();
        EXPECT_EQ(dlg.txtHOFName->text(), QStringLiteral("Ann")) << how;
        // Selecting all makes the typed text replace the filled-in name instead of appending to
        // it.
        dlg.txtHOFName->selectAll();
        QTest::keyClicks(dlg.txtHOFName, QStringLiteral("Somebody Else"));
        if (QString::fromLatin1(how) == QLatin1String("Cancel"))
            QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
        else if (QString::fromLatin1(how) == QLatin1String("Esc"))
            QTest::keyClick(dlg.txtHOFName, Qt::Key_Escape);
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible()) << how;
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << how;
        EXPECT_EQ(singleCount(t.p()), 0) << how;
        EXPECT_EQ(t.info().gstrHallOfFameName, QStringLiteral("Ann")) << how;
        // The inputs are cleared whichever way the dialog closes.
        EXPECT_EQ(t.p().hofWinner.mintScore, 0) << how;
    }
}

TEST(RecordHolderDialog, OkLogicWithoutTheWindow) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    QString remembered = QStringLiteral("Old");
    hofWinnerConfirm(s.hof, remembered, {40, 1, 3, 0, {}}, QString());   // an empty name stores nothing
    EXPECT_EQ(remembered, QStringLiteral("Old"));
    // The empty name added no row, so the first single row is still the blank " " placeholder.
    EXPECT_TRUE(s.hof.GetHallOfFameText(0).startsWith(QStringLiteral(" ,")));
    hofWinnerConfirm(s.hof, remembered, {40, 1, 3, 0, {}}, QStringLiteral("New"));
    EXPECT_EQ(remembered, QStringLiteral("New"));
    EXPECT_TRUE(s.hof.GetHallOfFameText(0).startsWith(QStringLiteral("New,09/09/2001,40,1,")));
    // An empty caption falls back to the single-game title.
    EXPECT_EQ(hofWinnerCaption({}), QStringLiteral("Single Game High Score"));
    EXPECT_EQ(hofWinnerCaption({0, 0, 0, 0, QStringLiteral("Tournament High Score")}),
              QStringLiteral("Tournament High Score"));
}

// --- The whole road: two records through the dialog, a restart, the viewer ---

TEST(RecordsEndToEnd, TwoRecordsThroughTheDialogShowAfterARestartInRankingOrder) {
    QTemporaryDir dir;
    const Program::Options o = testOptions(dir.path(), 0.01);   // the splash closes at once
    {
        WidgetUi ui;
        Program p(ui, o);
        ui.setProgram(&p);
        p.Main();
        struct Rec { const char* name; int score; };
        // The lower score is entered first, so the ranking checked after the restart cannot come
        // from insertion order.
        for (const Rec r : {Rec{"Second", 60}, Rec{"First", 140}}) {
            p.hofWinner = {r.score, 1, 0, 0, QStringLiteral("Single Game High Score")};
            // Queued before showModal, which blocks until the callback clicks OK.
            whenShown<frmHOFWinner>([r](frmHOFWinner* d) {
                // The box holds the previous name from the first loop, so it is cleared before
                // typing.
                d->txtHOFName->clear();
                QTest::keyClicks(d->txtHOFName, QString::fromLatin1(r.name));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            ui.showModal(Dialog::HallOfFameWinner);
        }
        // Only the last accepted name is remembered.
        EXPECT_EQ(p.g.GameInfo.gstrHallOfFameName, QStringLiteral("First"));
    }
    const QByteArray bytes = fileBytes(QDir(dir.path()).filePath(QStringLiteral("HOF.mdb")));
    // The records file on disk does not start with the standard SQLite header, so it is not stored
    // as a plain SQLite database.
    EXPECT_NE(bytes.left(16), QByteArray("SQLite format 3", 16));

    // A second Program on the same folder reads the records back as after a restart.
    WidgetUi ui;
    Program p(ui, o);
    ui.setProgram(&p);
    p.Main();
    QStringList names, scores;
    // Captures by reference. The callback runs inside the modal loop of mnuVHallofFame_Click, so
    // the lists are filled once that call returns.
    whenShown<frmHOF>([&](frmHOF* d) {
        names = column(d->lblName);
        scores = column(d->lblScore);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    p.mnuVHallofFame_Click();
    // If the viewer never appeared the lists stay empty, and the test stops here.
    ASSERT_EQ(names.size(), 10);
    EXPECT_EQ(names.mid(0, 3), QStringList({"First", "Second", " "}));
    EXPECT_EQ(scores.mid(0, 2), QStringList({"140", "60"}));
}

// --- The look: grey button bar, fixed size, artwork or its plain stand-in ---

TEST(RecordsLook, BothWindowsDrawTheirButtonBarAndContent) {
    TestProgram t;
    t.p().Main();
    t.p().records.AddHallOfFameRecord(QStringLiteral("Ann"), 120, 3, 0, 0);
    t.p().records.AddHallOfFameRecord(QStringLiteral("Tom"), 125, 7, 7, 10);

    frmHOF hof(t.p());
    hof.show();
    EXPECT_EQ(hof.size(), QSize(497, 405));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(hof.minimumSize(), hof.maximumSize());
    const QImage list = hof.grab().toImage();
    keepShot(list, "frmHOF-single.png");
    // Two pixels below the top of Picture1 lies the grey button bar.
    EXPECT_EQ(list.pixelColor(hof.Picture1->geometry().topLeft() + QPoint(200, 2)), QColor(0x80, 0x80, 0x80));
    hof.cmdNext_Click();
    const QImage tour = hof.grab().toImage();
    keepShot(tour, "frmHOF-tournament.png");
    // Switching to the tournament list must change what is drawn.
    EXPECT_NE(list, tour);

    t.p().hofWinner = {90, 2, 0, 0, QStringLiteral("Single Game High Score")};
    t.info().gstrHallOfFameName = QStringLiteral("Ann");
    frmHOFWinner winner(t.p());
    winner.show();
    EXPECT_EQ(winner.size(), QSize(193, 151));   // to the edges of its frame and button bar
    const QImage w = winner.grab().toImage();
    keepShot(w, "frmHOFWinner.png");
    EXPECT_EQ(w.pixelColor(winner.Picture2->geometry().topLeft() + QPoint(2, 2)), QColor(0x80, 0x80, 0x80));
    // As the default button, OK is what Enter triggers.
    EXPECT_TRUE(winner.cmdOK->isDefault());
    EXPECT_TRUE(winner.cmdOK->font().bold());
    EXPECT_TRUE(winner.cmdCancel->font().bold());

    // The windows show their own artwork, not the plain stand-ins: the captions and the banner are
    // pictures, and the viewer's paper is the drawn background, not the flat stand-in colour.
    for (QLabel* picture : {hof.imgSingCaption, hof.imgTourCaption, winner.Image1}) {
        // Artwork is set as a pixmap with no fallback text.
        EXPECT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
        EXPECT_TRUE(picture->text().isEmpty()) << picture->objectName().toStdString();
    }
    EXPECT_NE(list.pixelColor(5, 5), QColor(244, 236, 214));
}

// --- Names are the player's text, never markup ---

TEST(HallOfFameViewer, StoredNamesShowAsTheirPlainText) {
    TestProgram t;
    t.p().Main();
    // A picture beside the program, and names that would draw it, link or embolden as markup. A
    // name is at most 20 characters: enough for a picture in the current folder.
    const QString oldCurrent = QDir::currentPath();
    // Markup with a relative src resolves against the current folder, so the picture is saved
    // there.
    ASSERT_TRUE(QDir::setCurrent(t.dir.path()));
    QImage red(60, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QStringLiteral("r.png")));
    const QString names[] = {QStringLiteral("<img src=r.png>"), QStringLiteral("<b>bold</b>"),
                             QStringLiteral("<a href=x>link</a>"), QStringLiteral("<font color=red>")};
    int score = 100;
    for (const QString& n : names) {
        // Each name is stored twice, once with no rounds for the single list and once with 1/2 for
        // the tournament list. The falling scores keep names[] in ranking order in both lists.
        t.p().records.AddHallOfFameRecord(n, score--, 0, 0, 0);
        t.p().records.AddHallOfFameRecord(n, score--, 0, 1, 2);
    }
    frmHOF dlg(t.p());
    dlg.show();
    for (int list : {0, 1}) {
        if (list == 1) dlg.cmdNext_Click();
        QCoreApplication::processEvents();
        for (int i = 0; i < 4; ++i) {
            QLabel* l = dlg.lblName[static_cast<size_t>(i + 1)];
            EXPECT_EQ(l->text(), names[i]) << list;
            // Plain text format keeps Qt from reading the name as rich text.
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << names[i].toStdString();
        }
        // No picture drawn and nothing in red: the names are only text.
        const QImage shown = dlg.grab().toImage();
        int redPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) redPixels += QColor(shown.pixel(x, y)) == QColor(Qt::red);
        EXPECT_EQ(redPixels, 0) << list;
    }
    // Restores the folder that the rest of the suite expects.
    QDir::setCurrent(oldCurrent);
}

// --- The widest name the record holder dialog takes fits the viewer's name column ---

TEST(RecordsLook, TheWidestAllowedNameFitsTheNameColumn) {
    TestProgram t;
    t.p().Main();
    // Twenty of the widest character a keyboard types.
    QChar widest = QLatin1Char('W');
    {
        frmHOF probe(t.p());
        const QFontMetrics fm(probe.lblName[1]->font());
        // Scans printable ASCII (0x20 to 0x7e) for the widest character in the name font.
        for (char c = 0x20; c < 0x7f; ++c)
            if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(c);
    }
    const QString name(kHofNameMaxLength, widest);
    t.p().records.AddHallOfFameRecord(name, 120, 3, 0, 0);
    // Scores 120, 110, 100 and 90 fix the row order: widest-character name, twenty W's, a long
    // real name, a short one.
    t.p().records.AddHallOfFameRecord(QString(kHofNameMaxLength, QLatin1Char('W')), 110, 3, 0, 0);
    t.p().records.AddHallOfFameRecord(QStringLiteral("Alexandra Richardson"), 100, 3, 0, 0);
    t.p().records.AddHallOfFameRecord(QStringLiteral("Ann"), 90, 3, 0, 0);
    frmHOF dlg(t.p());
    dlg.show();
    QCoreApplication::processEvents();
    keepShot(dlg.grab().toImage(), "frmHOF-widest-name.png");
    for (int row : {1, 2, 3}) {
        QLabel* l = dlg.lblName[static_cast<size_t>(row)];
        // The rows step 18 pixels from y 118, so row 3 sits at y 154. Each row is 133 by 15.
        EXPECT_EQ(l->geometry(), QRect(22, 118 + 18 * (row - 1), 133, 15));   // the column as laid out
        // The rendered width of the name must fit inside the label's contents rectangle, so
        // nothing is clipped.
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << row;
        EXPECT_TRUE(l->font().bold());
    }
    // Every name row shares the font; the other columns keep the bold 8.25 points.
    EXPECT_EQ(dlg.lblName[1]->font(), dlg.lblName[10]->font());
    EXPECT_TRUE(dlg.lblDate[1]->font().bold());
    // 8.25 points is a fractional size, so it is compared with the double comparison.
    EXPECT_DOUBLE_EQ(dlg.lblDate[1]->font().pointSizeF(), 8.25);
    EXPECT_LE(QFontMetrics(dlg.lblDate[1]->font()).horizontalAdvance(dlg.lblDate[1]->text()), dlg.lblDate[1]->width());
}
