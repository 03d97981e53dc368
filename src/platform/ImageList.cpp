/*
 * Holds keyed picture entries in insertion order and builds the two shared yaku lists from the
 * card data's codes. Lookups scan from the front, so with a duplicate key the first entry added
 * wins, and a missing key yields empty texts.
 */
#include "platform/ImageList.h"

#include "platform/PictureIds.h"
#include "scoring/YakuData.h"

namespace pw {

void ImageList::add(const QString& key, const QString& picture, const QString& tag) {
    m_entries.push_back({key, picture, tag});
}

const ImageList::Entry* ImageList::find(const QString& key) const {
    for (const Entry& e : m_entries)
        if (e.key == key) return &e;
    return nullptr;
}

QString ImageList::picture(const QString& key) const {
    const Entry* e = find(key);
    return e ? e->picture : QString();
}

QString ImageList::tag(const QString& key) const {
    const Entry* e = find(key);
    return e ? e->tag : QString();
}

const ImageList& ilsYaku() {
    // Built on the first call and kept for the program's life; C++ runs this initialisation once,
    // even across threads.
    static const ImageList list = [] {
        ImageList l;
        for (const QString& code : yaku::codes()) l.add(yaku::keyOf(code), pic::yakuGrey(yaku::keyOf(code)));
        return l;
    }();
    return list;
}

const ImageList& ilsYakuColor() {
    static const ImageList list = [] {
        ImageList l;
        for (const QString& code : yaku::codes()) {
            const QString key = yaku::keyOf(code);
            l.add(key, pic::yakuColor(key), QString::number(yaku::memberCard(code)));
        }
        // The back entry is added after every member, so it is last in entries().
        l.add(yaku::backKey(), pic::yakuColor(yaku::backKey()), QStringLiteral("00"));
        return l;
    }();
    return list;
}

}  // namespace pw
