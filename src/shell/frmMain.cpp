/*
 * Draws the main window from its form model and turns mouse input into the model's clicks and
 * moves. FormView paints the background and the controls, repaints and sets the cursor on each
 * model change, and signals clicks, moves and its first paint. frmMain hosts that view, builds
 * menus from the model's bar, wires commands to the program, and keeps the title and enabled
 * entries in step with the model.
 */
#include "shell/frmMain.h"

#include "art/PictureStore.h"
#include "platform/PictureIds.h"
#include "shell/Program.h"
#include "shell/WindowLook.h"

#include <QAction>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <functional>
#include <utility>

namespace pw {

namespace {
using look::px;

// Colours are stored blue-green-red: the low byte is red, the next green, the third blue.
QColor fromBgr(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Geometry is in twips, so a control at 1500 twips with width 300 lands at pixel 100 with width
// 20.
QRect pixelRect(const Control* c) {
    return QRect(px(c->absLeft()), px(c->absTop()), px(c->width()), px(c->height()));
}

void paintControls(QPainter& p, const std::vector<Control*>& list, qreal dpr) {
    PictureStore& store = PictureStore::instance();
    for (const Control* c : list) {
        if (!c->visible()) continue;
        const QRect r = pixelRect(c);
        switch (c->kind()) {
        case ControlKind::Image:
        case ControlKind::Panel:
            if (c->hasPicture()) {
                const QPixmap pm = store.pixmap(c->picture(), dpr);
                // Images draw at natural size from the top-left unless stretched; panels always
                // fill their rectangle.
                if (c->stretch() || c->kind() == ControlKind::Panel)
                    p.drawPixmap(r, pm);
                else
                    p.drawPixmap(r.topLeft(), pm);
            }
            if (c->kind() == ControlKind::Panel) {
                // Save and restore keep the panel's clip from reaching controls painted after it.
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
                paintControls(p, c->children(), dpr);
                p.restore();
            }
            break;
        case ControlKind::Shape: {
            const int bw = c->borderWidth();
            QPen pen(fromBgr(c->color()), bw);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // The border lies inside the shape's rectangle.
            const qreal h = bw / 2.0;
            // The pen is centred on its path, so a 3-pixel border is drawn on a path 1.5 pixels in
            // from each edge.
            p.drawRect(QRectF(r).adjusted(h, h, -h, -h));
            break;
        }
        case ControlKind::Label: {
            // A label without a font name falls back to a generic sans serif face.
            QFont f(c->fontName().isEmpty() ? QStringLiteral("Sans Serif") : c->fontName());
            f.setPointSizeF(c->fontSize());
            f.setBold(c->bold());
            p.setFont(f);
            p.setPen(fromBgr(c->color()));
            const Qt::Alignment a = c->alignment() == Align::Center ? Qt::AlignHCenter
                                    : c->alignment() == Align::Right ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
            p.drawText(r, a | Qt::AlignTop | Qt::TextWordWrap, c->caption());
            break;
        }
        }
    }
}
}  // namespace

FormView::FormView(FormModel& form, QWidget* parent) : QWidget(parent), m_form(form) {
    setMouseTracking(true);
    setFixedSize(px(form.width()), px(form.height()));
    connect(&m_form, &FormModel::changed, this, &FormView::sync);
}

void FormView::sync() {
    // The model's pointer value picks the cursor: 11 a wait cursor, 99 the magnifier picture with
    // its hot spot at 10,10 (a cross when that picture is missing), anything else the default.
    switch (m_form.mousePointer()) {
    case 11:
        setCursor(Qt::WaitCursor);
        break;
    case 99: {
        const QPixmap pm = PictureStore::instance().pixmap(pic::magnifierPointer(), devicePixelRatioF());
        if (!pm.isNull())
            setCursor(QCursor(pm, 10, 10));
        else
            setCursor(Qt::CrossCursor);
        break;
    }
    default:
        unsetCursor();
        break;
    }
    update();
}

void FormView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal dpr = devicePixelRatioF();
    if (!m_form.picture().isEmpty())
        p.drawPixmap(0, 0, PictureStore::instance().pixmap(m_form.picture(), dpr));
    else
        p.fillRect(rect(), palette().window());
    paintControls(p, m_form.topLevel(), dpr);
    // firstPainted fires on the first paint only.
    if (!std::exchange(m_painted, true)) emit firstPainted();
}

QStringList FormView::picturesShown(const FormModel& form, const QString& background) {
    // The form's picture comes first, or the given background when the form has none yet, as
    // before the constructor sets it.
    QStringList ids{form.picture().isEmpty() ? background : form.picture()};
    std::function<void(const std::vector<Control*>&)> walk = [&](const std::vector<Control*>& list) {
        for (const Control* c : list) {
            // A hidden control is skipped with all its children; a visible one adds its picture
            // and is walked into, whatever its kind.
            if (!c->visible()) continue;
            if (c->hasPicture()) ids << c->picture();
            walk(c->children());
        }
    };
    walk(form.topLevel());
    // Empty ids drop out and repeats keep their first place, so each picture is asked for once.
    ids.removeAll(QString());
    ids.removeDuplicates();
    return ids;
}

Control* FormView::controlAt(QPoint pos) const {
    // Pixels go back to twips for the model's hit test: pixel (10, 4) asks at (150, 60).
    return m_form.hitTest(pos.x() * double(kTwipsPerPixel), pos.y() * double(kTwipsPerPixel));
}

void FormView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    m_pressed = true;
    // The control under the press, possibly null, must match the one under the release for a
    // click.
    m_pressedOn = controlAt(e->position().toPoint());
}

