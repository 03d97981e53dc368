// The control model: what the game's windows hold, as plain data.
//
// The game code talks to image places, outlines, labels and panels the way a forms program talks to
// its controls: it sets a picture, a tag, a caption, a position in twips, shows and hides them and
// brings them to the front. The widgets only draw this model and hand clicks back. Nothing here knows
// about QtWidgets, so the whole game runs and is tested without a screen.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pw {

inline constexpr int kTwipsPerPixel = 15;

enum class ControlKind {
    Image,   // shows a picture by id; stretched to its size or drawn at its natural size
    Shape,   // a rectangle outline (border colour and width)
    Label,   // a caption
    Panel,   // a container: its children are placed relative to it and clipped by it
};

enum class Align { Left, Center, Right };

class FormModel;

class Control {
public:
    Control(FormModel* form, ControlKind kind, QString name, int index, Control* container);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    Control* container() const { return m_container; }
    FormModel* form() const { return m_form; }

    // Geometry in twips, relative to the container (or to the window's client area).
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    void setSize(double width, double height);

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);

    // The text tag a control carries (card places keep a deck position here).
    const QString& tag() const { return m_tag; }
    void setTag(const QString& t);
    void setTag(int n) { setTag(QString::number(n)); }
    // The tag read as a number, as the game reads it back: leading integer, 0 when there is none.
    int tagValue() const;

    // Picture id from the picture store; empty = no picture.
    const QString& picture() const { return m_picture; }
    void setPicture(const QString& id);
    void clearPicture() { setPicture(QString()); }
    bool hasPicture() const { return !m_picture.isEmpty(); }
    bool stretch() const { return m_stretch; }
    void setStretch(bool s);

    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& t);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);

    // Colours are 24-bit values in blue-green-red order, as the game gives them.
    quint32 color() const { return m_color; }   // border colour of a shape, text colour of a label
    void setColor(quint32 bgr);
    int borderWidth() const { return m_borderWidth; }   // pixels
    void setBorderWidth(int px);

    // Label font and layout.
    double fontSize() const { return m_fontSize; }
    bool bold() const { return m_bold; }
    Align alignment() const { return m_align; }
    void setFont(double pointSize, bool bold);
    void setAlignment(Align a);
    // The label's font family; empty = the window's sans-serif font.
    const QString& fontName() const { return m_fontName; }
    void setFontName(const QString& family);

    // Stacking: the last child of a container is drawn on top.
    void bringToFront();
    const std::vector<Control*>& children() const { return m_children; }

    // Absolute position in twips on the window's client area.
    double absLeft() const;
    double absTop() const;
    // Visible on screen: itself and every container up the chain.
    bool shown() const;

private:
    friend class FormModel;
    void touch();

    FormModel* m_form;
    ControlKind m_kind;
    QString m_name;
    int m_index;
    Control* m_container;
    std::vector<Control*> m_children;

    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_tag;
    QString m_picture;
    bool m_stretch = false;
    QString m_toolTip;
    QString m_caption;
    quint32 m_color = 0;
    int m_borderWidth = 1;
    double m_fontSize = 8.25;
    bool m_bold = false;
    Align m_align = Align::Left;
    QString m_fontName;
};

// A growable control array (table places, capture rows): element i is the control of index i.
using ControlArray = std::vector<Control*>;

// One window's controls. Owns them, keeps their stacking order and tells listeners when anything
// changed (one queued notice however many changes were made).
class FormModel : public QObject {
    Q_OBJECT
public:
    explicit FormModel(QObject* parent = nullptr);
    ~FormModel() override;

    Control* add(ControlKind kind, const QString& name, int index = -1, Control* container = nullptr);
    // Unloads a control and, for a panel, everything in it.
    void remove(Control* c);

    // Top-level controls in stacking order (back to front).
    const std::vector<Control*>& topLevel() const { return m_top; }

    // The control of that name and index, or null.
    Control* find(const QString& name, int index = -1) const;

    // The topmost shown control under a point of the client area (twips), among those that take the
    // mouse (images, labels, panels; shapes never do). Null over the bare window.
    Control* hitTest(double x, double y) const;

    // The window's own picture (its background) and its mouse pointer (0 default, 11 hourglass,
    // 99 the window's own pointer).
    const QString& picture() const { return m_picture; }
    void setPicture(const QString& id);
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int p);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);

    // Client area size in twips.
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setSize(double w, double h);

    quint64 revision() const { return m_revision; }
    void markChanged();

signals:
    void changed();

private:
    Control* hitTestIn(const std::vector<Control*>& list, double x, double y) const;
    std::vector<Control*>& siblingsOf(Control* c);
    friend class Control;

    std::vector<std::unique_ptr<Control>> m_owned;
    std::vector<Control*> m_top;
    QString m_picture;
    QString m_caption;
    int m_mousePointer = 0;
    double m_width = 0, m_height = 0;
    quint64 m_revision = 0;
    bool m_noticePending = false;
};

}  // namespace pw
