// The end of a deal: the wild-card sweep, the result, tournaments with their score table, and who
// starts the next deal.
#pragma once

#include "platform/Ui.h"
#include "platform/Wait.h"

#include <QString>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;

class Rounds {
public:
    explicit Rounds(Program& p);

    // Closes a deal once both sides have made their eight plays.
    void EndMatch();
    // Result banners and, against the computer, the records offers. False when the copy ended while
    // a records offer was open.
    bool CheckWinLose();
    // The round-result cue of a tournament round, by its margin.
    void EndComment();

    // The end of a deal is running and has yet to tell the player how the rematch went: the question
    // is open or being answered, or the peer has declined and is told so once the deal's end shows.
    // A peer that left meanwhile is reported only after that.
    bool tellsRematchFirst() const;

    // The local offer of another game is being sent or waits for the peer's answer; the answer came.
    bool rematchOfferOpen() const { return m_offerOpen; }
    bool rematchOfferWaiting() const { return m_offerOpen && !m_offerAnswered; }
    void rematchAnswered() { m_offerAnswered = true; }

    // A side's total of the deal, read from its total label (empty counts as 0).
    int sideTotal(int side) const;
    // The cue name for a round result (player's and opponent's round scores).
    static QString endCommentCue(int P, int C);

    // How many times the settling wait pumped the event loop last time (for tests).
    int lastSettleTurns() const { return m_lastSettleTurns; }

private:
    // Playing a peer over the network (host or joiner).
    bool networkPlay() const;
    void sweep();
    MsgResult askPlayAgain();
    // No to "Play Again?": the peer is told, then the main window unloads and the program ends.
    void declineNewGame();
    // The pump points below return false once what they ran for is over (the copy ended, or the
    // deal's table was cleared under them), and the end of the deal goes no further.
    bool settlingWait();
    // Also false when the offer cannot be sent (the link is gone): nothing is dealt then.
    bool rematchOffer(const Scope& deal);
    // The peer has said no to another game: the player is told. True when so (the deal's end then
    // deals nothing: the lost link, which follows, clears the table).
    bool toldDeclined();
    // deal: the deal this end belongs to; once it is over (the peer's next deal is already on the
    // table, the link was lost) nothing of this end that would clear the table runs any more.
    void singleGame(const Scope& deal);
    void tournamentRound(const Scope& deal);
    bool lastRound(const Scope& deal);
    bool offerRecord(int score, int yakuCount, int roundsWon, int rounds, const QString& caption);

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    int m_lastSettleTurns = 0;
    bool m_offerOpen = false;
    bool m_offerAnswered = false;
    int m_ending = 0;            // EndMatch is running (it may run inside itself through a nested deal)
    bool m_askingRematch = false;   // from the result to the end of the rematch exchange
};

}  // namespace pw
