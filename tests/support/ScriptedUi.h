// A Ui for tests: answers message boxes from a script and records everything it was shown.
#pragma once

#include "platform/Ui.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace pw::test {

struct ShownBox {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
};

class ScriptedUi : public Ui {
public:
    // Answers for the next questions, in order; a question with no scripted answer gets No (an
    // information box always gets Ok).
    std::deque<MsgResult> answers;
    // What happens while a window is "open": called with the window; return when it closes.
    std::map<Dialog, std::function<void()>> onShow;

    std::vector<ShownBox> boxes;
    std::vector<Dialog> shown;
    bool mainWindowShown = false;
    bool ended = false;

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    void showModal(Dialog d) override;
    void closeModal(Dialog d) override;
    bool isShown(Dialog d) const override { return m_open.count(d) > 0; }
    void showMainWindow() override { mainWindowShown = true; }
    void endProgram() override { ended = true; }

    // How many times a window was shown.
    int timesShown(Dialog d) const;

private:
    std::set<Dialog> m_open;
};

}  // namespace pw::test
