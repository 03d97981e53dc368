// The scoring controls of the main window: the rows, labels and wild-card marker inside the two
// capture panels, the two yaku boards with their "50" marks, and the yaku pop-up.
#pragma once

#include "platform/Control.h"
#include "scoring/YakuData.h"

#include <array>

namespace pw {

// One side's capture panel content.
struct CapturePanel {
    Control* panel = nullptr;                // Picture1 (the player) or Picture2 (the opponent)
    // The rows by kind: 0 the 20-point cards, 1 the 10-point, 2 the 5-point, 3 the 0-point cards
    // (imgPPoint20, imgPPoint10, imgPPoint05, imgPPoint00 and the opponent's imgCPoint..).
    // Element 0 belongs to the design; the others are added during a deal.
    std::array<ControlArray, 4> rows;
    std::array<Control*, 4> lblPoints{};       // count lines ("20 x 2"); 3 reads "Total"
    std::array<Control*, 4> lblPointsTotal{};  // points lines ("40"); 3 is the side's total
};

struct ScoringControls {
    CapturePanel player;     // imgPPoint.., lblPPoints, lblPPointsTotal in Picture1
    CapturePanel opponent;   // imgCPoint.., lblCPoints, lblCPointsTotal in Picture2
    std::array<Control*, 2> imgGagi{};   // wild-card markers: 0 in Picture1, 1 in Picture2

    using YakuBoard = std::array<Control*, yaku::kSlots>;
    using YakuMarks = std::array<Control*, yaku::kGroups>;
    YakuBoard imgPYaku{};   // the player's yaku board, index = slot
    YakuBoard imgCYaku{};   // the opponent's
    YakuMarks lblPYaku{};   // "50" over each complete group, index = group - 1
    YakuMarks lblCYaku{};

    Control* picYakuShow = nullptr;              // the yaku pop-up
    std::array<Control*, 3> imgYakuShow{};       // its three pictures, index = member digit - 1
    Control* cmdYakuClose = nullptr;             // its close button

    // The panel of a side: 0 the local player, 1 the opponent.
    CapturePanel& panel(int side) { return side == 0 ? player : opponent; }

    // Creates the controls of the window's design (after the table's, which own the two panels).
    void create(FormModel& form, Control* Picture1, Control* Picture2);
    // Adds the next element of a row: same size and stretching as element 0, hidden.
    Control* addRowElement(FormModel& form, CapturePanel& side, int kind);
    // Unloads every element of a row above element 0.
    void unloadRowElements(FormModel& form, CapturePanel& side, int kind);

    // Design geometry, twips.
    static constexpr double kRowLeft = 810;
    static constexpr double kRowWidth = 525;
    static constexpr double kRowHeight = 840;
    static constexpr std::array<double, 4> kRowTop{210, 1080, 1950, 2910};
    static constexpr std::array<double, 4> kCountTop{360, 1230, 2100, 3240};
    static constexpr std::array<double, 4> kPointsTop{630, 1500, 2370, 3510};
    static constexpr std::array<double, 3> kPlayerYakuTop{6960, 7230, 7530};
    static constexpr std::array<double, 3> kOpponentYakuTop{1290, 1560, 1860};
    // A board's places: a group's three slots 180 apart, each group 780 to the right of the one
    // before, its "50" mark over its third slot.
    static double yakuLeft(int slot) { return 240 + 780 * (slot / 3) + 180 * (slot % 3); }
    static double markLeft(int group) { return 600 + 780 * group; }   // group - 1, as the marks' index
};

}  // namespace pw
