/*
 * Builds the options dialog from fixed twip positions and wires it to a SetupForm model that holds
 * all of its state and handlers. Widget signals write straight into the model's fields or call its
 * click handlers, and sync() then copies the model back onto the widgets with their own signals
 * blocked. The dialog closes only through the model: its unload calls onUnload, which ends the
 * QDialog with Accepted when mblnSaved is set. done() makes sure Form_Unload has run before the
 * window goes, however it was closed.
 */
#include "shell/frmSetup.h"

#include "art/PictureStore.h"
#include "platform/Control.h"
#include "platform/PictureIds.h"
#include "shell/PlainText.h"
#include "shell/Program.h"
#include "shell/WindowLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace pw {

namespace {
using look::px;

// Places a child at twip coordinates. With a width it gets the full rectangle; with no width (the
// default) height is ignored, the widget takes its natural size and only its top-left is set, as
// for the radio buttons, labels and check box.
template <class W>
W* place(W* w, double left, double top, double width = 0, double height = 0) {
    if (width > 0)
        w->setGeometry(px(left), px(top), px(width), px(height));
    else {
        w->adjustSize();
        w->move(px(left), px(top));
    }
    return w;
}

// Colours are packed with red in the low byte, then green, then blue, so 0x0000FF gives red 255,
// green 0, blue 0. The kButtonFace value instead takes the box's own button colour.
void setBackColor(QLineEdit* box, quint32 bgr) {
    QPalette pal = box->palette();
    const QColor c = bgr == SetupForm::kButtonFace ? box->palette().color(QPalette::Active, QPalette::Button)
                                                   : QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    // Base is set in all three colour groups, so a disabled box shows the model's colour too, not
    // the style's disabled background.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) pal.setColor(group, QPalette::Base, c);
    box->setPalette(pal);
}
}  // namespace

frmSetup::frmSetup(Program& p, QWidget* parent) : QDialog(parent), m_form(p) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    // Fixed single border: no resizing, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The client area ends where the frames and the button bar end.
    setFixedSize(px(30 + 3375), px(3120 + 435));
    // The dialog's small system font, so that the captions fit the twip layout.
    QFont small(QStringList{QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans")});
    small.setStyleHint(QFont::SansSerif);
    small.setPixelSize(11);
    setFont(small);

    Frame1 = place(new QGroupBox(this), 30, 30, 3375, 1515);
    Command1 = place(new QPushButton(Frame1), 90, 180, 795, 1245);
    Command1->setEnabled(false);
    // Drawn at the dialog's device pixel ratio; the icon size is the device-independent size so it
    // is not scaled up again on a high-density screen. With no picture the disabled button stays
    // blank.
    const QPixmap art = PictureStore::instance().pixmap(pic::setupPicture(), devicePixelRatioF());
    if (!art.isNull()) {
        Command1->setIcon(QIcon(art));
        Command1->setIconSize(art.deviceIndependentSize().toSize());
    }
    optGameType[0] = place(new QRadioButton(QStringLiteral("Single Game"), Frame1), 990, 300);
    optGameType[1] = place(new QRadioButton(QStringLiteral("Tournament"), Frame1), 990, 735);
    txtRounds = place(new QLineEdit(Frame1), 2310, 660, 315, 285);
    txtRounds->setAlignment(Qt::AlignCenter);
    txtRounds->setMaxLength(SetupForm::kRoundsMaxLength);
    // The key filter takes typed keys; this keeps pasted text to digits as well.
    txtRounds->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), txtRounds));
    lblRounds = place(new QLabel(QStringLiteral("Rounds"), Frame1), 2670, 720);
    chkUseYaku = place(new QCheckBox(QStringLiteral("Use Yaku"), Frame1), 990, 1170);

    // The bottom button bar: autoFillBackground is needed for the palette's Window colour to be
    // painted at all.
    Picture1 = place(new QWidget(this), 30, 3120, 3375, 435);
    Picture1->setAutoFillBackground(true);
    QPalette bar = Picture1->palette();
    bar.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    Picture1->setPalette(bar);
    QFont bold = font();
    bold.setBold(true);
    cmdOK = place(new QPushButton(QStringLiteral("OK"), Picture1), 600, 30, 885, 315);
    cmdCancel = place(new QPushButton(QStringLiteral("Cancel"), Picture1), 1860, 30, 885, 315);
    // With autoDefault off, moving focus onto Cancel does not make it the Enter button; only
    // cmdOK, set below, answers Enter.
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        b->setFont(bold);
        b->setAutoDefault(false);
    }
    cmdOK->setDefault(true);   // Enter; Esc closes the dialog as Cancel does

    Frame2 = place(new QGroupBox(QStringLiteral("Game Options"), this), 30, 1590, 3375, 1455);
    optGame[0] = place(new QRadioButton(QStringLiteral("Single Player (you versus the computer)"), Frame2), 120, 300);
    optGame[1] = place(new QRadioButton(QStringLiteral("Host A Game (server side component)"), Frame2), 120, 570);
    optGame[2] = place(new QRadioButton(QStringLiteral("Join A Game (client side component)"), Frame2), 120, 840);
    txtHostIP = place(new QLineEdit(Frame2), 1020, 1080, 1635, 285);
    txtHostIP->setAlignment(Qt::AlignCenter);
    txtHostIP->setMaxLength(SetupForm::kHostIPMaxLength);
    Label1 = place(new QLabel(QStringLiteral("Host IP"), Frame2), 390, 1140);

    // names and widgets must stay parallel, same count and order, since the loop pairs them by
    // index.
    const char* names[] = {"Frame1", "Command1", "txtRounds", "lblRounds", "chkUseYaku", "Picture1",
                           "cmdOK", "cmdCancel", "Frame2", "txtHostIP", "Label1"};
    QWidget* widgets[] = {Frame1, Command1, txtRounds, lblRounds, chkUseYaku, Picture1,
                          cmdOK, cmdCancel, Frame2, txtHostIP, Label1};
    for (size_t i = 0; i < std::size(names); ++i) widgets[i]->setObjectName(QString::fromLatin1(names[i]));
    // Gives optGameType0, optGameType1 and optGame0 to optGame2.
    for (int i = 0; i < 2; ++i) optGameType[size_t(i)]->setObjectName(QStringLiteral("optGameType%1").arg(i));
    for (int i = 0; i < 3; ++i) optGame[size_t(i)]->setObjectName(QStringLiteral("optGame%1").arg(i));

    // Tab order as the controls are listed.
    QWidget* order[] = {optGameType[0], optGameType[1], txtRounds, chkUseYaku, cmdOK,
                        cmdCancel,      optGame[0],     optGame[1], optGame[2], txtHostIP};
    // Chains each control to the next, so Tab moves through them in the array's order.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // The button ids are the array indexes, so idClicked hands the model the same index the arrays
    // and sync() use.
    auto* types = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) types->addButton(optGameType[size_t(i)], i);
    auto* modes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) modes->addButton(optGame[size_t(i)], i);
    // sync() follows each handler because a choice here can change other boxes, such as their
    // enabled state and back colour.
    connect(types, &QButtonGroup::idClicked, this, [this](int i) {
        m_form.optGameType_Click(i);
        sync();
    });
    connect(modes, &QButtonGroup::idClicked, this, [this](int i) {
        m_form.optGame_Click(i);
        sync();
    });
    // Typed text and the check state go straight into the model; sync() blocks these signals, so
    // writing the model back does not loop.
    connect(chkUseYaku, &QCheckBox::toggled, this, [this](bool on) { m_form.chkUseYaku = on; });
    connect(txtRounds, &QLineEdit::textChanged, this, [this](const QString& t) { m_form.txtRounds = t; });
    connect(txtHostIP, &QLineEdit::textChanged, this, [this](const QString& t) { m_form.txtHostIP = t; });
    txtRounds->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmSetup::okClicked);
    // Cancel only calls the model; the model's unload then ends the dialog through onUnload.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_form.cmdCancel_Click(); });

    plainTextLabels(this);
    // Set before Form_Load so an unload started during loading already reaches the dialog. It
    // calls QDialog::done, not the override, so Form_Unload is not run a second time.
    m_form.onUnload = [this] { QDialog::done(m_form.mblnSaved ? Accepted : Rejected); };
    m_form.Form_Load();
    sync();
}

