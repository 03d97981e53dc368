#include "opponent/Opponent.h"

#include "shell/Program.h"

#include <QCoreApplication>

namespace pw {

Opponent::Opponent(Program& prog) : p(prog), g(prog.g), w(prog.w), m_computer(prog) {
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
    const int resets = p.table.resets();
    TableControls& t = w.t;
    w.form.setMousePointer(11);
    if (!t.imgTurn[1]->visible()) {
        t.imgTurn[0]->setVisible(false);
        t.imgTurn[1]->setVisible(true);
        setChat(false);
    }

    if (w.mintCompTurns >= 8) {
        w.tmrComputer.setEnabled(false);
        handBack();
        if (w.mintPlayerTurns == 8 && w.mintCompTurns == 8) {
            hideTurnBanners();
            p.rounds.EndMatch();
        } else {
            showPlayersTurn();
        }
        return;
    }

    const bool net = network();
    bool r = false;
    switch (w.mintCompStep) {
    case 0:
        if (net)
            r = remote && remote->MultiPlayerSelectCard();
        else
            CompSelectCard();
        break;
    case 1:
        if (net)
            r = remote && remote->MultiPlayerDropCard(1);
        else
            CompDropCard();
        break;
    case 2:
        CompFlipFromDeck();
        r = true;
        break;
    case 3: {
        if (t.imgFlipCard->hasPicture()) {
            if (net)
                r = remote && remote->MultiPlayerDropCard(3);
            else
                CompDropCard();
        } else {
            r = true;
        }
        if (net && !r) return;
        w.mintCompTurns += 1;
        handBack();
        if (w.mintPlayerTurns == 8 && w.mintCompTurns == 8) {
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
    if (p.ended() || p.table.resets() != resets) return;
    if (!net || r) w.mintCompStep += 1;
}

void Opponent::CompFlipFromDeck() { p.turn.FlipCard(); }

void Opponent::CompSelectCard() { selectStep(m_computer); }

void Opponent::CompDropCard() { dropStep(m_computer, w.mintCompStep); }

bool Opponent::selectStep(OpponentMoves& from) {
    const std::optional<HandChoice> c = from.chooseHandCard();
    if (!c || c->place < 0 || c->place > 7) return false;
    Control* hand = w.t.imgCCard[static_cast<size_t>(c->place)];
    const int card = hand->tagValue();
    if (card < 0 || static_cast<size_t>(card) >= w.mCards.size()) return false;
    w.mintCompHandIdx = c->place;
    w.mintCompCard = card;
    hand->setPicture(w.mCards[static_cast<size_t>(card)].Picture);
    if (c->outline) p.turn.RelativeCheck(card, true);
    hand->setTag(QStringLiteral("-1"));
    return true;
}

bool Opponent::dropStep(OpponentMoves& from, int step) {
    const std::optional<int> target = from.chooseTablePlace(step);
    if (!target) return false;
    TableControls& t = w.t;
    if (*target == -1) {
        p.turn.OpponentTableDrop();
    } else if (*target >= 0 && static_cast<size_t>(*target) < t.imgTCard.size()) {
        Control* capturing = step == 1 ? t.imgCCard[static_cast<size_t>(w.mintCompHandIdx)] : t.imgFlipCard;
        p.scoring.Capture(*target, w.mintCompCard, capturing);
    }
    return true;
}

std::optional<HandChoice> ComputerMoves::chooseHandCard() {
    TableControls& t = p.w.t;
    const std::vector<CardRec>& cards = p.w.mCards;
    int best = 0;
    bool found = false;
    int chosen = 0;
    for (int i = 0; i < 8; ++i) {
        Control* hand = t.imgCCard[static_cast<size_t>(i)];
        if (!hand->hasPicture()) continue;
        const int card = hand->tagValue();
        const int target = p.turn.RelativeCheck(card, false);
        if (target == -1) continue;
        found = true;
        const int s = cards[static_cast<size_t>(t.imgTCard[static_cast<size_t>(target)]->tagValue())].Points +
                      cards[static_cast<size_t>(card)].Points;
        if (s > best) {
            best = s;
            chosen = i;
        }
    }
    const bool capture = found && best != 0;
    if (!capture) {
        // No capture worth anything: the lowest-valued card, the highest place among equals.
        best = 20;
        for (int i = 0; i < 8; ++i) {
            Control* hand = t.imgCCard[static_cast<size_t>(i)];
            if (!hand->hasPicture()) continue;
            const int points = cards[static_cast<size_t>(hand->tagValue())].Points;
            if (points <= best) {
                best = points;
                chosen = i;
            }
        }
    }
    if (!t.imgCCard[static_cast<size_t>(chosen)]->hasPicture()) return std::nullopt;   // an empty hand
    return HandChoice{chosen, capture};
}

std::optional<int> ComputerMoves::chooseTablePlace(int) { return p.turn.RelativeCheck(p.w.mintCompCard, true); }

}  // namespace pw
