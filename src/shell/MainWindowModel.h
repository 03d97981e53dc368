// The model of the main window, as the game sees it: its deal state, its controls, its timers and
// its menu bar.
// The widget frmMain draws this and forwards clicks; all of it works without a screen.
#pragma once

#include "cards/GameState.h"
#include "cards/TableControls.h"
#include "platform/Control.h"
#include "platform/Timer.h"
#include "scoring/ScoringControls.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace pw {

// One entry of the menu bar.
class MenuItem {
public:
    MenuItem(FormModel* form, QString name, QString caption, QString shortcut = {}, bool separator = false)
        : m_form(form), m_name(std::move(name)), m_caption(std::move(caption)), m_shortcut(std::move(shortcut)),
          m_separator(separator) {}
    const QString& name() const { return m_name; }
    const QString& caption() const { return m_caption; }   // "&" marks the access key
    const QString& shortcut() const { return m_shortcut; } // "F5" ...
    bool separator() const { return m_separator; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) {
        if (m_enabled == on) return;
        m_enabled = on;
        m_form->markChanged();
    }

private:
    FormModel* m_form;
    QString m_name, m_caption, m_shortcut;
    bool m_separator;
    bool m_enabled = true;
};

struct MainMenu {
    explicit MainMenu(FormModel* f);
    MenuItem mnuGame, mnuSetup, mnuSep0, mnuExit;
    MenuItem mnuView, mnuVChat, mnuVScore, mnuVHallofFame;
    MenuItem mnuHelp, mnuHAbout, mnuHsep0, mnuHHelp;
    // The menus in order, each with its entries.
    std::vector<std::pair<MenuItem*, std::vector<MenuItem*>>> bar();
};

class MainWindowModel : public MainState {
public:
    explicit MainWindowModel(const TimerClock* clock);
    MainWindowModel(const MainWindowModel&) = delete;
    MainWindowModel& operator=(const MainWindowModel&) = delete;

    FormModel form;
    TableControls t;
    ScoringControls s;
    Timer tmrComputer;
    Timer tmrFlipTimer;
    Timer tmrWinsockState;   // the connection watcher, 500 ms, off until a network mode is saved
    MainMenu menu;
    QString helpFile;   // the help file's full path

    // The client area of the window, in twips (15 to a pixel): wide and tall enough for the yaku
    // pop-up, which reaches furthest right and down (Left 9315 + 2535, Top 6645 + 1620).
    static constexpr double kClientWidth = 11865;
    static constexpr double kClientHeight = 8280;
    static constexpr double kWidth = 11820;    // the window's outer size
    static constexpr double kHeight = 8895;

    // Click and mouse-move handlers by control name (the control's index is passed on).
    std::map<QString, std::function<void(int)>> clickHandlers;
    std::map<QString, std::function<void(int)>> mouseMoveHandlers;
    // Mouse moves over the bare window.
    std::function<void()> onFormMouseMove;

    // A click or mouse move on a control, or on the bare window (null), as the widget reports it.
    void click(Control* c);
    void mouseMove(Control* c);
};

}  // namespace pw
