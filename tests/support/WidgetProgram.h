// A copy of the game with the real window layer, for tests of the windows (offscreen).
#pragma once

#include "shell/Program.h"
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"

#include <QTemporaryDir>

#include <memory>

namespace pw::test {

struct WidgetProgram {
    enum class Start { MainWindow, WithSplash };
    explicit WidgetProgram(Start how = Start::MainWindow) {
        Program::Options o;
        o.dataFolder = dir.path();
        o.userFolder = dir.filePath(QStringLiteral("user"));   // never the real one
        o.tickScale = 0.01;   // the start-up splash closes itself at once
        program = std::make_unique<Program>(ui, o);
        ui.setProgram(program.get());
        if (how == Start::WithSplash)
            program->Main();   // returns when the splash has closed itself
        else
            program->showMainWindow();
    }
    ~WidgetProgram() { program->End(); }
    Program& p() { return *program; }
    FormView* view() { return ui.mainWindow()->view(); }

    QTemporaryDir dir;
    WidgetUi ui;
    std::unique_ptr<Program> program;
};

}  // namespace pw::test
