// The connection window and the chat window: their logic without a screen, and the chat between
// two copies.
#include "net/ChatForm.h"
#include "net/ConnectionStatusForm.h"
#include "net/NetCopy.h"
#include "support/TwoCopies.h"


using namespace pw;
using namespace pw::test;


TEST(ConnectionWindow, LoadTakesTheInputsAndAnimatesSixFrames) {
    TestProgram t(1000.0);
    listening(t, freePort());
    ConnectionStatusForm f(t.p());
    f.Form_Load();
    EXPECT_EQ(f.caption, QStringLiteral("Connection Status"));
    EXPECT_EQ(f.Label1, QStringLiteral("Waiting for your opponent to connect."));
    EXPECT_TRUE(f.Timer1.enabled());
    EXPECT_EQ(f.imgCardVisible, (std::array<bool, 3>{false, false, false}));
    const std::array<std::array<bool, 3>, 7> expected{{{true, false, false},
                                                       {true, true, false},
                                                       {true, true, true},
                                                       {false, true, true},
                                                       {false, false, true},
                                                       {false, false, false},
                                                       {true, false, false}}};
    for (const auto& frame : expected) {
        f.Timer1.fire();
        EXPECT_EQ(f.imgCardVisible, frame);
    }
    // With the watcher off (a fresh start in single player) the animation does not run.
    t.w().tmrWinsockState.setEnabled(false);
    ConnectionStatusForm idle(t.p());
    idle.Form_Load();
    EXPECT_FALSE(idle.Timer1.enabled());
}

// Cancel and the close box ask; No keeps everything, Yes gives the connection up; a close from
// game code asks nothing and changes nothing.
TEST(ConnectionWindow, ClosesAsThePlayerAnswers) {
    struct Case {
        const char* name;
        int kind;           // mConnection
        bool byCancel;      // Cancel, else the close box
        bool fromCode;      // closed by game code
        MsgResult answer;
        const char* title;
        const char* text;
    } cases[] = {
        {"host cancels, no", 1, true, false, MsgResult::No, "Cancel Connection",
         "Your opponent will not be able to connect to your computer if you proceed.  Do you wish to proceed?"},
        {"host cancels, yes", 1, true, false, MsgResult::Yes, "Cancel Connection",
         "Your opponent will not be able to connect to your computer if you proceed.  Do you wish to proceed?"},
        {"host close box, yes", 1, false, false, MsgResult::Yes, "Cancel Connection",
         "Your opponent will not be able to connect to your computer if you proceed.  Do you wish to proceed?"},
        {"joiner close box, no", 2, false, false, MsgResult::No, "Close Connection",
         "Connection to your opponent will be terminated.  Do you want to proceed? "},
        {"joiner cancels, yes", 2, true, false, MsgResult::Yes, "Close Connection",
         "Connection to your opponent will be terminated.  Do you want to proceed? "},
        {"closed from code", 1, false, true, MsgResult::No, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestProgram t(1000.0);
        listening(t, freePort());
        t.p().connectionStatus.mConnection = k.kind;
        t.w().menu.mnuVChat.setEnabled(true);
        ConnectionStatusForm f(t.p());
        f.Form_Load();
        f.Timer1.fire();
        t.ui.answers = {k.answer};
        if (k.byCancel) f.cmdCancel_Click();
        const bool kept = f.Form_QueryUnload(!k.fromCode);
        if (k.fromCode) {
            EXPECT_FALSE(kept);
            EXPECT_TRUE(t.ui.boxes.empty());
            EXPECT_EQ(t.p().tcpMultiPlayer.State(), Winsock::sckListening);
            EXPECT_EQ(t.info().gintGameMode, 1);
            continue;
        }
        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0].title, QString::fromUtf8(k.title));
        EXPECT_EQ(t.ui.boxes[0].text, QString::fromUtf8(k.text));
        EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Question);
        EXPECT_EQ(t.ui.boxes[0].buttons, MsgButtons::YesNo);
        if (k.answer == MsgResult::No) {
            EXPECT_TRUE(kept);   // the window stays, listening and animating
            EXPECT_FALSE(f.mblnCancel);
            EXPECT_EQ(t.p().tcpMultiPlayer.State(), Winsock::sckListening);
            EXPECT_TRUE(f.Timer1.enabled());
            f.Timer1.fire();
            EXPECT_EQ(f.mintFrame, 2);
            EXPECT_TRUE(t.w().tmrWinsockState.enabled());
        } else {
            EXPECT_FALSE(kept);
            EXPECT_EQ(t.p().tcpMultiPlayer.State(), Winsock::sckClosed);
            EXPECT_EQ(t.p().tcpMultiPlayer.LocalPort(), 0);
            EXPECT_FALSE(t.w().menu.mnuVChat.enabled());
            EXPECT_EQ(t.info().gintGameMode, 0);
            EXPECT_EQ(t.p().settings.ReadSettingsFile(), (SettingsValues{1, 5, 1, 0}));
            EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
            EXPECT_FALSE(t.w().tmrWinsockState.enabled());
            EXPECT_EQ(t.info().gintSockState, 0);
        }
    }
}

