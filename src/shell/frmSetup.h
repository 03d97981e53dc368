// The options dialog on screen: shows SetupForm and forwards clicks and keys to its handlers.
#pragma once

#include "shell/SetupForm.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pw {

class Program;

// The dialog's widgets, each named as the model's control it shows, plus the model itself.
class frmSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmSetup(Program& p, QWidget* parent = nullptr);

    SetupForm& form() { return m_form; }

    // Created in the constructor as children of the dialog, which owns and deletes them.
    QGroupBox* Frame1;
    QPushButton* Command1;
    std::array<QRadioButton*, 2> optGameType;
    QLineEdit* txtRounds;
    QLabel* lblRounds;
    QCheckBox* chkUseYaku;
    QWidget* Picture1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 3> optGame;
    QLineEdit* txtHostIP;
    QLabel* Label1;

    // Public, so callers that close the dialog directly still get the model's unload.
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sync();
    void okClicked();

    // Held by value and built from the Program, so it lives exactly as long as the dialog.
    SetupForm m_form;
};

}  // namespace pw
