/*
 * Builds the main window's menu entries and its model, and routes clicks and mouse moves on
 * controls to handlers registered by control name. The constructor relies on member order: form is
 * built before the timers, the menu and the table and scoring controls that attach to it. The
 * table controls are created before the scoring controls, because scoring is given the table's two
 * pictures. A click or move reaches its handler only when the control is enabled and a handler is
 * registered under its name.
 */
#include "shell/MainWindowModel.h"

namespace pw {

MainMenu::MainMenu(FormModel* f)
    : mnuGame(f, QStringLiteral("mnuGame"), QStringLiteral("Game")),
      mnuSetup(f, QStringLiteral("mnuSetup"), QStringLiteral("&Setup")),
      mnuSep0(f, QStringLiteral("mnuSep0"), QStringLiteral("-"), {}, true),
      mnuExit(f, QStringLiteral("mnuExit"), QStringLiteral("E&xit")),
      mnuView(f, QStringLiteral("mnuView"), QStringLiteral("&View")),
      mnuVChat(f, QStringLiteral("mnuVChat"), QStringLiteral("&Chat"), QStringLiteral("F5")),
      mnuVScore(f, QStringLiteral("mnuVScore"), QStringLiteral("&Score"), QStringLiteral("F6")),
      mnuVHallofFame(f, QStringLiteral("mnuVHallofFame"), QStringLiteral("&Hall of Fame"), QStringLiteral("F7")),
      mnuHelp(f, QStringLiteral("mnuHelp"), QStringLiteral("&Help")),
      mnuHAbout(f, QStringLiteral("mnuHAbout"), QStringLiteral("&About")),
      mnuHsep0(f, QStringLiteral("mnuHsep0"), QStringLiteral("-"), {}, true),
      mnuHHelp(f, QStringLiteral("mnuHHelp"), QStringLiteral("&Help")) {}

std::vector<std::pair<MenuItem*, std::vector<MenuItem*>>> MainMenu::bar() {
    // Separators are ordinary entries with the separator flag set, so the window draws them in the
    // order given here.
    return {
        {&mnuGame, {&mnuSetup, &mnuSep0, &mnuExit}},
        {&mnuView, {&mnuVChat, &mnuVScore, &mnuVHallofFame}},
        {&mnuHelp, {&mnuHAbout, &mnuHsep0, &mnuHHelp}},
    };
}

MainWindowModel::MainWindowModel(const TimerClock* clock)
    : tmrComputer(clock), tmrFlipTimer(clock), tmrWinsockState(clock), menu(&form) {
    // 500 ms before clock scaling; with tickScale 0.1 the watcher fires about every 50 ms.
    tmrWinsockState.setInterval(500);
    form.setSize(kClientWidth, kClientHeight);
    t.create(form);
    // The scoring controls take t's Picture1 and Picture2, so t.create must run first.
    s.create(form, t.Picture1, t.Picture2);
}

void MainWindowModel::click(Control* c) {
    // A null control is ignored here, while mouseMove treats null as the bare window.
    if (!c) return;
    auto it = clickHandlers.find(c->name());
    // A disabled control, or a name with no handler, swallows the click silently.
    if (it != clickHandlers.end() && c->enabled()) it->second(c->index());
}

void MainWindowModel::mouseMove(Control* c) {
    // A null control means the bare window, which has a single optional callback instead of an
    // entry in the name map.
    if (!c) {
        if (onFormMouseMove) onFormMouseMove();
        return;
    }
    auto it = mouseMoveHandlers.find(c->name());
    if (it != mouseMoveHandlers.end() && c->enabled()) it->second(c->index());
}

}  // namespace pw
