#include "net/ChatList.h"

#include <algorithm>

namespace pw {

void ChatList::add(const QString& line) {
    // A peer that floods the chat cannot make the list grow without end.
    if (count() >= kMaxLines) {
        m_lines.erase(m_lines.begin());
        ++m_dropped;
    }
    m_lines.push_back(line);
    if (count() >= 15) m_top = count() - 12;
    changed();
}

void ChatList::clear() {
    m_lines.clear();
    m_top = 0;
    m_dropped = 0;
    changed();
}

void ChatList::setTopIndex(int i) {
    m_top = std::clamp(i, 0, std::max(0, count() - 1));
    changed();
}

void ChatList::changed() {
    if (onChange) onChange();
}

}  // namespace pw
