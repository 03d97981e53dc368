// The conversation of the chat window: one line per message, and the line at the top of the view.
//
// It lives only while the window is open: closing the window clears it, so every opening starts
// empty (an opening caused by an arriving line starts with that line).
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace pw {

class ChatList {
public:
    // Adds a line at the end. From the 15th line on, the line (count - 12) becomes the top line, so
    // that the newest lines are in view. The list keeps its newest kMaxLines lines.
    void add(const QString& line);

    static constexpr int kMaxLines = 500;
    void clear();

    const std::vector<QString>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    int topIndex() const { return m_top; }
    // How many of the oldest lines have been dropped since the list was last cleared.
    int dropped() const { return m_dropped; }
    void setTopIndex(int i);

    // Called after every change (the window showing the list redraws it).
    std::function<void()> onChange;

private:
    void changed();

    std::vector<QString> m_lines;
    int m_top = 0;
    int m_dropped = 0;
};

}  // namespace pw
