#include "scoring/YakuData.h"

#include "cards/CardData.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace pw::yaku {

namespace {
// Every member code a card lists, with that card's number, in code order (which is slot order:
// group digit, then member digit).
const std::vector<std::pair<QString, int>>& members() {
    static const std::vector<std::pair<QString, int>> all = [] {
        std::vector<std::pair<QString, int>> v;
        for (int n = 0; n < kCardCount; ++n) {
            const QString& field = cardData(n).yaku;
            if (field.isEmpty() || field == QLatin1String("G")) continue;   // no yaku, or the wild card
            for (const QString& code : field.split(QLatin1Char(','))) v.emplace_back(code, n);
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    return all;
}
}  // namespace

const std::vector<QString>& codes() {
    static const std::vector<QString> all = [] {
        std::vector<QString> v;
        for (const auto& m : members()) v.push_back(m.first);
        return v;
    }();
    return all;
}

int memberCard(const QString& code) {
    for (const auto& m : members())
        if (m.first == code) return m.second;
    return -1;
}

}  // namespace pw::yaku
