// The eight yaku and their 24 members: which card each member code stands for.
//
// This is the data the colour image list carries as its entries' text tags: the entry keyed
// "Yaku" + code has the member's card number as its tag, and the small card back "Back" the tag "00".
#pragma once

#include <QString>

#include <array>

namespace pw::yaku {

inline constexpr int kSlots = 24;    // three members in each of eight groups
inline constexpr int kGroups = 8;

struct Member {
    const char* code;   // group digit 1..8, then member digit 1..3
    int card;           // the member's card number
};

// The members in slot order: slot k = 3 (group - 1) + (member - 1).
const std::array<Member, kSlots>& members();

// The key of the colour list's card back.
inline QString backKey() { return QStringLiteral("Back"); }
// "Yaku" followed by a member code.
inline QString keyOf(const QString& code) { return QStringLiteral("Yaku") + code; }

// The text tag of a colour list entry: the member's card number ("Yaku11" -> "25"), "00" for "Back",
// empty for a key the list does not hold.
QString colorTag(const QString& key);

}  // namespace pw::yaku
