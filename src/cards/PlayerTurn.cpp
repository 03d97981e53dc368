/*
 * Runs the local player's side of a deal: a click on a hand card selects it and outlines the table
 * places it matches, a click on an outlined place captures, and a click on the mat or an unmatched
 * place lays the card down. Each play passes rules::check before anything changes, is sent to the
 * peer in a network game, and is followed by FlipCard, which turns up the next deck card and
 * either leaves it outlined for a capture or pauses one timer tick and lays it on the table.
 */
#include "cards/PlayerTurn.h"

#include "net/Messages.h"
#include "shell/Program.h"

namespace pw {

namespace {
// Counts a play of the local player as under way for the life of a handler.
struct PlayGuard {
    // Raising the count here and lowering it in the destructor keeps it balanced on every return
    // path, including the early ones after a send reports Sent::Over.
    explicit PlayGuard(int& n) : n(n) { ++n; }
    ~PlayGuard() { --n; }
    int& n;
};
}  // namespace

// The handlers capture this, so this object must live as long as the window can fire them.
PlayerTurn::PlayerTurn(Program& prog) : p(prog), g(prog.g), w(prog.w) {
    w.tmrFlipTimer.onTick = [this] { tmrFlipTimer_Timer(); };
    w.clickHandlers[QStringLiteral("imgPCard")] = [this](int i) { imgPCard_Click(i); };
    w.clickHandlers[QStringLiteral("imgTCard")] = [this](int i) { imgTCard_Click(i); };
    w.clickHandlers[QStringLiteral("imgTable")] = [this](int) { imgTable_Click(); };
}

void PlayerTurn::HiliteCards(const QString& strGroup, int Index, bool blnHilite) {
    TableControls& t = w.t;
    const quint32 colour = w.mlngHiliteColor[static_cast<size_t>(w.mintTurn == 1 ? 1 : 0)];
    if (strGroup == QLatin1String("P")) {
        if (blnHilite) {
            // There is one shared hand outline: showing it moves it over the chosen card and
            // stores the hand place in its tag; hiding sets the tag to "-1", so tag and visibility
            // together mark the selection.
            if (Index < 0 || Index > 7) return;
            t.shpPHilite->setColor(colour);
            t.shpPHilite->move(t.imgPCard[static_cast<size_t>(Index)]->left() + 30,
                               t.imgPCard[static_cast<size_t>(Index)]->top() + 30);
            t.shpPHilite->setVisible(true);
            t.shpPHilite->setTag(Index);
        } else {
            t.shpPHilite->setVisible(false);
            t.shpPHilite->setTag(QStringLiteral("-1"));
        }
    } else if (strGroup == QLatin1String("T")) {
        if (Index < 0 || static_cast<size_t>(Index) >= t.shpTHilite.size()) return;
        Control* s = t.shpTHilite[static_cast<size_t>(Index)];
        s->setColor(colour);
        s->setVisible(blnHilite);
    }
}

void PlayerTurn::AddCardToTable(int intCardNum) {
    TableControls& t = w.t;
    const CardRec& card = w.mCards.at(static_cast<size_t>(intCardNum));
    int empty = -1;
    // The first place without a picture is reused; only when all are full is a new place added,
    // and it and its outline are brought to the front so they draw over the cards already there.
    for (size_t i = 0; i < t.imgTCard.size(); ++i) {
        if (!t.imgTCard[i]->hasPicture()) {
            empty = static_cast<int>(i);
            break;
        }
    }
    if (empty >= 0) {
        Control* c = t.imgTCard[static_cast<size_t>(empty)];
        c->setPicture(card.Picture);
        c->setToolTip(p.table.CreateToolTip(intCardNum));
        c->setTag(intCardNum);
    } else {
        const int n = static_cast<int>(t.imgTCard.size());
        t.addTablePlace(w.form, n);
        Control* c = t.imgTCard.back();
        c->setPicture(card.Picture);
        c->setToolTip(p.table.CreateToolTip(intCardNum));
        c->setTag(intCardNum);
        c->bringToFront();
        c->setVisible(true);
        t.shpTHilite.back()->bringToFront();
    }
    passTurnAfterTurnedUpCard();
}

void PlayerTurn::passTurnAfterTurnedUpCard() {
    // All three must hold: the local side is to move, it has turned up its card, and the opponent
    // has plays left out of eight. When the opponent adds a card this does nothing.
    if (w.mintTurn != 0 || w.mintPlayerFlipped != 1 || w.mintCompTurns >= kPlaysPerSide) return;
    w.mintTurn = 1;
    w.tmrComputer.setEnabled(true);
    w.mintCompStep = 0;
}

rules::State PlayerTurn::state() const { return {w, w.t}; }

int PlayerTurn::RelativeCheck(int intSelCard, bool blnShowHilite) {
    const rules::State s = state();
    // Every occupied table place is outlined or cleared by whether it matches; the result is
    // rules::bestCapture's pick, -1 when nothing can be taken.
    if (!s.isCard(intSelCard)) return -1;
    if (blnShowHilite) {
        const CardRec& played = s.card(intSelCard);
        for (int i = 0; i < s.tablePlaces(); ++i) {
            const int c = s.tableCard(i);
            if (c >= 0) HiliteCards(QStringLiteral("T"), i, rules::matches(played, s.card(c)));
        }
    }
    return rules::bestCapture(s, intSelCard);
}

bool PlayerTurn::flipCardWaits() const { return w.t.shpFlipCard->visible(); }

void PlayerTurn::imgPCard_Click(int Index) {
    TableControls& t = w.t;
    if (Index < 0 || Index > 7) return;
    // 11 is the pointer FlipCard sets during its pause, so hand clicks are refused while a
    // turned-up card is shown or waits.
    if (w.form.mousePointer() == 11 || flipCardWaits()) return;
    // Not while the opponent is to move (its first tick may still be coming) or a play is under way.
    if (w.mintTurn != 0 || playBusy()) return;

    int selected = -1;
    if (t.shpPHilite->visible()) {
        selected = t.shpPHilite->tagValue();
        HiliteCards(QStringLiteral("P"), selected, false);
    }
    auto clearTable = [&] {
        for (size_t i = 0; i < t.imgTCard.size(); ++i) HiliteCards(QStringLiteral("T"), static_cast<int>(i), false);
    };
    // Clicking the selected card again deselects it; clicking another, say place 5 while 3 is
    // selected, switches the selection; an empty place only clears the table outlines.
    if (Index == selected) {
        HiliteCards(QStringLiteral("P"), Index, false);
        clearTable();
    } else if (const int card = state().handCard(0, Index); card >= 0) {
        HiliteCards(QStringLiteral("P"), Index, true);
        RelativeCheck(card, true);
    } else {
        clearTable();
    }
}

void PlayerTurn::imgTable_Click() {
    if (w.mintTurn != 0 || playBusy()) return;
    layDownPlayerCard();
}

void PlayerTurn::layDownPlayerCard() {
    TableControls& t = w.t;
    if (!t.shpPHilite->visible()) return;
    const int s = t.shpPHilite->tagValue();
    const rules::Move move = rules::Move::fromHand(s, rules::kLayDown);
    const int c = state().cardOf(move);
    if (c < 0) return;
    RelativeCheck(c, true);   // a card that matches shows the places it must capture
    // The outlines are drawn before the check, so a lay-down the rules refuse leaves the places
    // the card must capture in view.
    if (rules::check(state(), move) != rules::Fault::None) return;

    PlayGuard busy(m_playBusy);
    Control* hand = t.imgPCard[static_cast<size_t>(s)];
    AddCardToTable(c);
    // On Sent::Over the play stops here, with the card already on the table but the hand place and
    // selection untouched.
    if (g.GameInfo.gintGameMode != 0 &&
        p.sender.SendMessage(msg::card(s, rules::kLayDown), p.table.scope()) == Sent::Over)
        return;
    emptyPlace(hand);
    hand->setVisible(false);
    t.shpPHilite->setVisible(false);
    FlipCard();
}

void PlayerTurn::OpponentTableDrop() {
    // Acts only at step 1 of the opponent's move and only when its card captures nothing; the
    // emptied hand place gets tag "-1" like an empty local place.
    if (w.mintTurn != 1 || w.mintCompStep != 1) return;
    if (RelativeCheck(w.mintCompCard, true) != -1) return;
    AddCardToTable(w.mintCompCard);
    Control* hand = w.t.imgCCard.at(static_cast<size_t>(w.mintCompHandIdx));
    hand->clearPicture();
    hand->setVisible(false);
    hand->setTag(QStringLiteral("-1"));
}

void PlayerTurn::imgTCard_Click(int Index) {
    TableControls& t = w.t;
    if (w.mintTurn > 0 || playBusy()) return;
    if (Index < 0 || static_cast<size_t>(Index) >= t.imgTCard.size()) return;

    if (!t.shpTHilite[static_cast<size_t>(Index)]->visible()) {
        // Not outlined: a selected card that matches nothing is laid down as on the mat.
        if (!t.imgFlipCard->hasPicture() && t.shpPHilite->visible() &&
            rules::check(state(), rules::Move::fromHand(t.shpPHilite->tagValue(), rules::kLayDown)) ==
                rules::Fault::None)
            layDownPlayerCard();
        return;
    }

    const bool withHand = t.shpPHilite->visible();
    const int handPlace = withHand ? t.shpPHilite->tagValue() : -1;
    const rules::Move move = withHand ? rules::Move::fromHand(handPlace, Index) : rules::Move::turnedUp(Index);
    // An outlined place is one the card may take; the rules have the last word.
    const rules::State rs = state();
    if (rules::check(rs, move) != rules::Fault::None) return;
    const int played = rs.cardOf(move);

    PlayGuard busy(m_playBusy);
    p.scoring.Capture(Index, played, withHand ? t.imgPCard[static_cast<size_t>(handPlace)] : t.imgFlipCard);
    if (withHand) t.shpPHilite->setVisible(false);

    if (g.GameInfo.gintGameMode != 0 &&
        p.sender.SendMessage(msg::card(withHand ? handPlace : played, Index), p.table.scope()) == Sent::Over)
        return;

    passTurnAfterTurnedUpCard();
    if (withHand) {
        // False means the deal ended or the wait was cut short; the selection tag is then left as
        // it is.
        if (!FlipCard()) return;
    } else if (w.dealPlayedOut()) {
        p.rounds.EndMatch();
        return;   // the deal is over
    }
    t.shpPHilite->setTag(QStringLiteral("-1"));
}

bool PlayerTurn::FlipCard() {
    TableControls& t = w.t;
    // With 48 cards dealt, once mintDeckPos reaches 47 nothing is turned up and the play counts as
    // finished.
    if (w.mintDeckPos + 1 >= static_cast<int>(w.mCards.size())) return true;   // no card left to turn up
    w.mintDeckPos += 1;
    const int m = RelativeCheck(w.mintDeckPos, true);
    if (w.mintTurn == 0) {
        // Turning up a card is what counts a local play and marks the turn as flipped for
        // passTurnAfterTurnedUpCard.
        w.mintPlayerFlipped = 1;
        w.mintPlayerTurns += 1;
    }
    t.imgFlipCard->setTag(w.mintDeckPos);
    t.imgFlipCard->setPicture(w.mCards[static_cast<size_t>(w.mintDeckPos)].Picture);
    t.imgFlipCard->setToolTip(p.table.CreateToolTip(w.mintDeckPos));
    if (m != -1) {
        t.shpFlipCard->setColor(w.mlngHiliteColor[static_cast<size_t>(w.mintTurn == 1 ? 1 : 0)]);
        t.shpFlipCard->setVisible(true);
    }
    if (w.mintTurn == 1) w.mintCompCard = w.mintDeckPos;
    // A matching card stays outlined on the flip place, where a click on a table place captures it
    // as a turned-up move.
    if (m != -1) return true;

    // Nothing matches: the card stays in view for one tick of the pause timer.
    if (w.form.mousePointer() == 0) w.form.setMousePointer(11);
    w.mblnFlipDone = false;
    w.tmrFlipTimer.setEnabled(true);
    // One tick of the pause timer; the bound only guards against a timer that never comes. The deal
    // may be cleared meanwhile (the peer quit or dealt anew): the card is gone with it.
    const WaitResult paused = p.waitUntil([this] { return w.mblnFlipDone; }, WaitBound{0, 0, 30000, 1}, p.table.scope());
    w.tmrFlipTimer.setEnabled(false);
    // Ended means the deal was cleared meanwhile; nothing is laid down and false tells the caller
    // to stop.
    if (paused.end == WaitEnd::Ended) return false;
    // The card is read back from the state, and a negative result lays nothing down.
    const int pos = state().turnedUpCard();
    emptyPlace(t.imgFlipCard);
    if (pos >= 0) AddCardToTable(pos);
    if (!w.dealPlayedOut()) return true;
    p.rounds.EndMatch();
    return false;   // the deal is over
}

void PlayerTurn::tmrFlipTimer_Timer() {
    // Setting the flag ends FlipCard's wait; disabling the timer keeps each pause to a single
    // tick.
    w.mblnFlipDone = true;
    w.tmrFlipTimer.setEnabled(false);
}

}  // namespace pw
