/*
 * Keeps the chat lines in order with a running character total. `add` appends a line, drops the
 * oldest lines until both caps hold, and moves the top line to the newest; every change ends in
 * `onChange`.
 */
#include "net/ChatList.h"

#include "net/PeerText.h"

#include <algorithm>

namespace pw {

QString ChatList::cut(QStringView line) { return cutText(line, kLineLimit); }

QString ChatList::fit(QStringView text) { return leftText(text, kLineLimit); }

void ChatList::add(const QString& line) {
    m_lines.push_back(line);
    m_characters += line.size();
    // A peer that floods the chat cannot make the list grow without end.
    qsizetype oldest = 0;
    // Only counts how many lines to drop, so one erase follows. `count() - oldest > 1` keeps the
    // newest line even when it alone exceeds `kMaxCharacters`.
    while (count() - oldest > 1 && (count() - oldest > kMaxLines || m_characters > kMaxCharacters)) {
        m_characters -= m_lines[size_t(oldest)].size();
        ++oldest;
    }
    if (oldest > 0) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + oldest);
        m_dropped += int(oldest);
    }
    if (count() >= 15) m_top = count() - 12;
    changed();
}

void ChatList::clear() {
    m_lines.clear();
    m_top = 0;
    m_dropped = 0;
    m_characters = 0;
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
