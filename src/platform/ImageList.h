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

// The grey yaku member pictures, keys "Yaku11".."Yaku83", no tags.
const ImageList& ilsYaku();
// The colour yaku member pictures under the same keys, each tagged with the member's card number
// ("Yaku11" -> "25"), then the small card back under "Back" (tag "00"). Both lists are made from
// the card data's yaku codes.
const ImageList& ilsYakuColor();

}  // namespace pw
