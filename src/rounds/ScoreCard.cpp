/*
 * Builds the tournament score card's contents and sizes from the score table, and runs the card's
 * part of the network handshake. LoadGridHeader sizes a grid of one header row, one row per round
 * and a total row, and fills the header. Form_Load builds on that result, filling the round and
 * total rows and choosing the title. Form_Activate announces the opening unless mblnByPassSend is
 * set, and Form_Unload marks this side's card closed and, on the joiner, tells the peer while the
 * link is connected.
 */
#include "rounds/ScoreCard.h"

#include "net/Messages.h"
#include "shell/Program.h"

namespace pw {

ScoreCard::ScoreCard(Program& prog) : p(prog) {}

ScoreCardLayout ScoreCard::LoadGridHeader() const {
    const GameInfoRec& info = p.g.GameInfo;
    ScoreCardLayout l;
    l.title = QStringLiteral("Tournament Score Card");
    // A negative round count is clamped to 0, which leaves a grid of just the header and the total
    // row.
    const int rounds = info.gintRounds < 0 ? 0 : info.gintRounds;
    l.rows = rounds + 2;
    l.cells.assign(static_cast<size_t>(l.rows), std::vector<ScoreCell>(3));
    const QString opponent = info.gintGameMode == 0 ? QStringLiteral("Computer") : QStringLiteral("Opponent");
    const QString header[3] = {QStringLiteral("Round"), QStringLiteral("Player"), opponent};
    for (int c = 0; c < 3; ++c) l.cells[0][static_cast<size_t>(c)] = ScoreCell{header[c], true, 10, false, false};
    // With 5 rounds: rows 7, gridHeight 7*300+105 = 2205, buttonBarTop 360+2205+30 = 2595,
    // clientHeight 2595+435 = 3030, windowHeight 2205+345+435+150 = 3135.
    l.gridHeight = l.rows * l.minRowHeight + 105;
    l.buttonBarTop = l.gridTop + l.gridHeight + 30;
    l.windowHeight = l.gridHeight + ScoreCardLayout::kTitleHeight + ScoreCardLayout::kButtonBarHeight + 150;
    l.clientHeight = l.buttonBarTop + ScoreCardLayout::kButtonBarHeight;
    return l;
}

ScoreCardLayout ScoreCard::Form_Load() const {
    const GameInfoRec& info = p.g.GameInfo;
    const auto& scores = p.g.gintScores;
    ScoreCardLayout l = LoadGridHeader();
    const int rounds = l.rows - 2;
    const size_t last = static_cast<size_t>(l.rows - 1);
    // A round beyond the end of a side's score row reads as 0, so a round count larger than the
    // table still fills every row.
    auto score = [&](int side, int r) {
        const auto& row = scores[static_cast<size_t>(side)];
        return static_cast<size_t>(r) < row.size() ? row[static_cast<size_t>(r)] : 0;
    };
    for (int r = 1; r <= rounds; ++r) {
        auto& row = l.cells[static_cast<size_t>(r)];
        row[0] = ScoreCell{QString::number(r), true, 10, false, false};
        // Scores show only while a game is in progress; otherwise the round cells stay empty. The
        // higher score of a round is bold, and a tie is bold on neither side.
        if (info.gintGameInProgress == 1) {
            const int P = score(0, r), C = score(1, r);
            row[1].text = QString::number(P);
            row[1].bold = P > C;
            row[2].text = QString::number(C);
            row[2].bold = C > P;
        }
    }
    auto& total = l.cells[last];
    if (info.gintGameInProgress == 1) {
        // Index 0 of each score row holds the running total, not a round.
        total[1] = ScoreCell{QString::number(score(0, 0)), true, 0, false, false};
        total[2] = ScoreCell{QString::number(score(1, 0)), true, 0, false, false};
    }
    total[1].greyBackground = total[2].greyBackground = true;
    // "Final" once the player's last-round score shows something other than 0.
    const int lastPlayer = rounds >= 1 ? l.cells[static_cast<size_t>(rounds)][1].text.toInt() : 0;
    total[0] = ScoreCell{lastPlayer == 0 ? QStringLiteral("Total") : QStringLiteral("Final"), true, 10, true, false};
    if (lastPlayer != 0) {
        const int P = total[1].text.toInt(), C = total[2].text.toInt();
        // For example, P 120 and C 95 give "You Win!"; equal totals give "Tie Game!".
        l.title = C < P ? QStringLiteral("You Win!") : C > P ? QStringLiteral("You Lose!") : QStringLiteral("Tie Game!");
    }
    return l;
}

void ScoreCard::Form_Activate() {
    // A card opened from the View menu, or a game against the computer (mode 0), announces
    // nothing.
    if (p.scoreCard.mblnByPassSend || p.g.GameInfo.gintGameMode <= 0) return;
    // This side's closed flag is cleared before the opening is sent, so the card counts as open
    // from this point.
    if (p.g.GameInfo.gintGameMode == 1)
        p.w.mblnServerSCardClosed = false;
    else if (p.g.GameInfo.gintGameMode == 2)
        p.w.mblnClientSCardClosed = false;
    p.sender.SendMessage(msg::scoreCardOpen(), p.lifetime());
}

void ScoreCard::Form_Unload() {
    if (p.g.GameInfo.gintGameMode == 1) {
        p.w.mblnServerSCardClosed = true;
    } else if (p.g.GameInfo.gintGameMode == 2) {
        p.w.mblnClientSCardClosed = true;
        // Only the joiner reports the close, and only while the socket is connected.
        if (p.tcpMultiPlayer.State() == Winsock::sckConnected) p.sender.SendMessage(msg::scoreCardClosed(), p.lifetime());
    }
    // The next showing is a fresh window.
    p.scoreCard.mblnByPassSend = false;
}

}  // namespace pw
