// The picture store: draws every picture of the game by id, at any device pixel ratio.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace pw {

class PictureStore {
public:
    static PictureStore& instance();

    // The picture's natural size in pixels; an invalid size for an unknown id.
    QSize size(const QString& id) const;
    bool contains(const QString& id) const { return size(id).isValid(); }
    // The picture at its natural size, drawn for the given device pixel ratio (cached per id and ratio).
    QPixmap pixmap(const QString& id, qreal dpr = 1.0);
    // Whether the store keeps this picture at this ratio (made by pixmap()).
    bool holds(const QString& id, qreal dpr) const { return m_cache.count(key(id, dpr)) > 0; }
    // The same picture as an image (size x dpr pixels, its device pixel ratio set); null for an unknown id.
    // Not cached: for pictures that one window shows once.
    QImage image(const QString& id, qreal dpr = 1.0) const;

    // Every picture the store draws, in a stable order.
    static QStringList ids();

    // Makes pictures on a worker thread while the caller goes on; keep() waits for them and keeps
    // them in the store, as pixmap() would have.
    class Ahead {
    public:
        Ahead(PictureStore& store, QStringList ids, qreal dpr);
        ~Ahead();
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;
        void keep();

    private:
        PictureStore& m_store;
        QStringList m_ids;
        qreal m_dpr;
        std::vector<QImage> m_images;
        std::thread m_worker;
    };

    // The picture drawn in code now, never taken from the program's resources.
    QImage drawn(const QString& id, qreal dpr = 1.0) const;
    // Pictures drawn once when the program is built and kept in its resources, at the ratios below:
    // those start-up shows and the slowest to draw. Any other ratio is drawn as any other picture.
    static QStringList bakedIds();
    static constexpr int kBakedRatios[] = {1, 2};
    // Where a baked picture lives in the resources.
    static QString bakedPath(const QString& id, int ratio);
    // The picture as baked into this program's resources; null when the program has none for it.
    static QImage baked(const QString& id, int ratio);

private:
    static std::pair<QString, int> key(const QString& id, qreal dpr);
    std::map<std::pair<QString, int>, QPixmap> m_cache;
};

}  // namespace pw
