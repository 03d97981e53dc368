/*
 * The scripted Ui keeps its records behind one recursive mutex. Each call holds the mutex only
 * while it reads or changes them, and lets go before it runs a hook, an onShow entry or a nested
 * event loop, so the test's thread can ask isShown, boxOpen or the counts while a copy's thread is
 * inside a box or a window. msgBox and showModal keep what is open in m_openBoxes and m_open.
 * runUntilClosed puts its loop in m_loops so that closeModal or endProgram can quit it.
 */
#include "support/ScriptedUi.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace pw::test {

MsgResult ScriptedUi::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    std::function<std::optional<MsgResult>(const ShownBox&)> hook;
    ShownBox box{text, buttons, icon, title, {}};
    int hold = 0;
    {
        std::lock_guard lock(m_mutex);
        // The titles are taken before this box's own title joins m_openBoxes, so `under` never
        // lists the box itself.
        box.under = m_openBoxes;
        boxes.push_back(box);
        hook = onBox;
        // Once the program has ended, boxes are no longer held and are answered at once.
        hold = ended ? 0 : holdBoxesMs;
        m_openBoxes.push_back(title);
    }
    std::optional<MsgResult> answer;
    // The hook runs with the mutex released, so another thread can read the records while it runs.
    if (hook) answer = hook(box);
    if (hold > 0) {
        QEventLoop loop;
        QTimer::singleShot(hold, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::lock_guard lock(m_mutex);
    // lastIndexOf takes out the newest entry with this title, so a nested box with the same title
    // as an outer one removes its own entry, because nested boxes close innermost first.
    m_openBoxes.removeAt(m_openBoxes.lastIndexOf(title));
    // The order of answers: Ok for an Ok-only box, then the hook, then a standing answer for the
    // title, then the queue, then No. Example: with standing "Play Again?" = Yes and the queue
    // {No}, a Yes/No "Play Again?" box returns Yes and leaves No queued.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (answer) return *answer;
    if (auto it = standing.find(title); it != standing.end()) return it->second;
    if (!answers.empty()) {
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    if (strict) ADD_FAILURE() << "unexpected question \"" << title.toStdString() << "\": " << text.toStdString();
    return MsgResult::No;
}

void ScriptedUi::showModal(Dialog d) {
    std::function<void()> show;
    {
        std::lock_guard lock(m_mutex);
        if (ended) return;
        shown.push_back(d);
        auto it = onShow.find(d);
        // A missing or empty entry is still counted in `shown`, but the window is never marked
        // open.
        if (it == onShow.end() || !it->second) {
            if (strict) ADD_FAILURE() << "unexpected window " << static_cast<int>(d);
            return;
        }
        show = it->second;
        m_open.insert(d);
    }
    // show runs unlocked. An entry that waits calls runUntilClosed, which returns at once unless d
    // is already in m_open.
    show();
    std::lock_guard lock(m_mutex);
    m_open.erase(d);
}

void ScriptedUi::closeModal(Dialog d) {
    std::lock_guard lock(m_mutex);
    m_open.erase(d);
    // Quitting the registered loop lets runUntilClosed return, and showModal then erases d.
    if (auto it = m_loops.find(d); it != m_loops.end() && it->second) it->second->quit();
}

bool ScriptedUi::isShown(Dialog d) const {
    std::lock_guard lock(m_mutex);
    return m_open.count(d) > 0;
}

void ScriptedUi::endProgram() {
    std::lock_guard lock(m_mutex);
    ended = true;
    for (auto& [d, loop] : m_loops)
        if (loop) loop->quit();
}

void ScriptedUi::runUntilClosed(Dialog d, int boundMs) {
    QEventLoop loop;
    {
        std::lock_guard lock(m_mutex);
        // A close that came before the loop was registered is not lost, because d is no longer
        // open.
        if (ended || !m_open.count(d)) return;
        // The pointer is to a stack loop, and it is erased below before the loop goes out of
        // scope.
        m_loops[d] = &loop;
    }
    QTimer bound;
    bool timedOut = false;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    bound.start(boundMs);
    loop.exec();
    std::lock_guard lock(m_mutex);
    m_loops.erase(d);
    if (timedOut) ADD_FAILURE() << "window " << static_cast<int>(d) << " was never closed";
}

void ScriptedUi::closeAtOnce(std::initializer_list<Dialog> dialogs) {
    std::lock_guard lock(m_mutex);
    // An empty entry marks the window open only for the length of showModal's call.
    for (Dialog d : dialogs) onShow[d] = [] {};
}

int ScriptedUi::timesShown(Dialog d) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count(shown.begin(), shown.end(), d));
}

bool ScriptedUi::boxOpen() const {
    std::lock_guard lock(m_mutex);
    return !m_openBoxes.isEmpty();
}

int ScriptedUi::boxesTitled(const QString& title) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&](const ShownBox& b) { return b.title == title; }));
}

std::vector<ShownBox> ScriptedUi::boxesSeen() const {
    std::lock_guard lock(m_mutex);
    return boxes;
}

}  // namespace pw::test
