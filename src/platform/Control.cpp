/*
 * Holds the drawable state of a form's controls and tells the view when it changes. Each Control
 * keeps its own position, size, visibility, picture, caption and font, and every change that
 * affects drawing goes through touch() to FormModel::markChanged. FormModel owns every control in
 * m_owned and keeps stacking order separately: top-level controls in m_top, the rest in their
 * container's m_children, with the last entry frontmost. Hit testing walks that order from the
 * front and descends into panels using coordinates relative to the panel.
 */
#include "platform/Control.h"

#include <QMetaObject>

#include <algorithm>

namespace pw {

Control::Control(FormModel* form, ControlKind kind, QString name, int index, Control* container)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_index(index), m_container(container) {}

// m_form is dereferenced without a check, so every Control must be built with its form.
void Control::touch() { m_form->markChanged(); }

void Control::move(double left, double top) {
    // An unchanged position returns without a notice; the four-argument move and setSize notify
    // even when nothing changed.
    if (m_left == left && m_top == top) return;
    m_left = left;
    m_top = top;
    touch();
}

void Control::move(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    touch();
}

void Control::setSize(double width, double height) {
    m_width = width;
    m_height = height;
    touch();
}

void Control::setVisible(bool v) {
    if (m_visible == v) return;
    m_visible = v;
    touch();
}

void Control::setEnabled(bool e) {
    if (m_enabled == e) return;
    m_enabled = e;
    touch();
}

void Control::setTag(const QString& t) {
    m_tag = t;   // tags are data, not drawn: no repaint needed
}

int Control::tagValue() const {
    // Read the leading integer, the way the game reads its tags back ("-1" -> -1, "" -> 0).
    const QString t = m_tag.trimmed();
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        neg = t[i] == u'-';
        ++i;
    }
    long long v = 0;
    // QChar::isDigit also accepts digits from other scripts; the unicode() < 128 test keeps only
    // '0' to '9'.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        v = v * 10 + (t[i].unicode() - '0');
        // Stopping once past 1e9 keeps v within int. For example, "12345678901" stops after ten
        // digits and returns 1234567890.
        if (v > 1000000000) break;
    }
    return static_cast<int>(neg ? -v : v);
}

void Control::setPicture(const QString& id) {
    if (m_picture == id) return;
    m_picture = id;
    touch();
}

void Control::setStretch(bool s) {
    m_stretch = s;
    touch();
}

void Control::setToolTip(const QString& t) { m_toolTip = t; }

void Control::setCaption(const QString& c) {
    if (m_caption == c) return;
    m_caption = c;
    touch();
}

void Control::setColor(quint32 bgr) {
    if (m_color == bgr) return;
    m_color = bgr;
    touch();
}

void Control::setBorderWidth(int px) {
    m_borderWidth = px;
    touch();
}

void Control::setFont(double pointSize, bool bold) {
    m_fontSize = pointSize;
    m_bold = bold;
    touch();
}

void Control::setAlignment(Align a) {
    m_align = a;
    touch();
}

void Control::setFontName(const QString& family) {
    if (m_fontName == family) return;
    m_fontName = family;
    touch();
}

void Control::bringToFront() {
    // The last sibling is frontmost, since hitTestIn searches from the end. A control that is
    // already last, or not in the list, causes no change and no notice.
    auto& list = m_container ? m_container->m_children : m_form->m_top;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end() && it + 1 != list.end()) {
        list.erase(it);
        list.push_back(this);
        touch();
    }
}

// Positions are relative to the container, so the absolute position adds up each ancestor's
// offset.
double Control::absLeft() const { return m_left + (m_container ? m_container->absLeft() : 0.0); }
double Control::absTop() const { return m_top + (m_container ? m_container->absTop() : 0.0); }

bool Control::shown() const {
    // A control counts as shown only if it and every container above it are visible.
    for (const Control* c = this; c; c = c->m_container)
        if (!c->m_visible) return false;
    return true;
}

FormModel::FormModel(QObject* parent) : QObject(parent) {}
FormModel::~FormModel() = default;

Control* FormModel::add(ControlKind kind, const QString& name, int index, Control* container) {
    auto owned = std::make_unique<Control>(this, kind, name, index, container);
    Control* c = owned.get();
    m_owned.push_back(std::move(owned));
    // A new control goes to the end of its siblings, which makes it frontmost.
    siblingsOf(c).push_back(c);
    markChanged();
    return c;
}

std::vector<Control*>& FormModel::siblingsOf(Control* c) {
    return c->m_container ? c->m_container->m_children : m_top;
}

void FormModel::remove(Control* c) {
    if (!c) return;
    while (!c->m_children.empty()) remove(c->m_children.back());
    auto& sib = siblingsOf(c);
    sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
    // Erasing the owning pointer destroys the control, so c must not be used after this line.
    m_owned.erase(std::remove_if(m_owned.begin(), m_owned.end(),
                                 [c](const std::unique_ptr<Control>& p) { return p.get() == c; }),
                  m_owned.end());
    markChanged();
}

Control* FormModel::find(const QString& name, int index) const {
    for (const auto& c : m_owned)
        if (c->m_name == name && c->m_index == index) return c.get();
    return nullptr;
}

Control* FormModel::hitTestIn(const std::vector<Control*>& list, double x, double y) const {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Control* c = *it;
        // Hidden controls and shapes are never hit, and neither are their children.
        if (!c->m_visible || c->m_kind == ControlKind::Shape) continue;
        const bool inside = x >= c->m_left && y >= c->m_top && x < c->m_left + c->m_width &&
                            y < c->m_top + c->m_height;
        if (!inside) continue;
        if (c->m_kind == ControlKind::Panel) {
            if (Control* child = hitTestIn(c->m_children, x - c->m_left, y - c->m_top)) return child;
        }
        // A panel with no child under the point is hit itself.
        return c;
    }
    return nullptr;
}

Control* FormModel::hitTest(double x, double y) const { return hitTestIn(m_top, x, y); }

void FormModel::setPicture(const QString& id) {
    m_picture = id;
    markChanged();
}

void FormModel::setMousePointer(int p) {
    if (m_mousePointer == p) return;
    m_mousePointer = p;
    markChanged();
}

void FormModel::setCaption(const QString& c) {
    if (m_caption == c) return;
    m_caption = c;
    markChanged();
}

void FormModel::setSize(double w, double h) {
    m_width = w;
    m_height = h;
    markChanged();
}

void FormModel::markChanged() {
    // The revision counts every change. At most one queued notice is pending, so several changes
    // in one pass of the event loop produce a single changed() signal.
    ++m_revision;
    if (m_noticePending) return;
    m_noticePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_noticePending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

}  // namespace pw