// The radio buttons need no blocker: setChecked does not emit clicked, so idClicked never fires
// from here.
void frmSetup::sync() {
    const QSignalBlocker b1(txtRounds), b2(txtHostIP), b3(chkUseYaku);
    // Any optGameType other than 1 shows the first button.
    optGameType[m_form.optGameType == 1 ? 1 : 0]->setChecked(true);
    txtRounds->setText(m_form.txtRounds);
    txtRounds->setEnabled(m_form.txtRoundsEnabled);
    setBackColor(txtRounds, m_form.txtRoundsBackColor);
    lblRounds->setEnabled(m_form.lblRoundsEnabled);
    chkUseYaku->setChecked(m_form.chkUseYaku);
    // An optGame outside 0 to 2 leaves the radio buttons as they were.
    if (m_form.optGame >= 0 && m_form.optGame <= 2) optGame[size_t(m_form.optGame)]->setChecked(true);
    txtHostIP->setText(m_form.txtHostIP);
    txtHostIP->setEnabled(m_form.txtHostIPEnabled);
    setBackColor(txtHostIP, m_form.txtHostIPBackColor);
}

// When the model has unloaded, onUnload has already closed the dialog and nothing is left to do.
void frmSetup::okClicked() {
    m_form.cmdOK_Click();
    if (m_form.unloaded()) return;
    // Validation failed: the dialog stays, with the offending box focused.
    if (m_form.mctlFocus == SetupForm::Focus::Rounds) txtRounds->setFocus();
    if (m_form.mctlFocus == SetupForm::Focus::HostIP) txtHostIP->setFocus();
}

// Only key presses on the rounds box are examined; every other event goes to the default handling.
bool frmSetup::eventFilter(QObject* o, QEvent* e) {
    if (o == txtRounds && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString text = k->text();
        // Keys that type a character go through the rounds filter (Enter and Esc still reach the
        // dialog's default and cancel buttons, and editing keys type no character).
        if (!text.isEmpty() && text.at(0).unicode() >= 32) {
            int key = text.at(0).unicode();
            // The handler takes the character code by reference; a result of 0 swallows the key,
            // and any other result lets the unchanged event go on to the box.
            SetupForm::txtRounds_KeyPress(key);
            if (key == 0) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Cancel and OK unload the model before closing, so for them the check is false and only
// QDialog::done runs.
void frmSetup::done(int r) {
    // However the window closes (Cancel, Esc, the close box), its unload runs once.
    if (!m_form.unloaded()) m_form.Form_Unload();
    QDialog::done(r);
}

}  // namespace pw
