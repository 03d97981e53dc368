// Fuzz target: whatever a peer sends, to a copy of the game in either role at any point of a deal.
//
// Byte 0 picks the role (bit 0: host or joiner, unless PETALWICK_FUZZ_ROLE names one) and the point the copy is at (the rest, modulo 8):
// waiting for the first deal, the opponent's steps 0 to 3, the question after a single deal, the
// score card after a tournament round, the question after a tournament's last round. The rest is
// what the peer does, line by line: a line is a message, except the control lines "\x01" (the
// opponent's timer ticks), "\x02" (the watcher's timer ticks) and "\x03" (the event loop turns). A
// question or window the copy shows takes the lines up to the next "\x04" line as what arrives
// while it is open; a question is then answered by the byte after the "\x04" (even: Yes), except
// "Reconnect", which is answered No (no real connection is made). Once the copy has closed its end
// of the link, no more messages come.
//
// Whatever comes, the copy must not crash, must keep every card in exactly one place, must keep its
// options within what the options dialog allows, must never open the records file, and its waits
// must end.
#include "fuzz/FuzzCheck.h"
#include "net/ConnectionStatusForm.h"
#include "rounds/ScoreCard.h"
#include "shell/Program.h"
#include "support/TestOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace pw;

// The peer's lines still to come.
struct Feed {
    std::deque<QByteArray> lines;
    bool empty() const { return lines.empty(); }
    QByteArray next() {
        QByteArray l = std::move(lines.front());
        lines.pop_front();
        return l;
    }
};

class FuzzUi : public Ui {
public:
    Program* p = nullptr;
    Feed* feed = nullptr;
    std::set<Dialog> open;
    int depth = 0;

    // Lines that arrive while a question or window is open, up to the next "\x04"; returns its byte.
    char arriveWhileOpen();

    MsgResult msgBox(const QString&, MsgButtons buttons, MsgIcon, const QString& title) override {
        const char answer = arriveWhileOpen();
        if (buttons == MsgButtons::Ok) return MsgResult::Ok;
        // No real connection is made here: listening and connecting again are not fuzzed.
        if (title == QLatin1String("Reconnect")) return MsgResult::No;
        return answer % 2 == 0 ? MsgResult::Yes : MsgResult::No;
    }
    void showModal(Dialog d) override {
        if (open.count(d) || p->ended()) return;
        open.insert(d);
        if (d == Dialog::ScoreCard) {
            ScoreCard card(*p);
            card.Form_Load();
            card.Form_Activate();
            if (open.count(d)) arriveWhileOpen();
            card.Form_Unload();
        } else if (d == Dialog::ConnectionStatus) {
            ConnectionStatusForm form(*p);
            form.Form_Load();
            if (open.count(d)) arriveWhileOpen();
            form.Form_Unload();
        } else {
            arriveWhileOpen();
        }
        open.erase(d);
    }
    void closeModal(Dialog d) override { open.erase(d); }
    bool isShown(Dialog d) const override { return open.count(d) > 0; }
    void showMainWindow() override {}
    void endProgram() override {}
};

// PETALWICK_FUZZ_TRACE set: each line and where the game stands after it, to read a failing input.
const bool kTrace = qEnvironmentVariableIsSet("PETALWICK_FUZZ_TRACE");

void trace(Program& p, const QByteArray& line) {
    if (!kTrace) return;
    const MainWindowModel& w = p.w;
    std::fprintf(stderr, "%-24s turn %d step %d plays %d/%d deck %d timer %d pointer %d game %d round %d\n",
                 line.toPercentEncoding(" ,").left(24).constData(), w.mintTurn, w.mintCompStep, w.mintPlayerTurns,
                 w.mintCompTurns, w.mintDeckPos, w.tmrComputer.enabled(), w.form.mousePointer(),
                 p.g.GameInfo.gintGameInProgress, w.mintRoundNo);
}

// The link the peer's messages come on: up from the start of an input until this copy closes it
// (after which nothing more can arrive from the peer).
quint64 linkSerial = 0;
bool linkUp(Program& p) { return p.tcpMultiPlayer.connectionSerial() == linkSerial; }

