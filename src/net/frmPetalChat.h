// The chat window on screen: draws ChatForm and the conversation, forwards typing, keys and clicks.
#pragma once

#include "net/ChatForm.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pw {

class Program;

class frmPetalChat : public QDialog {
    Q_OBJECT
public:
    explicit frmPetalChat(Program& p, QWidget* parent = nullptr);
    ~frmPetalChat() override;

    ChatForm& form() { return m_form; }

    QListWidget* lstChat = nullptr;
    QLineEdit* txtMsg = nullptr;
    QPushButton* cmdSend = nullptr;
    QWidget* Picture1 = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;   // Esc outside the entry box, and the close box

private:
    // The list and the entry box as the form holds them.
    void syncList();
    void syncEntry();

    ChatForm m_form;
    int m_dropped = 0;   // the list's oldest lines already taken off the widget
};

}  // namespace pw
