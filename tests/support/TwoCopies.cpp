/*
 * Each Copy builds its Program on a QThread of its own. The constructor waits on `ready` until
 * that program exists. After that, the test reaches the program only through run, which queues a
 * lambda on the copy's thread and blocks for up to a minute until it finishes. TwoCopies gives a
 * host and a joiner the same free port. connect waits for the host's waiting window before the
 * joiner chooses to join, so it has to come before hostDeals.
 */
#include "support/TwoCopies.h"

#include "support/Link.h"
#include "support/Play.h"
#include "support/TestOptions.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace pw::test {

Copy::Copy(int port, double tickScale) {
    // The program is made inside the thread's run, so its objects live on that thread and the
    // queued calls of run land there.
    m_thread.make = [this, port, tickScale] {
        Program::Options o = testOptions(dir.path(), tickScale);
        o.port = port;
        return std::make_unique<Program>(ui, o);
    };
    // The windows a network game shows, as a player uses them. A test may replace any of them.
    ui.onShow[Dialog::Splash] = [this] {
        SplashForm splash(*m_thread.program);
        splash.Form_Load();
        splash.Form_KeyPress();
    };
    ui.onShow[Dialog::ConnectionStatus] = [this] {
        ConnectionStatusForm form(*m_thread.program);
        form.Form_Load();
        // The form stays loaded until game code closes the window or the program ends, and only
        // then unloads.
        ui.runUntilClosed(Dialog::ConnectionStatus);
        form.Form_Unload();
    };
    ui.onShow[Dialog::ScoreCard] = [this] {
        ScoreCard card(*m_thread.program);
        card.Form_Load();
        card.Form_Activate();
        card.Form_Unload();
    };
    ui.onShow[Dialog::Chat] = [this] { ui.runUntilClosed(Dialog::Chat); };
    m_thread.start();
    // run reads m_thread.program, so it must not be called before the thread has made the program.
    m_thread.ready.acquire();
    run([](Program& p) { p.showMainWindow(); });
}

void Copy::awaitCall(QSemaphore& done) {
    // Aborting stops the whole test process instead of leaving it to hang on a copy that never
    // takes the call.
    if (done.tryAcquire(1, 60000)) return;
    std::fprintf(stderr, "A copy of the game did not answer for a minute: it is stuck.\n");
    std::abort();
}

Copy::~Copy() {
    // End runs on the copy's own thread. After quit, the thread's run resets the program on that
    // same thread once exec returns.
    run([](Program& p) { p.End(); });
    m_thread.quit();
    m_thread.wait();
}

std::string Copy::describe() {
    QString d = run([](Program& p) {
        const MainWindowModel& w = p.w;
        const GameInfoRec& g = p.g.GameInfo;
        return QStringLiteral("mode %1 socket %2/%3 game %4 turn %5 step %6 plays %7/%8 pending %9 poll-off %10 deal-pending %11 "
                              "cards-closed %12/%13 buffer \"%14\" ended %15")
            .arg(g.gintGameMode).arg(p.tcpMultiPlayer.State()).arg(g.gintSockState).arg(g.gintGameInProgress)
            .arg(w.mintTurn).arg(w.mintCompStep).arg(w.mintPlayerTurns).arg(w.mintCompTurns)
            .arg(g.gblnRematchReplyPending).arg(w.mblnPollSuspended).arg(w.mblnDealPending)
            .arg(w.mblnServerSCardClosed).arg(w.mblnClientSCardClosed)
            .arg(p.g.GameInfo.gintGameMode == 1 ? w.mstrHostRecv : w.mstrJoinRecv).arg(p.ended());
    });
    QStringList windows;
    // isShown and boxesSeen are called from the test's thread itself, relying on ScriptedUi's
    // mutex.
    for (Dialog dlg : {Dialog::ConnectionStatus, Dialog::ScoreCard, Dialog::Chat})
        if (ui.isShown(dlg)) windows << QString::number(static_cast<int>(dlg));
    QStringList boxes;
    for (const ShownBox& b : ui.boxesSeen()) boxes << b.title;
    d += QStringLiteral(" open windows [%1] boxes [%2]").arg(windows.join(QLatin1Char(' ')), boxes.join(QStringLiteral(", ")));
    return d.toStdString();
}

