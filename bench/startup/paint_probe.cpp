// paint_probe TITLE COMMAND [ARGS...]
//
// Starts COMMAND on the X display in $DISPLAY and prints one line "MAPPED PAINTED RSS": the
// milliseconds from the start until a top-level window whose title begins with TITLE is on the
// screen, until at least 97% of a 24 x 24 grid of points inside it show something other than
// black (the window is painted, including whatever stands over it), and the program's resident
// memory in KiB three seconds after the start. Then it ends the program. -1 for what never came
// (it gives up after ten seconds).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int GRID = 24;
constexpr double GIVE_UP_MS = 10000, MEMORY_AFTER_MS = 3000;

double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int quiet_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;   // windows come and go while we look
}

// A viewable window below `w` (two levels at most) titled TITLE..., larger than a box.
Window find_window(Display* d, Window w, const char* title, int level) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const int match = strncmp(name, title, strlen(title)) == 0;
        XFree(name);
        XWindowAttributes a;
        if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && a.width > 300) return w;
    }
    if (level >= 2) return 0;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = find_window(d, children[i], title, level + 1);
        if (children) XFree(children);
    }
    return found;
}

// Percent of the grid points of the window's area on the screen that are not black; -1 if gone.
int lit_percent(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return -1;
    int x, y;
    Window child;
    XTranslateCoordinates(d, w, a.root, 0, 0, &x, &y, &child);
    int lit = 0;
    for (int row = 0; row < GRID; ++row) {
        // One line of the screen per grid row: what the player sees, whichever window shows it.
        const int py = y + (2 * row + 1) * a.height / (2 * GRID);
        XImage* line = XGetImage(d, a.root, x, py, (unsigned)a.width, 1, AllPlanes, ZPixmap);
        if (!line) return -1;
        for (int col = 0; col < GRID; ++col)
            if ((XGetPixel(line, (2 * col + 1) * a.width / (2 * GRID), 0) & 0xffffff) != 0) ++lit;
        XDestroyImage(line);
    }
    return lit * 100 / (GRID * GRID);
}

long resident_kib(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kib = atol(line + 6);
    fclose(f);
    return kib;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: paint_probe TITLE COMMAND [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        fprintf(stderr, "paint_probe: no X display (is DISPLAY set?)\n");
        return 2;
    }
    XSetErrorHandler(quiet_errors);
    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        // The program's own output would mix with the figures.
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1, painted = -1;
    Window w = 0;
    while (painted < 0 && now_ms() - start < GIVE_UP_MS) {
        if (!w && (w = find_window(d, DefaultRootWindow(d), argv[1], 0)) != 0) mapped = now_ms() - start;
        if (w) {
            const int lit = lit_percent(d, w);
            if (lit < 0)
                w = 0;
            else if (lit >= 97)
                painted = now_ms() - start;
        }
        if (painted < 0) usleep(500);
    }
    const double wait = MEMORY_AFTER_MS - (now_ms() - start);
    if (wait > 0) usleep((useconds_t)(wait * 1000));
    const long rss = resident_kib(pid);
    kill(pid, SIGTERM);
    usleep(100000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    printf("%.0f %.0f %ld\n", mapped, painted, rss);
    return 0;
}
