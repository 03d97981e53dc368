#include "shell/SetupForm.h"

#include "shell/Program.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace pw {

SetupForm::SetupForm(Program& p_) : p(p_) {}

int SetupForm::numericValue(const QString& text) {
    static const QRegularExpression kLeading(QStringLiteral("^\\s*([+-]?[0-9]{1,9}(?:\\.[0-9]*)?)"));
    const QRegularExpressionMatch m = kLeading.match(text);
    if (!m.hasMatch()) return 0;
    const double v = std::lround(m.captured(1).toDouble());
    // The value goes into a 16-bit settings line.
    return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

void SetupForm::Form_Load() {
    const GameInfoRec& gi = p.g.GameInfo;
    // Selecting a button from code runs its click handler. A type or mode that has no button (a
    // hand-edited settings file) selects the nearest meaning: any type but 0 is a tournament, any
    // unknown mode is single player.
    optGameType_Click(gi.gintGameType != 0 ? 1 : 0);
    txtRounds = QString::number(gi.gintRounds);
    chkUseYaku = gi.gblnUseYaku;
    optGame_Click(options::validGameMode(gi.gintGameMode) ? gi.gintGameMode : 0);
    txtHostIP = gi.gstrHostIP.left(kHostIPMaxLength);
}

void SetupForm::optGameType_Click(int Index) {
    optGameType = Index;
    const bool tournament = Index == 1;
    txtRoundsEnabled = tournament;
    txtRoundsBackColor = tournament ? kWhite : kButtonFace;
    lblRoundsEnabled = tournament;
}

void SetupForm::optGame_Click(int Index) {
    optGame = Index;
    if (Index == 2) {
        txtHostIPBackColor = kWhite;
        txtHostIPEnabled = true;
    } else {
        txtHostIPBackColor = kLightGrey;
        txtHostIPEnabled = false;
        // The address is forgotten at once, even if the dialog is then cancelled.
        p.g.GameInfo.gstrHostIP.clear();
    }
}

void SetupForm::txtRounds_KeyPress(int& KeyAscii) {
    if ((KeyAscii < 48 || KeyAscii > 57) && KeyAscii != 8) KeyAscii = 0;
}

bool SetupForm::FormValidation() {
    if (optGameType == 1) {
        if (!options::validRounds(numericValue(txtRounds))) {
            mctlFocus = Focus::Rounds;
            p.msgBox(QStringLiteral("Rounds cannot be less than 2 or greater than 20."), MsgButtons::Ok,
                     MsgIcon::Exclamation, QStringLiteral("Invalid Rounds Value"));
            return false;
        }
    }
    if (optGame == 2 && txtHostIP.trimmed().isEmpty()) {
        mctlFocus = Focus::HostIP;
        p.msgBox(QStringLiteral("Host IP field cannot be left blank."), MsgButtons::Ok, MsgIcon::Exclamation,
                 QStringLiteral("Required Field"));
        return false;
    }
    return true;
}

void SetupForm::cmdOK_Click() {
    if (m_unloaded || !FormValidation()) return;   // the widget puts the focus in mctlFocus's box

    GameInfoRec& gi = p.g.GameInfo;
    const int mode = std::clamp(optGame, 0, 2);
    const int type = optGameType == 0 ? 0 : 1;
    // A tournament's rounds passed the check above. A single game does not check them, but saves no
    // rounds that a tournament could not have either: the host sends them to the joiner, which takes
    // such a value as the default, and both copies must hold the same options.
    const int rounds = options::roundsOrDefault(numericValue(txtRounds));
    const int useYaku = chkUseYaku ? -1 : 0;
    // Blanks around an address would only make the connection fail.
    const QString host = txtHostIP.trimmed().left(kHostIPMaxLength);

    if (gi.gintGameInProgress > 0) {
        const MsgResult r = p.msgBox(
            QStringLiteral("A game is already in session.  Saving the changes you made will reset the current game."
                           "  Do you want to proceed?"),
            MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Reset Game"));
        if (r != MsgResult::Yes) {   // No, or no answer because the copy ended
            // Nothing saved, nothing changed: counts as a cancel.
            Unload();
            return;
        }
        if (mode == 0) {
            p.settings.SaveSettings(type, rounds, useYaku, 0);
            p.tcpMultiPlayer.Close();
            p.w.tmrWinsockState.setEnabled(false);
            gi.gintSockState = 0;
            gi.gintGameInProgress = 0;
            p.table.NewGame(true);
        } else {
            p.settings.SaveSettings(type, rounds, useYaku, mode);
            gi.gstrHostIP = host;
            p.table.NewGame(true);
            // The socket is closed and reopened by the Setup command's preparation.
            p.w.tmrWinsockState.setEnabled(true);
        }
    } else {
        p.settings.SaveSettings(type, rounds, useYaku, mode);
        if (mode != 0) {
            gi.gstrHostIP = host;
            p.w.tmrWinsockState.setEnabled(true);
        } else {
            // An open socket stays open.
            p.w.tmrWinsockState.setEnabled(false);
        }
    }
    mblnSaved = true;
    Unload();
}

void SetupForm::cmdCancel_Click() { Unload(); }

void SetupForm::Unload() {
    Form_Unload();
    if (onUnload) onUnload();
}

void SetupForm::Form_Unload() {
    if (m_unloaded) return;
    m_unloaded = true;
    p.g.GameInfo.gblnSetupCancel = !mblnSaved;
    mctlFocus = Focus::None;
}

}  // namespace pw
