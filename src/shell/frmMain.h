// The main window on screen: draws the control model at its twip positions and forwards the mouse.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <map>

class QAction;

namespace pw {

class Program;
class Control;
class FormModel;
class MenuItem;

// Paints a form's controls (pictures, outlines, labels, panels) and reports clicks and mouse moves.
class FormView : public QWidget {
    Q_OBJECT
public:
    FormView(FormModel& form, QWidget* parent = nullptr);

    // The control under a point of the widget, or null over the bare window.
    Control* controlAt(QPoint pos) const;
    // Makes the pictures that the next paint shows, so that it only has to copy them.
    void preparePictures();

signals:
    void controlClicked(pw::Control* c);
    void mouseMovedOver(pw::Control* c);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void sync();
    FormModel& m_form;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Program& p, QWidget* parent = nullptr);

    FormView* view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildMenus();
    void syncFromModel();

    Program& m_p;
    FormView* m_view;
    std::map<MenuItem*, QAction*> m_actions;
};

}  // namespace pw
