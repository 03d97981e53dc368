// The connection window as the game sees it: the small modal window shown while the program waits
// on the network (the host for a joiner, the joiner for the link or the host's first deal, either
// side for the rematch answer). It animates three cards, closes itself once the link comes up before
// the watcher acted, once the link it was waiting on has gone, or once the host it was shown for no
// longer listens, and lets the player give the connection up after a question.
//
// The widget frmConnectionStatus draws this and forwards Cancel and the close box. Callers close the
// window from code through the Ui when what they wait for arrives; such a close asks nothing.
#pragma once

#include "platform/Timer.h"

#include <QString>

#include <array>
#include <functional>

namespace pw {

class Program;

// What the caller sets before it shows the window.
struct ConnectionStatusInputs {
    int mConnection = 0;   // 1 the host's side, 2 the joiner's: which question closing the window asks
    QString mstrFormCaption;
    QString mstrFormComments;
};

class ConnectionStatusForm {
public:
    explicit ConnectionStatusForm(Program& p);

    // Shows the window over the main window with these inputs, and returns once it has closed: the
    // one way the game shows it (the watcher's waits, the rematch's "Please Wait..."). False when the
    // copy ended meanwhile.
    static bool Show(Program& p, int kind, const QString& caption, const QString& comments);

    // Caption and message from the caller's inputs; the animation runs while the watcher does.
    void Form_Load();
    // Every 500 ms: pump once; close the window when the link has come up before the watcher acted
    // on it, when the window was waiting on a connected peer and the connection has ended, or when it
    // was waiting for a joiner and the socket no longer listens; else show the next frame.
    void Timer1_Timer();
    // Cancel: the close that follows asks the question.
    void cmdCancel_Click();
    // The window is about to close. byUser: the close box or Cancel (a close from code, or one the
    // system asks for, passes without a question). Returns true to keep the window open.
    bool Form_QueryUnload(bool byUser);
    void Form_Unload();

    QString caption;
    QString Label1;
    std::array<bool, 3> imgCardVisible{};   // the three cards of the animation
    int mintFrame = 0;                      // 0 to 5
    bool mblnCancel = false;
    Timer Timer1;
    // Called when the animation has moved on (the window redraws the cards).
    std::function<void()> onFrame;

    // Which cards show in each frame of the animation.
    static constexpr std::array<std::array<bool, 3>, 6> kFrames{{{false, false, false},
                                                                  {true, false, false},
                                                                  {true, true, false},
                                                                  {true, true, true},
                                                                  {false, true, true},
                                                                  {false, false, true}}};

private:
    // Gives the connection up: back to single player.
    void giveUp();

    Program& p;
    // Shown while connected: the wait is for the peer's next message (the host's first deal, the
    // answer to a rematch), which a connection that has ended will never bring.
    bool m_overLink = false;
    // Shown while the host listens: the wait is for a joiner, and a host that no longer listens has
    // nobody coming.
    bool m_listening = false;
};

}  // namespace pw
