/*
 * Builds the hall-of-fame viewer from kColumns: seven columns of eleven labels, with the heading
 * at index 0 and ten rows after it, plus two captions and a button bar. showList reads one list
 * text from the program's HallofFame, splits it with hallOfFameRows and fills the rows. It then
 * shows the matching caption and enables only the button that leads to the other list. When the
 * store lacks a picture, the captions show words and paintEvent paints its own background.
 */
#include "records/frmHOF.h"

#include "art/PictureStore.h"
#include "platform/PictureIds.h"
#include "records/HallofFame.h"
#include "records/HofLook.h"
#include "records/HofWinner.h"
#include "shell/PlainText.h"
#include "shell/Program.h"
#include "shell/WindowLook.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace pw {

namespace {
// One column of the viewer: the label array it fills, its object name prefix, the heading text and
// rectangle, the rows' left edge and width, and one alignment for heading and rows. labels points
// to a member so the constructor reaches the array through this->*labels.
struct ColumnLayout {
    frmHOF::Column frmHOF::*labels;
    const char* name;
    const char* heading;
    int headLeft, headTop, headWidth, headHeight;
    int rowLeft, rowWidth;
    Qt::Alignment align;
};

// Every heading ends at 1695 (1470 + 225 for one line, 1230 + 465 for the two-word averages), so
// all headings share a bottom edge. The RND rows start at 5070 and are 645 wide, wider than their
// 525-wide heading.
const ColumnLayout kColumns[] = {
    {&frmHOF::lblName, "lblName", " PLAYER NAME", 330, 1470, 1995, 225, 330, 1995, Qt::AlignLeft},
    {&frmHOF::lblDate, "lblDate", "DATE", 2400, 1470, 1065, 225, 2400, 1065, Qt::AlignHCenter},
    {&frmHOF::lblScore, "lblScore", "SCORE", 3540, 1470, 795, 225, 3540, 795, Qt::AlignHCenter},
    {&frmHOF::lblYakus, "lblYakus", "YAKU", 4410, 1470, 645, 225, 4410, 645, Qt::AlignHCenter},
    {&frmHOF::lblRnd, "lblRnd", "RND", 5130, 1470, 525, 225, 5070, 645, Qt::AlignHCenter},
    {&frmHOF::lblScoreAvg, "lblScoreAvg", "SCORE AVG", 5730, 1230, 795, 465, 5730, 795, Qt::AlignHCenter},
    {&frmHOF::lblYakuAvg, "lblYakuAvg", "YAKU AVG", 6600, 1230, 645, 465, 6600, 645, Qt::AlignHCenter},
};

// n 0 picks the single-game caption and any other value the tournament one. Both captions take the
// same rectangle; without the picture, the words are drawn bold at 18 points in the same dark red
// as the painted frame.
QLabel* captionPicture(QWidget* parent, int n, const char* words, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(look::twipRect(1830, 4740, 3765, 615));
    l->setAlignment(Qt::AlignCenter);
    PictureStore& store = PictureStore::instance();
    const QString id = n == 0 ? pic::hallOfFameSingleCaption() : pic::hallOfFameTournamentCaption();
    if (store.contains(id)) {
        l->setPixmap(store.pixmap(id, l->devicePixelRatioF()));
    } else {
        l->setText(QString::fromLatin1(words));
        l->setFont(look::boldFont(l->font(), 18));
        l->setStyleSheet(QStringLiteral("color: #7a1f12;"));
    }
    return l;
}
}  // namespace

