// The connection window on screen: draws ConnectionStatusForm and forwards Cancel and the close box.
#pragma once

#include "net/ConnectionStatusForm.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace pw {

class Program;

class frmConnectionStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmConnectionStatus(Program& p, QWidget* parent = nullptr);

    ConnectionStatusForm& form() { return m_form; }
    // Game code closes the window: no question. A close from code that comes while the player's own
    // close waits on its question still closes the window, whatever the answer.
    void closeFromCode();

    QFrame* Frame1 = nullptr;
    std::array<QLabel*, 3> imgCard{};
    QLabel* Label1 = nullptr;
    QWidget* Picture1 = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Esc presses Cancel

private:
    void sync();

    ConnectionStatusForm m_form;
    bool m_fromCode = false;
    bool m_closing = false;   // a close is under way (its question may be open)
};

}  // namespace pw
