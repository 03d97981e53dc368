// A Ui for tests: answers questions from a script, records everything it was shown, and fails the
// test on a question or a window it was not told to expect.
//
// Safe to use from the thread a copy of the game runs on while the test's thread scripts it.
#pragma once

#include "platform/Ui.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class QEventLoop;

namespace pw::test {

struct ShownBox {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
    // The titles of the boxes that were still open beneath this one when it showed, oldest first.
    QStringList under;
};

class ScriptedUi : public Ui {
public:
    // Answers for the next questions, in order.
    std::deque<MsgResult> answers;
    // Answers to every question with a given title, whenever it comes (used before the queue).
    std::map<QString, MsgResult> standing;
    // Called for every box as it shows (on the thread that shows it); may answer a question. The box
    // is in `boxes` before its hook runs (another copy may wait for it to show): a test that reads
    // what a hook stored waits for it on the copy's own thread (Copy::waitUntil), not for the box.
    std::function<std::optional<MsgResult>(const ShownBox&)> onBox;
    // What happens while a window is "open": called with the window; return when it closes. A
    // window shown without an entry here fails the test.
    std::map<Dialog, std::function<void()>> onShow;
    // A question that has no answer is answered No; with strict off it also passes silently.
    bool strict = true;
    // Each box stays open this long before it is answered, the event loop running meanwhile, as a
    // player takes time to read it (0: answered at once).
    int holdBoxesMs = 0;

    std::vector<ShownBox> boxes;
    std::vector<Dialog> shown;
    bool mainWindowShown = false;
    bool ended = false;

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    void showModal(Dialog d) override;
    void closeModal(Dialog d) override;
    bool isShown(Dialog d) const override;
    void showMainWindow() override { mainWindowShown = true; }
    void endProgram() override;

    // From inside an onShow entry: keeps the window open, with the event loop running, until game
    // code closes it (closeModal) or the program ends. A window still open after boundMs fails the test.
    void runUntilClosed(Dialog d, int boundMs = 60000);
    // Windows that show and close at once, as a player who closes them straight away.
    void closeAtOnce(std::initializer_list<Dialog> dialogs);

    // How many times a window was shown; how many boxes with a title were shown.
    int timesShown(Dialog d) const;
    // Whether a box is open now (its hook running, or held open).
    bool boxOpen() const;
    int boxesTitled(const QString& title) const;
    std::vector<ShownBox> boxesSeen() const;

private:
    mutable std::recursive_mutex m_mutex;
    std::set<Dialog> m_open;
    QStringList m_openBoxes;
    std::map<Dialog, QEventLoop*> m_loops;
};

}  // namespace pw::test
