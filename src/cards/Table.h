// The card table: the shuffle, the deal, and the draw pile as the deal button.
#pragma once

#include <QString>

namespace pw {

class Program;
struct Hanafuda;
class MainWindow;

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
    void DealCards();
    // The draw pile: deals, or offers to abandon the game in progress.
    void imgDeck_Click();

    // The seed text of the current time of day ("hh:mm:ss", never a ",").
    QString TimeOfDayText() const;

    // How many deals have been started (a deal can start while the end of the last one still waits
    // for the peer: its "DEAL" comes in the middle).
    int deals() const { return m_deals; }

private:
    Program& p;
    Hanafuda& g;
    MainWindow& w;
    int m_deals = 0;
    int m_freshStarts = 0;   // tables cleared for a fresh start (NewGame(true))
};

}  // namespace pw
