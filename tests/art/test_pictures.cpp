// The picture store and the yaku image lists.
#include "art/ArtKit.h"
#include "art/PictureStore.h"
#include "cards/CardData.h"
#include "platform/ImageList.h"
#include "platform/PictureIds.h"
#include "scoring/YakuData.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

using namespace pw;

namespace {

// Converts twips to pixels at 15 twips per pixel, truncating: 750 x 1200 gives 50 x 80, and 2535 x
// 1620 gives 169 x 108.
QSize twips(int w, int h) {
    return QSize(w / 15, h / 15);
}

// A picture id and its size in device-independent pixels.
struct Expected {
    QString id;
    QSize size;
};

// Every picture the windows show, with its size in pixels.
std::vector<Expected> gamePictures() {
    std::vector<Expected> v;
    // Card ids run from 0 to 71; card:72 is checked as unknown below.
    for (int n = 0; n < 72; ++n) v.push_back({pic::card(n), twips(750, 1200)});
    v.push_back({pic::cardBack(), {50, 80}});
    for (const auto& e : ilsYaku().entries()) v.push_back({e.picture, {25, 40}});
    for (const auto& e : ilsYakuColor().entries()) v.push_back({e.picture, {25, 40}});
    for (int n = 0; n < 3; ++n) v.push_back({pic::winLose(n), twips(6465, 1245)});
    for (int n = 0; n < 2; ++n) v.push_back({pic::turn(n), twips(1800, 510)});
    v.push_back({pic::background(), {800, 600}});
    v.push_back({pic::tableMat(), {432, 209}});
    v.push_back({pic::capturePanel(), {333, 263}});
    v.push_back({pic::wildMarker(), twips(225, 360)});
    v.push_back({pic::yakuPopup(), twips(2535, 1620)});
    v.push_back({pic::yakuPopupClose(), twips(225, 210)});
    v.push_back({pic::magnifierPointer(), {32, 32}});
    v.push_back({pic::windowIcon(), {32, 32}});
    v.push_back({pic::splashArt(), twips(3300, 3300)});
    v.push_back({pic::titleLogo(), twips(4500, 900)});
    v.push_back({pic::setupPicture(), twips(795, 1245)});
    v.push_back({pic::recordBanner(), twips(2205, 495)});
    v.push_back({pic::hallOfFameBackground(), {497, 405}});
    v.push_back({pic::hallOfFameSingleCaption(), twips(3765, 615)});
    v.push_back({pic::hallOfFameTournamentCaption(), twips(3765, 615)});
    for (int n = 0; n < 3; ++n) v.push_back({pic::connectionCard(n), twips(375, 600)});
    return v;
}

// Stops as soon as atLeast colours are seen, so it returns at most atLeast and a large picture
// costs only a few pixels when it is varied.
int distinctColours(const QImage& img, int atLeast) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            seen.insert(img.pixel(x, y));
            if (seen.size() >= atLeast) return int(seen.size());
        }
    return int(seen.size());
}

// True when every pixel has equal red, green and blue; alpha is not looked at.
bool isGrey(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qRed(px) != qGreen(px) || qGreen(px) != qBlue(px)) return false;
        }
    return true;
}

// Takes the image by value, so makeGrey changes a copy and the caller's image stays as it was.
QImage greyOf(QImage img) {
    art::makeGrey(img);
    return img;
}

}  // namespace

// Both the store's reported size and the pixmap's real size must match the list.
TEST(Pictures, EveryPictureExistsAtItsSizeAndIsNotBlank) {
    PictureStore& store = PictureStore::instance();
    const auto all = gamePictures();
    for (const Expected& e : all) {
        SCOPED_TRACE(e.id.toStdString());
        EXPECT_EQ(store.size(e.id), e.size);
        const QPixmap pm = store.pixmap(e.id);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(pm.size(), e.size);
        // Not one flat colour: a drawn picture has many.
        EXPECT_GE(distinctColours(pm.toImage(), 8), 8);
    }
    // The store's own list holds exactly these pictures.
    QStringList expectedIds;
    for (const Expected& e : all) expectedIds << e.id;
    // Both lists are sorted first, so only their content counts, not the order; a missing, extra
    // or repeated id fails.
    QStringList listed = PictureStore::ids();
    listed.sort();
    expectedIds.sort();
    EXPECT_EQ(listed, expectedIds);
}

