/*
 * Draws each picture of the game from a recipe looked up by its id: a natural size, a paint
 * function in those coordinates, and whether to turn the result grey. image() first tries pixels
 * baked into the resources, but only at ratios 1 and 2, and otherwise paints the recipe at the
 * requested ratio. pixmap() adds a cache keyed by id and rounded ratio. Ahead paints images on a
 * worker thread, and keep() then turns them into cached pixmaps on the caller's thread, so m_cache
 * is only touched there.
 */
#include "art/PictureStore.h"

#include "art/ArtKit.h"
#include "art/BannerArt.h"
#include "art/CardArt.h"
#include "art/TableArt.h"
#include "art/WindowArt.h"
#include "platform/ImageList.h"
#include "platform/PictureIds.h"
#include "scoring/YakuData.h"

#include <QPainter>
#include <QResource>

#include <cmath>
#include <functional>
#include <optional>

namespace pw {

namespace {

// The card-faces store: the card faces, then a grey picture for each yaku slot (pic::greySlotFace).
constexpr int kFaceCount = kCardCount;
// Card ids run from 0 to kFaceCount + kSlotCount - 1, and ids at or above kFaceCount stand for the
// grey yaku slots.
constexpr int kSlotCount = yaku::kSlots;

// size is in pixels at ratio 1, and paint draws in exactly those coordinates. With grey set, the
// whole painted image is greyed afterwards.
struct Recipe {
    QSize size;
    std::function<void(QPainter&)> paint;
    bool grey = false;
};

// "prefix:N" with N an integer in [lo, hi], or nullopt.
std::optional<int> indexAfter(const QString& id, QLatin1String prefix, int lo, int hi) {
    // For example, "turn:1" with the range 0..1 gives 1, while "turn:2", "turn:" or "turn:x" give
    // nullopt, because toInt fails or the value is out of range.
    if (!id.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    const int n = id.mid(prefix.size()).toInt(&ok);
    if (!ok || n < lo || n > hi) return std::nullopt;
    return n;
}

// A card face drawn into a smaller picture (the yaku members, without the corner marks).
std::function<void(QPainter&)> smallFace(int card) {
    return [card](QPainter& p) {
        // Halving maps the 50 x 80 card coordinates onto the 25 x 40 small picture.
        p.scale(0.5, 0.5);
        art::paintCardFace(p, card, false);
    };
}

// Built fresh on every call, since size(), drawn() and baked() each look the id up again. Only the
// fixed table below is kept between calls.
std::optional<Recipe> recipe(const QString& id) {
    using namespace art;
    const QSize card(50, 80), small(25, 40);
    if (auto n = indexAfter(id, QLatin1String("card:"), 0, kFaceCount + kSlotCount - 1)) {
        // Past the faces, "card:" + (kFaceCount + 2), for example, reads yaku::codes()[2] and
        // draws that code's member card at full size.
        if (*n < kFaceCount) return Recipe{card, [c = *n](QPainter& p) { paintCardFace(p, c); }};
        // The grey picture of a yaku slot: its member's face, in grey.
        const int member = yaku::memberCard(yaku::codes()[size_t(*n - kFaceCount)]);
        return Recipe{card, [member](QPainter& p) { paintCardFace(p, member); }, true};
    }
    if (id == pic::cardBack()) return Recipe{card, paintCardBack};
    // Both prefixes come from the id builders given an empty key, so these checks follow whatever
    // those builders put before the key.
    const QString yakuPrefix = pic::yakuGrey(QString()), colourPrefix = pic::yakuColor(QString());
    if (id.startsWith(colourPrefix)) {
        const QString key = id.mid(colourPrefix.size());
        // Only the colour form has a "Back" key: the card back drawn at half size.
        if (key == QLatin1String("Back"))
            return Recipe{small, [](QPainter& p) {
                              p.scale(0.5, 0.5);
                              paintCardBack(p);
                          }};
        // mid(4) drops the four-letter "Yaku" lead. The member is looked up before the prefix
        // check, but the recipe is only returned when both tests pass, and a negative member means
        // the key is unknown.
        const int member = yaku::memberCard(key.mid(4));
        if (!key.startsWith(QLatin1String("Yaku")) || member < 0) return std::nullopt;
        return Recipe{small, smallFace(member)};
    }
    if (id.startsWith(yakuPrefix)) {
        const QString key = id.mid(yakuPrefix.size());
        const int member = yaku::memberCard(key.mid(4));
        if (!key.startsWith(QLatin1String("Yaku")) || member < 0) return std::nullopt;
        return Recipe{small, smallFace(member), true};
    }
    if (auto n = indexAfter(id, QLatin1String("winlose:"), 0, 2))
        return Recipe{{431, 83}, [k = *n](QPainter& p) { paintResultBanner(p, k); }};
    if (auto n = indexAfter(id, QLatin1String("turn:"), 0, 1))
        return Recipe{{120, 34}, [k = *n](QPainter& p) { paintTurnBanner(p, k); }};
    if (auto n = indexAfter(id, QLatin1String("connection:"), 0, 2))
        return Recipe{small, [k = *n](QPainter& p) { paintConnectionCard(p, k); }};

    // A function-local static is initialised once, and that initialisation is thread-safe. This
    // matters because Ahead's worker can be the first to reach here.
    static const std::map<QString, Recipe> fixed = {
        {pic::background(), {{800, 600}, paintTableBackground}},
        {pic::tableMat(), {{432, 209}, paintTableMat}},
        {pic::capturePanel(), {{333, 263}, paintCapturePanel}},
        {pic::wildMarker(), {{15, 24}, paintWildMarker}},
        {pic::yakuPopup(), {{169, 108}, paintYakuPopup}},
        {pic::yakuPopupClose(), {{15, 14}, paintYakuPopupClose}},
        {pic::magnifierPointer(), {{32, 32}, paintMagnifier}},
        {pic::windowIcon(), {{32, 32}, paintWindowIcon}},
        {pic::splashArt(), {{220, 220}, paintSplashArt}},
        {pic::titleLogo(), {{300, 60}, paintTitleLogo}},
        {pic::setupPicture(), {{53, 83}, paintSetupPicture}},
        {pic::recordBanner(), {{147, 33}, paintRecordBanner}},
        {pic::hallOfFameBackground(), {{497, 405}, paintHallOfFameBackground}},
        {pic::hallOfFameSingleCaption(), {{251, 41}, [](QPainter& p) { paintHallOfFameCaption(p, false); }}},
        {pic::hallOfFameTournamentCaption(), {{251, 41}, [](QPainter& p) { paintHallOfFameCaption(p, true); }}},
    };
    auto it = fixed.find(id);
    if (it != fixed.end()) return it->second;
    return std::nullopt;
}

}  // namespace

PictureStore& PictureStore::instance() {
    static PictureStore store;
    return store;
}

QSize PictureStore::size(const QString& id) const {
    const auto r = recipe(id);
    return r ? r->size : QSize();
}

QImage PictureStore::image(const QString& id, qreal dpr) const {
    // Baked pixels are only used when dpr equals 1 or 2 exactly, so 1.5, say, always goes to
    // drawn(). A missing resource also falls through to drawing.
    for (int ratio : kBakedRatios)
        if (dpr == ratio) {
            QImage img = baked(id, ratio);
            if (!img.isNull()) return img;
        }
    return drawn(id, dpr);
}

QImage PictureStore::drawn(const QString& id, qreal dpr) const {
    const auto r = recipe(id);
    if (!r || dpr <= 0) return {};
    // The small epsilon stops floating error from adding a pixel, as when 100.0000001 would round
    // up to 101. A real fraction still rounds up: 25 x 40 at 1.5 gives 38 x 60.
    const QSize px(int(std::ceil(r->size.width() * dpr - 1e-6)), int(std::ceil(r->size.height() * dpr - 1e-6)));
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that painting has ended before makeGrey touches
        // the pixels.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(dpr, dpr);
        r->paint(p);
    }
    if (r->grey) art::makeGrey(img);
    img.setDevicePixelRatio(dpr);
    return img;
}

std::pair<QString, int> PictureStore::key(const QString& id, qreal dpr) {
    // The ratio is kept in hundredths, so 1.25 becomes 125, and two ratios that round to the same
    // hundredth share one cache entry.
    return std::make_pair(id, static_cast<int>(std::lround(dpr * 100)));
}

QPixmap PictureStore::pixmap(const QString& id, qreal dpr) {
    const auto k = key(id, dpr);
    auto it = m_cache.find(k);
    if (it != m_cache.end()) return it->second;
    QPixmap pm = QPixmap::fromImage(image(id, dpr));
    if (!pm.isNull()) pm.setDevicePixelRatio(dpr);
    // Null pixmaps for unknown ids are cached too, so a repeated miss returns at once.
    m_cache.emplace(k, pm);
    return pm;
}

PictureStore::Ahead::Ahead(PictureStore& store, QStringList ids, qreal dpr) : m_store(store), m_dpr(dpr) {
    for (const QString& id : ids)
        if (!m_ids.contains(id) && !store.holds(id, dpr)) m_ids << id;
    m_images.resize(size_t(m_ids.size()));
    // Only images are made there: the pixmaps and the store's list stay on the caller's thread.
    m_worker = std::thread([this] {
        // The vector is sized before the thread starts, so the worker only writes its own slots.
        // Nothing reads them until the join in keep() or the destructor.
        for (size_t i = 0; i < m_images.size(); ++i) m_images[i] = m_store.image(m_ids[qsizetype(i)], m_dpr);
    });
}

PictureStore::Ahead::~Ahead() {
    // Joining here means the worker never outlives the object. Without keep(), the finished images
    // are simply dropped.
    if (m_worker.joinable()) m_worker.join();
}

void PictureStore::Ahead::keep() {
    // After a first keep() the thread is no longer joinable, so a second call does nothing.
    if (!m_worker.joinable()) return;
    m_worker.join();
    for (size_t i = 0; i < m_images.size(); ++i) {
        // Skips a picture that pixmap() cached in the meantime, so the entry already held stays.
        if (m_images[i].isNull() || m_store.holds(m_ids[qsizetype(i)], m_dpr)) continue;
        QPixmap pm = QPixmap::fromImage(std::move(m_images[i]));
        pm.setDevicePixelRatio(m_dpr);
        m_store.m_cache.emplace(key(m_ids[qsizetype(i)], m_dpr), pm);
    }
    m_images.clear();
}

QStringList PictureStore::bakedIds() {
    return {pic::background(), pic::tableMat(), pic::capturePanel(), pic::cardBack(), pic::windowIcon(),
            pic::splashArt(), pic::titleLogo()};
}

QString PictureStore::bakedPath(const QString& id, int ratio) {
    QString name = id;
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    // For example, "card:3" at ratio 2 becomes ":/pictures/card-3@2x".
    return QStringLiteral(":/pictures/%1@%2x").arg(name).arg(ratio);
}

QImage PictureStore::baked(const QString& id, int ratio) {
    const auto r = recipe(id);
    if (!r || ratio <= 0) return {};
    QResource res(bakedPath(id, ratio));
    if (!res.isValid()) return {};
    // Raw premultiplied ARGB pixels, row after row, at the picture's size times the ratio.
    const QSize px = r->size * ratio;
    auto* pixels = new QByteArray(res.uncompressedData());
    // Rejects data of the wrong length: a 50 x 80 picture at ratio 2 must hold 100 x 160 x 4 =
    // 64000 bytes.
    if (pixels->size() != qsizetype(px.width()) * px.height() * 4) {
        delete pixels;
        return {};
    }
    // The image borrows the heap QByteArray's buffer and deletes it in the cleanup function once
    // the last image sharing the buffer goes away.
    QImage img(
        reinterpret_cast<uchar*>(pixels->data()), px.width(), px.height(), px.width() * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* p) { delete static_cast<QByteArray*>(p); }, pixels);
    img.setDevicePixelRatio(ratio);
    return img;
}

QStringList PictureStore::ids() {
    QStringList all;
    // The grey yaku slots come right after the faces, matching the index range recipe() accepts
    // for "card:".
    for (int n = 0; n < kFaceCount + kSlotCount; ++n) all << pic::card(n);
    all << pic::cardBack();
    for (const auto& e : ilsYakuColor().entries()) all << e.picture;
    for (const auto& e : ilsYaku().entries()) all << e.picture;
    for (int n = 0; n < 3; ++n) all << pic::winLose(n);
    for (int n = 0; n < 2; ++n) all << pic::turn(n);
    all << pic::background() << pic::tableMat() << pic::capturePanel() << pic::wildMarker() << pic::yakuPopup()
        << pic::yakuPopupClose() << pic::magnifierPointer() << pic::windowIcon() << pic::splashArt() << pic::titleLogo()
        << pic::setupPicture() << pic::recordBanner() << pic::hallOfFameBackground() << pic::hallOfFameSingleCaption()
        << pic::hallOfFameTournamentCaption();
    for (int n = 0; n < 3; ++n) all << pic::connectionCard(n);
    return all;
}

}  // namespace pw
