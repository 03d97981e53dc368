#include "platform/ImageList.h"

#include "platform/PictureIds.h"

#include <array>
#include <utility>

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

namespace {
// The members of the eight yaku: code and card number, in slot order.
constexpr std::array<std::pair<const char*, int>, 24> kMembers{{
    {"11", 25}, {"12", 13}, {"13", 17},  // the three plain red ribbons
    {"21", 24}, {"22", 12}, {"23", 16},  // boar, cuckoo, bridge
    {"31", 24}, {"32", 36}, {"33", 29},  // boar, deer, geese
    {"41", 21}, {"42", 33}, {"43", 37},  // the three blue ribbons
    {"51", 20}, {"52", 32}, {"53", 36},  // butterflies, sake cup, deer
    {"61", 28}, {"62", 32}, {"63", 8},   // moon, sake cup, curtain
    {"71", 5},  {"72", 1},  {"73", 9},   // the three poetry ribbons
    {"81", 4},  {"82", 0},  {"83", 8},   // warbler, crane, curtain
}};
}  // namespace

const std::vector<QString>& yakuCodes() {
    static const std::vector<QString> codes = [] {
        std::vector<QString> v;
        for (const auto& m : kMembers) v.push_back(QString::fromLatin1(m.first));
        return v;
    }();
    return codes;
}

int yakuMemberCard(const QString& code) {
    for (const auto& m : kMembers)
        if (code == QLatin1String(m.first)) return m.second;
    return -1;
}

const ImageList& ilsYaku() {
    static const ImageList list = [] {
        ImageList l;
        for (const QString& code : yakuCodes()) {
            const QString key = QStringLiteral("Yaku") + code;
            l.add(key, pic::yakuGrey(key));
        }
        return l;
    }();
    return list;
}

const ImageList& ilsYakuColor() {
    static const ImageList list = [] {
        ImageList l;
        for (const QString& code : yakuCodes()) {
            const QString key = QStringLiteral("Yaku") + code;
            l.add(key, pic::yakuColor(key), QString::number(yakuMemberCard(code)));
        }
        l.add(QStringLiteral("Back"), pic::yakuColor(QStringLiteral("Back")), QStringLiteral("00"));
        return l;
    }();
    return list;
}

QString yakuColorTag(const QString& key) {
    return ilsYakuColor().tag(key);
}

}  // namespace pw
