#include "net/frmConnectionStatus.h"

#include "art/PictureStore.h"
#include "platform/PictureIds.h"
#include "shell/WindowLook.h"
#include "shell/Program.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace pw {

frmConnectionStatus::frmConnectionStatus(Program& p, QWidget* parent) : QDialog(parent), m_form(p) {
    setObjectName(QStringLiteral("frmConnectionStatus"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The client area ends where the controls do: the frame's right edge plus its margin, the bar's foot.
    setFixedSize(look::px(3345), look::px(1785));

    Frame1 = new QFrame(this);
    Frame1->setGeometry(look::twipRect(30, 30, 3285, 1275));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const double lefts[3] = {1050, 1440, 1830};
    for (size_t i = 0; i < imgCard.size(); ++i) {
        QLabel* card = new QLabel(Frame1);
        card->setObjectName(QStringLiteral("imgCard%1").arg(i));
        card->setGeometry(look::twipRect(lefts[i], 270, 375, 600));
        card->setScaledContents(true);
        card->setPixmap(PictureStore::instance().pixmap(pic::connectionCard(static_cast<int>(i)), devicePixelRatioF()));
        card->hide();
        imgCard[i] = card;
    }
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(look::twipRect(60, 930, 3165, 195));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);

    Picture1 = look::buttonBar(this, look::twipRect(30, 1350, 3285, 435));
    cmdCancel = look::boldButton(Picture1, QStringLiteral("Cancel"), look::twipRect(1170, 30, 885, 315));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_form.cmdCancel_Click();
        close();
    });

    m_form.Form_Load();
    setWindowTitle(m_form.caption);
    Label1->setText(m_form.Label1);
    look::fitText(Label1);
    m_form.onFrame = [this] { sync(); };
    sync();
}

void frmConnectionStatus::sync() {
    for (size_t i = 0; i < imgCard.size(); ++i) imgCard[i]->setVisible(m_form.imgCardVisible[i]);
}

void frmConnectionStatus::closeFromCode() {
    m_fromCode = true;
    // A close asked for while one is under way would be dropped by the window system: the close under
    // way sees the flag once its question has been answered.
    if (!m_closing) close();
}

void frmConnectionStatus::reject() {
    // Esc is the Cancel button.
    if (m_fromCode) {
        QDialog::reject();
        return;
    }
    cmdCancel->click();
}

void frmConnectionStatus::closeEvent(QCloseEvent* e) {
    // The close box and Cancel ask first; a close from code or from the system passes.
    const bool byUser = !m_fromCode && e->spontaneous();
    m_closing = true;
    const bool keep = m_form.Form_QueryUnload(byUser);
    m_closing = false;
    // What the window waited for may have come while the question was open: then it closes all the same.
    if (keep && !m_fromCode) {
        e->ignore();
        return;
    }
    m_form.Form_Unload();
    e->accept();
    QDialog::done(QDialog::Rejected);
}

}  // namespace pw
