// The conversation of the chat window: one line per message, and the line at the top of the view.
//
// It lives only while the window is open: closing the window clears it, so every opening starts
// empty (an opening caused by an arriving line starts with that line).
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace pw {

class ChatList {
public:
    // The longest chat line, in characters (UTF-16 code units), the same for the entry box and for a
    // line that arrives. A chat line is one line of talk: a thousand characters say more than the list
    // can show in a row, and in UTF-8 (at most 3 bytes a character) "CHAT," and the line stay far
    // within the longest message the socket takes, whatever the characters.
    static constexpr int kLineLimit = 1000;
    // A line that arrives: within the limit as it is; a longer one cut, with "…" at the end to show
    // that the peer sent more.
    static QString cut(QStringView line);
    // A text for the entry box: within the limit as it is; a longer one (a paste) cut plainly to the
    // limit, as any entry box with a maximum length cuts it. What is typed is what is sent.
    static QString fit(QStringView text);

    // Adds a line at the end. From the 15th line on, the line (count - 12) becomes the top line, so
    // that the newest lines are in view. The list keeps its newest lines, at most kMaxLines of them and
    // at most kMaxCharacters characters in all (the newest line always).
    void add(const QString& line);

    static constexpr int kMaxLines = 500;
    static constexpr qsizetype kMaxCharacters = 250000;
    void clear();

    const std::vector<QString>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    int topIndex() const { return m_top; }
    // The characters of all the lines held.
    qsizetype characters() const { return m_characters; }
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
    qsizetype m_characters = 0;
};

}  // namespace pw
