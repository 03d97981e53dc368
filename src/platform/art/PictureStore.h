// The picture store: draws every picture of the game by id, at any device pixel ratio.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <map>
#include <utility>

namespace pw {

class PictureStore {
public:
    static PictureStore& instance();

    // The picture's natural size in pixels; an invalid size for an unknown id.
    QSize size(const QString& id) const;
    bool contains(const QString& id) const { return size(id).isValid(); }
    // The picture at its natural size, drawn for the given device pixel ratio (cached).
    QPixmap pixmap(const QString& id, qreal dpr = 1.0);

private:
    QPixmap render(const QString& id, qreal dpr) const;
    std::map<std::pair<QString, int>, QPixmap> m_cache;
};

}  // namespace pw
