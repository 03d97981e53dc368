// A Ui for benchmarks: answers every question with Yes, shows nothing, and counts deal ends.
#pragma once

#include "platform/Ui.h"

namespace pw::bench {

class QuietUi : public Ui {
public:
    MsgResult msgBox(const QString&, MsgButtons, MsgIcon, const QString& title) override {
        if (title == QLatin1String("Play Again?")) ++dealEnds;
        return MsgResult::Yes;
    }
    void showModal(Dialog) override {}
    void closeModal(Dialog) override {}
    bool isShown(Dialog) const override { return false; }
    void showMainWindow() override {}
    void endProgram() override {}
    int dealEnds = 0;
};

}  // namespace pw::bench