// The pixel size is the 50 x 80 card scaled and rounded, e.g. 75 x 120 at 1.5, while the
// device-independent size stays 50 x 80.
TEST(Pictures, DrawnForTheDevicePixelRatio) {
    PictureStore& store = PictureStore::instance();
    for (qreal dpr : {1.0, 1.5, 2.0, 3.0}) {
        const QPixmap pm = store.pixmap(pic::card(0), dpr);
        EXPECT_EQ(pm.size(), QSize(qRound(50 * dpr), qRound(80 * dpr))) << dpr;
        EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(50, 80)) << dpr;
    }
    // Drawn anew at the higher ratio, not a blown-up copy: more detail survives.
    const QImage big = store.image(pic::card(0), 3.0);
    const QImage blown = store.image(pic::card(0), 1.0).scaled(150, 240);
    EXPECT_NE(big.convertToFormat(QImage::Format_ARGB32), blown.convertToFormat(QImage::Format_ARGB32));
    // Cached per id and ratio.
    EXPECT_EQ(store.pixmap(pic::background(), 2.0).cacheKey(), store.pixmap(pic::background(), 2.0).cacheKey());
    EXPECT_NE(store.pixmap(pic::background(), 2.0).cacheKey(), store.pixmap(pic::background(), 1.0).cacheKey());
}

