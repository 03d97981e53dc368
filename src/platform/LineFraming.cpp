/*
 * Splits each read at line feeds, gathering a line's bytes in partial until its line feed arrives,
 * then emits the line unless it is empty or overlong.
 */
#include "platform/LineFraming.h"

#include <cstring>

namespace pw {

void takeLines(QByteArray& partial, bool& discarding, const char* data, qint64 n, qsizetype maxMessage,
               std::deque<QString>& out) {
    const char* p = data;
    const char* const end = data + n;
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        if (!discarding) {
            for (const char* q = p; q < stop; ++q) {
                if (*q != '\r')
                    partial.append(*q);
            }
            // With maxMessage 3, the bytes abcd then a line feed overflow partial at 4 and set
            // discarding, so nothing is emitted for them and the next line starts clean.
            if (partial.size() > maxMessage) {
                // Too long to be a message: drop it whole, up to its line feed.
                partial.clear();
                discarding = true;
            }
        }
        if (!nl)
            break;
        if (!discarding && !partial.isEmpty())
            out.push_back(QString::fromUtf8(partial));
        partial.clear();
        discarding = false;
        p = nl + 1;
    }
}

}  // namespace pw
