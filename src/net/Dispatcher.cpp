#include "net/Dispatcher.h"

#include "net/Messages.h"
#include "shell/Program.h"

namespace pw {

namespace {
// One visitor made of a lambda for each kind of message.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;
}  // namespace

Dispatcher::Dispatcher(Program& prog) : p(prog), g(prog.g), w(prog.w) {}

QString& Dispatcher::buffer() { return g.GameInfo.gintGameMode == 1 ? w.mstrHostRecv : w.mstrJoinRecv; }

const msg::CardFields* Dispatcher::nextMove() const { return m_moves.empty() ? nullptr : &m_moves.front().move; }

void Dispatcher::takeMove() {
    if (m_moves.empty()) return;
    if (buffer() == m_moves.front().text) buffer().clear();
    m_moves.pop_front();
}

void Dispatcher::clearMoves() { m_moves.clear(); }

void Dispatcher::forgetDeal() {
    m_moves.clear();
    m_earlyRematchYes = false;
    m_peerDeclined = false;
}

bool Dispatcher::dealtOnThisLink() const {
    return m_dealConnection != 0 && m_dealConnection == p.tcpMultiPlayer.connectionSerial();
}

Connection Dispatcher::connection() const {
    const quint64 serial = p.tcpMultiPlayer.connectionSerial();
    return {g.GameInfo.gintGameMode == 1 ? Role::Host : Role::Joiner, p.watcher.link(), m_setupConnection == serial,
            static_cast<int>(m_moves.size())};
}

void Dispatcher::tcpMultiPlayer_DataArrival(long) {
    if (p.ended()) return;
    // Data that arrives in single player is not read (the event drops it).
    if (g.GameInfo.gintGameMode > 0) handle(p.tcpMultiPlayer.GetData());
}

void Dispatcher::handle(const QString& text) {
    if (p.ended()) return;
    w.mblnDataArrivalBusy = true;
    if (g.GameInfo.gintGameMode > 0) {
        const msg::Message m = msg::parse(text);
        switch (admit(connection(), m)) {
        case Verdict::Act:
            act(text, m);
            break;
        case Verdict::OutOfStep:
            p.watcher.outOfStep();
            break;
        case Verdict::Ignore:
            break;   // nothing changes, the buffer included: a "DEAL" ignored there would pass for the peer's deal
        }
    }
    w.mblnDataArrivalBusy = false;
}

void Dispatcher::act(const QString& text, const msg::Message& m) {
    buffer() = text;
    const bool host = g.GameInfo.gintGameMode == 1;
    std::visit(Overloaded{
                   [&](const msg::DealFields& d) { deal(d); },
                   [&](const msg::CardFields& c) { m_moves.push_back({text, c}); },
                   [&](const msg::Quit&) { p.table.NewGame(true); },
                   [&](const msg::ScoreCardOpen&) {
                       w.mblnShowScoreCard = true;
                       if (host) w.mblnClientSCardClosed = false;
                       buffer().clear();
                   },
                   [&](const msg::ScoreCardClosed&) {
                       w.mblnClientSCardClosed = true;
                       buffer().clear();
                   },
                   [&](const msg::NewGame& n) { newGame(n.playAgain); },
                   [&](const msg::SetupFields& s) { setup(s.options); },
                   [&](const msg::Chat& c) { chat(c.line); },
                   [](const msg::NotAMessage&) {},
               },
               m);
}

void Dispatcher::deal(const msg::DealFields& d) {
    if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
    w.mstrSeed = d.seed;
    w.mintTurn = d.turn;
    m_dealConnection = p.tcpMultiPlayer.connectionSerial();
    p.table.DealCards();
    if (p.ended()) return;
    buffer().clear();
}

void Dispatcher::setup(const GameOptions& options) {
    m_setupConnection = p.tcpMultiPlayer.connectionSerial();
    // Use yaku is stored as 1 for on ("-1" as sent) and 0 for off.
    p.settings.SaveSettings(options.gameType, options.rounds, options.useYaku ? 1 : 0, g.GameInfo.gintGameMode);
    w.menu.mnuVScore.setEnabled(g.GameInfo.gintGameType != 0);
}

void Dispatcher::newGame(bool playAgain) {
    GameInfoRec& gi = g.GameInfo;
    if (gi.gblnRematchReplyPending) {
        // The local question is still open: a yes lets the local yes go on without waiting; a no is
        // told once the question has been answered.
        if (playAgain)
            gi.gblnRematchReplyPending = false;
        else
            m_peerDeclined = true;
    } else if (p.rounds.rematchOfferWaiting()) {
        // The local player said yes and waits for this answer (or is still sending the offer). The
        // first answer ends the wait (any more of them are no answer to anything); a no is told by the
        // end of the deal once the wait is over, before anything else happens.
        p.rounds.rematchAnswered();
        if (!playAgain) m_peerDeclined = true;
        if (p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
    } else if (!p.rounds.rematchOfferOpen()) {
        // Before the local question was asked (this copy still plays the deal's last moves): kept
        // for it.
        if (playAgain)
            m_earlyRematchYes = true;
        else
            m_peerDeclined = true;
    }
    if (p.ended()) return;
    buffer().clear();
}

void Dispatcher::chat(const QString& line) {
    // A line longer than this copy's entry box takes (an older copy's, or a flood) is cut, and shows it.
    p.chat.add(QStringLiteral(">>>") + ChatList::cut(line));
    if (!p.ui.isShown(Dialog::Chat)) p.showChat();
}

}  // namespace pw
