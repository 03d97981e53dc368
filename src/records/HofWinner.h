// The record holder dialog's inputs and what its buttons do, without the window.
#pragma once

#include <QString>

namespace pw {

class HallofFame;

// Set by the caller before it shows the dialog; the dialog clears them when it closes.
struct HofWinnerInputs {
    int mintScore = 0;
    int mintYakuCount = 0;
    int mintRoundsWon = 0;
    int mintRounds = 0;   // 0 = a single-game record
    QString mstrFormCaption;
};

constexpr int kHofNameMaxLength = 20;

// The window caption for these inputs (the design caption when the caller gave none).
QString hofWinnerCaption(const HofWinnerInputs& in);
// OK is enabled exactly while the name box holds text (blanks count as text).
inline bool hofWinnerOkEnabled(const QString& name) { return !name.isEmpty(); }
// OK: remembers the name for the run and stores the record. Does nothing for an empty name.
void hofWinnerConfirm(HallofFame& records, QString& gstrHallOfFameName, const HofWinnerInputs& in,
                      const QString& name);

}  // namespace pw
