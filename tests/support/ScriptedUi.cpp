#include "support/ScriptedUi.h"

#include <algorithm>

namespace pw::test {

MsgResult ScriptedUi::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    boxes.push_back({text, buttons, icon, title});
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (answers.empty()) return MsgResult::No;
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

void ScriptedUi::showModal(Dialog d) {
    shown.push_back(d);
    auto it = onShow.find(d);
    if (it == onShow.end() || !it->second) return;
    m_open.insert(d);
    it->second();
    m_open.erase(d);
}

void ScriptedUi::closeModal(Dialog d) { m_open.erase(d); }

int ScriptedUi::timesShown(Dialog d) const { return static_cast<int>(std::count(shown.begin(), shown.end(), d)); }

}  // namespace pw::test
