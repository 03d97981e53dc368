#include "net/Dispatcher.h"

#include "net/Messages.h"
#include "shell/Program.h"

namespace pw {

using msg::Command;

Dispatcher::Dispatcher(Program& prog) : p(prog), g(prog.g), w(prog.w) {}

QString& Dispatcher::buffer() { return g.GameInfo.gintGameMode == 1 ? w.mstrHostRecv : w.mstrJoinRecv; }

const QString* Dispatcher::nextCard() const { return m_cards.empty() ? nullptr : &m_cards.front(); }

void Dispatcher::takeCard() {
    if (m_cards.empty()) return;
    if (buffer() == m_cards.front()) buffer().clear();
    m_cards.pop_front();
}

void Dispatcher::clearCards() { m_cards.clear(); }

void Dispatcher::forgetDeal() {
    m_cards.clear();
    m_earlyRematchYes = false;
    m_peerDeclined = false;
}

bool Dispatcher::dealtOnThisLink() const {
    return m_dealConnection != 0 && m_dealConnection == p.tcpMultiPlayer.connectionSerial();
}

void Dispatcher::tcpMultiPlayer_DataArrival(long) {
    if (p.ended()) return;
    // Data that arrives in single player is not read (the event drops it).
    if (g.GameInfo.gintGameMode > 0) handle(p.tcpMultiPlayer.GetData());
}

void Dispatcher::handle(const QString& text) {
    if (p.ended()) return;
    w.mblnDataArrivalBusy = true;
    const int mode = g.GameInfo.gintGameMode;
    if (mode > 0) {
        const Command command = msg::commandOf(text);
        // A message of a known command whose fields do not fit is ignored as a whole: the buffer
        // keeps what it held, so a broken "DEAL" cannot pass for the peer's deal.
        bool wellFormed = true;
        switch (command) {
        case Command::Deal: wellFormed = msg::parseDeal(text).has_value(); break;
        case Command::Card: wellFormed = msg::parseCard(text).has_value(); break;
        case Command::Newg: wellFormed = msg::parseNewGame(text).has_value(); break;
        case Command::Seup: wellFormed = mode != 2 || msg::parseSetup(text).has_value(); break;
        default: break;
        }
        if (wellFormed) {
            buffer() = text;
            const bool host = mode == 1;
            switch (command) {
            case Command::Deal:
                deal(text);
                break;
            case Command::Quit:
                p.table.NewGame(true);
                break;
            case Command::Scop:
                w.mblnShowScoreCard = true;
                if (host) w.mblnClientSCardClosed = false;
                buffer().clear();
                break;
            case Command::Sccl:
                if (host) {
                    w.mblnClientSCardClosed = true;
                    buffer().clear();
                }
                break;
            case Command::Newg:
                newGame(*msg::parseNewGame(text));
                break;
            case Command::Seup:
                if (!host && m_setupConnection != p.tcpMultiPlayer.connectionSerial()) {
                    m_setupConnection = p.tcpMultiPlayer.connectionSerial();
                    // Use yaku is stored as 1 for on ("-1" as sent) and 0 for off.
                    const GameOptions s = *msg::parseSetup(text);
                    p.settings.SaveSettings(s.gameType, s.rounds, s.useYaku ? 1 : 0, mode);
                    w.menu.mnuVScore.setEnabled(g.GameInfo.gintGameType != 0);
                }
                break;
            case Command::Card:
                if (m_cards.size() < kMaxWaitingCards) m_cards.push_back(text);
                break;
            case Command::Chat:
                chat(text);
                break;
            case Command::Other:
                break;
            }
        }
    }
    w.mblnDataArrivalBusy = false;
}

void Dispatcher::deal(const QString& text) {
    const msg::DealFields d = *msg::parseDeal(text);
    if (g.GameInfo.gintGameMode != 1 && p.ui.isShown(Dialog::ConnectionStatus)) p.ui.closeModal(Dialog::ConnectionStatus);
    w.mstrSeed = d.seed;
    w.mintTurn = d.turn;
    m_dealConnection = p.tcpMultiPlayer.connectionSerial();
    p.table.DealCards();
    if (p.ended()) return;
    buffer().clear();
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

void Dispatcher::chat(const QString& text) {
    // A line longer than this copy's entry box takes (an older copy's, or a flood) is cut, and shows it.
    p.chat.add(QStringLiteral(">>>") + ChatList::cut(msg::chatLine(text)));
    if (!p.ui.isShown(Dialog::Chat)) p.showChat();
}

}  // namespace pw
