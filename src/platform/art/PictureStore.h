// The picture store: draws every picture of the game by id, at any device pixel ratio.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>

namespace pw {

class PictureStore {
public:
    static PictureStore& instance();

    // The picture's natural size in pixels; an invalid size for an unknown id.
    QSize size(const QString& id) const;
    bool contains(const QString& id) const { return size(id).isValid(); }
    // The picture at its natural size, drawn for the given device pixel ratio (cached per id and ratio).
    QPixmap pixmap(const QString& id, qreal dpr = 1.0);
    // The same picture as an image (size x dpr pixels, its device pixel ratio set); null for an unknown id.
    QImage image(const QString& id, qreal dpr = 1.0) const;

    // Every picture the store draws, in a stable order.
    static QStringList ids();

private:
    std::map<std::pair<QString, int>, QPixmap> m_cache;
};

}  // namespace pw
