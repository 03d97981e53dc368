// The chat window as the game sees it: the entry box, Send and Close, the keys, and the list of the
// conversation (the program's ChatList, which the dispatcher also adds the opponent's lines to).
//
// The widget frmPetalChat draws this and forwards typing, keys and clicks.
#pragma once

#include <QString>

namespace pw {

class Program;
class ChatList;

class ChatForm {
public:
    explicit ChatForm(Program& p);

    enum class Key { Enter, Escape, Other };

    // The entry box starts empty and Send disabled.
    void Form_Load();
    // Send is enabled exactly while the box holds text. The box takes at most a chat line's limit of
    // characters: a longer text is cut there, with no mark, and never between the halves of a
    // surrogate pair (ChatList::fit).
    void txtMsg_Change(const QString& text);
    // Enter presses Send when it is enabled; Esc clears the box, or closes the window when it is
    // empty. Returns true when the key was taken (it does not type).
    bool txtMsg_KeyPress(Key key);
    // Lists the typed line, sends it to the opponent, then empties the box. A line that cannot be
    // delivered (the link is gone) is listed all the same and the player is told.
    void cmdSend_Click();
    // Copies the selected line into the box as the list shows it (a received line keeps its ">>>",
    // and its control and format characters are the visible marks of its row), cut to fit the box
    // as a paste is.
    void lstChat_DblClick(int selected);
    void cmdClose_Click();

    ChatList& lstChat;
    QString txtMsg;
    bool cmdSendEnabled = false;
    // The entry box wants the focus back (after a send).
    bool focusEntry = false;

private:
    Program& p;
};

}  // namespace pw
