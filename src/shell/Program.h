// One copy of the game: the program-wide state, the main window, the socket and the subsystems.
// Nothing lives outside it, so two copies (a host and a joiner) can run side by side in one process.
#pragma once

#include "cards/GameState.h"
#include "net/ChatList.h"
#include "net/ConnectionStatusForm.h"
#include "net/Dispatcher.h"
#include "net/Replay.h"
#include "net/Sender.h"
#include "net/Watcher.h"
#include "cards/PlayerTurn.h"
#include "cards/Table.h"
#include "opponent/Opponent.h"
#include "rounds/Rounds.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Ui.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"
#include "scoring/Scoring.h"
#include "records/HallofFame.h"
#include "records/HofWinner.h"
#include "rounds/ScoreCard.h"
#include "shell/MainWindowModel.h"
#include "shell/Settings.h"
#include "shell/SplashForm.h"
#include "shell/StartupRecords.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

namespace pw {

class Program : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Where the settings and records files live; empty = the program's folder.
        QString dataFolder;
        // The per-user data folder, for a data file that can be neither found nor made in the
        // program's folder; empty = the system's (QStandardPaths::AppDataLocation).
        QString userFolder;
        // Timer intervals are multiplied by this (tests play fast).
        double tickScale = 1.0;
        // The network port (4800; tests take a free one).
        int port = 4800;
        // Turns of the event loop a send waits for its completion before "Time Out" (tests wait less).
        int sendTurnLimit = 30000;
        // Turns of the event loop the end of a deal lets pass after "Play Again?" (tests may pass fewer).
        int settleTurns = 10000;
        // How long a round's score card waits for the peer's to open first, in milliseconds.
        int peerScoreCardMs = 60000;
    };

    explicit Program(Ui& ui, Options opts);
    explicit Program(Ui& ui) : Program(ui, Options()) {}
    ~Program() override;

    Ui& ui;
    Options opts;
    TimerClock clock;
    Random rnd;
    Hanafuda g;
    MainWindowModel w;
    Winsock tcpMultiPlayer;
    Table table;
    Scoring scoring;
    PlayerTurn turn;
    Opponent opponent;
    Rounds rounds;
    // Network play: sending, what arrives, the connection and the replay of the peer's moves.
    Sender sender;
    Dispatcher dispatcher;
    Watcher watcher;
    Replay replay;
    // The chat window's conversation (it lives while the window is open).
    ChatList chat;
    // The hall-of-fame records (HOF.mdb), opened on a worker thread at start-up.
    StartupRecords recordsOpening{ui, [this] { End(); }};
    HallofFame records{recordsOpening, [this] { recordsOpening.requestEnd(); }};
    Settings settings{*this};

    // The time of day, for the shuffle's seed (tests may fix it).
    std::function<QTime()> timeOfDay = [] { return QTime::currentTime(); };

    // Start-up: opens the records, shows the splash window and, behind it, the main window.
    void Main();
    // The main window appears: its load runs first.
    void showMainWindow();
    void Form_Load();
    // Returns true to keep the window (Cancel).
    bool Form_Unload();

    // Menu commands.
    void mnuSetup_Click();
    void mnuExit_Click();
    void mnuVChat_Click();
    void mnuVScore_Click();
    void mnuVHallofFame_Click();
    void mnuHAbout_Click();
    void mnuHHelp_Click();

    // The Setup command's error trap: a socket operation that its state does not allow (40020) is
    // reported in a "Connection Error " box and the command goes on (true); any other error ends the
    // command quietly (false).
    bool SetupErrorTrap(const SockError& e);

    // Shows the chat window; its conversation is gone when it closes.
    void showChat();

    // The boxes and modal windows the game shows go through these: a box answers MsgResult::None, and
    // a window false, when the copy ended while it was open, so that nothing after it acts then.
    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title);
    bool showModal(Dialog d);
    // The copy itself as a scope: over once it has ended.
    Scope lifetime() const;

    // Pumps the event loop until done() holds, the scope is over (WaitEnd::Ended) or the bound is
    // reached; without a scope, until the copy ends.
    WaitResult waitUntil(const std::function<bool()>& done, const WaitBound& bound, const Scope& scope);
    WaitResult waitUntil(const std::function<bool()>& done, const WaitBound& bound) {
        return waitUntil(done, bound, lifetime());
    }
    // How many of those waits are running now (they nest: a handler that runs inside one may wait too).
    int waitsInProgress() const { return m_waits; }

    // Ends the program at once: timers stop, the window layer quits. Safe to call more than once.
    void End();
    bool ended() const { return m_ended; }

    // The program's folder, where the settings, records and help files are.
    QString programFolder() const;
    // The per-user data folder (see Options::userFolder).
    QString userFolder() const;

    // Inputs of windows the game shows (set by the caller before showing them; each form says what
    // its inputs are).
    SplashInputs splash;
    ScoreCardInputs scoreCard;
    ConnectionStatusInputs connectionStatus;   // the connection window, also the rematch waiting window
    HofWinnerInputs hofWinner;                 // the record holder dialog

signals:
    void programEnded();

private:
    bool m_ended = false;
    int m_waits = 0;
};

}  // namespace pw