TEST(ConnectionWindow, ClosesItselfOnceConnectedUnlessTheWatcherActedFirst) {
    for (bool watcherActed : {false, true}) {
        SCOPED_TRACE(watcherActed);
        TestProgram t(1000.0);
        t.start();
        Peer peer;
        ASSERT_TRUE(link(t.p(), peer));
        t.info().gintGameMode = 2;
        t.w().tmrWinsockState.setEnabled(true);
        t.info().gintSockState = watcherActed ? Winsock::sckConnected : Winsock::sckConnecting;
        t.p().connectionStatus = {2, QStringLiteral("Connection Status"), QStringLiteral("Attempting connection to your opponent.")};
        bool closedItself = false;
        t.ui.onShow[Dialog::ConnectionStatus] = [&] {
            ConnectionStatusForm f(t.p());
            f.Form_Load();
            f.Timer1.fire();   // the next tick
            closedItself = !t.ui.isShown(Dialog::ConnectionStatus);
        };
        t.ui.showModal(Dialog::ConnectionStatus);
        EXPECT_EQ(closedItself, !watcherActed);
    }
}

TEST(ChatWindow, SendEnterEscAndDoubleClick) {
    NetCopy c(2);
    c.countArrivals();
    ChatForm f(c.p());
    f.Form_Load();
    EXPECT_FALSE(f.cmdSendEnabled);
    EXPECT_TRUE(f.txtMsg_KeyPress(ChatForm::Key::Enter));   // nothing to send: nothing happens
    EXPECT_EQ(c.p().chat.count(), 0);
    f.txtMsg_Change(QStringLiteral("one, two"));
    EXPECT_TRUE(f.cmdSendEnabled);
    EXPECT_TRUE(f.txtMsg_KeyPress(ChatForm::Key::Enter));
    EXPECT_EQ(c.p().chat.lines(), std::vector<QString>{QStringLiteral("one, two")});
    EXPECT_TRUE(f.txtMsg.isEmpty());
    EXPECT_FALSE(f.cmdSendEnabled);
    EXPECT_TRUE(f.focusEntry);
    ASSERT_TRUE(waitFor([&] { return c.peer.received.size() == 1; }));
    EXPECT_EQ(c.peer.received[0], QStringLiteral("CHAT,one, two"));

    c.p().chat.add(QStringLiteral(">>>hi"));
    f.lstChat_DblClick(1);
    EXPECT_EQ(f.txtMsg, QStringLiteral(">>>hi"));
    EXPECT_TRUE(f.cmdSendEnabled);
    EXPECT_FALSE(f.txtMsg_KeyPress(ChatForm::Key::Other));
    // Esc with text clears it and leaves the window open; Esc again closes it.
    c.t.ui.onShow[Dialog::Chat] = [&] {
        EXPECT_TRUE(f.txtMsg_KeyPress(ChatForm::Key::Escape));
        EXPECT_TRUE(f.txtMsg.isEmpty());
        EXPECT_TRUE(c.t.ui.isShown(Dialog::Chat));
        EXPECT_TRUE(f.txtMsg_KeyPress(ChatForm::Key::Escape));
        EXPECT_FALSE(c.t.ui.isShown(Dialog::Chat));
    };
    c.t.ui.showModal(Dialog::Chat);
}

TEST(ChatWindow, ScrollingKeepsTheNewestLinesInView) {
    ChatList list;
    for (int i = 1; i <= 14; ++i) list.add(QString::number(i));
    EXPECT_EQ(list.topIndex(), 0);
    list.add(QStringLiteral("15"));
    EXPECT_EQ(list.topIndex(), 3);
    for (int i = 16; i <= 20; ++i) list.add(QString::number(i));
    EXPECT_EQ(list.topIndex(), 8);
}

