// The options dialog as the game sees it: its controls' state and its event handlers.
//
// The widget frmSetup shows this and forwards the user's clicks and keys; the rules (validation,
// what OK saves, the "Reset Game" question) live here so they run without a screen.
#pragma once

#include <QString>

#include <functional>

namespace pw {

class Program;

class SetupForm {
public:
    explicit SetupForm(Program& p);

    // Colours, blue-green-red; kButtonFace is the system's button-face colour.
    static constexpr quint32 kButtonFace = 0x8000000F;
    static constexpr quint32 kWhite = 0x00FFFFFF;
    static constexpr quint32 kLightGrey = 0x00C0C0C0;
    static constexpr int kRoundsMaxLength = 2;
    static constexpr int kHostIPMaxLength = 15;

    // The controls (design state until Form_Load).
    int optGameType = 0;          // index of the selected game type button: 0 single game, 1 tournament
    QString txtRounds;
    bool txtRoundsEnabled = false;
    quint32 txtRoundsBackColor = kButtonFace;
    bool lblRoundsEnabled = false;
    bool chkUseYaku = true;
    int optGame = 0;              // index of the selected mode button: 0 single player, 1 host, 2 join
    QString txtHostIP;
    bool txtHostIPEnabled = false;
    quint32 txtHostIPBackColor = kButtonFace;

    enum class Focus { None, Rounds, HostIP };
    // The box a failed validation wants the focus in.
    Focus mctlFocus = Focus::None;
    // The dialog ended through a completed OK.
    bool mblnSaved = false;

    // The window closes (the widget closes itself); set by whoever shows the dialog.
    std::function<void()> onUnload;

    void Form_Load();
    void optGameType_Click(int Index);
    void optGame_Click(int Index);
    // Discards every key but the digits and Backspace (sets KeyAscii to 0).
    static void txtRounds_KeyPress(int& KeyAscii);
    bool FormValidation();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Runs once, however the window closes (OK, Cancel, Esc, the close box).
    void Form_Unload();
    bool unloaded() const { return m_unloaded; }

    // A text's numeric value as the dialog reads it: the leading number, rounded; 0 when there is none.
    static int numericValue(const QString& text);

private:
    void Unload();

    Program& p;
    bool m_unloaded = false;
};

}  // namespace pw
