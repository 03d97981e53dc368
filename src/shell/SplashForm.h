// The splash window, also the About box, as the game sees it: its role, its timer, its texts.
//
// Shown at start-up it shows the main window behind it while it loads and closes itself on the
// third tick of its one-second timer, or at once on a key or a click on its frame. Shown as the
// About box it has no timer and a close link that turns blue under the mouse.
#pragma once

#include "platform/Timer.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pw {

class Program;

// What the caller sets before it shows the window.
struct SplashInputs {
    bool mblnFromAbout = false;   // shown as the About box (from the Help menu), not at start-up
};

// The program's version: major, minor, revision.
QString versionText();
// The line naming the platform the program runs on ("designed for Linux").
QString platformText();
// The credits, one centred line each.
QStringList creditLines();

class SplashForm {
public:
    explicit SplashForm(Program& p);
    SplashForm(const SplashForm&) = delete;
    SplashForm& operator=(const SplashForm&) = delete;

    static constexpr quint32 kLinkBlue = 0x00FF0000;   // blue-green-red
    static constexpr quint32 kBlack = 0;

    // Taken from the program's input when the window loads.
    bool mblnFromAbout = false;
    int mintTicks = 0;

    Timer Timer1;
    bool lblCloseSplashVisible = true;
    quint32 lblCloseSplashForeColor = kBlack;
    QString lblVersion;
    QString lblPlatform;
    QStringList Label1;

    // The window closes (the widget closes itself).
    std::function<void()> onUnload;

    void Form_Load();
    void Timer1_Timer();
    void Form_KeyPress();
    void Frame1_Click();
    void lblCloseSplash_Click();
    void lblCloseSplash_MouseMove();
    void Form_MouseMove();
    void Frame1_MouseMove();
    void Label1_MouseMove();
    // Runs once, however the window closes.
    void Form_Unload();
    bool unloaded() const { return m_unloaded; }

private:
    void Unload();
    void linkBackToBlack();

    Program& p;
    bool m_unloaded = false;
};

}  // namespace pw