// One limit for a line: the entry box takes at most ChatList::kLineLimit characters, as an entry box
// with a maximum length does. A longer text (a paste, or a received line copied by a double click) is
// cut there with no mark and never between the halves of a surrogate pair, and what goes out is
// exactly what is listed.
TEST(ChatWindow, TheEntryTakesAtMostTheLimitAndSendsExactlyWhatItLists) {
    const int limit = ChatList::kLineLimit;
    const QString flower = QString::fromUtf16(u"\U0001F338");   // one surrogate pair
    struct Case {
        const char* name;
        QString typed;
        QString kept;
    } cases[] = {
        {"exactly the limit", QString(limit, QLatin1Char('x')), QString(limit, QLatin1Char('x'))},
        {"a longer paste", QString(limit - 1, QLatin1Char('y')) + QStringLiteral("zz") + QString(5000, QLatin1Char('w')),
         QString(limit - 1, QLatin1Char('y')) + QLatin1Char('z')},
        {"a pair that ends at the limit", QString(limit - 2, QLatin1Char('a')) + flower,
         QString(limit - 2, QLatin1Char('a')) + flower},
        {"a pair across the limit", QString(limit - 1, QLatin1Char('b')) + flower + QStringLiteral("c"),
         QString(limit - 1, QLatin1Char('b'))},
        // What the window's box hands over after its own cut at its maximum length.
        {"half a pair at the limit", QString(limit - 1, QLatin1Char('c')) + flower.front(),
         QString(limit - 1, QLatin1Char('c'))},
    };
    NetCopy c(1);
    ChatForm f(c.p());
    f.Form_Load();
    std::vector<QString> sent;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        f.txtMsg_Change(k.typed);
        EXPECT_EQ(f.txtMsg, k.kept);
        EXPECT_TRUE(f.cmdSendEnabled);
        f.cmdSend_Click();
        EXPECT_TRUE(f.txtMsg.isEmpty());
        sent.push_back(k.kept);
    }
    EXPECT_EQ(c.p().chat.lines(), sent);
    ASSERT_TRUE(waitFor([&] { return c.peer.received.size() == sent.size(); }));
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(c.peer.received[i], QStringLiteral("CHAT,") + sent[i]) << i;

    // A received line of the longest kind, as the dispatcher lists it (cut with its mark, after
    // ">>>"): a double click copies as much of it as the box takes, with no mark of the box's own.
    c.p().chat.clear();
    c.p().chat.add(QStringLiteral(">>>") + ChatList::cut(QString(3 * limit, QLatin1Char('r'))));
    f.lstChat_DblClick(0);
    EXPECT_EQ(f.txtMsg, QStringLiteral(">>>") + QString(limit - 3, QLatin1Char('r')));
    // A line whose visible marks take it past the limit.
    c.p().chat.add(QStringLiteral(">>>") + QString(limit - 10, QLatin1Char('s')) + QChar(0x202E) + QStringLiteral("tail"));
    f.lstChat_DblClick(1);
    EXPECT_EQ(f.txtMsg, QStringLiteral(">>>") + QString(limit - 10, QLatin1Char('s')) + QStringLiteral("<U+202E"));
}

// The list keeps its newest lines within a number of characters too, not only of lines: a flood of
// long lines holds no more text than a flood of short ones may.
TEST(ChatWindow, TheListIsBoundedInCharacters) {
    ChatList list;
    for (int i = 0; i < ChatList::kMaxLines; ++i)
        list.add(QStringLiteral("%1 ").arg(i, 3) + QString(64 * 1024, QLatin1Char('x')));
    qsizetype held = 0;
    for (const QString& l : list.lines()) held += l.size();
    EXPECT_LE(held, ChatList::kMaxCharacters);
    EXPECT_EQ(held, list.characters());
    ASSERT_GE(list.count(), 1);
    EXPECT_TRUE(list.lines().back().startsWith(QStringLiteral("%1 ").arg(ChatList::kMaxLines - 1, 3)));
    // Lines of the chat's own limit: many are kept, and the scrolling rule holds as lines go.
    list.clear();
    for (int i = 0; i < ChatList::kMaxLines; ++i) list.add(QString(ChatList::kLineLimit + 3, QLatin1Char('x')));
    EXPECT_LE(list.characters(), ChatList::kMaxCharacters);
    EXPECT_GE(list.count(), 200);
    EXPECT_EQ(list.topIndex(), list.count() - 12);
    EXPECT_EQ(list.dropped(), ChatList::kMaxLines - list.count());
    // One line alone is kept whatever its length.
    list.clear();
    list.add(QString(ChatList::kMaxCharacters + 1, QLatin1Char('x')));
    EXPECT_EQ(list.count(), 1);
}

