// A copy of the game with the real window layer, for tests of the windows (offscreen).
#pragma once

#include "shell/Program.h"
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "support/TestOptions.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace pw::test {

struct WidgetProgram {
    // Later: nothing is shown yet; the test starts the program itself.
    enum class Start { MainWindow, WithSplash, Later };
    explicit WidgetProgram(Start how = Start::MainWindow) {
        // The start-up splash closes itself at once.
        program = std::make_unique<Program>(ui, testOptions(dir.path(), 0.01));
        ui.setProgram(program.get());
        if (how == Start::WithSplash)
            program->Main();   // returns when the splash has closed itself
        else if (how == Start::MainWindow)
            program->showMainWindow();
    }
    ~WidgetProgram() {
        program->End();
        // Ending the program quits the application's event loop, and from then on every modal window's
        // loop would return at once; one pass of the application loop clears that for the next test.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    Program& p() { return *program; }
    FormView* view() { return ui.mainWindow()->view(); }

    QTemporaryDir dir;
    WidgetUi ui;
    std::unique_ptr<Program> program;
};

}  // namespace pw::test
