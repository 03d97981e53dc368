/*
 * Asks the player for a Hall of Fame name: a framed banner, two instruction lines, a name box of
 * at most kHofNameMaxLength characters and an OK/Cancel bar. The constructor already reads the
 * caption from m_p.hofWinner, so the caller fills those inputs before it makes the dialog. OK
 * hands the name and inputs to hofWinnerConfirm and accepts. Every ending, accept or reject,
 * passes through done, which resets the inputs.
 */
#include "records/frmHOFWinner.h"

#include "art/PictureStore.h"
#include "platform/PictureIds.h"
#include "records/HofLook.h"
#include "records/HofWinner.h"
#include "shell/PlainText.h"
#include "shell/Program.h"
#include "shell/WindowLook.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pw {

frmHOFWinner::frmHOFWinner(Program& p, QWidget* parent) : QDialog(parent), m_p(p) {
    setObjectName(QStringLiteral("frmHOFWinner"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The client area ends where the frame and the button bar end.
    setFixedSize(look::px(30 + 2865), look::px(1830 + 435));

    Frame1 = new QFrame(this);
    Frame1->setGeometry(look::twipRect(30, 30, 2865, 1755));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(look::twipRect(330, 240, 2205, 495));
    Image1->setAlignment(Qt::AlignCenter);
    PictureStore& store = PictureStore::instance();
    if (store.contains(pic::recordBanner())) {
        Image1->setPixmap(store.pixmap(pic::recordBanner(), devicePixelRatioF()));
    } else {
        Image1->setText(QStringLiteral("RIGHT ON"));
        Image1->setFont(look::boldFont(Image1->font(), 16));
        Image1->setStyleSheet(QStringLiteral("color: #7a1f12;"));
    }

    Label1 = new QLabel(QStringLiteral("Enter your Hall of Fame Name"), Frame1);
    Label1->setGeometry(look::twipRect(330, 840, 2175, 195));
    Label1->setAlignment(Qt::AlignCenter);
    look::fitText(Label1);
    Label2 = new QLabel(QStringLiteral("(Max 20 Characters)"), Frame1);
    Label2->setGeometry(look::twipRect(330, 1080, 2175, 195));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(Label1->font());   // the two lines read as one text

    txtHOFName = new QLineEdit(Frame1);
    txtHOFName->setObjectName(QStringLiteral("txtHOFName"));
    txtHOFName->setGeometry(look::twipRect(330, 1350, 2175, 285));
    // The 20-character limit matches the 20 that AddHallOfFameRecord keeps and the widest name the
    // viewer fits.
    txtHOFName->setMaxLength(kHofNameMaxLength);
    QFont nameFont = look::boldFont(txtHOFName->font(), 8.25);
    nameFont.setStyleHint(QFont::SansSerif);
    txtHOFName->setFont(nameFont);

    Picture2 = look::buttonBar(this, look::twipRect(30, 1830, 2865, 435));
    cmdOK = look::boldButton(Picture2, QStringLiteral("OK"), look::twipRect(330, 30, 885, 315));
    cmdCancel = look::boldButton(Picture2, QStringLiteral("Cancel"), look::twipRect(1590, 30, 885, 315));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setDefault(true);   // Enter; it does nothing while OK is disabled
    connect(cmdOK, &QPushButton::clicked, this, &frmHOFWinner::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHOFWinner::cmdCancel_Click);
    connect(txtHOFName, &QLineEdit::textChanged, this, &frmHOFWinner::txtHOFName_Change);

    plainTextLabels(this);
    // Tab runs from the name box to Cancel, then to OK.
    setTabOrder(txtHOFName, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);

    // Form_Load
    setWindowTitle(hofWinnerCaption(m_p.hofWinner));
    // The box starts with the name last entered this run. The explicit change call sets OK's state
    // whether or not setText emitted textChanged, so an empty start leaves OK disabled.
    txtHOFName->setText(m_p.g.GameInfo.gstrHallOfFameName);
    txtHOFName_Change();
    txtHOFName->setFocus();
}

void frmHOFWinner::txtHOFName_Change() { cmdOK->setEnabled(hofWinnerOkEnabled(txtHOFName->text())); }

void frmHOFWinner::cmdOK_Click() {
    // A direct call while OK is disabled does nothing. After hofWinnerConfirm the dialog closes
    // even if the record was refused, since AddHallOfFameRecord tells the player itself.
    if (!cmdOK->isEnabled()) return;
    hofWinnerConfirm(m_p.records, m_p.g.GameInfo.gstrHallOfFameName, m_p.hofWinner, txtHOFName->text());
    accept();
}

void frmHOFWinner::cmdCancel_Click() { reject(); }

// accept and reject both end here, so the reset comes after cmdOK_Click has used the inputs.
void frmHOFWinner::done(int r) {
    // The dialog's inputs go with it: the next showing starts from fresh ones.
    m_p.hofWinner = HofWinnerInputs();
    QDialog::done(r);
}

}  // namespace pw