// A double click copies a line as its row shows it: the entry box would reorder or cut the text of a
// right-to-left override or a line separator just as a row would, and the player would send on text
// that reads otherwise than it looks.
TEST(ChatWindow, DoubleClickCopiesTheLineAsItsRowShowsIt) {
    NetCopy c(2);
    ChatForm f(c.p());
    f.Form_Load();
    c.p().chat.add(QStringLiteral(">>>") + QChar(0x202E) + QStringLiteral("evil, hello") + QChar(0x2028) + QStringLiteral("hidden"));
    c.p().chat.add(QStringLiteral(">>>plain, text"));
    f.lstChat_DblClick(0);
    EXPECT_EQ(f.txtMsg, QStringLiteral(">>><U+202E>evil, hello<U+2028>hidden"));
    f.lstChat_DblClick(1);
    EXPECT_EQ(f.txtMsg, QStringLiteral(">>>plain, text"));
}

TEST(ChatWindow, LineSentWithoutALinkIsListedAndTheSenderTold) {
    NetCopy c(1);
    c.p().tcpMultiPlayer.Close();
    ChatForm f(c.p());
    f.Form_Load();
    f.txtMsg_Change(QStringLiteral("anyone there?"));
    f.cmdSend_Click();
    EXPECT_EQ(c.p().chat.lines(), std::vector<QString>{QStringLiteral("anyone there?")});
    ASSERT_EQ(c.t.ui.boxes.size(), 1u);
    EXPECT_EQ(c.t.ui.boxes[0].title, QStringLiteral("Petalwick Chat"));
    EXPECT_TRUE(c.t.ui.boxes[0].text.contains(QStringLiteral("could not be delivered")));
    EXPECT_TRUE(f.txtMsg.isEmpty());
    EXPECT_FALSE(c.t.ui.ended);
}

TEST(ChatBetweenTwoCopies, ALineArrivesWholeAndOpensTheWindowThere) {
    TwoCopies c;
    ASSERT_TRUE(c.connect());
    ASSERT_TRUE(c.hostDeals());
    // The host moves first, so its Chat entry is on; it opens the chat and sends a line with commas.
    std::vector<QString> joinerSaw;
    c.host->ui.onShow[Dialog::Chat] = [&] {
        Program& p = c.host->onItsThread();
        ChatForm f(p);
        f.Form_Load();
        f.txtMsg_Change(QStringLiteral("hello, joiner, all well?"));
        f.cmdSend_Click();
        c.host->ui.runUntilClosed(Dialog::Chat);
    };
    // The joiner's window opens by itself with the line; the joiner answers and closes it with Esc.
    c.joiner->ui.onShow[Dialog::Chat] = [&] {
        Program& p = c.joiner->onItsThread();
        joinerSaw = p.chat.lines();
        ChatForm f(p);
        f.Form_Load();
        f.txtMsg_Change(QStringLiteral("fine, thanks"));
        f.cmdSend_Click();
        f.txtMsg_KeyPress(ChatForm::Key::Escape);   // the box is empty: closes
    };
    c.host->run([](Program& p) {
        ASSERT_TRUE(p.w.menu.mnuVChat.enabled());
        QTimer::singleShot(0, &p, [&p] { p.mnuVChat_Click(); });
    });
    ASSERT_TRUE(c.host->waitUntil([](Program& p) { return p.chat.count() == 2; }));
    EXPECT_EQ(c.host->run([](Program& p) { return p.chat.lines(); }),
              (std::vector<QString>{QStringLiteral("hello, joiner, all well?"), QStringLiteral(">>>fine, thanks")}));
    EXPECT_EQ(c.joiner->ui.timesShown(Dialog::Chat), 1);
    EXPECT_EQ(c.joiner->run([&](Program&) { return joinerSaw; }),
              std::vector<QString>{QStringLiteral(">>>hello, joiner, all well?")});
    c.host->run([](Program& p) { p.ui.closeModal(Dialog::Chat); });
    ASSERT_TRUE(c.host->waitUntil([](Program& p) { return !p.ui.isShown(Dialog::Chat); }));
    // Closed, the conversation is gone: the next opening starts empty.
    EXPECT_EQ(c.host->run([](Program& p) { return p.chat.count(); }), 0);
    EXPECT_EQ(c.joiner->run([](Program& p) { return p.chat.count(); }), 0);
}
