// The connection window and the chat window on screen (offscreen).
#include "net/NetCopy.h"
#include "net/frmConnectionStatus.h"
#include "net/frmPetalChat.h"
#include "support/Shots.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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
