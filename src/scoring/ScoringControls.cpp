/*
 * Builds the main window's scoring controls on a FormModel and grows or shrinks the capture rows
 * during a deal. create lays out, inside each given panel, that side's four capture rows with
 * their count and points labels and one wild-card marker. It then adds both yaku boards with
 * hidden pictures and "50" marks, and the yaku pop-up with its three pictures and close button.
 * Each row keeps its design element 0. addRowElement copies element 0's geometry and stretching
 * into a new hidden element at the next index, and unloadRowElements removes every element above
 * 0, last first.
 */
#include "scoring/ScoringControls.h"

#include "platform/PictureIds.h"

namespace pw {

namespace {
// Name suffixes of the four rows in kind order, matching the 20, 10, 5 and 0 point rows of
// CapturePanel::rows.
const std::array<QString, 4> kRowSuffix = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("05"),
                                           QStringLiteral("00")};

// Adds a centred label at the given place; container may be null, as for the yaku board marks,
// which are added to the form without a panel.
Control* makeLabel(FormModel& form, const QString& name, int index, Control* container, double left, double top,
                   double width, double height) {
    Control* l = form.add(ControlKind::Label, name, index, container);
    l->move(left, top, width, height);
    l->setAlignment(Align::Center);
    return l;
}

// who is 'P' or 'C', so the player's rows are named imgPPoint20 to imgPPoint00 and the opponent's
// imgCPoint20 to imgCPoint00, each with index 0.
void createPanel(FormModel& form, CapturePanel& side, Control* panel, QChar who) {
    side.panel = panel;
    const QString rowName = QStringLiteral("img") + who + QStringLiteral("Point");
    for (size_t k = 0; k < 4; ++k) {
        Control* c = form.add(ControlKind::Image, rowName + kRowSuffix[k], 0, panel);
        c->move(ScoringControls::kRowLeft, ScoringControls::kRowTop[k], ScoringControls::kRowWidth,
                ScoringControls::kRowHeight);
        c->setStretch(true);
        // Row k starts as a one-element array holding only its design element; addRowElement
        // appends the rest.
        side.rows[k] = {c};
    }
    for (size_t k = 0; k < 4; ++k) {
        const int i = static_cast<int>(k);
        // The count line and the points line of row k share left, width and height, so only
        // kCountTop and kPointsTop keep them apart.
        side.lblPoints[k] = makeLabel(form, QStringLiteral("lbl") + who + QStringLiteral("Points"), i, panel, 120,
                                      ScoringControls::kCountTop[k], 645, 255);
        side.lblPointsTotal[k] = makeLabel(form, QStringLiteral("lbl") + who + QStringLiteral("PointsTotal"), i,
                                           panel, 120, ScoringControls::kPointsTop[k], 645, 255);
        // A sans face with narrow figures, so "10 x 11" fits on the label's one line.
        for (Control* l : {side.lblPoints[k], side.lblPointsTotal[k]}) {
            l->setFont(9.75, true);
            l->setFontName(QStringLiteral("Arial"));
        }
    }
}

void createBoard(FormModel& form, ScoringControls::YakuBoard& pictures, ScoringControls::YakuMarks& marks,
                 const QString& who, const std::array<double, 3>& tops) {
    // Slot k lies in group k / 3 at member place k % 3, so slot 4 sits at left 240 + 780 + 180 =
    // 1200 and top tops[1]; each member place has its own top.
    for (int k = 0; k < yaku::kSlots; ++k) {
        Control* c = form.add(ControlKind::Image, QStringLiteral("img") + who + QStringLiteral("Yaku"), k);
        c->move(ScoringControls::yakuLeft(k), tops[static_cast<size_t>(k % 3)], 375, 600);
        c->setStretch(true);
        c->setVisible(false);   // no board before the first deal
        pictures[static_cast<size_t>(k)] = c;
    }
    for (int g = 0; g < yaku::kGroups; ++g) {
        // Each group's mark takes the first top, e.g. group 0 at left 600 and top tops[0].
        Control* l = makeLabel(form, QStringLiteral("lbl") + who + QStringLiteral("Yaku"), g, nullptr,
                               ScoringControls::markLeft(g), tops[0], 435, 255);
        l->setCaption(QStringLiteral("50"));
        l->setColor(0x0000FFFF);   // yellow
        l->setFont(12, true);
        l->setFontName(QStringLiteral("Times New Roman"));
        l->setVisible(false);
        marks[static_cast<size_t>(g)] = l;
    }
}
}  // namespace

