// The score card window.
#pragma once

#include "rounds/ScoreCard.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace pw {

class Program;

// Owns its ScoreCard. m_unloaded becomes true on the first done() and stays true, which blocks
// further opening announcements and a second unload.
class frmScoreCard : public QDialog {
    Q_OBJECT
public:
    frmScoreCard(Program& p, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QTableWidget* grid() const { return m_grid; }

protected:
    bool event(QEvent* e) override;
    void done(int r) override;

private:
    ScoreCard m_card;
    QLabel* m_title;
    QTableWidget* m_grid;
    bool m_unloaded = false;
};

}  // namespace pw
