// One copy of the game: the program-wide state, the main window, the socket and the subsystems.
// Nothing lives outside it, so two copies (a host and a joiner) can run side by side in one process.
#pragma once

#include "cards/GameState.h"
#include "cards/PlayerTurn.h"
#include "cards/Table.h"
#include "opponent/Opponent.h"
#include "rounds/Rounds.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Ui.h"
#include "platform/Winsock.h"
#include "scoring/Scoring.h"
#include "records/HallofFame.h"
#include "records/HofWinner.h"
#include "shell/MainWindow.h"
#include "shell/Settings.h"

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
    };

    explicit Program(Ui& ui, Options opts);
    explicit Program(Ui& ui) : Program(ui, Options()) {}
    ~Program() override;

    Ui& ui;
    Options opts;
    TimerClock clock;
    Random rnd;
    Hanafuda g;
    MainWindow w;
    Winsock tcpMultiPlayer;
    Table table;
    Scoring scoring;
    PlayerTurn turn;
    Opponent opponent;
    Rounds rounds;
    // The hall-of-fame records (HOF.mdb).
    HallofFame records{ui, [this] { End(); }};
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

    // Prepares the socket for the chosen network mode: closes it, then the host listens and the
    // joiner aims at the host's address. Stops at the first failing operation and returns its error.
    SockError InitMultiPlayer();
    // The Setup command's error trap: a socket operation that its state does not allow (40020) is
    // reported in a "Connection Error " box and the command goes on (true); any other error ends the
    // command quietly (false).
    bool SetupErrorTrap(const SockError& e);

    // Sends one message to the peer and waits for its send completion. Returns false when the
    // message could not be sent (no connection): nothing was sent and nothing waits.
    bool SendMessage(const QString& text);
    // Pumps the event loop until the socket reports the last send complete; ends the program with
    // "Time Out" after 30000 turns without it.
    void CompleteSend();

    // Ends the program at once: timers stop, the window layer quits. Safe to call more than once.
    void End();
    bool ended() const { return m_ended; }

    // The program's folder, where the settings, records and help files are.
    QString programFolder() const;
    // The per-user data folder (see Options::userFolder).
    QString userFolder() const;

    // Inputs of windows the game shows (set by the caller before showing them).
    struct SplashInputs {
        bool mblnFromAbout = false;
    } splash;
    struct ScoreCardInputs {
        bool mblnByPassSend = false;
    } scoreCard;
    // The connection window, also the rematch waiting window.
    struct ConnectionStatusInputs {
        int mConnection = 0;   // 1 host, 2 joiner: which question closing the window asks
        QString mstrFormCaption;
        QString mstrFormComments;
    } connectionStatus;
    HofWinnerInputs hofWinner;   // the record holder dialog

signals:
    void programEnded();

private:
    void tcpMultiPlayer_SendComplete();

    bool m_ended = false;
};

}  // namespace pw
