// A copy of the game for tests: a scripted Ui, a private data folder and fast timers.
#pragma once

#include "shell/Program.h"
#include "shell/SplashForm.h"
#include "support/ScriptedUi.h"
#include "support/TestOptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace pw::test {

struct TestProgram {
    explicit TestProgram(double tickScale = 0.01) {
        program = std::make_unique<Program>(ui, testOptions(dir.path(), tickScale));
        // The splash window as Main shows it: its load (which shows the main window at start-up),
        // then closed at once, as a key press closes it. Tests may script their own.
        ui.onShow[Dialog::Splash] = [this] {
            SplashForm splash(*program);
            splash.Form_Load();
            splash.Form_KeyPress();
        };
    }
    // Starts the copy as the real program does, up to the main window.
    void start() { program->showMainWindow(); }

    Program& p() { return *program; }
    MainWindowModel& w() { return program->w; }
    Hanafuda& g() { return program->g; }
    GameInfoRec& info() { return program->g.GameInfo; }

    QTemporaryDir dir;
    ScriptedUi ui;
    std::unique_ptr<Program> program;
};

// Pumps the event loop until cond holds or the deadline passes; returns whether it held.
inline bool waitFor(const std::function<bool()>& cond, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Lets the event loop run for a while, to see that something does not happen meanwhile.
inline void pumpFor(int ms) { waitFor([] { return false; }, ms); }

}  // namespace pw::test
