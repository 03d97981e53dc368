// The connection window and the chat window on screen (offscreen).
#include "net/NetCopy.h"
#include "net/frmConnectionStatus.h"
#include "net/frmPetalChat.h"
#include "support/Shots.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace pw;
using namespace pw::test;


TEST(ConnectionWindowWidget, LayoutCancelAndCloseFromCode) {
    TestProgram t(1000.0);
    listening(t, freePort());
    frmConnectionStatus dlg(t.p());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Connection Status"));
    EXPECT_EQ(dlg.size(), QSize(223, 119));   // client area to the foot of the button bar
    EXPECT_EQ(dlg.Frame1->geometry(), QRect(2, 2, 219, 85));
    EXPECT_EQ(dlg.imgCard[0]->geometry(), QRect(70, 18, 25, 40));
    EXPECT_EQ(dlg.imgCard[2]->geometry(), QRect(122, 18, 25, 40));
    EXPECT_EQ(dlg.Picture1->geometry(), QRect(2, 90, 219, 29));
    EXPECT_EQ(dlg.cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(dlg.cmdCancel->font().bold());
    EXPECT_EQ(dlg.Label1->text(), QStringLiteral("Waiting for your opponent to connect."));
    EXPECT_EQ(dlg.Label1->textFormat(), Qt::PlainText);
    for (QLabel* c : dlg.imgCard) EXPECT_FALSE(c->isVisibleTo(&dlg));
    dlg.show();
    dlg.form().Timer1.fire();
    dlg.form().Timer1.fire();
    EXPECT_TRUE(dlg.imgCard[0]->isVisible());
    EXPECT_TRUE(dlg.imgCard[1]->isVisible());
    EXPECT_FALSE(dlg.imgCard[2]->isVisible());
    shot(&dlg, "connection-window.png");

    // Cancel asks; No keeps it open.
    t.ui.answers = {MsgResult::No};
    dlg.cmdCancel->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(t.ui.boxesTitled(QStringLiteral("Cancel Connection")), 1);
    // Esc is Cancel.
    t.ui.answers = {MsgResult::No};
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(t.ui.boxesTitled(QStringLiteral("Cancel Connection")), 2);
    // From game code: no question.
    dlg.closeFromCode();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.p().tcpMultiPlayer.State(), Winsock::sckListening);
}

// What the window waits for comes while the player's own close waits on its question (the host deals
// while "Close Connection" is open, the rematch answer comes while "Cancel Connection" is open): the
// window closes whatever the answer, and the next window asks again.
TEST(ConnectionWindowWidget, CloseFromCodeDuringTheCancelQuestionAlwaysCloses) {
    struct Case {
        const char* name;
        int kind;            // 1 the host's wait, 2 the joiner's
        MsgResult answer;    // to the question that was open when the close came
    } cases[] = {
        {"host, No", 1, MsgResult::No},
        {"joiner, No", 2, MsgResult::No},
        {"host, Yes", 1, MsgResult::Yes},
        {"joiner, Yes", 2, MsgResult::Yes},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestProgram t(1000.0);
        listening(t, freePort());
        t.p().connectionStatus.mConnection = k.kind;
        const QString title = k.kind == 1 ? QStringLiteral("Cancel Connection") : QStringLiteral("Close Connection");
        auto dlg = std::make_unique<frmConnectionStatus>(t.p());
        t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title != title) return std::nullopt;
            dlg->closeFromCode();   // game code, while the question is open
            return k.answer;
        };
        // The player presses Cancel once the window runs modally.
        QTimer::singleShot(0, dlg.get(), [&] { dlg->cmdCancel->click(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, dlg.get(), [&] {
            ADD_FAILURE() << "the window stayed open";
            dlg->done(QDialog::Rejected);
        });
        failsafe.start(5000);
        dlg->exec();
        failsafe.stop();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(t.ui.boxesTitled(title), 1);
        const bool gaveUp = k.answer == MsgResult::Yes;
        EXPECT_EQ(t.p().tcpMultiPlayer.State(), gaveUp ? Winsock::sckClosed : Winsock::sckListening);
        EXPECT_EQ(t.info().gintGameMode, gaveUp ? 0 : 1);

        // The next window asks again when the player closes it.
        t.ui.onBox = nullptr;
        t.ui.answers = {MsgResult::No};
        dlg = std::make_unique<frmConnectionStatus>(t.p());
        dlg->show();
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(t.ui.boxesTitled(title), 2);
    }
}

