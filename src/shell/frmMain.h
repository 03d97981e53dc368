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
// A click is a left press and its release over the same control, as on a desktop button; the second
// press of a double click is no new click.
class FormView : public QWidget {
    Q_OBJECT
public:
    FormView(FormModel& form, QWidget* parent = nullptr);

    // The control under a point of the widget, or null over the bare window.
    Control* controlAt(QPoint pos) const;
    // The pictures a form shows now: its own (or `background` when it has none yet) and those of
    // its visible controls.
    static QStringList picturesShown(const FormModel& form, const QString& background = {});

    // Whether the view has been painted on the screen yet.
    bool hasPainted() const { return m_painted; }

signals:
    void controlClicked(pw::Control* c);
    void firstPainted();
    void mouseMovedOver(pw::Control* c);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void sync();
    FormModel& m_form;
    // The control the left button went down on (null over the bare window), while it is held.
    bool m_pressed = false;
    Control* m_pressedOn = nullptr;
    bool m_painted = false;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Program& p, QWidget* parent = nullptr);

    FormView* view() const { return m_view; }
    // The table's background picture.
    static QString background();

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
