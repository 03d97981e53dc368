// Developer tool: opens the main window, deals a game with a click on the pile and saves a picture.
//
//   petalwick_table_shot [out.png] [device pixel ratio]
#include "shell/Program.h"
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("table.png");
    QTemporaryDir dir;
    pw::WidgetUi ui;
    pw::Program::Options o;
    o.dataFolder = dir.path();
    o.tickScale = 0.01;   // the splash closes at once
    pw::Program program(ui, o);
    ui.setProgram(&program);
    program.Main();
    pw::frmMain* w = ui.mainWindow();
    if (!w) return 1;
    QCoreApplication::processEvents();
    pw::FormView* view = w->view();
    const pw::Control* deck = program.w.t.imgDeck;
    const QPointF pile((deck->absLeft() + deck->width() / 2) / 15, (deck->absTop() + deck->height() / 2) / 15);
    QMouseEvent press(QEvent::MouseButtonPress, pile, view->mapToGlobal(pile), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &press);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const bool saved = w->grab().save(out);
    std::printf("%s\n", qPrintable(out));
    return saved ? 0 : 1;
}