// Giving the connection up in the question after the host's deal came meanwhile: the deal cannot go
// on without the host, so the table is cleared as for a lost link.
TEST(ConnectionWindowWidget, GivingUpAfterTheHostDealtClearsTheTable) {
    NetCopy c(2);
    c.countArrivals();
    c.w().tmrWinsockState.setEnabled(true);
    c.p().connectionStatus = {2, QStringLiteral("Connection Successful"), QStringLiteral("Waiting for your host to start the game")};
    frmConnectionStatus dlg(c.p());
    c.t.ui.onBox = [&](const ShownBox& b) -> std::optional<MsgResult> {
        if (b.title != QLatin1String("Close Connection")) return std::nullopt;
        c.send(QStringLiteral("DEAL,10:00:00,1"));   // the host deals while the question is open
        EXPECT_EQ(c.t.info().gintGameInProgress, 1);
        dlg.closeFromCode();
        return MsgResult::Yes;
    };
    dlg.show();
    dlg.cmdCancel->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(c.t.info().gintGameMode, 0);
    EXPECT_EQ(c.t.info().gintGameInProgress, 0);
    EXPECT_FALSE(c.w().t.imgPCard[0]->hasPicture());
    EXPECT_FALSE(c.w().tmrComputer.enabled());
}

TEST(ChatWindowWidget, LayoutTabOrderKeysAndPlainText) {
    NetCopy c(2);
    frmPetalChat dlg(c.p());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Petalwick Chat"));
    EXPECT_EQ(dlg.size(), QSize(311, 243));
    EXPECT_EQ(dlg.lstChat->geometry(), QRect(2, 0, 307, 186));
    EXPECT_EQ(dlg.txtMsg->geometry(), QRect(2, 190, 249, 21));
    EXPECT_EQ(dlg.cmdSend->geometry(), QRect(254, 190, 55, 22));
    EXPECT_EQ(dlg.Picture1->geometry(), QRect(2, 214, 307, 29));
    EXPECT_EQ(dlg.cmdClose->text(), QStringLiteral("Close"));
    EXPECT_TRUE(dlg.cmdClose->font().bold());
    EXPECT_FALSE(dlg.cmdSend->isEnabled());
    // The tab order: the entry box, the list, Send, the button bar, Close.
    const std::vector<QWidget*> named{dlg.txtMsg, dlg.lstChat, dlg.cmdSend, dlg.Picture1, dlg.cmdClose};
    std::vector<QWidget*> order;
    for (QWidget* w = dlg.txtMsg; order.size() < named.size(); w = w->nextInFocusChain())
        if (std::find(named.begin(), named.end(), w) != named.end()) order.push_back(w);
    EXPECT_EQ(order, named);

    // A received line shows as typed, never as markup.
    c.p().chat.add(QStringLiteral(">>><b>bold</b> <img src=/etc/x.png>"));
    ASSERT_EQ(dlg.lstChat->count(), 1);
    EXPECT_EQ(dlg.lstChat->item(0)->text(), QStringLiteral(">>><b>bold</b> <img src=/etc/x.png>"));
    for (int i = 2; i <= 20; ++i) c.p().chat.add(QString::number(i));
    dlg.show();
    shot(&dlg, "chat-window.png");

    QTest::keyClicks(dlg.txtMsg, QStringLiteral("hi"));
    EXPECT_TRUE(dlg.cmdSend->isEnabled());
    QTest::keyClick(dlg.txtMsg, Qt::Key_Escape);   // clears
    EXPECT_TRUE(dlg.txtMsg->text().isEmpty());
    EXPECT_FALSE(dlg.cmdSend->isEnabled());
    // A double click copies the line into the box.
    dlg.lstChat->setCurrentRow(0);
    emit dlg.lstChat->itemDoubleClicked(dlg.lstChat->item(0));
    EXPECT_EQ(dlg.txtMsg->text(), QStringLiteral(">>><b>bold</b> <img src=/etc/x.png>"));
    EXPECT_TRUE(dlg.cmdSend->isEnabled());
}

// The list shows 14 rows; from the 15th line on, the line (count - 12) is the top row and the newest
// line is in view. Lines wider than the list must not take a row for a scroll bar.
TEST(ChatWindowWidget, FourteenRowsAndTheNewestLinesInView) {
    for (const int width : {10, 1000}) {
        SCOPED_TRACE(width);
        NetCopy c(2);
        frmPetalChat dlg(c.p());
        dlg.show();
        QListWidget* l = dlg.lstChat;
        auto fullyShown = [&](int i) { return l->viewport()->rect().contains(l->visualItemRect(l->item(i))); };
        for (int n = 1; n <= 20; ++n) {
            c.p().chat.add(QStringLiteral("%1 ").arg(n) + QString(width, QLatin1Char('w')));
            QCoreApplication::processEvents();
            const int top = n >= 15 ? n - 12 : 0;
            EXPECT_EQ(l->indexAt(QPoint(4, 1)).row(), top) << n << " lines";
            for (int i = top; i < n; ++i) EXPECT_TRUE(fullyShown(i)) << n << " lines, line " << i;
        }
        shot(&dlg, width == 10 ? "chat-rows-short.png" : "chat-rows-long.png");
        // A window that opens over a list of 20 lines (as one opened by an arriving line does).
        frmPetalChat again(c.p());
        again.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(again.lstChat->indexAt(QPoint(4, 1)).row(), 8);
    }
}

