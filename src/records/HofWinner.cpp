/*
 * Gives the record holder dialog its caption and carries out OK: a non-empty name is kept in the
 * caller's run-long string, then stored with the inputs by AddHallOfFameRecord.
 */
#include "records/HofWinner.h"

#include "records/HallofFame.h"

namespace pw {

QString hofWinnerCaption(const HofWinnerInputs& in) {
    return in.mstrFormCaption.isEmpty() ? QStringLiteral("Single Game High Score") : in.mstrFormCaption;
}

void hofWinnerConfirm(HallofFame& records, QString& gstrHallOfFameName, const HofWinnerInputs& in,
                      const QString& name) {
    if (!hofWinnerOkEnabled(name)) return;
    gstrHallOfFameName = name;
    records.AddHallOfFameRecord(name, in.mintScore, in.mintYakuCount, in.mintRoundsWon, in.mintRounds);
}

}  // namespace pw
