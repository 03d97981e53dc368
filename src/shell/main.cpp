// Petalwick: Hanafuda against the computer or a second copy over the network.
#include "shell/Program.h"
#include "shell/WidgetUi.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    // The records file's key takes a while to derive from its password: that starts before anything
    // else, on a worker thread, for the file in the program's folder.
    pw::HallofFame::deriveKeyAhead(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Petalwick"));
    QApplication::setOrganizationName(QStringLiteral("Petalwick"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.20"));

    pw::WidgetUi ui;
    pw::Program program(ui);
    ui.setProgram(&program);
    program.Main();
    if (program.ended()) return 0;
    // The program's end closes its windows; the application then leaves its event loop.
    QObject::connect(&program, &pw::Program::programEnded, &app, &QCoreApplication::quit);
    return app.exec();
}
