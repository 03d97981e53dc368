// The card table's controls on the main window: the hands, the table places with their outlines,
// the draw pile, the turned-up card, the mat, the capture panels' frames and the banners.
#pragma once

#include "platform/Control.h"

#include <array>

namespace pw {

// Empties a card place: no picture, tag "-1", no tooltip.
inline void emptyPlace(Control* c) {
    c->clearPicture();
    c->setTag(QStringLiteral("-1"));
    c->setToolTip(QString());
}

struct TableControls {
    std::array<Control*, 8> imgPCard{};   // the local player's hand, face up
    std::array<Control*, 8> imgCCard{};   // the opponent's hand, card backs
    ControlArray imgTCard;                // table places, 8 from the design, more during a deal
    ControlArray shpTHilite;              // their outlines
    Control* shpPHilite = nullptr;        // outline of the selected hand card
    Control* imgDeck = nullptr;           // the draw pile
    Control* imgFlipCard = nullptr;       // the turned-up pile card
    Control* shpFlipCard = nullptr;       // its outline
    Control* imgTable = nullptr;          // the table mat
    Control* Picture1 = nullptr;          // the player's capture panel (lower right)
    Control* Picture2 = nullptr;          // the opponent's capture panel (upper right)
    std::array<Control*, 2> imgTurn{};    // "Your Turn" on the player's panel, "My Turn" on the opponent's
    std::array<Control*, 2> imgWinLose{}; // result banners over the player's and the opponent's hand

    // Creates the controls of the window's design, in their stacking order.
    void create(FormModel& form);
    // Adds table place n (and its outline) at its column and row; both start hidden.
    void addTablePlace(FormModel& form, int n);
    // Unloads every table place from index 8 up, with its outline.
    void unloadExtraTablePlaces(FormModel& form);

    static constexpr double kHandTop = 5700;
    static constexpr double kOppHandTop = 60;
    static constexpr std::array<double, 8> kHandLeft{150, 945, 1740, 2535, 3345, 4140, 4935, 5730};
    static constexpr double kCardWidth = 750;
    static constexpr double kCardHeight = 1200;
};

}  // namespace pw
