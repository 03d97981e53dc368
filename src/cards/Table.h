// The card table: the shuffle, the deal, and the draw pile as the deal button.
#pragma once

#include "platform/Wait.h"

#include <QString>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;

class Table {
public:
    explicit Table(Program& p);

    // Shuffles the 48 cards into the deck, seeding the generator from the seed text (a fresh time
    // of day, or the seed the peer sent in its "DEAL").
    void ShuffleCards();
    // "Name (n pts.)" of the card at a deck position.
    QString CreateToolTip(int intNum) const;

    // Clears the table window and the per-deal state; with blnClearAll it also ends the game.
    void NewGame(bool blnClearAll = false);
    // Clears, shuffles, tells the peer the seed, lays out hands and table and starts the first side.
    // False when the deal is over before it was laid out (the copy ended, or the table was cleared
    // while the deal was being announced).
    bool DealCards();
    // The draw pile: deals, or offers to abandon the game in progress.
    void imgDeck_Click();

    // The seed text of the current time of day ("hh:mm:ss", never a ",").
    QString TimeOfDayText() const;

    // How many deals have been started (a deal can start while the end of the last one still waits
    // for the peer: its "DEAL" comes in the middle).
    int deals() const { return m_deals; }
    // This deal as the code that plays it holds it: over once the copy has ended or the table has
    // been cleared (the peer quit or dealt anew, the link was lost, a fresh start). A handler that
    // pumps the event loop (a send, the pause after a turned-up card) takes it first and goes no
    // further once it is over.
    Scope scope() const;

private:
    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    int m_deals = 0;
    int m_resets = 0;
};

}  // namespace pw