void FormView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    const QPoint at = e->position().toPoint();
    // Released off the control it went down on (or outside the window): no click.
    if (!rect().contains(at) || controlAt(at) != m_pressedOn) return;
    emit controlClicked(m_pressedOn);
}

void FormView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The first press and release were the click; this press and its release make none.
    if (e->button() == Qt::LeftButton) m_pressed = false;
}

void FormView::mouseMoveEvent(QMouseEvent* e) { emit mouseMovedOver(controlAt(e->position().toPoint())); }

bool FormView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        // Each control shows its own tip, tied to its rectangle so it hides when the pointer
        // leaves; over a control without one, any open tip hides.
        const Control* c = controlAt(he->pos());
        if (c && !c->toolTip().isEmpty())
            QToolTip::showText(he->globalPos(), c->toolTip(), this, pixelRect(c));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

frmMain::frmMain(Program& p, QWidget* parent) : QMainWindow(parent), m_p(p) {
    setObjectName(QStringLiteral("frmMain"));
    m_view = new FormView(p.w.form, this);
    setCentralWidget(m_view);
    // The background is set before the first sync and paint, and the menus are built before
    // syncFromModel so their enabled states are set at once.
    p.w.form.setPicture(background());
    buildMenus();
    connect(m_view, &FormView::controlClicked, this, [this](Control* c) { m_p.w.click(c); });
    connect(m_view, &FormView::mouseMovedOver, this, [this](Control* c) { m_p.w.mouseMove(c); });
    connect(&p.w.form, &FormModel::changed, this, &frmMain::syncFromModel);
    const QPixmap icon = PictureStore::instance().pixmap(pic::windowIcon());
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    syncFromModel();
    // Fixed single border: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmMain::background() { return pic::background(); }

void frmMain::buildMenus() {
    MainMenu& m = m_p.w.menu;
    const std::map<MenuItem*, std::function<void()>> commands = {
        {&m.mnuSetup, [this] { m_p.mnuSetup_Click(); }},
        {&m.mnuExit, [this] { m_p.mnuExit_Click(); }},
        {&m.mnuVChat, [this] { m_p.mnuVChat_Click(); }},
        {&m.mnuVScore, [this] { m_p.mnuVScore_Click(); }},
        {&m.mnuVHallofFame, [this] { m_p.mnuVHallofFame_Click(); }},
        {&m.mnuHAbout, [this] { m_p.mnuHAbout_Click(); }},
        {&m.mnuHHelp, [this] { m_p.mnuHHelp_Click(); }},
    };
    // Separators add no action. An item with no command in the table gets an action that does
    // nothing, and every other item is still kept in m_actions for syncFromModel.
    for (auto& [top, entries] : m.bar()) {
        QMenu* menu = menuBar()->addMenu(top->caption());
        menu->setObjectName(top->name());
        for (MenuItem* item : entries) {
            if (item->separator()) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(item->caption());
            a->setObjectName(item->name());
            if (!item->shortcut().isEmpty()) a->setShortcut(QKeySequence(item->shortcut()));
            auto it = commands.find(item);
            if (it != commands.end()) connect(a, &QAction::triggered, this, it->second);
            m_actions[item] = a;
        }
    }
}

void frmMain::syncFromModel() {
    setWindowTitle(m_p.w.form.caption());
    // Entries that are switched off show greyed.
    for (auto& [item, action] : m_actions) action->setEnabled(item->enabled());
}

void frmMain::showEvent(QShowEvent* e) {
    // The window may have been made before the model's last change reached it.
    syncFromModel();
    QMainWindow::showEvent(e);
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Once the program has ended the window closes without asking. Otherwise a true answer from
    // the program's Form_Unload keeps it open.
    if (m_p.ended()) {
        e->accept();
        return;
    }
    if (m_p.Form_Unload())
        e->ignore();
    else
        e->accept();
}

}  // namespace pw
