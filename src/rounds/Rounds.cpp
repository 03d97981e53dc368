#include "rounds/Rounds.h"

#include "net/Messages.h"
#include "platform/PictureIds.h"
#include "shell/Program.h"

#include <QScopeGuard>

#include <algorithm>

namespace pw {

Rounds::Rounds(Program& prog) : p(prog), g(prog.g), w(prog.w) {}

int Rounds::sideTotal(int side) const { return p.scoring.SideTotal(side); }

void Rounds::sweep() {
    int side = -1;
    if (w.s.imgGagi[0]->visible())
        side = 0;
    else if (w.s.imgGagi[1]->visible())
        side = 1;
    if (side < 0) return;
    const int marked = w.s.imgGagi[static_cast<size_t>(side)]->tagValue();
    if (marked < 0 || static_cast<size_t>(marked) >= w.mCards.size()) return;
    const QString month = w.mCards[static_cast<size_t>(marked)].Month;

    const size_t last = w.t.imgTCard.size();
    const int saved = w.mintTurn;
    w.mintTurn = side;
    const rules::State table = p.turn.state();
    for (size_t k = 0; k < last; ++k) {
        const int pos = table.tableCard(static_cast<int>(k));
        if (pos < 0) continue;
        const QString& m = table.card(pos).Month;
        // The marked card's month, and every month-11 card (none of which carries a yaku).
        if (m == month || m == QLatin1String("F11")) p.scoring.TakeTableCard(static_cast<int>(k));
    }
    p.scoring.CountYakus();
    w.mintTurn = saved;
}

bool Rounds::settlingWait() {
    // Let a message that is being handled finish before the answer is acted on. A handler that
    // cannot finish before this wait does (this end of the deal runs inside it) is not waited for
    // past the bound.
    const WaitResult r = p.waitUntil([this] { return !w.mblnDataArrivalBusy; }, WaitBound{p.opts.settleTurns, 0, 30000, 1});
    m_lastSettleTurns = r.turns;
    return r.end != WaitEnd::Ended;
}

bool Rounds::tellsRematchFirst() const {
    return m_ending > 0 && (m_askingRematch || p.dispatcher.peerDeclined());
}

bool Rounds::toldDeclined() {
    if (!p.dispatcher.peerDeclined()) return false;
    g.GameInfo.gblnRematchReplyPending = false;
    p.msgBox(QStringLiteral("Your opponent declined a rematch."), MsgButtons::Ok, MsgIcon::Information,
             QStringLiteral("Rematch Declined"));
    return true;
}

bool Rounds::rematchOffer(const Scope& deal) {
    // A link that is no longer connected cannot carry the offer: as if the peer had left, nothing is
    // dealt (the watcher reports the lost link and clears the table).
    if (!g.GameInfo.gblnRematchReplyPending) return p.sender.SendMessage(msg::newGame(true), deal) == Sent::Yes;
    g.GameInfo.gblnRematchReplyPending = false;
    m_offerOpen = true;
    m_offerAnswered = false;
    const auto closed = qScopeGuard([this] { m_offerOpen = false; });
    // The answer can also come while the offer is still being sent: then nothing waits.
    const Sent sent = p.sender.SendMessage(msg::newGame(true), deal);
    if (sent != Sent::Yes) return false;
    if (m_offerAnswered) return true;
    return ConnectionStatusForm::Show(p, g.GameInfo.gintGameMode, QStringLiteral("Please Wait..."),
                                      QStringLiteral("Asking your opponent for another game.")) &&
           !deal.over();
}

bool Rounds::networkPlay() const { return g.GameInfo.gintGameMode == 1 || g.GameInfo.gintGameMode == 2; }

MsgResult Rounds::askPlayAgain() {
    return p.msgBox(QStringLiteral("Do you want to play again?"), MsgButtons::YesNo, MsgIcon::Question,
                    QStringLiteral("Play Again?"));
}

void Rounds::declineNewGame() {
    if (networkPlay() && p.sender.SendMessage(msg::newGame(false), p.lifetime()) == Sent::Over) return;
    p.Form_Unload();   // no game in progress: the program ends
}

void Rounds::EndMatch() {
    if (p.ended()) return;
    ++m_ending;
    const auto over = qScopeGuard([this] {
        --m_ending;
        if (m_ending == 0) m_askingRematch = false;
    });
    // Over once the copy ends or the table is cleared under this end of the deal (the peer's next
    // deal came meanwhile and must stay, the peer quit, or the link was lost).
    const Scope deal = p.table.scope();
    sweep();
    if (g.GameInfo.gintGameType == 0)
        singleGame(deal);
    else
        tournamentRound(deal);
}

void Rounds::singleGame(const Scope& deal) {
    const bool network = networkPlay();
    g.GameInfo.gintGameInProgress = 0;
    if (!CheckWinLose()) return;
    if (network) {
        m_askingRematch = true;
        // The peer said no before this copy had played the deal out: nothing is asked.
        if (toldDeclined()) return;
        g.GameInfo.gblnRematchReplyPending = !p.dispatcher.takeEarlyRematchYes();
    }
    const MsgResult answer = askPlayAgain();
    if (answer == MsgResult::None) return;
    if (network && !settlingWait()) return;
    w.mintTurn = sideTotal(0) > sideTotal(1) ? 0 : 1;
    if (answer == MsgResult::Yes) {
        if (network) {
            if (toldDeclined()) return;   // the peer's no came while the question was open
            if (p.tcpMultiPlayer.State() == Winsock::sckClosing) return;
            if (!rematchOffer(deal)) return;
            if (toldDeclined()) return;   // the answer to the offer
        }
        if (deal.over()) return;
        p.table.NewGame(false);
        // Only the host deals the rematch, so that both copies play one deck: the joiner's next deal
        // comes with the host's "DEAL". (A joiner that gave up the link meanwhile deals for itself.)
        if (g.GameInfo.gintGameMode == 2) return;
        p.table.DealCards();
        return;
    }
    declineNewGame();
}

void Rounds::tournamentRound(const Scope& deal) {
    const bool network = networkPlay();
    w.mintRoundNo += 1;
    const int r = w.mintRoundNo;
    const int P = sideTotal(0), C = sideTotal(1);
    if (r >= 1 && static_cast<size_t>(r) < g.gintScores[0].size()) {
        g.gintScores[0][0] += P;
        g.gintScores[1][0] += C;
        g.gintScores[0][static_cast<size_t>(r)] = P;
        g.gintScores[1][static_cast<size_t>(r)] = C;
    }
    if (!CheckWinLose()) return;
    w.form.setMousePointer(11);
    if (network) g.GameInfo.gblnRematchReplyPending = !p.dispatcher.takeEarlyRematchYes();
    EndComment();

    // The card may be open from the View menu as the round ends: it closes first, so that the round's
    // own card shows, as a fresh window that takes its part in the handshake.
    if (p.ui.isShown(Dialog::ScoreCard)) p.ui.closeModal(Dialog::ScoreCard);
    p.scoreCard.mblnByPassSend = false;
    // The host deals the next round once the joiner has closed this round's card: the flag still
    // says the last round's card was closed until the joiner's "SCOP" comes, which a host that
    // closes its own card quickly must not take for this round's.
    if (g.GameInfo.gintGameMode == 1) w.mblnClientSCardClosed = false;
    if (!network || g.GameInfo.gblnLocalPlaysFirst) {
        if (!p.showModal(Dialog::ScoreCard)) return;
    } else {
        // Wait for the peer's card to open first; give up when the link is lost meanwhile, as soon as
        // the socket says so: the watcher may be unable to report it yet (this end of the round can
        // run inside its tick). A peer that never announces its card is not waited for past the
        // bound: the card shows anyway.
        const WaitResult peer = p.waitUntil(
            [this] {
                return w.mblnShowScoreCard || w.mintRoundNo > g.GameInfo.gintRounds || g.GameInfo.gintGameMode == 0 ||
                       p.tcpMultiPlayer.State() != Winsock::sckConnected;
            },
            WaitBound{0, 0, p.opts.peerScoreCardMs, std::min(5, p.opts.peerScoreCardMs)});
        if (peer.end == WaitEnd::Ended) return;
        if (w.mblnShowScoreCard || (w.mintRoundNo <= g.GameInfo.gintRounds && g.GameInfo.gintGameMode != 0)) {
            if (!p.showModal(Dialog::ScoreCard)) return;
            w.mblnShowScoreCard = false;
        }
    }
    w.form.setMousePointer(0);

    if (w.mintRoundNo >= g.GameInfo.gintRounds) {
        g.GameInfo.gintGameInProgress = 0;
        w.mintTournYakuCount = 0;
        if (w.mintRoundNo == g.GameInfo.gintRounds) {
            w.mintRoundNo = 0;
            if (!lastRound(deal)) return;
        }
    } else {
        w.mintTurn = g.gintScores[0][static_cast<size_t>(r)] > g.gintScores[1][static_cast<size_t>(r)] ? 0 : 1;
        if (network) {
            if (!deal.over()) {
                p.table.NewGame(false);
                w.mblnDealPending = true;
            }
        } else if (!p.table.DealCards()) {
            return;
        }
    }
    if (w.mintRoundNo > g.GameInfo.gintRounds) w.mintRoundNo = 0;
}

bool Rounds::lastRound(const Scope& deal) {
    const bool network = networkPlay();
    if (network) {
        m_askingRematch = true;
        if (toldDeclined()) return false;
    }
    const MsgResult answer = askPlayAgain();
    if (answer == MsgResult::None || !settlingWait()) return false;
    if (answer == MsgResult::Yes) {
        if (network) {
            if (toldDeclined()) return false;
            if (p.tcpMultiPlayer.State() != Winsock::sckClosing && !rematchOffer(deal)) return !p.ended();
            if (deal.over()) return !p.ended();
            if (toldDeclined()) return false;
            if (networkPlay()) {
                p.table.NewGame(false);
                if (w.mintTurn == 1) w.mblnClientSCardClosed = false;
                return true;
            }
        }
        return p.table.DealCards();
    }
    declineNewGame();
    return false;
}

bool Rounds::offerRecord(int score, int yakuCount, int roundsWon, int rounds, const QString& caption) {
    p.hofWinner = {};
    p.hofWinner.mintScore = score;
    p.hofWinner.mintYakuCount = yakuCount;
    p.hofWinner.mintRoundsWon = roundsWon;
    p.hofWinner.mintRounds = rounds;
    p.hofWinner.mstrFormCaption = caption;
    return p.showModal(Dialog::HallOfFameWinner);
}

bool Rounds::CheckWinLose() {
    for (Control* b : w.t.imgTurn) b->setVisible(false);
    const int P = sideTotal(0), C = sideTotal(1);
    const int winner = 0, loser = 1, tie = 2;
    auto show = [](Control* banner, int picture) {
        banner->setVisible(false);
        banner->setPicture(pic::winLose(picture));
        banner->setVisible(true);
    };
    bool won = false;
    if (P > C) {
        show(w.t.imgWinLose[0], winner);
        show(w.t.imgWinLose[1], loser);
        won = true;
    } else if (P < C) {
        show(w.t.imgWinLose[1], winner);
        show(w.t.imgWinLose[0], loser);
    } else {
        show(w.t.imgWinLose[0], tie);
        show(w.t.imgWinLose[1], tie);
        won = true;   // a tie counts as won for the records
    }
    if (g.GameInfo.gintGameMode != 0) return true;

    if (won && p.records.IsHighScore(0, P) &&
        !offerRecord(P, w.mintLastYakuCount[0], 0, 0, QStringLiteral("Single Game High Score")))
        return false;
    if (g.GameInfo.gintGameType == 0) return true;

    if (w.mintRoundNo == g.GameInfo.gintRounds) {
        const int total = g.gintScores[0][0];
        if (total >= g.gintScores[1][0] && p.records.IsHighScore(g.GameInfo.gintGameType, total)) {
            int roundsWon = 0;
            for (int r = 1; r <= g.GameInfo.gintRounds && static_cast<size_t>(r) < g.gintScores[0].size(); ++r)
                if (g.gintScores[0][static_cast<size_t>(r)] > g.gintScores[1][static_cast<size_t>(r)]) ++roundsWon;
            return offerRecord(total, w.mintLastYakuCount[0] + w.mintTournYakuCount, roundsWon, g.GameInfo.gintRounds,
                               QStringLiteral("Tournament High Score"));
        }
    } else {
        w.mintTournYakuCount += w.mintLastYakuCount[0];
    }
    return true;
}

QString Rounds::endCommentCue(int P, int C) {
    if (P == C) return QStringLiteral("Tie.wav");
    const int d = P > C ? P - C : C - P;
    const int band = d <= 50 ? 1 : d <= 100 ? 2 : 3;
    return QStringLiteral("%1win%2.wav").arg(P > C ? QLatin1Char('p') : QLatin1Char('c')).arg(band);
}

void Rounds::EndComment() {
    const auto r = static_cast<size_t>(w.mintRoundNo);
    if (r >= g.gintScores[0].size()) return;
    p.scoring.PlaySound(p.programFolder() + QLatin1Char('/') + endCommentCue(g.gintScores[0][r], g.gintScores[1][r]));
}

}  // namespace pw
