// The record holder dialog: asks for the name to store a new record under.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pw {

class Program;

class frmHOFWinner : public QDialog {
    Q_OBJECT
public:
    // Takes its inputs from p.hofWinner and clears them when it closes.
    explicit frmHOFWinner(Program& p, QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtHOFName = nullptr;
    QWidget* Picture2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void txtHOFName_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    void done(int r) override;

private:
    Program& m_p;
};

}  // namespace pw
