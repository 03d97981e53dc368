#include "net/ChatList.h"

#include <algorithm>

namespace pw {

void ChatList::add(const QString& line) {
    m_lines.push_back(line);
    if (count() >= 15) m_top = count() - 12;
    ++m_revision;
}

void ChatList::clear() {
    m_lines.clear();
    m_top = 0;
    ++m_revision;
}

void ChatList::setTopIndex(int i) {
    m_top = std::clamp(i, 0, std::max(0, count() - 1));
    ++m_revision;
}

}  // namespace pw
