// Two copies playing a scripted network game while one of them cuts the link at a chosen message: the
// k-th message it received (once handled) or the k-th it sent (once on its way). After the cut both
// copies must come to rest in a state a player can go on from, and the records files stay as they were.
#pragma once

#include "support/TwoCopies.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace pw::test::cut {

enum class Scenario {
    SingleDeal,   // one deal, "Play Again?" No on both
    Tournament,   // three rounds with their score cards, then "Play Again?" No on both
    Rematch,      // one deal, Yes on both, the host's next deal played out, then No on both
};
enum class Side { Host, Joiner };
enum class Count { Received, Sent };
enum class How {
    Reset,      // the copy drops its socket at once: the peer sees the connection reset
    Shutdown,   // the connection is shut both ways under the copy: both ends see it end
    Error,      // the copy's socket reports a failure of the connected link (timed out, unreachable)
};

struct CutPoint {
    Scenario scenario = Scenario::SingleDeal;
    Side side = Side::Host;
    Count count = Count::Received;
    How how = How::Reset;
    int k = 0;   // 0: no cut, the scenario plays out
};

std::string describe(const CutPoint& c);

// How many messages each copy received and sent in the scenario played without a cut.
struct Traffic {
    int hostReceived = 0, hostSent = 0, joinerReceived = 0, joinerSent = 0;
    int of(Side s, Count c) const {
        if (s == Side::Host) return c == Count::Received ? hostReceived : hostSent;
        return c == Count::Received ? joinerReceived : joinerSent;
    }
};

struct Outcome {
    bool cut = false;                    // the cut was made (the k-th message came)
    Traffic traffic;                     // messages counted on each copy
    std::vector<std::string> problems;   // empty when both copies came to rest as they must
    std::string boxes;                   // the titles of the boxes each copy showed, in order
    qint64 restMs = 0;                   // from the cut until both copies were at rest
};

// Plays the scenario with the cut (none for k = 0) and checks where both copies end.
Outcome play(const CutPoint& c);

// The cut points from 1 to n: every stride-th one from first on, and always 1 and n.
std::vector<int> cutPoints(int n, int stride, int first = 1);

}  // namespace pw::test::cut