// Every baked picture must equal, at each baked ratio, what the store would draw there.
TEST(Pictures, BakedPicturesAreExactlyTheDrawnOnes) {
    PictureStore& store = PictureStore::instance();
    const QStringList baked = PictureStore::bakedIds();
    // The start-up's pictures are among them.
    for (const QString& id : {pic::background(), pic::tableMat(), pic::capturePanel(), pic::cardBack(), pic::splashArt(),
                              pic::titleLogo()})
        EXPECT_TRUE(baked.contains(id)) << id.toStdString();
    for (const QString& id : baked)
        for (int ratio : PictureStore::kBakedRatios) {
            SCOPED_TRACE(id.toStdString() + " at " + std::to_string(ratio));
            const QImage kept = PictureStore::baked(id, ratio);
            ASSERT_FALSE(kept.isNull());   // this program carries it
            const QImage drawn = store.drawn(id, ratio);
            EXPECT_EQ(kept.size(), store.size(id) * ratio);
            EXPECT_EQ(kept.devicePixelRatio(), ratio);
            // Pixel for pixel, alpha included.
            EXPECT_TRUE(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                        drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            // What the store hands out at that ratio.
            EXPECT_TRUE(store.image(id, ratio) == kept);
        }
    // Other ratios and other pictures are drawn.
    EXPECT_TRUE(PictureStore::baked(pic::background(), 3).isNull());
    EXPECT_TRUE(PictureStore::baked(pic::card(0), 1).isNull());
    // 1.5 is not a baked ratio, so the 800 x 600 background is drawn at 1200 x 900.
    EXPECT_EQ(store.image(pic::background(), 1.5).size(), QSize(1200, 900));
}

TEST(Pictures, PicturesMadeAheadAreKeptAsTheStoreMakesThem) {
    PictureStore& store = PictureStore::instance();
    const qreal dpr = 1.25;   // a ratio no other test keeps pictures at
    // The list holds card 5 twice and one id the store does not know; neither may break keep().
    const QStringList ids{pic::card(5), pic::cardBack(), pic::card(5), QStringLiteral("no such picture")};
    {
        PictureStore::Ahead ahead(store, ids, dpr);
        EXPECT_FALSE(store.holds(pic::card(5), dpr));   // not before keep()
        ahead.keep();
    }
    for (const QString& id : {pic::card(5), pic::cardBack()}) {
        ASSERT_TRUE(store.holds(id, dpr)) << id.toStdString();
        const QPixmap kept = store.pixmap(id, dpr);
        EXPECT_EQ(kept.devicePixelRatio(), dpr);
        EXPECT_EQ(kept.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  store.drawn(id, dpr).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // An unknown id is skipped, not kept as an empty picture.
    EXPECT_FALSE(store.holds(QStringLiteral("no such picture"), dpr));
    // A picture already kept stays the one kept.
    const qint64 before = store.pixmap(pic::card(5), dpr).cacheKey();
    PictureStore::Ahead(store, {pic::card(5)}, dpr).keep();
    EXPECT_EQ(store.pixmap(pic::card(5), dpr).cacheKey(), before);
}

// Includes ids just outside each range, a badly formed number, wrong case or unknown keys, and an
// empty id.
TEST(Pictures, UnknownIdsHaveNoPicture) {
    PictureStore& store = PictureStore::instance();
    for (const QString& id :
         {QStringLiteral("card:72"), QStringLiteral("card:-1"), QStringLiteral("card:x"), QStringLiteral("yaku:Yaku99"),
          QStringLiteral("yaku:Back"), QStringLiteral("yakucolor:Nope"), QStringLiteral("turn:2"),
          QStringLiteral("winlose:3"), QStringLiteral("connection:3"), QString()}) {
        EXPECT_FALSE(store.contains(id)) << id.toStdString();
        EXPECT_TRUE(store.pixmap(id).isNull()) << id.toStdString();
    }
}

// Every pair of faces must differ unless their cards share a cardTag; those pairs are counted
// instead and must number exactly 11.
TEST(Pictures, FacesDifferExceptCardsWithEqualData) {
    PictureStore& store = PictureStore::instance();
    std::vector<QImage> faces;
    for (int n = 0; n < kCardCount; ++n) faces.push_back(store.image(pic::card(n)));
    int equalPairs = 0;
    for (int i = 0; i < kCardCount; ++i)
        for (int j = i + 1; j < kCardCount; ++j) {
            if (cardTag(i) == cardTag(j)) {
                ++equalPairs;
                continue;
            }
            EXPECT_NE(faces[size_t(i)], faces[size_t(j)]) << i << " and " << j;
        }
    EXPECT_EQ(equalPairs, 11);  // the chaff pairs
    // The back is none of the faces.
    const QImage back = store.image(pic::cardBack());
    for (const QImage& f : faces) EXPECT_NE(f, back);
}

// For each yaku slot k: the large grey slot face and the small grey picture have no colour, the
// small one is the colour picture passed through makeGrey, and the slot face is the member card's
// face passed through makeGrey.
TEST(Pictures, GreyPicturesHaveNoColourAndShowTheirMember) {
    PictureStore& store = PictureStore::instance();
    const auto& codes = yaku::codes();
    ASSERT_EQ(codes.size(), size_t(yaku::kSlots));
    for (size_t k = 0; k < codes.size(); ++k) {
        const QString key = yaku::keyOf(codes[k]);
        SCOPED_TRACE(key.toStdString());
        const int member = yaku::memberCard(codes[k]);
        const QImage slot = store.image(pic::card(pic::greySlotFace(int(k))));
        const QImage small = store.image(pic::yakuGrey(key));
        EXPECT_TRUE(isGrey(slot));
        EXPECT_TRUE(isGrey(small));
        // The colour picture has colour; the grey ones are the same drawings without it.
        const QImage colour = store.image(pic::yakuColor(key));
        EXPECT_FALSE(isGrey(colour));
        EXPECT_EQ(small, greyOf(colour));
        EXPECT_EQ(slot, greyOf(store.image(pic::card(member))));
    }
}

// The colour list has 25 entries in this order; lookups by key are case-sensitive and an unknown
// key yields an empty tag.
TEST(ImageLists, ColourTagsAreTheMembersCardNumbers) {
    const std::vector<std::pair<QString, QString>> tags = {
        {"Yaku11", "25"}, {"Yaku12", "13"}, {"Yaku13", "17"}, {"Yaku21", "24"}, {"Yaku22", "12"},
        {"Yaku23", "16"}, {"Yaku31", "24"}, {"Yaku32", "36"}, {"Yaku33", "29"}, {"Yaku41", "21"},
        {"Yaku42", "33"}, {"Yaku43", "37"}, {"Yaku51", "20"}, {"Yaku52", "32"}, {"Yaku53", "36"},
        {"Yaku61", "28"}, {"Yaku62", "32"}, {"Yaku63", "8"},  {"Yaku71", "5"},  {"Yaku72", "1"},
        {"Yaku73", "9"},  {"Yaku81", "4"},  {"Yaku82", "0"},  {"Yaku83", "8"},  {"Back", "00"},
    };
    const ImageList& colour = ilsYakuColor();
    ASSERT_EQ(colour.count(), 25);
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(colour.entries()[i].key, tags[i].first);  // in slot order, "Back" last
        EXPECT_EQ(colour.tag(tags[i].first), tags[i].second) << tags[i].first.toStdString();
        EXPECT_TRUE(PictureStore::instance().contains(colour.picture(tags[i].first)));
    }
    EXPECT_EQ(colour.tag(QStringLiteral("Yaku84")), QString());
    EXPECT_EQ(colour.tag(QStringLiteral("yaku11")), QString());

    // The grey list has one fewer entry: no "Back", no tags, and each picture id comes from
    // pic::yakuGrey of its key.
    const ImageList& grey = ilsYaku();
    ASSERT_EQ(grey.count(), 24);
    EXPECT_FALSE(grey.contains(QStringLiteral("Back")));
    for (const auto& e : grey.entries()) {
        EXPECT_TRUE(e.tag.isEmpty());
        EXPECT_EQ(e.picture, pic::yakuGrey(e.key));
    }
}
