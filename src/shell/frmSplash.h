// The splash window and About box on screen: shows SplashForm and forwards keys, clicks and moves.
#pragma once

#include "shell/SplashForm.h"

#include <QDialog>

class QFrame;
class QLabel;

namespace pw {

class Program;

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(Program& p, QWidget* parent = nullptr);

    SplashForm& form() { return m_form; }

    QFrame* Frame1;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* lblPlatform;
    QLabel* lblVersion;
    QFrame* fraComments;
    QLabel* Label1;
    QLabel* lblCloseSplash;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sync();

    SplashForm m_form;
};

// The splash artwork (220 x 220) and the title logo (300 x 60): from the picture store, or drawn
// here from the card faces and the name when the store has none.
QPixmap splashArtwork(qreal dpr);
QPixmap titleLogo(qreal dpr);

}  // namespace pw
