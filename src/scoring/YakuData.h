// The eight yaku and their 24 members, as the yaku board reads them.
//
// The membership itself is carried by the colour image list: the entry keyed "Yaku" + code has the
// member's card number as its text tag, and the small card back "Back" the tag "00".
#pragma once

#include <QString>

#include <array>

namespace pw::yaku {

inline constexpr int kSlots = 24;    // three members in each of eight groups
inline constexpr int kGroups = 8;

// The key of the colour list's card back.
inline QString backKey() { return QStringLiteral("Back"); }
// "Yaku" followed by a member code.
inline QString keyOf(const QString& code) { return QStringLiteral("Yaku") + code; }

// The text tag of a colour list entry: the member's card number ("Yaku11" -> "25"), "00" for "Back",
// empty for a key the list does not hold.
QString colorTag(const QString& key);

}  // namespace pw::yaku
