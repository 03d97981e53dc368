// Fuzz target: the socket's framing of incoming bytes into messages. The first byte picks the
// longest message (1 to 256 bytes) and how the stream is cut into reads; the rest is the stream.
// However the stream is cut, the messages are the same, and they are exactly its complete lines
// without carriage returns, empty and over-long lines left out.
#include "fuzz/FuzzCheck.h"
#include "platform/LineFraming.h"

#include <QByteArrayList>

#include <cstddef>
#include <cstdint>
#include <deque>

namespace {
std::deque<QString> framed(const QByteArray& stream, qsizetype maxMessage, int cut) {
    QByteArray partial;
    bool discarding = false;
    std::deque<QString> out;
    qsizetype at = 0, step = 0;
    while (at < stream.size()) {
        // Reads of 1, 2, ... cut bytes, then again from 1 (cut 0: the whole stream at once).
        const qsizetype n = cut == 0 ? stream.size() : std::min<qsizetype>(1 + step++ % cut, stream.size() - at);
        pw::takeLines(partial, discarding, stream.constData() + at, n, maxMessage, out);
        at += n;
    }
    FUZZ_CHECK(partial.size() <= maxMessage);
    FUZZ_CHECK(!partial.contains('\n') && !partial.contains('\r'));
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const qsizetype maxMessage = 1 + data[0];
    const int cut = data[0] % 17;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    // What the messages must be: the complete lines, carriage returns removed, if not empty and
    // not longer than the longest message.
    std::deque<QString> expected;
    QByteArrayList lines = stream.split('\n');
    lines.removeLast();   // not ended by a line feed: not a message (yet)
    for (QByteArray line : lines) {
        line.replace('\r', QByteArray());
        if (!line.isEmpty() && line.size() <= maxMessage) expected.push_back(QString::fromUtf8(line));
    }

    FUZZ_CHECK(framed(stream, maxMessage, 0) == expected);
    FUZZ_CHECK(framed(stream, maxMessage, cut) == expected);
    return 0;
}
