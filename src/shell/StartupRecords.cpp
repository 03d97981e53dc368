/*
 * Wraps the program's Ui so that, while the records open on a worker, boxes and end requests queue
 * up and finish() replays them on the caller's thread.
 */
#include "shell/StartupRecords.h"

#include <utility>

namespace pw {

StartupRecords::StartupRecords(Ui& ui, std::function<void()> endProgram) : m_ui(ui), m_end(std::move(endProgram)) {}

StartupRecords::~StartupRecords() {
    if (m_worker.joinable()) m_worker.join();
}

void StartupRecords::start(std::function<void()> open) {
    // Finishing first joins any earlier worker and shows its queued boxes before the new worker
    // starts holding.
    finish();
    m_holding = true;
    m_worker = std::thread(std::move(open));
}

void StartupRecords::finish() {
    if (!m_worker.joinable()) return;
    m_worker.join();
    m_holding = false;
    // Shown on this thread now, in the order the records asked for them.
    std::vector<Box> boxes = std::exchange(m_boxes, {});
    for (const Box& b : boxes) m_ui.msgBox(b.text, b.buttons, b.icon, b.title);
    if (std::exchange(m_endAsked, false) && m_end) m_end();
}

MsgResult StartupRecords::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    if (!m_holding) return m_ui.msgBox(text, buttons, icon, title);
    m_boxes.push_back({text, buttons, icon, title});
    // A queued YesNo box is answered No, and any other box is answered Ok.
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

void StartupRecords::requestEnd() {
    if (m_holding) {
        m_endAsked = true;
        return;
    }
    if (m_end) m_end();
}

}  // namespace pw
