// The yardstick for start-up: the least a Qt 6 program needs to put a window like the game's on the
// screen, a main window titled "Bare" with a menu bar over a plainly painted card table of the
// game's size, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Table : public QWidget {
public:
    Table() { setFixedSize(788, 593); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(24, 96, 52));       // felt
        p.fillRect(QRect(369, 256, 50, 80), QColor(150, 24, 30));   // one card
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("Game"));
    window.setCentralWidget(new Table);
    window.show();
    return app.exec();
}