// A peer's line shows whole on its row, as it says: characters that would reorder it or end the row
// show as marks; a line wider than the row ends in "…"; the entry box cuts a paste to the chat's
// limit, plainly.
TEST(ChatWindowWidget, OddAndLongLinesShowWholeOnOneRow) {
    NetCopy c(2);
    frmPetalChat dlg(c.p());
    const QString ellipsis(QChar(0x2026));
    struct Case {
        QString line;
        QString row;
    } cases[] = {
        {QStringLiteral(">>>") + QChar(0x202E) + QStringLiteral("evil"), QStringLiteral(">>><U+202E>evil")},
        {QStringLiteral(">>>hello") + QChar(0x2028) + QStringLiteral("world"), QStringLiteral(">>>hello<U+2028>world")},
        {QStringLiteral(">>>hello") + QChar(0x85) + QStringLiteral("world"), QStringLiteral(">>>hello<U+0085>world")},
        {QStringLiteral(">>>hello\vworld\fagain"), QStringLiteral(">>>hello<U+000B>world<U+000C>again")},
        {QStringLiteral(">>>") + QString(ChatList::kLineLimit, QChar(0x65E5)), QString()},
    };
    for (const Case& k : cases) c.p().chat.add(k.line);
    dlg.show();
    ASSERT_EQ(dlg.lstChat->count(), int(std::size(cases)));
    for (int i = 0; i + 1 < int(std::size(cases)); ++i) EXPECT_EQ(dlg.lstChat->item(i)->text(), cases[i].row) << i;
    // The long line's row holds its start and the mark, not the whole line.
    const QString longRow = dlg.lstChat->item(4)->text();
    EXPECT_TRUE(longRow.startsWith(QStringLiteral(">>>") + QChar(0x65E5)));
    EXPECT_TRUE(longRow.endsWith(ellipsis));
    EXPECT_LT(longRow.size(), 400);
    EXPECT_EQ(dlg.lstChat->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A double click copies what the row shows.
    dlg.lstChat->setCurrentRow(0);
    emit dlg.lstChat->itemDoubleClicked(dlg.lstChat->item(0));
    EXPECT_EQ(dlg.txtMsg->text(), QStringLiteral(">>><U+202E>evil"));

    // A paste longer than a line: the box holds as much of it as a line takes, with no mark.
    dlg.txtMsg->clear();
    QGuiApplication::clipboard()->setText(QString(3 * ChatList::kLineLimit, QLatin1Char('p')));
    dlg.txtMsg->setFocus();
    QTest::keySequence(dlg.txtMsg, QKeySequence::Paste);
    EXPECT_EQ(dlg.txtMsg->text(), QString(ChatList::kLineLimit, QLatin1Char('p')));
    EXPECT_TRUE(dlg.cmdSend->isEnabled());
    shot(&dlg, "chat-odd-lines.png");
}

// The entry box takes at most a chat line's limit, as an entry box with a maximum length does: a key
// past it is refused wherever the cursor is, a longer text put in is cut to it with no mark (a
// surrogate pair at the cut left out whole), and Send sends what the box shows.
TEST(ChatWindowWidget, TheEntryRefusesKeysPastTheLimitAndCutsALongerTextPlainly) {
    const int limit = ChatList::kLineLimit;
    NetCopy c(2);
    frmPetalChat dlg(c.p());
    dlg.show();
    dlg.txtMsg->setFocus();
    const QString full(limit, QLatin1Char('x'));
    dlg.txtMsg->insert(full);
    ASSERT_EQ(dlg.txtMsg->text(), full);
    QTest::keyClicks(dlg.txtMsg, QStringLiteral("y"));
    EXPECT_EQ(dlg.txtMsg->text(), full);
    QTest::keyClick(dlg.txtMsg, Qt::Key_Home);
    QTest::keyClicks(dlg.txtMsg, QStringLiteral("y"));
    EXPECT_EQ(dlg.txtMsg->text(), full);
    EXPECT_EQ(dlg.form().txtMsg, full);

    const QString flower = QString::fromUtf16(u"\U0001F338");   // one surrogate pair
    struct Case {
        const char* name;
        QString put;
        QString shown;
    } cases[] = {
        {"a longer text", QString(limit - 1, QLatin1Char('p')) + QString(limit, QLatin1Char('q')),
         QString(limit - 1, QLatin1Char('p')) + QLatin1Char('q')},
        {"a pair across the limit", QString(limit - 1, QLatin1Char('r')) + flower, QString(limit - 1, QLatin1Char('r'))},
    };
    std::vector<QString> sent;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        dlg.txtMsg->selectAll();
        dlg.txtMsg->insert(k.put);   // as a paste over the whole text
        EXPECT_EQ(dlg.txtMsg->text(), k.shown);
        EXPECT_EQ(dlg.form().txtMsg, k.shown);
        EXPECT_TRUE(dlg.cmdSend->isEnabled());
        dlg.cmdSend->click();
        EXPECT_TRUE(dlg.txtMsg->text().isEmpty());
        sent.push_back(k.shown);
    }
    ASSERT_TRUE(waitFor([&] { return c.peer.received.size() == sent.size(); }));
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(c.peer.received[i], QStringLiteral("CHAT,") + sent[i]) << i;
}
