// Scoring: the capture panels with their tallies and side totals, the two yaku boards, the yaku
// pop-up and the magnifier pointer over the player's board.
//
// A capture is booked with the capturing side in mintTurn: the captured table card first, then the
// capturing card, each through SendToPlayerPoints/SendToCompPoints followed by ShowYaku while
// "Use Yaku" is on; then CalcPlayerPoints once and CountYakus once.
#pragma once

#include <QString>

#include <vector>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;
struct CapturePanel;
class Control;

class Scoring {
public:
    explicit Scoring(Program& p);

    // Puts a captured card (deck position) into the player's / the opponent's panel and books it.
    // blnGagi: the capturing card of this capture is the wild card; intInd: 0 the captured table
    // card, 1 the capturing card. The tally and the marker are those of the side in mintTurn.
    void SendToPlayerPoints(int intCardNum, bool blnGagi = false, int intInd = 0);
    void SendToCompPoints(int intCardNum, bool blnGagi = false, int intInd = 0);
    // Books both cards of a capture for the side in mintTurn, the captured table card first, each
    // followed by its yaku marks while "Use Yaku" is on. Both count as wild when the capturing card is.
    void BookCapture(int tableCard, int capturingCard);
    // Takes the card at a table place for the side in mintTurn. With a capturing card (a deck
    // position) both are booked as one capture; without one (-1) the card alone is booked, as the
    // end-of-deal sweep takes it. The place is emptied, its outline hidden and the total recomputed.
    void TakeTableCard(int tablePlace, int capturingCard = -1);
    // A whole capture, the same for the local player, the computer and the remote player: the table
    // card and the capturing card are taken, the capturing card's place (a hand place, or the
    // turned-up card with its outline) is emptied, every table outline hidden and the yaku counted.
    void Capture(int tablePlace, int capturingCard, Control* capturingPlace);
    // Recomputes the total of the side in mintTurn and shows it in that side's total line.
    void CalcPlayerPoints();
    // A side's total of the deal as its total line shows it; an empty line is 0.
    int SideTotal(int side) const;

    // Marks a captured card's yaku members on the capturing side's board (mintTurn).
    void ShowYaku(int Index);
    // Counts the complete yaku of the side in mintTurn and cues the new count when it changed.
    void CountYakus();
    // The sound hook: plays nothing. The cues it was given are kept in soundLog, most recent last.
    void PlaySound(const QString& strSoundFileName = QString());
    std::vector<QString> soundLog;

    // The yaku pop-up and the pointer over the player's board.
    void imgPYaku_Click(int Index);
    void imgPYaku_MouseMove(int Index);
    void cmdYakuClose_Click();
    // The mouse crossed a surface that takes the magnifier back to the default pointer.
    void ResetMagnifier();

    // The board's part of a new deal's reset.
    void HideYakuLabels();                        // the "50" marks of both boards
    void ClearCapturePanels();                    // rows emptied, count and points lines emptied
    void ResetYakuBoards(bool blnClearAll);       // grey (or empty) member pictures, or no board
    void HideWildMarkers();

private:
    void sendToPoints(CapturePanel& side, int intCardNum, bool blnGagi, int intInd);
    void showBack(int slot, bool playerBoard);
    // Each player slot of a group gets disabled.
    void disablePlayerGroup(int group);

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
};

}  // namespace pw