frmHOF::frmHOF(Program& p, QWidget* parent) : QDialog(parent), m_p(p) {
    setObjectName(QStringLiteral("frmHOF"));
    setWindowTitle(QStringLiteral("Hall Of Fame"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The client area ends where the button bar ends.
    setFixedSize(look::px(7455), look::px(6075));

    // The rows are bold 8.25 points; the name rows narrowed until the widest name the record holder
    // dialog takes fits their column.
    const QFont rowFont = look::boldFont(font(), 8.25);
    // Only the name column gets the fitted font: 20 copies of the font's widest typed character
    // must fit the name rows' 1995 width.
    const QFont nameFont =
        look::fitFont(rowFont, hof::widestName(rowFont, kHofNameMaxLength), look::px(kColumns[0].rowWidth));
    for (const ColumnLayout& c : kColumns) {
        Column& col = this->*c.labels;
        for (int i = 0; i <= 10; ++i) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(c.name)).arg(i));
            l->setAttribute(Qt::WA_TranslucentBackground);
            l->setAlignment(c.align | Qt::AlignVCenter);
            if (i == 0) {
                l->setGeometry(look::twipRect(c.headLeft, c.headTop, c.headWidth, c.headHeight));
                l->setFont(look::boldFont(l->font(), 9.75));
                l->setText(QString::fromLatin1(c.heading));
                // Only the taller average headings wrap, and they sit on their bottom line so
                // their last word lines up with the one-line headings.
                l->setWordWrap(c.headHeight > 225);
                if (c.headHeight > 225) l->setAlignment(c.align | Qt::AlignBottom);
            } else {
                // Row i starts at 1770 + 270 * (i - 1): row 1 at 1770, row 10 at 4200, each 225
                // high with 45 between rows.
                l->setGeometry(look::twipRect(c.rowLeft, 1770 + 270 * (i - 1), c.rowWidth, 225));
                l->setFont(c.labels == &frmHOF::lblName ? nameFont : rowFont);
            }
            col[static_cast<size_t>(i)] = l;
        }
    }
    imgSingCaption = captionPicture(this, 0, "SINGLE GAME", "imgSingCaption");
    imgTourCaption = captionPicture(this, 1, "TOURNAMENT", "imgTourCaption");
    imgTourCaption->hide();

    Picture1 = look::buttonBar(this, look::twipRect(0, 5640, 7455, 435));
    cmdPrev = look::boldButton(Picture1, QStringLiteral("Previous"), look::twipRect(30, 30, 1035, 315));
    cmdNext = look::boldButton(Picture1, QStringLiteral("Next"), look::twipRect(1110, 30, 1035, 315));
    cmdClose = look::boldButton(Picture1, QStringLiteral("Close"), look::twipRect(6480, 30, 885, 315));
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdPrev, &QPushButton::clicked, this, &frmHOF::cmdPrev_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmHOF::cmdNext_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmHOF::cmdClose_Click);

    // The rows show names from the records file: text, never markup.
    plainTextLabels(this);
    // Form_Load: the single-game list first.
    showList(0);
}

// There are only two lists, so Previous always means single games and Next tournaments; showList
// disables whichever one leads to the list already shown.
void frmHOF::cmdPrev_Click() { showList(0); }

void frmHOF::cmdNext_Click() { showList(1); }

// Esc does the same (a dialog's escape rejects it).
void frmHOF::cmdClose_Click() { reject(); }

// Each call reads the records again, so switching lists shows a record stored since the dialog
// opened. When the database is not open, the text is ten blank rows.
void frmHOF::showList(int intGameType) {
    const HofRows rows = hallOfFameRows(m_p.records.GetHallOfFameText(intGameType), intGameType);
    // Label index i takes row i - 1; index 0 keeps its heading.
    for (int i = 1; i <= 10; ++i) {
        const HofRow& r = rows[static_cast<size_t>(i - 1)];
        const auto k = static_cast<size_t>(i);
        lblName[k]->setText(r.name);
        lblDate[k]->setText(r.date);
        lblScore[k]->setText(r.score);
        lblYakus[k]->setText(r.yakus);
        // For single games this is the stored text N/A; for tournaments it reads as won/rounds,
        // such as 3/5, and is empty for a blank row.
        lblRnd[k]->setText(r.rnd);
        lblScoreAvg[k]->setText(r.scoreAvg);
        lblYakuAvg[k]->setText(r.yakuAvg);
    }
    const bool single = intGameType == 0;
    imgSingCaption->setVisible(single);
    imgTourCaption->setVisible(!single);
    cmdNext->setEnabled(single);
    cmdPrev->setEnabled(!single);
}

// The stored background covers the window and ends the painting; the paper, frame and title are
// drawn only when the store lacks that picture.
void frmHOF::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PictureStore& store = PictureStore::instance();
    if (store.contains(pic::hallOfFameBackground())) {
        painter.drawPixmap(0, 0, store.pixmap(pic::hallOfFameBackground(), devicePixelRatioF()));
        return;
    }
    // Plain stand-in: paper with a ruled frame around the lists.
    painter.fillRect(rect(), QColor(244, 236, 214));
    painter.setPen(QPen(QColor(122, 31, 18), 2));
    painter.drawRect(look::twipRect(180, 1080, 7170, 3270));
    QFont title = look::boldFont(font(), 20);
    painter.setFont(title);
    painter.drawText(look::twipRect(0, 240, 7455, 720), Qt::AlignCenter, QStringLiteral("HALL OF FAME"));
}

}  // namespace pw
