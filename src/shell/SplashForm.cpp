/*
 * Fills the splash or About window's state when it loads, and closes it. The role comes from the
 * program's input, and only the start-up role shows the main window and runs the timer. Every way
 * out goes through Unload, which runs Form_Unload once and then tells the widget through onUnload.
 */
#include "shell/SplashForm.h"

#include "shell/Program.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace pw {

QString versionText() {
    return QStringLiteral("%1.%2.%3").arg(PETALWICK_VERSION_MAJOR).arg(PETALWICK_VERSION_MINOR).arg(
        PETALWICK_VERSION_PATCH);
}

// Known kernel types get a short name. Any kernel ending in bsd (freebsd, say) gives BSD, and
// anything else falls back to the product name Qt reports.
QString platformText() {
    const QString kernel = QSysInfo::kernelType();
    QString name;
    if (kernel == QLatin1String("linux"))
        name = QStringLiteral("Linux");
    else if (kernel == QLatin1String("winnt"))
        name = QStringLiteral("Windows");
    else if (kernel == QLatin1String("darwin"))
        name = QStringLiteral("macOS");
    else if (kernel.endsWith(QLatin1String("bsd")))
        name = QStringLiteral("BSD");
    else
        name = QSysInfo::prettyProductName();
    return QStringLiteral("designed for ") + name;
}

QStringList creditLines() {
    return {
        QStringLiteral("Hanafuda, the game of flower cards"),
        QString(),
        QStringLiteral("Game, artwork and help"),
        QStringLiteral("by the Petalwick team"),
        QString(),
        QStringLiteral("Built with Qt %1").arg(QString::fromLatin1(qVersion())),
        QStringLiteral("Free to play, free to share"),
    };
}

SplashForm::SplashForm(Program& p_) : Timer1(&p_.clock), p(p_) {
    Timer1.setInterval(1000);
    Timer1.onTick = [this] { Timer1_Timer(); };
}

void SplashForm::Form_Load() {
    mblnFromAbout = p.splash.mblnFromAbout;
    // At start-up the main window appears behind the splash; its own load runs now.
    if (!mblnFromAbout) p.showMainWindow();
    Timer1.setEnabled(!mblnFromAbout);
    lblCloseSplashVisible = mblnFromAbout;
    lblVersion = versionText();
    lblPlatform = platformText();
    Label1 = creditLines();
}

void SplashForm::Timer1_Timer() {
    // Pending events run first and may already have closed the window, hence the check after them.
    // With the 1000 ms interval the count goes 0, 1, 2, and the third tick, about three seconds
    // in, unloads.
    QCoreApplication::processEvents();
    if (m_unloaded) return;
    if (mintTicks < 2)
        ++mintTicks;
    else
        Unload();
}

void SplashForm::Form_KeyPress() { Unload(); }
void SplashForm::Frame1_Click() { Unload(); }
void SplashForm::lblCloseSplash_Click() { Unload(); }

void SplashForm::lblCloseSplash_MouseMove() { lblCloseSplashForeColor = kLinkBlue; }

// Only a blue link turns back, so moving over the window leaves a black link alone.
void SplashForm::linkBackToBlack() {
    if (lblCloseSplashForeColor == kLinkBlue) lblCloseSplashForeColor = kBlack;
}
void SplashForm::Form_MouseMove() { linkBackToBlack(); }
void SplashForm::Frame1_MouseMove() { linkBackToBlack(); }
void SplashForm::Label1_MouseMove() { linkBackToBlack(); }

void SplashForm::Unload() {
    // The guard makes a second close path, such as a key during the last tick, do nothing.
    if (m_unloaded) return;
    Form_Unload();
    if (onUnload) onUnload();
}

void SplashForm::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    Timer1.setEnabled(false);
    // The window's public input starts at False again on its next showing.
    p.splash.mblnFromAbout = false;
}

}  // namespace pw