void playLine(Program& p, const QByteArray& line) {
    if (p.ended()) return;
    struct Traced {
        Program& p;
        const QByteArray& line;
        ~Traced() { trace(p, line); }
    } traced{p, line};
    if (line == "\x01")
        p.w.tmrComputer.fire();
    else if (line == "\x02")
        p.w.tmrWinsockState.fire();
    else if (line == "\x03")
        QCoreApplication::processEvents();
    else if (linkUp(p))
        p.dispatcher.handle(QString::fromUtf8(line));
}

char FuzzUi::arriveWhileOpen() {
    // Windows within windows are bounded by the input; so is the stack.
    if (++depth > 64) {
        --depth;
        return 0;
    }
    char answer = 0;
    while (!feed->empty() && !p->ended()) {
        QByteArray l = feed->next();
        if (l.startsWith('\x04')) {
            answer = l.size() > 1 ? l[1] : 0;
            break;
        }
        playLine(*p, l);
    }
    --depth;
    return answer;
}

// Every card of the deal in exactly one place: a hand, the table, a capture panel, the turned-up
// card, or the pile still to come.
void checkCards(Program& p) {
    MainWindowModel& w = p.w;
    if (w.mCards.size() != 48) return;
    std::multimap<int, QString> seen;   // card number, where it lies
    auto card = [&](const Control* c) {
        const int pos = c->tagValue();
        if (c->hasPicture() && pos >= 0 && pos < 48)
            seen.emplace(w.mCards[static_cast<size_t>(pos)].CardNo, c->name() + QString::number(c->index()));
    };
    for (const Control* c : w.t.imgPCard) card(c);
    for (const Control* c : w.t.imgTCard) card(c);
    card(w.t.imgFlipCard);
    for (int side = 0; side < 2; ++side)
        for (const ControlArray& row : w.s.panel(side).rows)
            for (const Control* c : row)
                if (c->hasPicture() && c->picture().startsWith(QLatin1String("card:")))
                    seen.emplace(c->picture().mid(5).toInt(), c->name() + QString::number(c->index()));
    for (const auto& [n, where] : seen) {
        if (seen.count(n) == 1) continue;
        std::fprintf(stderr, "card %d lies in more than one place:", n);
        for (auto [a, b] = seen.equal_range(n); a != b; ++a) std::fprintf(stderr, " %s", qPrintable(a->second));
        std::fprintf(stderr, "\n");
        FUZZ_CHECK(seen.count(n) == 1);
    }
}

// Everything a peer's messages can have changed, back as a fresh start of the program leaves it.
void freshStart(Program& p) {
    p.tcpMultiPlayer.Close();   // also starts a new connection for the options the host sends
    MainWindowModel& w = p.w;
    w.tmrComputer.setEnabled(false);
    w.tmrFlipTimer.setEnabled(false);
    w.tmrWinsockState.setEnabled(false);
    p.chat.clear();
    p.g.GameInfo = GameInfoRec{};
    p.table.NewGame(true);
    w.mCards.clear();
    w.mintDeck.clear();
    w.mintDeckPos = 0;
    w.mintTurn = 0;
    w.mintRoundNo = 0;
    w.mintTournYakuCount = 0;
    w.mstrHostRecv.clear();
    w.mstrJoinRecv.clear();
    w.mstrSeed.clear();
    w.mblnDealPending = false;
    w.mblnPollSuspended = false;
    w.mblnDataArrivalBusy = false;
    w.form.setMousePointer(0);
}

unsigned long long inputsByRole[2] = {0, 0};

