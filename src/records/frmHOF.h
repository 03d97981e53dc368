// The hall-of-fame viewer: the ten best single games and, after Next, the ten best tournaments.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace pw {

class Program;

class frmHOF : public QDialog {
    Q_OBJECT
public:
    explicit frmHOF(Program& p, QWidget* parent = nullptr);

    // Column label arrays: index 0 the heading, 1 to 10 the rows.
    using Column = std::array<QLabel*, 11>;
    Column lblName{}, lblDate{}, lblScore{}, lblYakus{}, lblRnd{}, lblScoreAvg{}, lblYakuAvg{};
    QLabel* imgSingCaption = nullptr;
    QLabel* imgTourCaption = nullptr;
    QWidget* Picture1 = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdClose_Click();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Reads one list afresh (0 single games, 1 tournaments) and fills the ten rows.
    void showList(int intGameType);

    Program& m_p;
};

}  // namespace pw
