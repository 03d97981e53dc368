// The framing of the socket's incoming bytes into messages, apart from the socket so that it can be
// tested and fuzzed on its own.
//
// Every message ends with one line feed. Carriage returns are dropped, empty lines skipped, a line
// longer than maxMessage bytes is dropped whole (up to its line feed, however many reads it spans),
// and bytes that are not UTF-8 become replacement characters. A line not yet ended waits in partial.
#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

namespace pw {

// Takes the next n bytes of the stream; each whole message goes to the back of out, in order.
// partial and discarding carry the stream's state from one call to the next (both start empty).
void takeLines(QByteArray& partial, bool& discarding, const char* data, qint64 n, qsizetype maxMessage,
               std::deque<QString>& out);

}  // namespace pw
