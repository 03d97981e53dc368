#include "scoring/YakuData.h"

namespace pw::yaku {

const std::array<Member, kSlots>& members() {
    static const std::array<Member, kSlots> table = {{
        {"11", 25}, {"12", 13}, {"13", 17},   // Hagi No Tan, Fuji No Tan, Shoubu No Tan
        {"21", 24}, {"22", 12}, {"23", 16},   // Hagi Ni Inoshishi, Fuji Ni Kakko, Shoubu Ni Yatsuhashi
        {"31", 24}, {"32", 36}, {"33", 29},   // Hagi Ni Inoshishi, Momiji Ni Shika, Susuki Ni Kari
        {"41", 21}, {"42", 33}, {"43", 37},   // Botan No Tan, Kiku No Tan, Momiji No Tan
        {"51", 20}, {"52", 32}, {"53", 36},   // Botan Ni Chou, Kiku Ni Sakazuki, Momiji Ni Shika
        {"61", 28}, {"62", 32}, {"63", 8},    // Susuki Ni Tsuki, Kiku Ni Sakazuki, Sakura Ni Maku
        {"71", 5},  {"72", 1},  {"73", 9},    // Ume No Tan, Matsu No Tan, Sakura No Tan
        {"81", 4},  {"82", 0},  {"83", 8},    // Ume Ni Uguisu, Matsu Ni Tsuru, Sakura Ni Maku
    }};
    return table;
}

QString colorTag(const QString& key) {
    if (key == backKey()) return QStringLiteral("00");
    for (const Member& m : members())
        if (key == keyOf(QLatin1String(m.code))) return QString::number(m.card);
    return {};
}

}  // namespace pw::yaku
