#include "net/frmPetalChat.h"

#include "net/ChatList.h"
#include "records/HofLook.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace pw {

frmPetalChat::frmPetalChat(Program& p, QWidget* parent) : QDialog(parent), m_form(p) {
    setObjectName(QStringLiteral("frmPetalChat"));
    setWindowTitle(QStringLiteral("Petalwick Chat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The client area ends where the controls do: the list's right edge plus its margin, the bar's foot.
    setFixedSize(hof::px(4665), hof::px(3645));

    lstChat = new QListWidget(this);
    lstChat->setObjectName(QStringLiteral("lstChat"));
    lstChat->setGeometry(hof::twipRect(30, 0, 4605, 2790));
    lstChat->setUniformItemSizes(true);   // a long conversation stays quick to show

    txtMsg = new QLineEdit(this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setGeometry(hof::twipRect(30, 2850, 3735, 315));
    txtMsg->installEventFilter(this);

    cmdSend = new QPushButton(QStringLiteral("Send"), this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdSend->setGeometry(hof::twipRect(3810, 2850, 825, 330));
    cmdSend->setAutoDefault(false);

    Picture1 = hof::buttonBar(this, hof::twipRect(30, 3210, 4605, 435));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);
    cmdClose = hof::boldButton(Picture1, QStringLiteral("Close"), hof::twipRect(1830, 30, 885, 315));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    setTabOrder(txtMsg, lstChat);
    setTabOrder(lstChat, cmdSend);
    setTabOrder(cmdSend, Picture1);
    setTabOrder(Picture1, cmdClose);

    connect(txtMsg, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_form.txtMsg_Change(t);
        syncEntry();
    });
    connect(cmdSend, &QPushButton::clicked, this, [this] {
        m_form.cmdSend_Click();
        syncEntry();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { m_form.cmdClose_Click(); });
    connect(lstChat, &QListWidget::itemDoubleClicked, this, [this] {
        m_form.lstChat_DblClick(lstChat->currentRow());
        syncEntry();
    });

    m_form.lstChat.onChange = [this] { syncList(); };
    m_form.Form_Load();
    syncList();
    syncEntry();
    txtMsg->setFocus();
}

frmPetalChat::~frmPetalChat() { m_form.lstChat.onChange = nullptr; }

void frmPetalChat::syncList() {
    const ChatList& list = m_form.lstChat;
    const std::vector<QString>& lines = list.lines();
    // Lines are added at the end, the oldest dropped from the top, or all cleared.
    if (list.dropped() < m_dropped) {
        lstChat->clear();
        m_dropped = 0;
    }
    for (; m_dropped < list.dropped() && lstChat->count() > 0; ++m_dropped) delete lstChat->takeItem(0);
    m_dropped = list.dropped();
    if (static_cast<size_t>(lstChat->count()) > lines.size()) lstChat->clear();
    for (size_t i = static_cast<size_t>(lstChat->count()); i < lines.size(); ++i) lstChat->addItem(lines[i]);
    if (QListWidgetItem* top = lstChat->item(m_form.lstChat.topIndex()))
        lstChat->scrollToItem(top, QAbstractItemView::PositionAtTop);
}

void frmPetalChat::syncEntry() {
    if (txtMsg->text() != m_form.txtMsg) txtMsg->setText(m_form.txtMsg);
    cmdSend->setEnabled(m_form.cmdSendEnabled);
    if (m_form.focusEntry) {
        m_form.focusEntry = false;
        txtMsg->setFocus();
    }
}

bool frmPetalChat::eventFilter(QObject* o, QEvent* e) {
    if (o == txtMsg && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        ChatForm::Key k = ChatForm::Key::Other;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) k = ChatForm::Key::Enter;
        if (key == Qt::Key_Escape) k = ChatForm::Key::Escape;
        if (m_form.txtMsg_KeyPress(k)) {
            syncEntry();
            return true;
        }
    }
    if (o == Picture1 && e->type() == QEvent::MouseButtonPress) {
        cmdClose->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmPetalChat::reject() { QDialog::reject(); }

}  // namespace pw
