/*
 * Shows the score card as a frameless dialog with a caption strip, a read-only grid and an OK bar,
 * all placed from the layout that ScoreCard::Form_Load computes, with twips converted by px.
 * Window activation is forwarded to ScoreCard::Form_Activate. The first done() call runs
 * ScoreCard::Form_Unload, so the close is reported once whether the card is closed with OK, Enter
 * or Esc.
 */
#include "rounds/frmScoreCard.h"

#include "shell/PlainText.h"
#include "shell/Program.h"
#include "shell/WindowLook.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>

#include <algorithm>
#include <QTableWidget>

namespace pw {

namespace {
using look::px;
}  // namespace

frmScoreCard::frmScoreCard(Program& p, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_card(p) {
    setObjectName(QStringLiteral("frmScoreCard"));
    // The layout is computed once, in the constructor; scores that change afterwards show only in
    // a new window.
    const ScoreCardLayout l = m_card.Form_Load();
    // A hand-edited settings file may ask for thousands of rounds: the card then keeps to the screen
    // and its grid scrolls.
    int shrink = 0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // 40 pixels of the screen's available height are kept free.
        const int room = screen->availableGeometry().height() - 40;
        // The grid keeps at least three rows' height. For example, with a client height of 1000
        // px, room 700, a grid of 800 px and rows of 40 px, shrink is min(300, 800-120) = 300.
        if (px(l.clientHeight) > room) shrink = std::min(px(l.clientHeight) - room, px(l.gridHeight) - px(l.minRowHeight) * 3);
    }
    // The client area ends where the button bar ends (the design's outer height adds a border).
    setFixedSize(px(l.windowWidth), px(l.clientHeight) - shrink);
    setStyleSheet(QStringLiteral("frmScoreCard { border: 1px solid #404040; background: #d4d0c8; }"));

    m_title = new QLabel(l.title, this);
    m_title->setObjectName(QStringLiteral("lblFormCaption"));
    m_title->setGeometry(0, 0, px(3600), px(ScoreCardLayout::kTitleHeight));
    m_title->setAlignment(Qt::AlignCenter);
    QFont tf = m_title->font();
    tf.setPointSizeF(13.5);
    tf.setBold(true);
    m_title->setFont(tf);
    m_title->setAutoFillBackground(true);
    QPalette tp = m_title->palette();
    // With no system title bar, the caption strip takes the palette's Highlight colour behind
    // white text.
    tp.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    tp.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(tp);

    // Row 0 and column 0 are the grid's fixed cells, drawn like headers.
    m_grid = new QTableWidget(l.rows, 3, this);
    m_grid->setObjectName(QStringLiteral("grdScore"));
    m_grid->setGeometry(0, px(l.gridTop), px(3600), px(l.gridHeight) - shrink);
    // The grid only displays: it takes no edits, no selection and no keyboard focus.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->setWordWrap(false);
    m_grid->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px 2px; }"));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // Rows stay at the fixed minimum height; when the grid is shortened, the extra rows are
    // reached through the vertical scroll bar.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(px(l.minRowHeight));
    for (int c = 0; c < 3; ++c) m_grid->setColumnWidth(c, px(l.columnWidths[c]));

    const QColor fixedBackground = palette().color(QPalette::Button);
    const QColor normalBackground = palette().color(QPalette::ToolTipBase);
    for (int r = 0; r < l.rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            const ScoreCell& cell = l.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
            auto* item = new QTableWidgetItem(cell.text);
            QFont f = m_grid->font();
            if (cell.fontSize > 0) f.setPointSizeF(cell.fontSize);
            f.setBold(cell.bold);
            item->setFont(f);
            // Row 0 and column 0 are centred unless the cell asks to be right-aligned (row 0 is
            // centred in any case); score cells are right-aligned.
            const bool fixed = r == 0 || c == 0;
            Qt::Alignment h = Qt::AlignRight;
            if (r == 0 || (c == 0 && !cell.rightAligned)) h = Qt::AlignHCenter;
            item->setTextAlignment(h | Qt::AlignVCenter);
            // A grey background takes priority over the fixed-cell colour, and this is how the two
            // total cells get it.
            if (cell.greyBackground)
                item->setBackground(QColor(0xC0, 0xC0, 0xC0));
            else if (fixed)
                item->setBackground(fixedBackground);
            else
                item->setBackground(normalBackground);
            m_grid->setItem(r, c, item);
        }
    }

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("picButtonContainer"));
    // The bar moves up by the same shrink as the grid, so it stays right under the shortened grid.
    bar->setGeometry(0, px(l.buttonBarTop) - shrink, px(3585), px(ScoreCardLayout::kButtonBarHeight));
    bar->setAutoFillBackground(true);
    QPalette bp = bar->palette();
    bp.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    bar->setPalette(bp);
    auto* ok = new QPushButton(QStringLiteral("OK"), bar);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(px(1380), px(30), px(765), px(315));
    QFont bf = ok->font();
    bf.setBold(true);
    ok->setFont(bf);
    ok->setDefault(true);
    // OK accepts, and accept ends in done(), which runs the unload step.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    plainTextLabels(this);
}

bool frmScoreCard::event(QEvent* e) {
    // The base class handles the event first. An activation that arrives after the card has
    // unloaded does not announce the opening again.
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && !m_unloaded) m_card.Form_Activate();
    return r;
}

void frmScoreCard::done(int r) {
    // OK, Enter and Esc all close the card; it tells the peer once.
    if (!m_unloaded) {
        m_unloaded = true;
        m_card.Form_Unload();
    }
    QDialog::done(r);
}

}  // namespace pw
