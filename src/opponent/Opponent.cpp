#include "opponent/Opponent.h"

#include "shell/Program.h"

#include <QCoreApplication>

#include <utility>

namespace pw {

Opponent::Opponent(Program& prog) : p(prog), g(prog.g), w(prog.w), m_computer(prog) {
    computer = &m_computer;
    w.tmrComputer.onTick = [this] { tmrComputer_Timer(); };
}

bool Opponent::network() const { return g.GameInfo.gintGameMode > 0; }

void Opponent::setChat(bool on) {
    if (network()) w.menu.mnuVChat.setEnabled(on);
}

void Opponent::handBack() {
    w.mintTurn = 0;
    w.mintPlayerFlipped = 0;
    w.form.setMousePointer(0);
}

void Opponent::showPlayersTurn() {
    TableControls& t = w.t;
    if (t.imgTurn[0]->visible()) return;
    t.imgTurn[1]->setVisible(false);
    t.imgTurn[0]->setVisible(true);
    setChat(true);
}

void Opponent::hideTurnBanners() {
    w.t.imgTurn[1]->setVisible(false);
    w.t.imgTurn[0]->setVisible(false);
    setChat(true);
}

void Opponent::tmrComputer_Timer() {
    if (p.ended()) return;
    QCoreApplication::processEvents();
    if (p.ended() || !w.tmrComputer.enabled()) return;   // the deal was cleared meanwhile
    // A step that pumps the event loop (the pause after the turned-up card, a box) may see the deal
    // cleared under it; then this tick is over and the new deal's steps start afresh.
    const Scope deal = p.table.scope();
    TableControls& t = w.t;
    w.form.setMousePointer(11);
    if (!t.imgTurn[1]->visible()) {
        t.imgTurn[0]->setVisible(false);
        t.imgTurn[1]->setVisible(true);
        setChat(false);
    }

    if (w.mintCompTurns >= kPlaysPerSide) {
        w.tmrComputer.setEnabled(false);
        handBack();
        if (w.dealPlayedOut()) {
            hideTurnBanners();
            p.rounds.EndMatch();
        } else {
            showPlayersTurn();
        }
        return;
    }

    MoveSource* from = network() ? remote : computer;
    bool r = false;
    switch (w.mintCompStep) {
    case 0:
        r = from && selectStep(*from);
        break;
    case 1:
        r = playStep();
        break;
    case 2:
        CompFlipFromDeck();
        r = true;
        break;
    case 3: {
        // A turned-up card that matched nothing was laid on the table in step 2: only the turn ends.
        r = !t.imgFlipCard->hasPicture() || (from && turnedUpStep(*from));
        if (!r) return;
        w.mintCompTurns += 1;
        handBack();
        if (w.dealPlayedOut()) {
            hideTurnBanners();   // the timer stays on: its next tick ends the deal
        } else {
            w.tmrComputer.setEnabled(false);
            showPlayersTurn();
        }
        break;
    }
    default:
        break;
    }
    if (deal.over()) return;
    // A step that has no move yet, or whose move the rules forbid, runs again at the next tick.
    if (r) w.mintCompStep += 1;
}

void Opponent::CompFlipFromDeck() { p.turn.FlipCard(); }

void Opponent::CompSelectCard() { selectStep(*computer); }

void Opponent::CompDropCard() {
    if (w.mintCompStep == 1)
        playStep();
    else
        turnedUpStep(*computer);
}

bool Opponent::allowed(MoveSource& from, const rules::Move& move, rules::Move::Card card) {
    const rules::Fault fault = move.card == card ? rules::check(p.turn.state(), move) : rules::Fault::EmptyHandPlace;
    if (fault == rules::Fault::None) return true;
    from.refused(fault);
    return false;
}

bool Opponent::selectStep(MoveSource& from) {
    const std::optional<HandPlay> c = from.handPlay();
    if (!c) return false;
    if (!allowed(from, c->move, rules::Move::Card::Hand)) return false;
    const int card = p.turn.state().cardOf(c->move);
    Control* hand = w.t.imgCCard[static_cast<size_t>(c->move.handPlace)];
    w.mintCompHandIdx = c->move.handPlace;
    w.mintCompCard = card;
    w.mintCompTableSlot = c->move.tablePlace;
    hand->setPicture(w.mCards[static_cast<size_t>(card)].Picture);
    if (c->outline) p.turn.RelativeCheck(card, true);
    hand->setTag(QStringLiteral("-1"));
    return true;
}

bool Opponent::playStep() {
    // Step 0 checked the move, and nothing on the table changes between the two steps.
    const int place = std::exchange(w.mintCompTableSlot, rules::kLayDown);
    if (place == rules::kLayDown)
        p.turn.OpponentTableDrop();
    else if (p.turn.state().tableCard(place) >= 0)
        p.scoring.Capture(place, w.mintCompCard, w.t.imgCCard.at(static_cast<size_t>(w.mintCompHandIdx)));
    return true;
}

bool Opponent::turnedUpStep(MoveSource& from) {
    const std::optional<rules::Move> m = from.turnedUpPlay();
    if (!m) return false;
    if (!allowed(from, *m, rules::Move::Card::TurnedUp)) return false;
    TableControls& t = w.t;
    const int card = p.turn.state().cardOf(*m);
    if (m->laysDown()) {
        // The rules let only a card that matches nothing be laid down (the draw lays such a card
        // down itself, so no source gives this move in play).
        emptyPlace(t.imgFlipCard);
        t.shpFlipCard->setVisible(false);
        p.turn.AddCardToTable(card);
    } else {
        p.scoring.Capture(m->tablePlace, card, t.imgFlipCard);
    }
    return true;
}

std::optional<HandPlay> ComputerMoves::handPlay() {
    const rules::State s = p.turn.state();
    int best = 0;
    bool found = false;
    int chosen = 0;
    for (int i = 0; i < 8; ++i) {
        const int card = s.handCard(1, i);
        if (card < 0) continue;
        const int target = p.turn.RelativeCheck(card, false);
        if (target == -1) continue;
        found = true;
        const int points = s.card(s.tableCard(target)).Points + s.card(card).Points;
        if (points > best) {
            best = points;
            chosen = i;
        }
    }
    const bool capture = found && best != 0;
    if (!capture) {
        // No capture worth anything: the lowest-valued card, the highest place among equals.
        best = 20;
        for (int i = 0; i < 8; ++i) {
            const int card = s.handCard(1, i);
            if (card < 0) continue;
            const int points = s.card(card).Points;
            if (points <= best) {
                best = points;
                chosen = i;
            }
        }
    }
    const int card = s.handCard(1, chosen);
    if (card < 0) return std::nullopt;   // an empty hand
    // The card takes the best card it matches; one that matches nothing is laid down.
    return HandPlay{rules::Move::fromHand(chosen, p.turn.RelativeCheck(card, false)), capture};
}

std::optional<rules::Move> ComputerMoves::turnedUpPlay() {
    return rules::Move::turnedUp(p.turn.RelativeCheck(p.w.mintCompCard, true));
}

}  // namespace pw
