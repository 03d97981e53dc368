// The link cut at every message: two copies play a whole deal, a three-round tournament or a rematch,
// and one of them cuts the link after the k-th message it received or sent. Both copies must end in
// single player (after the reconnect question, answered No) or by their player's own "No" to another
// game, with no wait, window or timer left running, nothing unexpected asked, and the records files
// unchanged.
//
// The sweep of every k on both sides, both ways of counting and all three ways of cutting takes
// minutes: PETALWICK_CUT_SWEEP=full runs it (scripts/cut-sweep.sh). By default every k of the single
// deal and a stride of the longer games run, cut by a reset on the lines that count received
// messages and by a socket error on those that count sent ones. To look at one cut point:
// PETALWICK_CUT_K=<k>, PETALWICK_CUT_HOW=<0 reset, 1 shutdown, 2 socket error>, and
// PETALWICK_CUT_VERBOSE=1 lists what each copy showed.
#include "CutLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pw::test::cut;

namespace {

struct Line {
    Scenario scenario;
    Side side;
    Count count;
    const char* name;
};
// Names the line in gtest's messages.
void PrintTo(const Line& l, std::ostream* os) { *os << l.name; }

bool fullSweep() {
    const char* v = std::getenv("PETALWICK_CUT_SWEEP");
    return v && std::string(v) == "full";
}

int onlyK() {
    const char* v = std::getenv("PETALWICK_CUT_K");
    return v ? std::atoi(v) : 0;
}

// The default sample: every cut point of a single deal, every kStride-th of the longer games (each
// line of a game from another start, so that together they cover more).
constexpr int kStride = 5;
// Far longer than a copy takes to notice a lost link, shorter than the bounds of the game's waits.
constexpr qint64 kSlowMs = 20000;

std::string joined(const std::vector<std::string>& lines, const char* sep) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : sep) + l;
    return s;
}

class CutLink : public ::testing::TestWithParam<Line> {};

}  // namespace

TEST_P(CutLink, BothCopiesComeToRestAfterEveryCut) {
    const Line& l = GetParam();
    // Played without a cut, the scenario ends as scripted and tells how many messages there are.
    const Outcome base = play(CutPoint{l.scenario, l.side, l.count, How::Reset, 0});
    ASSERT_TRUE(base.problems.empty()) << describe(CutPoint{l.scenario}) << ":\n  " << joined(base.problems, "\n  ");
    const int n = base.traffic.of(l.side, l.count);
    ASSERT_GT(n, 0);

    const bool full = fullSweep();
    const int stride = full || l.scenario == Scenario::SingleDeal ? 1 : kStride;
    const int line = (l.side == Side::Joiner ? 2 : 0) + (l.count == Count::Sent ? 1 : 0);
    // The sample cuts a line's points one way, by a reset or a socket error, in turn from line to line.
    std::vector<How> ways{line % 2 == 0 ? How::Reset : How::Error};
    if (full) ways = {How::Reset, How::Shutdown, How::Error};
    if (const char* how = std::getenv("PETALWICK_CUT_HOW")) ways = {static_cast<How>(std::clamp(std::atoi(how), 0, 2))};
    std::vector<int> ks = cutPoints(n, stride, 2 + line % stride);
    if (onlyK() > 0) ks = {onlyK()};

    int tried = 0, made = 0;
    std::vector<int> missed;   // cut points the game did not reach
    std::vector<std::string> failures;
    for (How how : ways) {
        for (int k : ks) {
            const CutPoint c{l.scenario, l.side, l.count, how, k};
            Outcome o = play(c);
            // A copy that took long to come to rest after the cut sat in a wait until its bound.
            if (o.restMs > kSlowMs) o.problems.push_back("came to rest " + std::to_string(o.restMs) + " ms after the cut");
            ++tried;
            if (o.cut)
                ++made;
            else
                missed.push_back(k);
            if (std::getenv("PETALWICK_CUT_VERBOSE")) std::printf("  %s: %s\n", describe(c).c_str(), o.boxes.c_str());
            if (!o.problems.empty()) failures.push_back(describe(c) + ":\n    " + joined(o.problems, "\n    "));
        }
    }
    std::printf("[ cut-link ] %s: %d messages uncut, %d cut points tried, %d cuts made\n", l.name, n, tried, made);
    std::fflush(stdout);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << tried << " cut points failed:\n  "
                                  << joined(failures, "\n  ");
    // Every cut point lies within the uncut game's messages, so the cut is made; only the last few
    // may be missed, as the end of a game can take a slightly different road (which copy sees the
    // other's last answer before it goes).
    for (int k : missed) EXPECT_GT(k, n - 3) << "the cut after message " << k << " was never made";
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, CutLink,
    ::testing::Values(Line{Scenario::SingleDeal, Side::Host, Count::Received, "SingleDealHostReceived"},
                      Line{Scenario::SingleDeal, Side::Host, Count::Sent, "SingleDealHostSent"},
                      Line{Scenario::SingleDeal, Side::Joiner, Count::Received, "SingleDealJoinerReceived"},
                      Line{Scenario::SingleDeal, Side::Joiner, Count::Sent, "SingleDealJoinerSent"},
                      Line{Scenario::Tournament, Side::Host, Count::Received, "TournamentHostReceived"},
                      Line{Scenario::Tournament, Side::Host, Count::Sent, "TournamentHostSent"},
                      Line{Scenario::Tournament, Side::Joiner, Count::Received, "TournamentJoinerReceived"},
                      Line{Scenario::Tournament, Side::Joiner, Count::Sent, "TournamentJoinerSent"},
                      Line{Scenario::Rematch, Side::Host, Count::Received, "RematchHostReceived"},
                      Line{Scenario::Rematch, Side::Host, Count::Sent, "RematchHostSent"},
                      Line{Scenario::Rematch, Side::Joiner, Count::Received, "RematchJoinerReceived"},
                      Line{Scenario::Rematch, Side::Joiner, Count::Sent, "RematchJoinerSent"}),
    [](const ::testing::TestParamInfo<Line>& i) { return std::string(i.param.name); });
