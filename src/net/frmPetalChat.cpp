#include "net/frmPetalChat.h"

#include "net/ChatList.h"
#include "net/PeerText.h"
#include "shell/WindowLook.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace pw {

namespace {

constexpr int kRows = 14;             // rows the list shows
constexpr int kNewestInView = 12;     // lines the scrolling rule keeps in view below the top line
constexpr int kRowCharacters = 200;   // a row holds at most this much of a line: more never fits its width

// What a row shows of a line: its control and format characters as marks, and no more of it than a
// row can show (its width cuts the rest with "…"), so that a row costs the same however long its line.
QString rowText(const QString& line) {
    return cutText(visibleText(QStringView(line).left(kRowCharacters + 1)), kRowCharacters);
}

// The list box: rows of one height, kRows of them in view, each line on one row cut at the right edge
// (no sideways scrolling). The top line may be any line up to the kNewestInView-th from the end, as
// the scrolling rule sets it, even where that leaves rows free below the newest line.
class ChatListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    int rowHeight = 1;

protected:
    void updateGeometries() override {
        // The view sets the scroll range to end with the last row at the bottom, pulling a top line
        // past that back up: the range is widened again and the top line kept.
        QScrollBar* bar = verticalScrollBar();
        const int top = bar->value();
        QListWidget::updateGeometries();
        const int furthest = (count() - kNewestInView) * rowHeight;
        if (count() > kRows && furthest > bar->maximum()) bar->setMaximum(furthest);
        if (top <= bar->maximum()) bar->setValue(top);
    }
};

class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(const ChatListBox* list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(1, m_list->rowHeight);   // as wide as the view, whatever the text
    }

private:
    const ChatListBox* m_list;
};

}  // namespace

frmPetalChat::frmPetalChat(Program& p, QWidget* parent) : QDialog(parent), m_form(p) {
    setObjectName(QStringLiteral("frmPetalChat"));
    setWindowTitle(QStringLiteral("Petalwick Chat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The client area ends where the controls do: the list's right edge plus its margin, the bar's foot.
    setFixedSize(look::px(4665), look::px(3645));

    auto* list = new ChatListBox(this);
    lstChat = list;
    lstChat->setObjectName(QStringLiteral("lstChat"));
    lstChat->setGeometry(look::twipRect(30, 0, 4605, 2790));
    lstChat->setUniformItemSizes(true);   // a long conversation stays quick to show
    lstChat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstChat->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstChat->setTextElideMode(Qt::ElideRight);
    // Fourteen rows fill the list; the font is the dialogs' small one, made smaller where a row of
    // this system's font would not fit.
    list->rowHeight = std::max(1, lstChat->contentsRect().height() / kRows);
    QFont rowFont = lstChat->font();
    rowFont.setPointSizeF(8.25);
    while (QFontMetrics(rowFont).height() > list->rowHeight && rowFont.pointSizeF() > 5.0)
        rowFont.setPointSizeF(rowFont.pointSizeF() - 0.25);
    lstChat->setFont(rowFont);
    lstChat->setItemDelegate(new RowDelegate(list, lstChat));

    txtMsg = new QLineEdit(this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setGeometry(look::twipRect(30, 2850, 3735, 315));
    // The box refuses keys past a chat line's limit and cuts a paste to it. Its own cut may halve a
    // surrogate pair at the end; the form drops the half and the box shows the form's text.
    txtMsg->setMaxLength(ChatList::kLineLimit);
    txtMsg->installEventFilter(this);

    cmdSend = new QPushButton(QStringLiteral("Send"), this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdSend->setGeometry(look::twipRect(3810, 2850, 825, 330));
    cmdSend->setAutoDefault(false);

    Picture1 = look::buttonBar(this, look::twipRect(30, 3210, 4605, 435));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);
    cmdClose = look::boldButton(Picture1, QStringLiteral("Close"), look::twipRect(1830, 30, 885, 315));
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
    for (size_t i = static_cast<size_t>(lstChat->count()); i < lines.size(); ++i) lstChat->addItem(rowText(lines[i]));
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
