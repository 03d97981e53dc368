// Start-up opens the records file on a worker thread while the windows are built.
//
// Opening the records derives the file's key from its password, tens of thousands of hashing rounds
// on purpose, which would otherwise keep every window waiting. The records are given a Ui and an
// "end the program" of this class: while the worker runs, what the records have to say (a box, the
// end of the program) waits, and finish() shows it in order once the worker is done, before the
// start-up shows any window. Outside start-up both pass straight through.
#pragma once

#include "platform/Ui.h"

#include <functional>
#include <thread>
#include <vector>

namespace pw {

class StartupRecords : public Ui {
public:
    // ui: the program's own; endProgram: ends the program.
    StartupRecords(Ui& ui, std::function<void()> endProgram);
    ~StartupRecords() override;
    StartupRecords(const StartupRecords&) = delete;
    StartupRecords& operator=(const StartupRecords&) = delete;

    // Runs open on a worker thread; until finish(), boxes and the end of the program wait.
    void start(std::function<void()> open);
    // Waits for the worker, then shows the boxes that waited, in order, and ends the program if that
    // was asked for. Does nothing when nothing was started.
    void finish();
    bool running() const { return m_worker.joinable(); }

    // The records' way to end the program.
    void requestEnd();

    // Ui, as the records see it. A box that waits is answered Ok: the records only ever show boxes
    // with an OK button while they open.
    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    void showModal(Dialog d) override { m_ui.showModal(d); }
    void closeModal(Dialog d) override { m_ui.closeModal(d); }
    bool isShown(Dialog d) const override { return m_ui.isShown(d); }
    void showMainWindow() override { m_ui.showMainWindow(); }
    void endProgram() override { m_ui.endProgram(); }

private:
    struct Box {
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
        QString title;
    };

    Ui& m_ui;
    std::function<void()> m_end;
    std::thread m_worker;
    bool m_holding = false;
    std::vector<Box> m_boxes;
    bool m_endAsked = false;
};

}  // namespace pw
