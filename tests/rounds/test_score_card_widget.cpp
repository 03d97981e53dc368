// The score card window on screen (offscreen).
#include "rounds/frmScoreCard.h"
#include "support/Shots.h"
#include "support/Link.h"
#include "support/TestProgram.h"
#include "support/Totals.h"
#include "support/WidgetProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(ScoreCardWindow, ShowsTheTableAtItsSize) {
    TestProgram t;
    t.info().gintRounds = 10;
    t.info().gintGameInProgress = 1;
    t.g().redimScores(10);
    t.g().gintScores[0][0] = t.g().gintScores[0][1] = 55;
    frmScoreCard w(t.p());
    EXPECT_EQ(w.size(), QSize(240, 302));   // 3600 twips wide, to the foot of its button bar (4530)
    EXPECT_EQ(w.grid()->rowCount(), 12);
    EXPECT_EQ(w.grid()->item(0, 0)->text(), QStringLiteral("Round"));
    EXPECT_EQ(w.grid()->item(0, 2)->text(), QStringLiteral("Computer"));
    EXPECT_EQ(w.grid()->item(1, 1)->text(), QStringLiteral("55"));
    EXPECT_TRUE(w.grid()->item(1, 1)->font().bold());
    EXPECT_EQ(w.grid()->item(11, 0)->text(), QStringLiteral("Total"));
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("Tournament Score Card"));
    shot(&w, "scorecard.png");
}

TEST(ScoreCardWindow, ThousandsOfRoundsFromAHandEditedFileKeepToTheScreen) {
    TestProgram t;
    t.info().gintRounds = 32767;
    t.info().gintGameInProgress = 1;
    t.g().redimScores(32767);
    frmScoreCard w(t.p());
    EXPECT_EQ(w.grid()->rowCount(), 32769);
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_LE(w.height(), room);
    EXPECT_GT(w.height(), 100);
}

namespace {
// What a score card window showed when it opened.
struct CardSeen {
    frmScoreCard* card;
    bool viewingCardOpen;     // the View menu's card was still showing
    bool dealStillOnTable;    // the round's deal had not been replaced by the next one
    QString round1Player;     // the player's score of round 1 as the card shows it
};
}  // namespace

TEST(ScoreCardWindow, ARoundThatEndsUnderTheViewingCardShowsItsOwnCard) {
    // The card opened from the View menu is open when the round ends (the computer's last play can
    // end it); in network play the round's card also carries the handshake.
    struct Case { int mode; std::vector<QString> sent; };
    const Case cases[] = {
        {0, {}},
        {1, {QStringLiteral("SCOP")}},
        // The viewing card tells the host it closed, then the round's card opens and closes.
        {2, {QStringLiteral("SCCL"), QStringLiteral("SCOP"), QStringLiteral("SCCL")}},
    };
    for (const Case& c : cases) {
        WidgetProgram wp;
        Program& p = wp.p();
        Peer peer;
        if (c.mode != 0) {
            ASSERT_TRUE(link(p, peer));
        }
        GameInfoRec& gi = p.g.GameInfo;
        gi.gintGameType = 1;
        gi.gintRounds = 2;
        p.w.menu.mnuVScore.setEnabled(true);
        p.table.DealCards();
        gi.gintGameMode = c.mode;
        gi.gblnLocalPlaysFirst = true;   // this side's card opens at once
        p.w.mblnServerSCardClosed = p.w.mblnClientSCardClosed = true;   // as the Setup command leaves them

        QPointer<frmScoreCard> viewing;
        bool roundEnding = false;
        std::vector<CardSeen> seen;
        QElapsedTimer shownFor;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* card = qobject_cast<frmScoreCard*>(QApplication::activeModalWidget());
            if (!card || card == viewing) return;
            if (!roundEnding) {
                roundEnding = true;
                viewing = card;
                // The round ends while the viewing card is open.
                QTimer::singleShot(0, [&] {
                    setTotals(p, 100, 80);
                    p.w.mintPlayerTurns = p.w.mintCompTurns = 8;
                    p.w.tmrComputer.setEnabled(false);
                    p.w.mintTurn = 0;
                    p.rounds.EndMatch();
                    // Whatever is still open now is closed, so that the menu command returns.
                    if (QWidget* m = QApplication::activeModalWidget()) m->close();
                });
                return;
            }
            if (!seen.empty() && seen.back().card == card) return;
            // OK is clicked on a card that has come to the front, as a player would (with a bound).
            if (!card->isActiveWindow() && shownFor.elapsed() < 3000) return;
            seen.push_back({card, viewing && viewing->isVisible(), p.w.mintPlayerTurns == 8,
                            card->grid()->item(1, 1)->text()});
            card->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        shownFor.start();
        watch.start(5);
        p.mnuVScore_Click();
        watch.stop();

        EXPECT_EQ(seen.size(), 1u) << c.mode;
        if (!seen.empty()) {
            EXPECT_FALSE(seen[0].viewingCardOpen) << c.mode;
            EXPECT_TRUE(seen[0].dealStillOnTable) << c.mode;
            EXPECT_EQ(seen[0].round1Player, QStringLiteral("100")) << c.mode;
        }
        EXPECT_EQ(p.w.mintRoundNo, 1) << c.mode;
        // No card is left open for the handshake: the local one is closed, and the host waits for
        // the joiner's card of this round to close (its "SCCL").
        if (c.mode == 1) {
            EXPECT_TRUE(p.w.mblnServerSCardClosed);
            EXPECT_FALSE(p.w.mblnClientSCardClosed);
        } else {
            EXPECT_TRUE(p.w.mblnServerSCardClosed && p.w.mblnClientSCardClosed) << c.mode;
        }
        if (c.mode != 0) {
            waitFor([&] { return peer.received.size() >= c.sent.size(); }, 2000);
            EXPECT_EQ(peer.received, c.sent) << c.mode;
        }
    }
}