void Copy::stopPlayingHere() {
    // Stopped, not deleted: the hook may run inside one of the player's own clicks.
    if (auto* player = onItsThread().findChild<QTimer*>(QStringLiteral("scriptedPlayer"))) player->stop();
}

bool Copy::waitUntil(const std::function<bool(Program&)>& pred, int timeoutMs) {
    // Every poll is a blocking call on the copy's thread. Between polls, waitFor pumps the test's
    // thread in 2 ms slices.
    return waitFor([&] { return run([&](Program& p) { return pred(p); }); }, timeoutMs);
}

void Copy::chooseMode(int mode, const Setup& s) {
    // The Setup window's hook runs on the copy's thread when mnuSetup_Click shows it. The game
    // type is clicked before the mode, and the host address is filled in only for mode 2.
    ui.onShow[Dialog::Setup] = [this, mode, s] {
        SetupForm f(*m_thread.program);
        f.Form_Load();
        f.optGameType_Click(s.gameType);
        f.txtRounds = QString::number(s.rounds);
        f.chkUseYaku = s.useYaku;
        f.optGame_Click(mode);
        if (mode == 2) f.txtHostIP = QStringLiteral("127.0.0.1");
        f.cmdOK_Click();
    };
    run([](Program& p) { p.mnuSetup_Click(); });
}

void Copy::startPlaying() {
    run([](Program& p) {
        // The timer is a child of the program, so it goes when the program goes and can be found
        // by its name. playerStep returns without a click whenever the player may not act.
        auto* player = new QTimer(&p);
        player->setObjectName(QStringLiteral("scriptedPlayer"));
        QObject::connect(player, &QTimer::timeout, &p, [&p] { playerStep(p); });
        player->start(1);
    });
}

void Copy::stopPlaying() {
    // If the player was never started, findChild gives null and the delete does nothing.
    run([](Program& p) { delete p.findChild<QTimer*>(QStringLiteral("scriptedPlayer")); });
}

void Copy::seedDeals(int base) {
    run([base](Program& p) {
        auto n = std::make_shared<int>(0);
        // The shared counter survives copies of the lambda. Example: with base 85000, the first
        // deal is seeded at 23:36:40 and the second at (85000 + 4177) % 86400 = 2777 s, that is
        // 00:46:17.
        p.timeOfDay = [base, n] { return QTime(0, 0, 0).addSecs((base + (*n)++ * 4177) % 86400); };
    });
}

TwoCopies::TwoCopies(double tickScale) : port(freePort()) {
    // The host is built first, and the joiner is given the same port.
    host = std::make_unique<Copy>(port, tickScale);
    joiner = std::make_unique<Copy>(port, tickScale);
}

TwoCopies::~TwoCopies() {
    // Both programs are ended one after the other, before either Copy is destroyed.
    host->run([](Program& p) { p.End(); });
    joiner->run([](Program& p) { p.End(); });
}

bool TwoCopies::connect(const Copy::Setup& s) {
    host->chooseMode(1, s);
    if (!host->waitUntil([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus); })) return false;
    // The joiner's own options are whatever it had; the host's come with "SEUP".
    joiner->chooseMode(2);
    // Success means the host has shown exactly one "Connection Successful" box, and the joiner
    // shows its waiting window with polling suspended.
    return waitFor([this] { return host->ui.boxesTitled(QStringLiteral("Connection Successful")) == 1; }) &&
           joiner->waitUntil([](Program& p) { return p.ui.isShown(Dialog::ConnectionStatus) && p.w.mblnPollSuspended; });
}

bool TwoCopies::hostDeals() {
    host->run([](Program& p) { p.table.imgDeck_Click(); });
    // The joiner's own game-in-progress flag shows that the host's deal reached it.
    return joiner->waitUntil([](Program& p) { return p.g.GameInfo.gintGameInProgress == 1; });
}

}  // namespace pw::test
