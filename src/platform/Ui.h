// Every message box, question and modal window the game shows goes through this interface.
//
// Calls block until answered, like modal boxes: the window layer runs a nested event loop, so timer
// ticks and socket events go on meanwhile. Tests answer from a script and keep a record instead.
#pragma once

#include <QString>

namespace pw {

enum class MsgIcon { None, Exclamation, Question, Information };
enum class MsgButtons { Ok, YesNo };
// None: no answer, because the copy of the game ended while the box was open (the program's own
// wrapper says so; the window layer and the scripted one never answer None).
enum class MsgResult { Ok, Yes, No, None };

// The game's modal (and help) windows. The caller sets a window's inputs on the program before it
// shows the window, and reads its results back from the program afterwards.
enum class Dialog {
    Splash,             // splash window, also the About box (input: splash.mblnFromAbout)
    Setup,              // options dialog
    ScoreCard,          // tournament score card
    Chat,               // chat window
    HallOfFame,         // hall-of-fame viewer
    HallOfFameWinner,   // record holder's name
    ConnectionStatus,   // the connection window
    Help,               // the help viewer (not modal)
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) = 0;

    // Shows a window and returns when it has closed (the help viewer returns at once).
    virtual void showModal(Dialog d) = 0;
    // Closes a window that is open, from game code (the connection window when the link is up).
    virtual void closeModal(Dialog d) = 0;
    virtual bool isShown(Dialog d) const = 0;

    // Builds the windows that start-up shows first, without showing them (start-up does it while
    // the records open). Nothing to do where windows cost nothing to make.
    virtual void prepareWindows() {}
    // The main window appears (its contents come from the program's control model).
    virtual void showMainWindow() = 0;
    // The program ends now; nothing after this is shown.
    virtual void endProgram() = 0;
};

}  // namespace pw
