/*
 * Holds the chat window's state. Typed text is cut to fit and decides whether Send is enabled;
 * Enter and Escape map to Send, clear or close. A sent line goes into the shared ChatList before
 * it is sent to the opponent.
 */
#include "net/ChatForm.h"

#include "net/Messages.h"
#include "net/PeerText.h"
#include "shell/Program.h"

namespace pw {

ChatForm::ChatForm(Program& prog) : lstChat(prog.chat), p(prog) {}

void ChatForm::Form_Load() {
    txtMsg.clear();
    cmdSendEnabled = false;
}

void ChatForm::txtMsg_Change(const QString& text) {
    txtMsg = ChatList::fit(text);
    cmdSendEnabled = !txtMsg.isEmpty();
}

bool ChatForm::txtMsg_KeyPress(Key key) {
    switch (key) {
    case Key::Enter:
        if (cmdSendEnabled) cmdSend_Click();
        return true;
    case Key::Escape:
        if (!txtMsg.isEmpty())
            txtMsg_Change(QString());
        else
            cmdClose_Click();
        return true;
    case Key::Other:
        break;
    }
    return false;
}

void ChatForm::cmdSend_Click() {
    if (txtMsg.isEmpty()) return;
    const QString line = txtMsg;
    lstChat.add(line);
    const Sent sent = p.sender.SendMessage(msg::chat(line), p.lifetime());
    // Over means the program's lifetime ended during the send: the box is left as it is and
    // nothing more happens.
    if (sent == Sent::Over) return;
    // When the notice comes back with no answer, the typed text stays in the box and the focus is
    // not asked back.
    if (sent == Sent::No &&
        p.msgBox(QStringLiteral("Your message could not be delivered: you are not connected to your opponent."),
                 MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Petalwick Chat")) == MsgResult::None)
        return;
    txtMsg_Change(QString());
    focusEntry = true;
}

void ChatForm::lstChat_DblClick(int selected) {
    // This covers an empty list and a selection past the last row.
    if (lstChat.count() == 0 || selected < 0 || selected >= lstChat.count()) return;
    // The line as the list shows it: the entry box would reorder or hide its text just as a row would.
    txtMsg_Change(visibleText(lstChat.lines()[static_cast<size_t>(selected)]));
}

void ChatForm::cmdClose_Click() { p.ui.closeModal(Dialog::Chat); }

}  // namespace pw