// Picture1 and Picture2 must already exist, since every capture row, label and marker is added as
// their child.
void ScoringControls::create(FormModel& form, Control* Picture1, Control* Picture2) {
    createPanel(form, player, Picture1, u'P');
    createPanel(form, opponent, Picture2, u'C');
    for (int i = 0; i < 2; ++i) {
        // Marker 0 goes into Picture1 and marker 1 into Picture2, the same side order as panel();
        // each starts hidden with the tag "-1".
        Control* m = form.add(ControlKind::Image, QStringLiteral("imgGagi"), i, i == 0 ? Picture1 : Picture2);
        m->setSize(225, 360);
        m->setPicture(pic::wildMarker());
        m->setStretch(true);
        m->setTag(QStringLiteral("-1"));
        m->setVisible(false);
        imgGagi[static_cast<size_t>(i)] = m;
    }

    createBoard(form, imgCYaku, lblCYaku, QStringLiteral("C"), kOpponentYakuTop);
    createBoard(form, imgPYaku, lblPYaku, QStringLiteral("P"), kPlayerYakuTop);
    // A player slot names its grey picture until the player captures its card.
    for (int k = 0; k < yaku::kSlots; ++k) imgPYaku[static_cast<size_t>(k)]->setTag(pic::greySlotFace(k));

    // The pop-up lies over the player's capture panel, in front of it.
    picYakuShow = form.add(ControlKind::Panel, QStringLiteral("picYakuShow"));
    picYakuShow->move(9315, 6645, 2535, 1620);
    picYakuShow->setPicture(pic::yakuPopup());
    picYakuShow->setVisible(false);
    // The three pictures are 810 apart: a 750-wide card picture and a 60 gap.
    constexpr std::array<double, 3> kShowLeft{90, 900, 1710};
    for (size_t j = 0; j < 3; ++j) {
        Control* c = form.add(ControlKind::Image, QStringLiteral("imgYakuShow"), static_cast<int>(j), picYakuShow);
        c->move(kShowLeft[j], 345, 750, 1200);   // the size of a card picture
        imgYakuShow[j] = c;
    }
    cmdYakuClose = form.add(ControlKind::Image, QStringLiteral("cmdYakuClose"), -1, picYakuShow);
    cmdYakuClose->move(2235, 75, 225, 210);
    cmdYakuClose->setPicture(pic::yakuPopupClose());
    cmdYakuClose->setStretch(true);
}

// kind picks the row through at(), which throws std::out_of_range outside 0..3. The new element
// takes element 0's name and the row's current size as its index, so a row of one element gets
// index 1; it lies exactly over element 0 and stays hidden until shown.
Control* ScoringControls::addRowElement(FormModel& form, CapturePanel& side, int kind) {
    ControlArray& row = side.rows.at(static_cast<size_t>(kind));
    Control* first = row.front();
    Control* c = form.add(ControlKind::Image, first->name(), static_cast<int>(row.size()), side.panel);
    c->move(first->left(), first->top(), first->width(), first->height());
    c->setStretch(first->stretch());
    c->setVisible(false);
    row.push_back(c);
    return c;
}

// Removes from the end, so the form drops each added element and the row always keeps element 0; a
// row holding only element 0 is left as it is.
void ScoringControls::unloadRowElements(FormModel& form, CapturePanel& side, int kind) {
    ControlArray& row = side.rows.at(static_cast<size_t>(kind));
    while (row.size() > 1) {
        form.remove(row.back());
        row.pop_back();
    }
}

}  // namespace pw
