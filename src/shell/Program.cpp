/*
 * Wires up one copy of the game and runs its start-up, its main-window menu commands and its
 * shutdown. Socket signals are forwarded to the dispatcher and the watcher. Every box and modal
 * window goes through msgBox and showModal, which check m_ended before and after, so code after a
 * dialog can stop once End has run. waitUntil counts nested event-loop waits and stops them when
 * the copy ends. End is one-way: it stops the timers, closes the socket, quits the window layer
 * and emits programEnded once.
 */
#include "shell/Program.h"

#include "scoring/YakuData.h"
#include "shell/ChmFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace pw {

Program::Program(Ui& ui_, Options o)
    : ui(ui_), opts(std::move(o)), w(&clock), table(*this), scoring(*this), turn(*this), opponent(*this),
      rounds(*this), sender(*this), dispatcher(*this), watcher(*this), replay(*this) {
    clock.scale = opts.tickScale;
    opponent.remote = &replay;
    // Passing this as the context object makes Qt drop these connections when the Program is
    // destroyed.
    connect(&tcpMultiPlayer, &Winsock::DataArrival, this, [this](long n) { dispatcher.tcpMultiPlayer_DataArrival(n); });
    connect(&tcpMultiPlayer, &Winsock::ConnectionRequest, this,
            [this](long id) { watcher.tcpMultiPlayer_ConnectionRequest(id); });
    connect(&tcpMultiPlayer, &Winsock::Error, this,
            [this](int n, const QString& d) { watcher.tcpMultiPlayer_Error(n, d); });
    // The deck's click reaches the table through MainWindowModel::click, only while imgDeck is
    // enabled.
    w.clickHandlers[QStringLiteral("imgDeck")] = [this](int) { table.imgDeck_Click(); };
}

Program::~Program() = default;

QString Program::programFolder() const {
    if (!opts.dataFolder.isEmpty()) return opts.dataFolder;
    return QCoreApplication::applicationDirPath();
}

