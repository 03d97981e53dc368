// The local player's turn: table places and outlines, the matching rule, the three click handlers,
// and the card turned up from the pile after every play (either side's).
#pragma once

#include "cards/Rules.h"

#include <QString>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;

class PlayerTurn {
public:
    explicit PlayerTurn(Program& p);

    // Shows or hides an outline in the colour of the side to move: "P" the hand outline over hand
    // place Index, "T" the outline of table place Index. Any other group does nothing.
    void HiliteCards(const QString& strGroup, int Index, bool blnHilite);
    // Lays the card at a deck position on the first empty table place or on a new one; after the
    // local player's turned-up card it hands the turn to the opponent.
    void AddCardToTable(int intCardNum);
    // The table place the card at a deck position would capture (the most points, the lower place on
    // a tie), -1 when nothing matches; with blnShowHilite it outlines every matching place.
    int RelativeCheck(int intSelCard, bool blnShowHilite = true);

    void imgPCard_Click(int Index);
    // A click on the table mat (acts only while the local player moves).
    void imgTable_Click();
    void imgTCard_Click(int Index);
    // The opponent lays its card in play on the table (step 1 of its turn).
    void OpponentTableDrop();

    // Turns up the next pile card for the side to move. False when the deal it belongs to is over
    // once it returns (cleared during the pause after a card that matches nothing, or ended by it).
    bool FlipCard();
    void tmrFlipTimer_Timer();

    // A play of the local player is under way (its send or its pause pumps the event loop): further
    // clicks wait until the play, turned-up card included, is finished.
    bool playBusy() const { return m_playBusy > 0; }

    // The deal on the table as the rules read it.
    rules::State state() const;

private:
    void layDownPlayerCard();
    // Once the local player's turned-up card is played (it captured, or was laid on the table), the
    // opponent moves, unless it has made all its plays.
    void passTurnAfterTurnedUpCard();
    bool flipCardWaits() const;

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    int m_playBusy = 0;
};

}  // namespace pw
