// The yaku (eight groups of three member cards) and their members, as the yaku board reads them.
//
// Which cards make each yaku is written once, in the card data: the fourth field of a member card
// lists its member codes ("21,31" on card 24). Everything else (the slot codes, the colour image
// list's tags, the member pictures) is gathered from there. The number of yaku is written once,
// here: the boards, the deal state and the pictures take their sizes from kGroups and kSlots.
#pragma once

#include <QString>

#include <vector>

namespace pw::yaku {

inline constexpr int kGroups = 8;
inline constexpr int kSlots = 3 * kGroups;   // three members in each group, slot = 3 * (group - 1) + member - 1

// The kSlots member codes in slot order, "11", "12", "13", "21" ... "83", as the card data lists them:
// the group digit, then the member digit.
const std::vector<QString>& codes();
// The card number (0..47) of a member by its code ("11" -> 25); -1 for a code no card lists.
int memberCard(const QString& code);

// The key of the colour list's card back.
inline QString backKey() { return QStringLiteral("Back"); }
// "Yaku" followed by a member code.
inline QString keyOf(const QString& code) { return QStringLiteral("Yaku") + code; }

}  // namespace pw::yaku