QString Program::userFolder() const {
    if (!opts.userFolder.isEmpty()) return opts.userFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void Program::Main() {
    // The records open on a worker thread while the windows are built; whatever they have to say
    // is shown before any window appears.
    const QString folder = programFolder();
    const QString user = userFolder();
    // The folders are worked out on this thread and captured by value, so the worker calls neither
    // folder method.
    recordsOpening.start([this, folder, user] {
        records.folder = recordsFolder(folder, user);
        records.InitHallOfFame();
    });
    ui.prepareWindows();
    recordsOpening.finish();
    // The records worker may call End through the callback StartupRecords holds, so this is
    // checked only after finish.
    if (m_ended) return;   // the records file may not be read
    // The splash window's load shows the main window behind it; the splash closes itself.
    splash.mblnFromAbout = false;
    showModal(Dialog::Splash);
}

void Program::showMainWindow() {
    Form_Load();
    ui.showMainWindow();
}

void Program::Form_Load() {
    w.form.setCaption(QStringLiteral("Petalwick"));
    w.helpFile = programFolder() + QStringLiteral("/PetalwickHelp.chm");
    // The four options; the game always starts as single player.
    settings.LoadSettings();
    w.mlngHiliteColor = {kHiliteBlue, kHiliteRed};
    // at() throws if yaku::codes() holds fewer entries than gstrYakuCodes.
    for (size_t k = 0; k < g.gstrYakuCodes.size(); ++k) g.gstrYakuCodes[k] = yaku::codes().at(k);
    w.menu.mnuVScore.setEnabled(g.GameInfo.gintGameType != 0);
    w.menu.mnuVChat.setEnabled(false);
}

bool Program::Form_Unload() {
    if (m_ended) return false;
    // Returns true to keep the window. If the copy ends while the box is open, the box answers
    // None and the window closes. On No, a deal that finished meanwhile (in-progress back to 0)
    // gets a new game.
    if (g.GameInfo.gintGameInProgress >= 1) {
        const MsgResult r = msgBox(QStringLiteral("Are you sure?"), MsgButtons::YesNo, MsgIcon::Question,
                                   QStringLiteral("Quit Petalwick"));
        if (r == MsgResult::None) return false;
        if (r == MsgResult::No) {
            if (g.GameInfo.gintGameInProgress == 0) table.NewGame(true);
            return true;
        }
        if (g.GameInfo.gintGameMode != 0) tcpMultiPlayer.Close();
        records.CloseHallOfFame();
        End();
        return false;
    }
    End();
    return false;
}

void Program::mnuSetup_Click() {
    GameInfoRec& gi = g.GameInfo;
    // A window layer that shows no dialog has saved nothing.
    gi.gblnSetupCancel = true;
    if (!showModal(Dialog::Setup)) return;
    // Runs even on cancel: a closed socket resumes polling.
    if (tcpMultiPlayer.State() == Winsock::sckClosed) w.mblnPollSuspended = false;
    if (gi.gblnSetupCancel) return;
    w.menu.mnuVScore.setEnabled(gi.gintGameType != 0);
    if (gi.gintGameMode < 1) {
        w.menu.mnuVChat.setEnabled(false);
        w.mintTurn = 0;
        w.form.setMousePointer(0);
        return;
    }
    w.mblnServerSCardClosed = true;
    w.mblnClientSCardClosed = true;
    // An InitMultiPlayer error that the trap passes over leaves chat off; only a client (mode 2)
    // then connects.
    if (!SetupErrorTrap(watcher.InitMultiPlayer())) return;
    w.menu.mnuVChat.setEnabled(true);
    if (gi.gintGameMode == 2) SetupErrorTrap(tcpMultiPlayer.Connect());
}

bool Program::SetupErrorTrap(const SockError& e) {
    // No error gives true. sckInvalidOp shows a box and gives true unless the copy ended while it
    // was open. Any other error gives false.
    if (!e) return true;
    if (e.number != Winsock::sckInvalidOp) return false;
    return msgBox(QStringLiteral("Invalid operation at current state"), MsgButtons::Ok, MsgIcon::Exclamation,
                  QStringLiteral("Connection Error ") + QString::number(e.number)) != MsgResult::None;
}

void Program::mnuExit_Click() {
    // The same unload as the window's close box.
    Form_Unload();
}

void Program::mnuVChat_Click() {
    if (w.menu.mnuVChat.enabled()) showChat();
}

void Program::showChat() {
    if (ui.isShown(Dialog::Chat)) return;
    showModal(Dialog::Chat);
    // The conversation is cleared when the modal chat window returns.
    chat.clear();
}

void Program::mnuVScore_Click() {
    if (!w.menu.mnuVScore.enabled()) return;
    scoreCard.mblnByPassSend = true;
    showModal(Dialog::ScoreCard);
}

void Program::mnuVHallofFame_Click() { ui.showModal(Dialog::HallOfFame); }

void Program::mnuHAbout_Click() {
    splash.mblnFromAbout = true;
    showModal(Dialog::Splash);
}

void Program::mnuHHelp_Click() {
    // The same as F1: the help viewer, or a clear word when there is no help file to show.
    if (!ChmFile(w.helpFile).isOpen()) {
        msgBox(QStringLiteral("The help file could not be opened:\n") + QDir::toNativeSeparators(w.helpFile),
               MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Petalwick Help"));
        return;
    }
    showModal(Dialog::Help);
}

MsgResult Program::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // End can run while the box is open, so the answer is checked again afterwards.
    if (m_ended) return MsgResult::None;
    const MsgResult r = ui.msgBox(text, buttons, icon, title);
    return m_ended ? MsgResult::None : r;
}

bool Program::showModal(Dialog d) {
    if (m_ended) return false;
    ui.showModal(d);
    return !m_ended;
}

Scope Program::lifetime() const {
    // The scope reads m_ended through this, so it must not outlive the Program.
    return Scope([this] { return m_ended; });
}

WaitResult Program::waitUntil(const std::function<bool()>& done, const WaitBound& bound, const Scope& scope) {
    struct Counted {
        int& n;
        explicit Counted(int& count) : n(count) { ++n; }
        ~Counted() { --n; }
    } counted(m_waits);
    return pumpUntil(done, [this, &scope] { return m_ended || scope.over(); }, bound);
}

void Program::End() {
    // A second call returns at once, so the socket closes and programEnded is emitted only once.
    if (m_ended) return;
    m_ended = true;
    w.tmrComputer.setEnabled(false);
    w.tmrFlipTimer.setEnabled(false);
    w.tmrWinsockState.setEnabled(false);
    // As when the process goes: the peer sees the connection close.
    tcpMultiPlayer.Close();
    ui.endProgram();
    emit programEnded();
}

}  // namespace pw
