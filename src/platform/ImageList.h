// Image lists: keyed, ordered sets of pictures (by picture id), each entry with an optional text tag.
#pragma once

#include <QString>

#include <vector>

namespace pw {

class ImageList {
public:
    struct Entry {
        QString key;
        QString picture;  // picture id, drawn by the picture store
        QString tag;
    };

    void add(const QString& key, const QString& picture, const QString& tag = QString());

    int count() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& entries() const { return m_entries; }
    bool contains(const QString& key) const { return find(key) != nullptr; }
    // The entry's picture id and tag; empty texts for a key the list does not hold.
    QString picture(const QString& key) const;
    QString tag(const QString& key) const;

private:
    const Entry* find(const QString& key) const;
    std::vector<Entry> m_entries;
};

// The 24 yaku member codes in slot order, "11", "12", "13", "21" ... "83".
const std::vector<QString>& yakuCodes();
// The card number (0..47) of a yaku member by its code ("11" -> 25); -1 for an unknown code.
int yakuMemberCard(const QString& code);

// The grey yaku member pictures, keys "Yaku11".."Yaku83", no tags.
const ImageList& ilsYaku();
// The colour yaku member pictures under the same keys, each tagged with the member's card number,
// then the small card back under "Back" (tag "00").
const ImageList& ilsYakuColor();
// The text tag of a colour list entry ("Yaku11" -> "25", "Back" -> "00"); empty for an unknown key.
QString yakuColorTag(const QString& key);

}  // namespace pw
