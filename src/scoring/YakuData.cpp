#include "scoring/YakuData.h"

#include "platform/ImageList.h"

namespace pw::yaku {

QString colorTag(const QString& key) { return ilsYakuColor().tag(key); }

}  // namespace pw::yaku
