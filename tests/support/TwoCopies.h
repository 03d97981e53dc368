// Two copies of the game, a host and a joiner, playing each other over 127.0.0.1 in one test
// process. Each copy runs on a thread of its own with its own event loop, so that one copy's waits
// (a send, a modal window, the end of a deal) never hold up the other; the test drives each copy by
// running code on its thread and waits by asking it, never by sleeping.
#pragma once

#include "net/ConnectionStatusForm.h"
#include "rounds/ScoreCard.h"
#include "shell/Program.h"
#include "shell/SetupForm.h"
#include "shell/SplashForm.h"
#include "support/ScriptedUi.h"
#include "support/TestProgram.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>

#include <functional>
#include <string>
#include <memory>
#include <type_traits>

namespace pw::test {

class Copy {
public:
    struct Setup {
        int gameType = 0;
        int rounds = 10;
        bool useYaku = true;
    };

    explicit Copy(int port, double tickScale = 0.01);
    ~Copy();
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // Runs fn(program) on the copy's thread and returns its result; the other copy goes on meanwhile.
    // A copy that does not take the call within a minute is stuck: the test process stops with a
    // message rather than hang.
    template <typename Fn>
    auto run(Fn fn) {
        using R = std::invoke_result_t<Fn, Program&>;
        Program* p = m_thread.program.get();
        auto done = std::make_shared<QSemaphore>();
        if constexpr (std::is_void_v<R>) {
            QMetaObject::invokeMethod(p, [fn, p, done]() mutable {
                fn(*p);
                done->release();
            }, Qt::QueuedConnection);
            awaitCall(*done);
        } else {
            auto r = std::make_shared<R>();
            QMetaObject::invokeMethod(p, [fn, p, done, r]() mutable {
                *r = fn(*p);
                done->release();
            }, Qt::QueuedConnection);
            awaitCall(*done);
            return *r;
        }
    }

    // Pumps the test's thread until pred, asked on the copy's thread, holds; false after timeoutMs.
    bool waitUntil(const std::function<bool(Program&)>& pred, int timeoutMs = 30000);

    // The options dialog of a network mode saved with these options (mode 1 host, 2 join 127.0.0.1),
    // then the Setup command's own steps.
    void chooseMode(int mode, const Setup& s);
    void chooseMode(int mode) { chooseMode(mode, Setup{}); }

    // The scripted player clicks whenever it may (a 1 ms timer on the copy's thread), until stopped.
    void startPlaying();
    void stopPlaying();

    // Where the copy stands (for a test's failure message).
    std::string describe();

    // The copy's program, for code that already runs on the copy's thread (a box or window hook).
    Program& onItsThread() { return *m_thread.program; }
    // The scripted player stops, from code that already runs on the copy's thread.
    void stopPlayingHere();

    // Fixes the time of day the copy's deals are seeded with: deal n uses base + n x 4177 s.
    void seedDeals(int base);

    ScriptedUi ui;
    QTemporaryDir dir;

private:
    static void awaitCall(QSemaphore& done);

    struct Thread : QThread {
        std::function<std::unique_ptr<Program>()> make;
        std::unique_ptr<Program> program;
        QSemaphore ready;
        void run() override {
            program = make();
            ready.release();
            exec();
            program.reset();
        }
    };
    Thread m_thread;
};

// A host and a joiner with the windows both show scripted as a player would use them: the waiting
// windows stay open until the game closes them, score cards close at once, "Play Again?" is
// answered by `playAgain` (per copy; No when it is empty).
struct TwoCopies {
    explicit TwoCopies(double tickScale = 0.01);
    // Both copies end together, so neither sees the other go.
    ~TwoCopies();
    // Host and joiner set up and connected: the host was told to click the deck, the joiner waits.
    bool connect(const Copy::Setup& s = Copy::Setup{});
    // The host clicks the deck; true once the joiner's copy of the deal is under way.
    bool hostDeals();
    int port = 0;
    std::unique_ptr<Copy> host, joiner;
};

}  // namespace pw::test
