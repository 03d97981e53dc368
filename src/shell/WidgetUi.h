// The window layer's answer to the game's questions: real message boxes and modal windows.
#pragma once

#include "platform/Ui.h"

#include <QPointer>

#include <map>
#include <vector>

class QDialog;
class QMessageBox;

namespace pw {

class Program;
class frmMain;

class WidgetUi : public Ui {
public:
    WidgetUi();
    ~WidgetUi() override;

    void setProgram(Program* p) { m_p = p; }
    frmMain* mainWindow() const { return m_main; }

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    void showModal(Dialog d) override;
    void closeModal(Dialog d) override;
    bool isShown(Dialog d) const override;
    void prepareWindows() override;
    void showMainWindow() override;
    void endProgram() override;

private:
    // Creates the window for a dialog; null when this build has none for it.
    QDialog* create(Dialog d);
    // The main window, made (not shown) on first use.
    frmMain* mainWindowMade();
    // Waits (briefly) for the first paint of the main window that was just shown for the first time.
    void firstPaintOfMainWindow();

    Program* m_p = nullptr;
    frmMain* m_main = nullptr;
    std::map<Dialog, QPointer<QDialog>> m_open;
    std::vector<QPointer<QMessageBox>> m_boxes;   // message boxes open now, innermost last
};

}  // namespace pw