// Made once and kept for the whole run (never torn down: the process ends with them).
QCoreApplication* app = nullptr;
QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int qtArgc = 1;
    static char name[] = "fuzz_peer";
    static char* qtArgv[] = {name, nullptr};
    (void)argc;
    (void)argv;
    app = new QCoreApplication(qtArgc, qtArgv);
    // The copies' settings file is written often (the host's options): in memory when there is a place.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/fuzz_peer-XXXXXX"));
    std::atexit([] {
        folder->remove();
        std::fprintf(stderr, "fuzz_peer: %llu inputs as the host, %llu as the joiner\n", inputsByRole[0], inputsByRole[1]);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!app) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size == 0) return 0;
    // PETALWICK_FUZZ_ROLE=host or joiner holds a run to one role (long runs give each role its share).
    static const QByteArray role = qgetenv("PETALWICK_FUZZ_ROLE");
    const int mode = role == "host" ? 1 : role == "joiner" ? 2 : (data[0] & 1) ? 2 : 1;
    const int point = (data[0] >> 1) % 8;
    Feed feed;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    for (const QByteArray& l : rest.split('\n')) feed.lines.push_back(l);

    // One copy a role, made once and brought back to a fresh start for every input (a copy that
    // ended is made anew): far quicker than a new copy each time, and every input starts alike.
    static std::unique_ptr<FuzzUi> uis[2];
    static std::unique_ptr<Program> copies[2];
    const int r = mode - 1;
    if (++inputsByRole[r] % 100000 == 0)
        std::fprintf(stderr, "fuzz_peer: %llu inputs as the host, %llu as the joiner\n", inputsByRole[0], inputsByRole[1]);
    if (!copies[r] || copies[r]->ended()) {
        copies[r].reset();
        uis[r] = std::make_unique<FuzzUi>();
        // Timers that run fire at the next turn of the event loop.
        Program::Options o = pw::test::testOptions(folder->path(), 0);
        o.sendTurnLimit = 50;
        o.settleTurns = 5;
        o.peerScoreCardMs = 1;
        copies[r] = std::make_unique<Program>(*uis[r], o);
        uis[r]->p = copies[r].get();
        copies[r]->showMainWindow();
    }
    FuzzUi& ui = *uis[r];
    Program& p = *copies[r];
    ui.feed = &feed;
    ui.open.clear();
    ui.depth = 0;
    freshStart(p);
    linkSerial = p.tcpMultiPlayer.connectionSerial();
    GameInfoRec& g = p.g.GameInfo;
    g.gintGameMode = mode;
    // The link is the copy's opponent's: on the host, its watcher has taken the connection up.
    g.gintSockState = Winsock::sckConnected;
    g.gintGameType = point >= 6 ? 1 : 0;
    g.gintRounds = 2;
    g.gblnUseYaku = true;

    if (point >= 1) {
        // A deal from a fixed seed, as if the host had dealt it; the opponent to move at point 1 to 4.
        p.w.mstrHostRecv = p.w.mstrJoinRecv = QStringLiteral("DEAL,12:34:56,1");
        p.w.mstrSeed = QStringLiteral("12:34:56");
        p.w.mintTurn = 1;
        p.table.DealCards();
        p.w.mstrHostRecv.clear();
        p.w.mstrJoinRecv.clear();
        // Steps 1 to 3 are reached by the opponent's own moves, laid down from hand place 0.
        for (int step = 0; step < std::min(point - 1, 3); ++step) {
            if (step == 0) p.dispatcher.handle(QStringLiteral("CARD,0,-1"));
            p.w.tmrComputer.fire();
        }
        if (point >= 5) {
            // The deal is over: the end of the deal asks, or shows the round's card, with the peer's
            // lines arriving meanwhile.
            p.w.tmrComputer.setEnabled(false);
            p.w.mintTurn = 0;
            p.w.mintPlayerTurns = p.w.mintCompTurns = 8;
            if (point == 7) p.w.mintRoundNo = g.gintRounds - 1;
            p.rounds.EndMatch();
        }
    }
    while (!feed.empty() && !p.ended()) playLine(p, feed.next());
    checkCards(p);
    // Whatever options a host sends, the copy plays ones its options dialog could have saved.
    FUZZ_CHECK(options::validGameType(g.gintGameType) && options::validRounds(g.gintRounds));
    // No peer makes the copy open its records.
    FUZZ_CHECK(!QFile::exists(QDir(folder->path()).filePath(QStringLiteral("HOF.mdb"))));
    return 0;
}
