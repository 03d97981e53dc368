/*
 * Builds the table window's controls and grows or shrinks the table places during a deal. create
 * adds the mat, the pile, the turned-up card, the eight design places with their outlines, the
 * capture panels, the banners, the hand places and the turn labels. addTablePlace appends places
 * beyond eight, taking their column and row from places 0 and 2, and unloadExtraTablePlaces
 * removes them again from the end. imgTCard and shpTHilite grow and shrink together, so one index
 * names a place and its outline.
 */
#include "cards/TableControls.h"

#include "platform/PictureIds.h"

namespace pw {

namespace {
// Positions of the eight table places of the design: two rows, columns 780 apart, 2 x 2 blocks.
constexpr std::array<std::array<double, 2>, 8> kTablePlace{{
    {210, 2850}, {990, 2850}, {210, 4080}, {990, 4080},
    {1770, 2850}, {2550, 2850}, {1770, 4080}, {2550, 4080},
}};

// The outline sits 30 in from the card's left and top: a card at (210, 2850) gets its outline at
// (240, 2880). It starts hidden.
Control* makeOutline(FormModel& form, const QString& name, int index, double left, double top) {
    Control* s = form.add(ControlKind::Shape, name, index);
    s->move(left + 30, top + 30, 705, 1155);
    s->setBorderWidth(4);
    s->setVisible(false);
    return s;
}
}  // namespace

void TableControls::create(FormModel& form) {
    imgTable = form.add(ControlKind::Image, QStringLiteral("imgTable"));
    imgTable->move(90, 2520, 6480, 3135);
    imgTable->setStretch(true);
    imgTable->setPicture(pic::tableMat());

    imgDeck = form.add(ControlKind::Image, QStringLiteral("imgDeck"));
    imgDeck->move(5670, 2850, kCardWidth, kCardHeight);
    imgDeck->setPicture(pic::cardBack());

    imgFlipCard = form.add(ControlKind::Image, QStringLiteral("imgFlipCard"));
    imgFlipCard->move(5670, 4080, kCardWidth, kCardHeight);
    // Tag "-1" marks an empty place, the same as emptyPlace gives. The rules read a tag only while
    // a picture shows.
    imgFlipCard->setTag(QStringLiteral("-1"));
    shpFlipCard = form.add(ControlKind::Shape, QStringLiteral("shpFlipCard"));
    // The outline uses the same 30 inset that makeOutline gives, worked out from the turned-up
    // card at (5670, 4080).
    shpFlipCard->move(5700, 4110, 705, 1155);
    shpFlipCard->setBorderWidth(4);
    shpFlipCard->setVisible(false);

    for (int i = 0; i < 8; ++i) {
        Control* c = form.add(ControlKind::Image, QStringLiteral("imgTCard"), i);
        c->move(kTablePlace[static_cast<size_t>(i)][0], kTablePlace[static_cast<size_t>(i)][1], kCardWidth, kCardHeight);
        c->setTag(QStringLiteral("-1"));
        imgTCard.push_back(c);
    }
    for (int i = 0; i < 8; ++i)
        shpTHilite.push_back(makeOutline(form, QStringLiteral("shpTHilite"), i, imgTCard[static_cast<size_t>(i)]->left(),
                                         imgTCard[static_cast<size_t>(i)]->top()));

    Picture2 = form.add(ControlKind::Panel, QStringLiteral("Picture2"));
    Picture2->move(6720, 90, 4995, 3945);
    Picture2->setPicture(pic::capturePanel());
    Picture2->setStretch(true);
    Picture1 = form.add(ControlKind::Panel, QStringLiteral("Picture1"));
    Picture1->move(6720, 4170, 4995, 3945);
    Picture1->setPicture(pic::capturePanel());
    Picture1->setStretch(true);

    // The result banners lie over the two halves, under the hand places (empty once a deal is over),
    // so that the hands keep their clicks.
    imgWinLose[0] = form.add(ControlKind::Image, QStringLiteral("imgWinLose"), 0);
    imgWinLose[0]->move(90, 5670, 6465, 1245);
    imgWinLose[0]->setStretch(true);
    imgWinLose[1] = form.add(ControlKind::Image, QStringLiteral("imgWinLose"), 1);
    imgWinLose[1]->move(90, 30, 6465, 1245);
    imgWinLose[1]->setStretch(true);
    // The hand places are added after the banners, so they lie over them as the comment above
    // needs.
    for (int i = 0; i < 8; ++i) {
        Control* p = form.add(ControlKind::Image, QStringLiteral("imgPCard"), i);
        p->move(kHandLeft[static_cast<size_t>(i)], kHandTop, kCardWidth, kCardHeight);
        p->setTag(QStringLiteral("-1"));
        imgPCard[static_cast<size_t>(i)] = p;
        Control* c = form.add(ControlKind::Image, QStringLiteral("imgCCard"), i);
        c->move(kHandLeft[static_cast<size_t>(i)], kOppHandTop, kCardWidth, kCardHeight);
        c->setVisible(false);   // hidden until the first deal
        imgCCard[static_cast<size_t>(i)] = c;
    }
    shpPHilite = makeOutline(form, QStringLiteral("shpPHilite"), -1, kHandLeft[0], kHandTop);
    shpPHilite->setTag(QStringLiteral("-1"));

    // Each turn label is added inside a capture panel: imgTurn[0] inside Picture1 (the player's),
    // imgTurn[1] inside Picture2.
    imgTurn[0] = form.add(ControlKind::Image, QStringLiteral("imgTurn"), 0, Picture1);
    imgTurn[0]->move(3060, 210, 1800, 510);
    imgTurn[0]->setPicture(pic::turn(0));
    imgTurn[0]->setStretch(true);
    imgTurn[0]->setVisible(false);
    imgTurn[1] = form.add(ControlKind::Image, QStringLiteral("imgTurn"), 1, Picture2);
    imgTurn[1]->move(3030, 210, 1800, 510);
    imgTurn[1]->setPicture(pic::turn(1));
    imgTurn[1]->setStretch(true);
    imgTurn[1]->setVisible(false);

}

void TableControls::addTablePlace(FormModel& form, int n) {
    Control* p0 = imgTCard[0];
    // Even n takes the row of place 0, odd n the row of place 2. For n = 9: top 4080 and left 4 *
    // 780 + 210 = 3330. For n = 10: top 2850, left 4110. This column rule is used only for places
    // from 8 up, since the design's places 1 to 7 lie elsewhere.
    const double top = (n % 2 == 0) ? p0->top() : imgTCard[2]->top();
    const double left = (n / 2) * 780.0 + p0->left();
    Control* c = form.add(ControlKind::Image, QStringLiteral("imgTCard"), n);
    c->move(left, top, p0->width(), p0->height());
    c->setVisible(false);
    c->setTag(QStringLiteral("-1"));
    Control* s = makeOutline(form, QStringLiteral("shpTHilite"), n, left, top);
    // The place is appended at the end of both arrays, so n is expected to equal the current
    // count.
    imgTCard.push_back(c);
    shpTHilite.push_back(s);
}

void TableControls::unloadExtraTablePlaces(FormModel& form) {
    // Places go from the back only, so the eight design places are never removed. With eight or
    // fewer places the loop does nothing.
    while (imgTCard.size() > 8) {
        form.remove(imgTCard.back());
        imgTCard.pop_back();
        form.remove(shpTHilite.back());
        shpTHilite.pop_back();
    }
}

}  // namespace pw
