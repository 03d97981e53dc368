#include "shell/frmSplash.h"

#include "art/PictureStore.h"
#include "platform/Control.h"
#include "platform/PictureIds.h"
#include "shell/PlainText.h"
#include "shell/Program.h"
#include "shell/WindowLook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace pw {

namespace {
using look::px;

QFont arial(double points, bool bold, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QPixmap canvas(QSize size, qreal dpr) {
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}
}  // namespace

QPixmap splashArtwork(qreal dpr) {
    PictureStore& store = PictureStore::instance();
    // Not kept in the store: the window shows it once and drops it when it closes.
    if (store.contains(pic::splashArt())) return QPixmap::fromImage(store.image(pic::splashArt(), dpr));
    // Four bright cards fanned out.
    QPixmap pm = canvas({220, 220}, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const int cards[] = {0, 8, 28, 44};
    for (int i = 0; i < 4; ++i) {
        const QPixmap face = store.pixmap(pic::card(cards[i]), dpr);
        if (face.isNull()) continue;
        p.save();
        p.translate(110, 190);
        p.rotate(-27 + 18 * i);
        p.drawPixmap(QRectF(-38, -150, 76, 122), face, QRectF(QPointF(0, 0), QSizeF(face.size())));
        p.restore();
    }
    return pm;
}

QPixmap titleLogo(qreal dpr) {
    PictureStore& store = PictureStore::instance();
    if (store.contains(pic::titleLogo())) return QPixmap::fromImage(store.image(pic::titleLogo(), dpr));
    QPixmap pm = canvas({300, 60}, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(44);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0x9b, 0x1b, 0x30));
    p.drawText(QRect(0, 0, 300, 60), Qt::AlignCenter, QStringLiteral("Petalwick"));
    return pm;
}

frmSplash::frmSplash(Program& p, QWidget* parent) : QDialog(parent), m_form(p) {
    setObjectName(QStringLiteral("frmSplash"));
    // No caption, no control box, fixed border.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The window ends where its frame ends.
    setFixedSize(px(90 + 7080), px(30 + 3810));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    // The load first: at start-up it shows the main window, which then gets on the screen while the
    // rest of this window is made.
    m_form.onUnload = [this] { QDialog::done(Accepted); };
    m_form.Form_Load();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(px(90), px(30), px(7080), px(3810));

    // The two pictures are made when the window is first shown (see showEvent).
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(px(120), px(240), px(3300), px(3300));
    Image2 = new QLabel(Frame1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(px(2520), px(120), px(4500), px(900));

    lblPlatform = new QLabel(Frame1);
    lblPlatform->setObjectName(QStringLiteral("lblPlatform"));
    lblVersion = new QLabel(Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    for (QLabel* l : {lblPlatform, lblVersion}) {
        l->setFont(arial(14.25, true));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    fraComments = new QFrame(Frame1);
    fraComments->setObjectName(QStringLiteral("fraComments"));
    fraComments->setGeometry(px(3540), px(1620), px(3405), px(1845));
    Label1 = new QLabel(fraComments);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, fraComments->width(), fraComments->height());
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(arial(8.25, false));

    lblCloseSplash = new QLabel(QStringLiteral("Click Here to Close....."), Frame1);
    lblCloseSplash->setObjectName(QStringLiteral("lblCloseSplash"));
    lblCloseSplash->setFont(arial(8.25, true, true));
    lblCloseSplash->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned: when this platform's font is wider than the design's, it grows to the left.
    const int linkWidth = std::max(px(2025), lblCloseSplash->sizeHint().width());
    lblCloseSplash->setGeometry(px(4920 + 2025) - linkWidth, px(3540), linkWidth,
                                std::max(px(165), lblCloseSplash->sizeHint().height()));
    lblCloseSplash->setCursor(Qt::PointingHandCursor);

    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2),
                       static_cast<QWidget*>(lblPlatform), static_cast<QWidget*>(lblVersion),
                       static_cast<QWidget*>(fraComments), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(lblCloseSplash)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    plainTextLabels(this);
    sync();
}

void frmSplash::sync() {
    // The two right-aligned labels grow to the left from the right edge of the credits.
    const int right = px(3540 + 3405);
    lblPlatform->setText(m_form.lblPlatform);
    lblPlatform->adjustSize();
    lblPlatform->move(right - lblPlatform->width(), px(930));
    lblVersion->setText(m_form.lblVersion);
    lblVersion->adjustSize();
    lblVersion->move(right - lblVersion->width(), px(1290));
    Label1->setText(m_form.Label1.join(QLatin1Char('\n')));
    lblCloseSplash->setVisible(m_form.lblCloseSplashVisible);
    const quint32 c = m_form.lblCloseSplashForeColor;
    QPalette pal = lblCloseSplash->palette();
    pal.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    lblCloseSplash->setPalette(pal);
}

void frmSplash::showEvent(QShowEvent* e) {
    if (Image1->pixmap().isNull()) {
        const qreal dpr = devicePixelRatioF();
        Image1->setPixmap(splashArtwork(dpr));
        Image2->setPixmap(titleLogo(dpr));
    }
    QDialog::showEvent(e);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Any key that types a character closes the window (Enter and Esc included).
    if (!e->text().isEmpty()) {
        m_form.Form_KeyPress();
        return;
    }
    e->ignore();
}

void frmSplash::mouseMoveEvent(QMouseEvent*) {
    m_form.Form_MouseMove();
    sync();
}

bool frmSplash::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        if (o == lblCloseSplash)
            m_form.lblCloseSplash_MouseMove();
        else if (o == Frame1)
            m_form.Frame1_MouseMove();
        else if (o == Label1 || o == fraComments)
            m_form.Label1_MouseMove();
        if (!m_form.unloaded()) sync();
        return true;   // the pictures and the other labels leave the link as it is
    }
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == Frame1)
            m_form.Frame1_Click();
        else if (o == lblCloseSplash)
            m_form.lblCloseSplash_Click();
        return true;   // clicks on the pictures and the other labels do nothing
    }
    return QDialog::eventFilter(o, e);
}

void frmSplash::done(int r) {
    if (!m_form.unloaded()) m_form.Form_Unload();
    QDialog::done(r);
}

}  // namespace pw
