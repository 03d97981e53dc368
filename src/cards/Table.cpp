#include "cards/Table.h"

#include "net/Messages.h"
#include "platform/PictureIds.h"
#include "shell/Program.h"

#include <array>

namespace pw {

Table::Table(Program& prog) : p(prog), g(prog.g), w(prog.w) {}

QString Table::TimeOfDayText() const { return p.timeOfDay().toString(QStringLiteral("HH:mm:ss")); }

void Table::ShuffleCards() {
    w.mintDeck.assign(kCardCount, 0);
    w.mCards.assign(kCardCount, CardRec{});
    std::array<bool, kCardCount> drawn{};

    const int mode = g.GameInfo.gintGameMode;
    if (mode == 1 || mode == 2) {
        const QString& received = mode == 1 ? w.mstrHostRecv : w.mstrJoinRecv;
        if (!msg::isDealMessage(received)) w.mstrSeed = TimeOfDayText();
        // Both copies start from the same state, so the seed text alone fixes the deck.
        p.rnd.reset();
    } else {
        w.mstrSeed = TimeOfDayText();
    }
    p.rnd.seed(Random::seedValueOf(w.mstrSeed));

    for (int i = 0; i < kCardCount; ++i) {
        int r;
        do {
            r = static_cast<int>(48.0 * p.rnd.next() + 1.0);
        } while (drawn[static_cast<size_t>(r - 1)]);
        w.mintDeck[static_cast<size_t>(i)] = r;
        w.mCards[static_cast<size_t>(i)] = makeCardRec(r - 1);
        drawn[static_cast<size_t>(r - 1)] = true;
    }
}

QString Table::CreateToolTip(int intNum) const {
    const CardRec& c = w.mCards.at(static_cast<size_t>(intNum));
    return c.Name + QStringLiteral(" (") + QString::number(c.Points) + QStringLiteral(" pts.)");
}

void Table::NewGame(bool blnClearAll) {
    TableControls& t = w.t;
    ++m_resets;
    if (g.GameInfo.gintGameInProgress == 0) {
        // A fresh score table starts a fresh tournament: the yaku of a tournament given up before
        // its last round do not count in the next one's record.
        g.redimScores(g.GameInfo.gintRounds);
        w.mintTournYakuCount = 0;
    }

    for (int i = 0; i < 8; ++i) {
        Control* pc = t.imgPCard[static_cast<size_t>(i)];
        emptyPlace(pc);
        Control* cc = t.imgCCard[static_cast<size_t>(i)];
        cc->clearPicture();
        pc->setVisible(true);
        cc->setVisible(true);
    }
    t.shpPHilite->setVisible(false);
    p.scoring.HideYakuLabels();

    for (size_t i = 0; i < t.imgTCard.size(); ++i) {
        Control* tc = t.imgTCard[i];
        emptyPlace(tc);
        tc->setVisible(true);
        t.shpTHilite[i]->setVisible(false);
    }
    t.unloadExtraTablePlaces(w.form);

    p.scoring.ClearCapturePanels();
    p.scoring.ResetYakuBoards(blnClearAll);
    w.mintPointTally = {};

    w.tmrComputer.setEnabled(false);
    p.dispatcher.forgetDeal();
    w.mintPlayerFlipped = 0;
    w.mintCompStep = 0;

    emptyPlace(t.imgFlipCard);
    t.shpFlipCard->setVisible(false);

    p.scoring.HideWildMarkers();
    for (Control* b : t.imgWinLose) b->clearPicture();
    for (Control* b : t.imgTurn) b->setVisible(false);

    if (blnClearAll) {
        g.GameInfo.gintGameInProgress = 0;
        w.mblnServerSCardClosed = true;
        w.mblnClientSCardClosed = true;
        // A fresh start: the next round of the game given up is not dealt (with both cards counted
        // as closed, the host's watcher would deal it at once, also with nobody connected).
        w.mblnDealPending = false;
    }
    w.mintPlayerTurns = 0;
    w.mintCompTurns = 0;
    w.mblnShowScoreCard = false;
    w.mintLastYakuCount = {0, 0};
}

Scope Table::scope() const {
    const int at = m_resets;
    return Scope([this, at] { return p.ended() || m_resets != at; });
}

bool Table::DealCards() {
    TableControls& t = w.t;
    ++m_deals;
    w.form.setMousePointer(11);
    NewGame(false);
    ShuffleCards();

    const int mode = g.GameInfo.gintGameMode;
    if (mode == 1 || mode == 2) {
        g.GameInfo.gblnLocalPlaysFirst = (w.mintTurn == 0);
        const QString& received = mode == 1 ? w.mstrHostRecv : w.mstrJoinRecv;
        // The host tells its peer only once its watcher has taken the connection up; the joiner,
        // which hears only from its host, always.
        const bool announce = !msg::isDealMessage(received) && p.watcher.link() == Link::Linked;
        // The table may be cleared while the deal is being announced (the link was lost and its
        // fall-back started afresh): this deal is then over before it was laid out.
        if (announce && p.sender.SendMessage(msg::deal(w.mstrSeed, w.mintTurn == 0), scope()) == Sent::Over)
            return false;
    }

    const std::array<int, 2> Offs = mode == 2 ? std::array<int, 2>{8, 0} : std::array<int, 2>{0, 8};
    for (int i = 0; i < 8; ++i) {
        const auto u = static_cast<size_t>(i);
        const int own = Offs[0] + i;
        t.imgPCard[u]->setPicture(w.mCards[static_cast<size_t>(own)].Picture);
        t.imgPCard[u]->setTag(own);
        t.imgPCard[u]->setToolTip(CreateToolTip(own));
        t.imgTCard[u]->setPicture(w.mCards[16 + u].Picture);
        t.imgTCard[u]->setTag(16 + i);
        t.imgTCard[u]->setToolTip(CreateToolTip(16 + i));
        t.imgCCard[u]->setPicture(t.imgDeck->picture());
        t.imgCCard[u]->setTag(Offs[1] + i);
        t.imgCCard[u]->setVisible(true);
    }
    w.mintYakuMembers = {};   // no side holds a member of any group
    p.scoring.HideYakuLabels();

    w.mintDeckPos = 23;
    w.form.setMousePointer(0);

    if (g.GameInfo.gintGameType == 1) {
        if (g.GameInfo.gintGameInProgress == 0) {
            w.mintRoundNo = 0;
            g.GameInfo.gintGameInProgress = 1;
        }
    } else {
        w.mintRoundNo = 0;
        if (mode == 0) w.mintTurn = 0;
        g.GameInfo.gintGameInProgress = 1;
    }

    w.tmrComputer.setInterval(500);
    w.tmrFlipTimer.setInterval(500);

    if (w.mintTurn == 1) {
        w.tmrComputer.setEnabled(true);
        t.imgTurn[1]->setVisible(true);
        t.imgTurn[0]->setVisible(false);
        if (mode > 0) w.menu.mnuVChat.setEnabled(false);
    } else {
        w.tmrComputer.setEnabled(false);
        t.imgTurn[0]->setVisible(true);
        t.imgTurn[1]->setVisible(false);
        if (mode > 0) w.menu.mnuVChat.setEnabled(true);
    }
    return true;
}

void Table::imgDeck_Click() {
    const int mode = g.GameInfo.gintGameMode;
    if (mode == 2) return;   // the joiner never deals from the pile
    // The host deals only with an opponent on the line: while it waits for one (the waiting window
    // may be about to show again), the pile does nothing.
    if (mode == 1 && !p.watcher.hostLinked()) return;
    if (g.GameInfo.gintGameInProgress == 0) {
        DealCards();
        return;
    }
    const QString text = mode == 1 ? QStringLiteral("Do you want to restart this session with your opponent?")
                                   : QStringLiteral("Do you want to quit the game in progress?");
    if (p.msgBox(text, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Game In Progress")) != MsgResult::Yes)
        return;
    g.GameInfo.gintGameInProgress = 0;
    if (mode == 1 && p.sender.SendMessage(msg::quit(), p.lifetime()) == Sent::Over) return;
    NewGame(true);
    w.mintTurn = 0;
    w.form.setMousePointer(0);
}

}  // namespace pw
