#include "rounds/frmScoreCard.h"

#include "shell/Program.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace pw {

namespace {
int px(int twips) { return twips / kTwipsPerPixel; }
}  // namespace

frmScoreCard::frmScoreCard(Program& p, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_card(p) {
    setObjectName(QStringLiteral("frmScoreCard"));
    const ScoreCardLayout l = m_card.Form_Load();
    setFixedSize(px(l.windowWidth), px(l.windowHeight));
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
    tp.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    tp.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(tp);

    m_grid = new QTableWidget(l.rows - 1, 2, this);
    m_grid->setObjectName(QStringLiteral("grdScore"));
    m_grid->setGeometry(0, px(l.gridTop), px(3600), px(l.gridHeight));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setFixedWidth(px(l.columnWidths[0]));
    m_grid->verticalHeader()->setDefaultSectionSize(px(l.minRowHeight));
    m_grid->horizontalHeader()->setFixedHeight(px(l.minRowHeight));
    m_grid->setColumnWidth(0, px(l.columnWidths[1]));
    m_grid->setColumnWidth(1, px(l.columnWidths[2]));
    QPalette gp = m_grid->palette();
    gp.setColor(QPalette::Base, gp.color(QPalette::ToolTipBase));
    m_grid->setPalette(gp);

    auto font = [this](const ScoreCell& c) {
        QFont f = m_grid->font();
        if (c.fontSize > 0) f.setPointSizeF(c.fontSize);
        f.setBold(c.bold);
        return f;
    };
    // Row 0 and column 0 are the grid's fixed header cells.
    for (int c = 1; c < 3; ++c) {
        const ScoreCell& cell = l.cells[0][static_cast<size_t>(c)];
        auto* item = new QTableWidgetItem(cell.text);
        item->setFont(font(cell));
        m_grid->setHorizontalHeaderItem(c - 1, item);
    }
    for (int r = 1; r < l.rows; ++r) {
        const auto& row = l.cells[static_cast<size_t>(r)];
        auto* head = new QTableWidgetItem(row[0].text);
        head->setFont(font(row[0]));
        head->setTextAlignment((row[0].rightAligned ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
        m_grid->setVerticalHeaderItem(r - 1, head);
        for (int c = 1; c < 3; ++c) {
            const ScoreCell& cell = row[static_cast<size_t>(c)];
            auto* item = new QTableWidgetItem(cell.text);
            item->setFont(font(cell));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cell.greyBackground) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
            m_grid->setItem(r - 1, c - 1, item);
        }
    }

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("picButtonContainer"));
    bar->setGeometry(0, px(l.buttonBarTop), px(3585), px(ScoreCardLayout::kButtonBarHeight));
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
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmScoreCard::event(QEvent* e) {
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
