#include "net/ChatList.h"

#include <algorithm>

namespace pw {

void ChatList::add(const QString& line) {
    m_lines.push_back(line);
    if (count() >= 15) m_top = count() - 12;
    changed();
}

void ChatList::clear() {
    m_lines.clear();
    m_top = 0;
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
