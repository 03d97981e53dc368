// Chat flood: a peer sends chat lines as fast as the link allows to a copy of the game (the real
// window layer, offscreen) whose chat window opens with the first line. Measures, until the last line
// is listed: the copy's main-thread CPU time, the longest wait of a click (an event posted to the main
// thread every 10 ms by a probe thread, handled when the event loop gets to it, as a mouse click
// would be), and the peak resident memory above the copy's resting figure.
//
//   petalwick_chat_flood [LINES [CHARACTERS [ascii|cjk]]]      (600 lines of 1000 ASCII characters)
//
// The sender is a plain socket on a thread of its own: its time and its one line are not counted.
#include "FreePort.h"
#include "shell/Program.h"
#include "shell/WidgetUi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long residentKiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A posted event that knows when it was posted.
struct ProbeEvent : QEvent {
    static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::registerEventType());
    ProbeEvent() : QEvent(kType), posted(Clock::now()) {}
    Clock::time_point posted;
};

struct ProbeTarget : QObject {
    std::atomic<long long> worstMicros{0};
    std::atomic<int> late{0};   // waits over 100 ms
    std::atomic<int> handled{0};
    bool event(QEvent* e) override {
        if (e->type() != ProbeEvent::kType) return QObject::event(e);
        const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(
                                Clock::now() - static_cast<ProbeEvent*>(e)->posted)
                                .count();
        worstMicros = std::max<long long>(worstMicros, waited);
        if (waited > 100000) ++late;
        ++handled;
        return true;
    }
};

// Connects to the port and writes the stream whole; the socket stays open until told to close.
void sendAll(int port, const QByteArray& line, int lines, std::atomic<bool>& sent, Clock::time_point& sentAt,
             std::atomic<bool>& closeNow) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        std::perror("connect");
        std::exit(1);
    }
    // Each line starts with its number, so that the copy's list shows when the last has arrived.
    for (int i = 0; i < lines; ++i) {
        const QByteArray one = "CHAT," + QByteArray::number(i) + ' ' + line + '\n';
        const char* p = one.constData();
        qsizetype left = one.size();
        while (left > 0) {
            const ssize_t n = write(fd, p, size_t(left));
            if (n <= 0) {
                std::perror("write");
                std::exit(1);
            }
            p += n;
            left -= n;
        }
    }
    sentAt = Clock::now();
    sent = true;
    while (!closeNow) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 600;
    const int chars = argc > 2 ? std::atoi(argv[2]) : 1000;
    const bool cjk = argc > 3 && std::strcmp(argv[3], "cjk") == 0;
    QApplication app(argc, argv);

    // The line after "CHAT,": its characters, each a letter or a CJK ideograph (3 bytes in UTF-8).
    QString text;
    text.reserve(chars);
    for (int i = 0; i < chars; ++i)
        text += cjk ? QChar(0x4E00 + i % 2000) : QChar(QLatin1Char(char('a' + i % 26)));
    const QByteArray line = text.toUtf8();

    QTemporaryDir dir;
    const int port = pw::bench::freePort();
    pw::Program::Options o;
    o.dataFolder = dir.path();
    o.userFolder = dir.filePath(QStringLiteral("user"));
    o.port = port;
    pw::WidgetUi ui;
    pw::Program p(ui, o);
    ui.setProgram(&p);
    p.showMainWindow();
    p.g.GameInfo.gintGameMode = 1;
    if (p.watcher.InitMultiPlayer()) {
        std::fprintf(stderr, "cannot listen on %d\n", port);
        return 1;
    }
    // Settle, then take the resting figure.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) app.processEvents(QEventLoop::AllEvents, 20);
    const long resting = residentKiB();

    ProbeTarget target;
    std::atomic<bool> stop{false}, sent{false}, closeNow{false};
    std::atomic<long> peakKiB{resting};
    std::thread probe([&] {
        auto next = Clock::now();
        int turn = 0;
        while (!stop) {
            if (turn++ % 2 == 0) QCoreApplication::postEvent(&target, new ProbeEvent);
            peakKiB = std::max<long>(peakKiB, residentKiB());
            next += std::chrono::milliseconds(5);
            std::this_thread::sleep_until(next);
        }
    });

    Clock::time_point sentAt{};
    const double cpu0 = threadCpuSeconds();
    const auto start = Clock::now();
    std::thread sender(sendAll, port, line, lines, std::ref(sent), std::ref(sentAt), std::ref(closeNow));

    // The last line listed: the chat window closes and the figures are taken.
    const QString last = QStringLiteral(">>>%1 ").arg(lines - 1);
    double cpu = 0;
    Clock::time_point done{};
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (p.chat.count() > 0 && p.chat.lines().back().startsWith(last)) {
            done = Clock::now();
            cpu = threadCpuSeconds() - cpu0;
            watch.stop();
            ui.closeModal(pw::Dialog::Chat);
            QTimer::singleShot(0, &app, [&] { app.quit(); });
        }
    });
    watch.start(5);
    QTimer::singleShot(600000, &app, [&] { app.quit(); });
    app.exec();
    stop = true;
    closeNow = true;
    probe.join();
    sender.join();
    if (done == Clock::time_point{}) {
        std::printf("the last line did not arrive within 10 minutes\n");
        return 1;
    }
    using ms = std::chrono::milliseconds;
    const long long total = std::chrono::duration_cast<ms>(done - start).count();
    const long long after = std::chrono::duration_cast<ms>(done - std::max(sentAt, start)).count();
    std::printf("%d lines of %d %s characters (about %lld bytes each): listed in %lld ms (%lld ms after the sender "
                "finished); main thread busy %.2f s; clicks: worst wait %.1f ms, %d of %d over 100 ms; "
                "peak memory %ld KiB above rest (%ld KiB)\n",
                lines, chars, cjk ? "CJK" : "ASCII", static_cast<long long>(line.size() + 10), total, after, cpu,
                double(target.worstMicros) / 1000.0, int(target.late), int(target.handled), peakKiB - resting,
                resting);
    std::fflush(stdout);
    p.End();
    return 0;
}
