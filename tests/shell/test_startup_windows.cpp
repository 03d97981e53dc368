// The windows start-up shows: made while the records open, shown only after, and the splash's
// one-off pictures gone with it.
#include "art/PictureStore.h"
#include "platform/PictureIds.h"
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "support/WidgetProgram.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(StartUpWindows, TheMainWindowAndItsFirstPicturesAreMadeBeforeItShows) {
    WidgetProgram wp(WidgetProgram::Start::Later);
    WidgetUi& ui = wp.ui;
    Program& p = wp.p();
    ui.prepareWindows();
    frmMain* main = ui.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isVisible());
    PictureStore& store = PictureStore::instance();
    const qreal dpr = main->view()->devicePixelRatioF();
    for (const QString& id : {pic::background(), pic::tableMat(), pic::capturePanel(), pic::cardBack()})
        EXPECT_TRUE(store.holds(id, dpr)) << id.toStdString();

    // Its load then runs before it shows, and the window shows what the load set.
    p.showMainWindow();
    EXPECT_EQ(ui.mainWindow(), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Petalwick"));
}

TEST(StartUpWindows, TheSplashMakesItsPicturesWhenShownAndDropsThemWhenItCloses) {
    WidgetProgram wp;
    PictureStore& store = PictureStore::instance();
    QPointer<frmSplash> d = new frmSplash(*wp.program, wp.ui.mainWindow());
    d->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_TRUE(d->Image1->pixmap().isNull());   // nothing drawn for a window not yet shown
    d->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d->Image1->pixmap().isNull());
    EXPECT_FALSE(d->Image2->pixmap().isNull());
    const qreal dpr = d->devicePixelRatioF();
    const auto argb = QImage::Format_ARGB32_Premultiplied;
    EXPECT_EQ(d->Image1->pixmap().toImage().convertToFormat(argb),
              store.image(pic::splashArt(), dpr).convertToFormat(argb));
    // Held by the window alone.
    EXPECT_FALSE(store.holds(pic::splashArt(), dpr));
    EXPECT_FALSE(store.holds(pic::titleLogo(), dpr));
    QTest::keyClick(d, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

TEST(StartUpWindows, EndingBeforeAnyEventLoopRunsLeavesLaterLoopsWaiting) {
    // As start-up ends the program when the records may not be read: main then returns at once.
    {
        WidgetProgram wp;
        wp.p().End();
    }
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    loop.exec();
    EXPECT_GE(t.elapsed(), 25);
}

namespace {
// Notes, when the splash window shows, whether the main window has been painted and who owns the splash.
struct SplashWatch : QObject {
    WidgetUi* ui = nullptr;
    int shown = 0;
    bool mainPainted = false;
    QWidget* owner = reinterpret_cast<QWidget*>(1);
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<frmSplash*>(o)) {
            ++shown;
            mainPainted = ui->mainWindow() && ui->mainWindow()->view()->hasPainted();
            owner = static_cast<QWidget*>(o)->parentWidget();
        }
        return false;
    }
};
}  // namespace

TEST(StartUpWindows, TheTableIsPaintedBeforeTheSplashStandsOverIt) {
    WidgetProgram wp(WidgetProgram::Start::Later);
    WidgetUi& ui = wp.ui;
    Program& p = wp.p();
    SplashWatch watch;
    watch.ui = &ui;
    qApp->installEventFilter(&watch);
    p.Main();
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_TRUE(watch.mainPainted);
    EXPECT_EQ(watch.owner, nullptr);   // at start-up the splash stands alone, centred on the screen

    // The About box sits over the main window.
    watch.shown = 0;
    qApp->installEventFilter(&watch);
    QTimer::singleShot(0, [] {
        if (QWidget* about = QApplication::activeModalWidget()) about->close();
    });
    p.mnuHAbout_Click();
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.owner, ui.mainWindow());
}
