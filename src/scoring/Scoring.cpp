/*
 * Keeps each side's capture panels, point tallies, yaku boards and the yaku pop-up in step with
 * the cards taken. A capture runs from Capture or TakeTableCard to BookCapture, then to
 * sendToPoints, which places the card, updates the tally labels and sets the wild marker, and to
 * ShowYaku, which colours board slots and counts group members. CalcPlayerPoints then writes the
 * total label that SideTotal reads back, and CountYakus compares the completed groups with the
 * last count. Every one of these acts for side w.mintTurn, so the caller sets it beforehand. The
 * reset helpers clear the panels, boards and markers for a new deal.
 */
#include "scoring/Scoring.h"

#include "platform/ImageList.h"
#include "platform/PictureIds.h"
#include "scoring/YakuData.h"
#include "shell/Program.h"

namespace pw {

namespace {
// Points for row kinds 0 to 2; the 0-point row (kind 3) has no entry and is not tallied.
constexpr std::array<int, 3> kKindValue{20, 10, 5};

// Row kind of a point value: 0 the 20-point row, 1 the 10-point, 2 the 5-point, 3 the 0-point; -1 none.
int kindOf(int points) {
    // Any other point value gives -1, and sendToPoints then places the card nowhere.
    switch (points) {
    case 20: return 0;
    case 10: return 1;
    case 5: return 2;
    case 0: return 3;
    default: return -1;
    }
}

// The first slot of the group a slot belongs to.
int groupStart(int slot) { return slot / 3 * 3; }
}  // namespace

// The handlers are registered under control names and capture this, so they call into this Scoring
// for as long as the maps hold them.
Scoring::Scoring(Program& prog) : p(prog), g(prog.g), w(prog.w) {
    w.clickHandlers[QStringLiteral("imgPYaku")] = [this](int i) { imgPYaku_Click(i); };
    w.mouseMoveHandlers[QStringLiteral("imgPYaku")] = [this](int i) { imgPYaku_MouseMove(i); };
    w.clickHandlers[QStringLiteral("cmdYakuClose")] = [this](int) { cmdYakuClose_Click(); };
    // The window background, the player's hand, the player's 0-point row, both capture panels and
    // the pop-up with its pictures take the pointer back.
    for (const char* surface : {"imgPCard", "imgPPoint00", "Picture1", "Picture2", "picYakuShow", "imgYakuShow"})
        w.mouseMoveHandlers[QLatin1String(surface)] = [this](int) { ResetMagnifier(); };
    w.onFormMouseMove = [this] { ResetMagnifier(); };
}

// ---- capture panels ---------------------------------------------------------------------------

void Scoring::SendToPlayerPoints(int intCardNum, bool blnGagi, int intInd) {
    sendToPoints(w.s.player, intCardNum, blnGagi, intInd);
}

void Scoring::SendToCompPoints(int intCardNum, bool blnGagi, int intInd) {
    sendToPoints(w.s.opponent, intCardNum, blnGagi, intInd);
}

// Each row keeps its front element. The first card of a row takes that element's picture, and
// every later card gets a new element placed relative to it.
void Scoring::sendToPoints(CapturePanel& side, int intCardNum, bool blnGagi, int intInd) {
    const CardRec& card = w.mCards.at(static_cast<size_t>(intCardNum));
    const int kind = kindOf(card.Points);
    if (kind < 0) return;
    ControlArray& row = side.rows[static_cast<size_t>(kind)];
    const QString tip = p.table.CreateToolTip(intCardNum);

    Control* img = row.front();
    if (!img->hasPicture()) {
        img->setPicture(card.Picture);
        img->setToolTip(tip);
    } else {
        // n is the number of elements before the new one is added, so it is the new card's index
        // in the row.
        const int n = static_cast<int>(row.size());
        const float T0 = static_cast<float>(img->top());
        const float L0 = static_cast<float>(img->left());
        const float W = static_cast<float>(img->width());
        const float H = static_cast<float>(img->height());
        img = w.s.addRowElement(w.form, side, kind);
        img->setPicture(card.Picture);
        float top = T0;
        float left;
        bool front = true;
        if (kind < 3) {
            // Seven cards side by side, a pixel apart; from the eighth a second layer half a card
            // to the right, in front of the first.
            if (n <= 6) {
                // For example, with L0 100, W 500 and n 3: left = 100 + 3*515 = 1645. At n 7 the
                // second layer starts at 100 + 250 = 350.
                left = L0 + static_cast<float>(n) * (W + 15.0f);
                front = false;
            } else {
                left = L0 + static_cast<float>(n - 7) * (W + 15.0f) + W / 2.0f;
            }
        } else if (n <= 14) {
            // The 0-point cards fan at half-card steps, each covering the right half of the last.
            left = L0 + static_cast<float>(n) * W / 2.0f;
        } else {
            top = T0 + H / 2.0f;
            left = L0 + static_cast<float>(n - 15) * W / 2.0f;
        }
        img->move(left, top);
        if (front) img->bringToFront();
        img->setToolTip(tip);
        img->setVisible(true);
    }

    // The tally is indexed by w.mintTurn, not by the panel that was passed in, so callers must
    // pick the panel that matches the current turn.
    const auto s = static_cast<size_t>(w.mintTurn);
    if (kind < 3) {
        const auto k = static_cast<size_t>(kind);
        auto& tally = w.mintPointTally.at(s);
        // tally[0] counts cards and tally[1] sums points; the third 10-point card, for example,
        // shows "10 x 3" and 30.
        tally[0][k] += 1;
        tally[1][k] += kKindValue[k];
        side.lblPoints[k]->setCaption(QString::number(kKindValue[k]) + QStringLiteral(" x ") +
                                      QString::number(tally[0][k]));
        side.lblPointsTotal[k]->setCaption(QString::number(tally[1][k]));
    }

    // Only the table card of the pair (index 0) receives the marker. Its tag stores that card's
    // number, which Rounds::sweep reads to find the month to sweep.
    if (blnGagi && intInd == 0) {
        // The wild card's capture: the marker goes onto the captured table card.
        Control* marker = w.s.imgGagi.at(s);
        marker->move(img->left(), img->top());
        marker->setTag(intCardNum);
        marker->bringToFront();
        marker->setVisible(true);
    }
}

void Scoring::BookCapture(int tableCard, int capturingCard) {
    // A capturing card whose Yaku code is "G" is the wild card.
    const bool blnGagi = w.mCards.at(static_cast<size_t>(capturingCard)).Yaku == QLatin1String("G");
    // The table card comes first, so k 0 is the one that gets the wild marker.
    const int pair[2] = {tableCard, capturingCard};
    for (int k = 0; k < 2; ++k) {
        if (w.mintTurn == 0)
            SendToPlayerPoints(pair[k], blnGagi, k);
        else
            SendToCompPoints(pair[k], blnGagi, k);
        if (g.GameInfo.gblnUseYaku) ShowYaku(pair[k]);
    }
}

void Scoring::TakeTableCard(int tablePlace, int capturingCard) {
    TableControls& t = w.t;
    Control* place = t.imgTCard.at(static_cast<size_t>(tablePlace));
    const int card = p.turn.state().tableCard(tablePlace);
    // A negative capturingCard means the card is taken alone, as the sweep does; ShowYaku returns
    // by itself when yaku are off.
    if (capturingCard >= 0) {
        BookCapture(card, capturingCard);
    } else {
        if (w.mintTurn == 0)
            SendToPlayerPoints(card, false, 0);
        else
            SendToCompPoints(card, false, 0);
        ShowYaku(card);
    }
    // The place is emptied only after booking, because the card number was read from the table
    // state before it.
    emptyPlace(place);
    t.shpTHilite.at(static_cast<size_t>(tablePlace))->setVisible(false);
    CalcPlayerPoints();
}

void Scoring::Capture(int tablePlace, int capturingCard, Control* capturingPlace) {
    TableControls& t = w.t;
    TakeTableCard(tablePlace, capturingCard);
    emptyPlace(capturingPlace);
    // Clearing the flip card's highlight applies only when the capturing card came from the flip
    // place.
    if (capturingPlace == t.imgFlipCard) t.shpFlipCard->setVisible(false);
    for (Control* s : t.shpTHilite) s->setVisible(false);
    CountYakus();
}

void Scoring::CalcPlayerPoints() {
    const auto s = static_cast<size_t>(w.mintTurn);
    const auto& points = w.mintPointTally.at(s)[1];
    int total = points[0] + points[1] + points[2];
    // Each completed group (3 members) adds 50. For example, tallies of 40+20+15 with one complete
    // group give 125.
    if (g.GameInfo.gblnUseYaku)
        for (int members : w.mintYakuMembers.at(s))
            if (members == 3) total += 50;
    // A total of 0 leaves the labels unchanged, so SideTotal keeps reading an empty label, which
    // counts as 0.
    if (total <= 0) return;
    CapturePanel& side = w.s.panel(w.mintTurn);
    side.lblPoints[3]->setCaption(QStringLiteral("Total"));
    side.lblPointsTotal[3]->setCaption(QString::number(total));
}

int Scoring::SideTotal(int side) const {
    const CapturePanel& panel = side == 0 ? w.s.player : w.s.opponent;
    return panel.lblPointsTotal[3]->caption().toInt();   // empty: 0
}

// ---- yaku boards -------------------------------------------------------------------------------

void Scoring::showBack(int slot, bool playerBoard) {
    auto& board = playerBoard ? w.s.imgPYaku : w.s.imgCYaku;
    board.at(static_cast<size_t>(slot))->setPicture(pic::yakuColor(yaku::backKey()));
}

void Scoring::disablePlayerGroup(int group) {
    // Disables the player's three slots of the group, so they no longer set the pointer on hover.
    for (int k = 3 * group; k < 3 * group + 3; ++k) w.s.imgPYaku[static_cast<size_t>(k)]->setEnabled(false);
}

void Scoring::ShowYaku(int Index) {
    if (!g.GameInfo.gblnUseYaku) return;   // no board without the option
    const QString& codes = w.mCards.at(static_cast<size_t>(Index)).Yaku;
    if (codes.isEmpty()) return;
    const int side = w.mintTurn;
    const int other = 1 - side;
    for (int k = 0; k < yaku::kSlots; ++k) {
        const QString& code = g.gstrYakuCodes[static_cast<size_t>(k)];
        // A card's Yaku string may hold several codes, and each slot whose code appears in it is
        // updated.
        if (code.isEmpty() || !codes.contains(code)) continue;
        // The code's first character is its group number; a code outside 1 to kGroups is skipped.
        const int group = code.at(0).digitValue();   // 1..kGroups
        if (group < 1 || group > yaku::kGroups) continue;
        const QString key = yaku::keyOf(code);
        const auto slot = static_cast<size_t>(k);

        if (side == 0) {
            Control* c = w.s.imgPYaku[slot];
            c->setPicture(pic::yakuColor(key));
            // The tag records the image-list tag for the key; the pop-up turns it into a card
            // picture.
            c->setTag(ilsYakuColor().tag(key));
            Control* popup = w.s.picYakuShow;
            if (popup->visible()) {
                const int s = popup->tagValue();
                // An open pop-up shows slots s to s+2 (its tag holds s), and it is refreshed only
                // when this slot is among them.
                if (s <= k && k <= s + 2) w.s.imgYakuShow[static_cast<size_t>(k - s)]->setPicture(pic::card(c->tagValue()));
            }
        } else {
            w.s.imgCYaku[slot]->setPicture(pic::yakuColor(key));
        }

        const int c = group - 1;
        int& members = w.mintYakuMembers.at(static_cast<size_t>(side))[static_cast<size_t>(c)];
        members += 1;
        // A group completed by one side is shown as backs on the other side's board. When the
        // opponent completes it, the player's slots for that group are disabled.
        if (members == 3) {
            (side == 0 ? w.s.lblPYaku : w.s.lblCYaku)[static_cast<size_t>(c)]->setVisible(true);
            for (int j = 3 * c; j < 3 * c + 3; ++j) showBack(j, other == 0);
            if (side == 1) disablePlayerGroup(c);
        } else if (w.mintYakuMembers.at(static_cast<size_t>(other))[static_cast<size_t>(c)] >= 1) {
            // Both sides hold members: nobody can complete the group any more.
            for (int j = 3 * c; j < 3 * c + 3; ++j) {
                showBack(j, true);
                showBack(j, false);
            }
            disablePlayerGroup(c);
        }
    }
}

void Scoring::CountYakus() {
    const auto s = static_cast<size_t>(w.mintTurn);
    int n = 0;
    for (int members : w.mintYakuMembers.at(s))
        if (members == 3) ++n;
    // An unchanged count plays nothing. Counts above 4 are stored without a cue.
    if (n == w.mintLastYakuCount.at(s)) return;
    if (n >= 1 && n <= 4)
        PlaySound(p.programFolder() + (s == 0 ? QStringLiteral("/pyaku") : QStringLiteral("/cyaku")) +
                  QString::number(n) + QStringLiteral(".wav"));
    w.mintLastYakuCount[s] = n;
}

void Scoring::PlaySound(const QString& strSoundFileName) {
    // Silent by design: nothing is played or opened. Keep the last cues for whoever wants to know.
    soundLog.push_back(strSoundFileName);
    // Only the 32 most recent cue names are kept; the oldest one is dropped first.
    if (soundLog.size() > 32) soundLog.erase(soundLog.begin());
}

// ---- pop-up and pointer ------------------------------------------------------------------------

void Scoring::imgPYaku_Click(int Index) {
    if (!g.GameInfo.gblnUseYaku) return;
    if (Index < 0 || Index >= yaku::kSlots) return;
    // The pop-up shows the three-slot group that holds Index; for example, Index 7 shows slots 6,
    // 7 and 8.
    const int s = groupStart(Index);
    for (int k = s; k < s + 3; ++k)
        w.s.imgYakuShow[static_cast<size_t>(k - s)]->setPicture(
            pic::card(w.s.imgPYaku[static_cast<size_t>(k)]->tagValue()));
    if (w.form.mousePointer() == 99) w.form.setMousePointer(0);
    w.s.picYakuShow->setVisible(true);
    // The tag keeps the group's first slot, which ShowYaku and ResetYakuBoards read.
    w.s.picYakuShow->setTag(s);
}

void Scoring::imgPYaku_MouseMove(int Index) {
    if (Index < 0 || Index >= yaku::kSlots) return;
    const Control* c = w.s.imgPYaku[static_cast<size_t>(Index)];
    // Pointer 99 is set only over an enabled slot that has a picture, and only while the pointer
    // is 0.
    if (c->hasPicture() && w.form.mousePointer() == 0 && c->enabled()) w.form.setMousePointer(99);
}

void Scoring::cmdYakuClose_Click() { w.s.picYakuShow->setVisible(false); }

void Scoring::ResetMagnifier() {
    if (w.form.mousePointer() == 99) w.form.setMousePointer(0);
}

// ---- the deal's reset --------------------------------------------------------------------------

void Scoring::HideYakuLabels() {
    for (size_t i = 0; i < w.s.lblPYaku.size(); ++i) {
        w.s.lblPYaku[i]->setVisible(false);
        w.s.lblCYaku[i]->setVisible(false);
    }
}

void Scoring::ClearCapturePanels() {
    // The rows in the order 20, 10, 5 and 0 points, the player's before the opponent's.
    for (int kind = 0; kind < 4; ++kind) {
        for (CapturePanel* side : {&w.s.player, &w.s.opponent}) {
            for (Control* c : side->rows[static_cast<size_t>(kind)]) c->clearPicture();
            // Extra row elements are unloaded and the front element is kept, so sendToPoints can
            // start the row again.
            w.s.unloadRowElements(w.form, *side, kind);
            side->rows[static_cast<size_t>(kind)].front()->setToolTip(QString());
        }
    }
    for (CapturePanel* side : {&w.s.player, &w.s.opponent})
        for (size_t k = 0; k < 4; ++k) {
            side->lblPoints[k]->setCaption(QString());
            side->lblPointsTotal[k]->setCaption(QString());
        }
}

void Scoring::ResetYakuBoards(bool blnClearAll) {
    const bool useYaku = g.GameInfo.gblnUseYaku;
    for (int k = 0; k < yaku::kSlots; ++k) {
        const auto slot = static_cast<size_t>(k);
        Control* mine = w.s.imgPYaku[slot];
        Control* theirs = w.s.imgCYaku[slot];
        if (useYaku) {
            // A full clear leaves the slots empty; otherwise each slot shows its code's grey
            // picture.
            const QString grey =
                blnClearAll ? QString() : pic::yakuGrey(yaku::keyOf(g.gstrYakuCodes[slot]));
            theirs->setPicture(grey);
            mine->setPicture(grey);
            theirs->setVisible(true);
            mine->setVisible(true);
            // The grey face tag is what the pop-up shows for a slot nobody has filled.
            mine->setTag(pic::greySlotFace(k));
            mine->setEnabled(true);
        } else {
            theirs->clearPicture();
            mine->clearPicture();
            theirs->setVisible(false);
            mine->setVisible(false);
            mine->setEnabled(true);
            w.s.picYakuShow->setVisible(false);
        }
    }
    if (useYaku && w.s.picYakuShow->visible()) {
        // An open pop-up follows the reset slots: their grey pictures.
        const int s = groupStart(qBound(0, w.s.picYakuShow->tagValue(), yaku::kSlots - 1));
        for (int j = 0; j < 3; ++j)
            w.s.imgYakuShow[static_cast<size_t>(j)]->setPicture(
                pic::card(w.s.imgPYaku[static_cast<size_t>(s + j)]->tagValue()));
    }
}

void Scoring::HideWildMarkers() {
    for (Control* m : w.s.imgGagi) {
        m->setVisible(false);
        // Tag "-1" makes Rounds::sweep treat the side as having no marked card.
        m->setTag(QStringLiteral("-1"));
    }
}

}  // namespace pw
