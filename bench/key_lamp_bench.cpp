// Key to lamp, watched from outside: presses and releases the space bar through the XTest extension and reads the
// lamp's pixel back from the X server until it changes, for the program in Sending practice and for a bare Xlib window
// that fills a square on KeyPress (the floor), one after the other.
//
//   key_lamp_bench PROBE BARE_KEY    prints key_lamp_<program|bare>_<down|up>_<median|p99> (ms) and _missed
//
// Each subject prints its window and the pixel to watch; after kWarmUp holds, kHolds holds of kHoldMs, kGapMs apart,
// each timed from just before the fake key event to the first read that shows the new look.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/edge_stats.h"
#include "bench/process.h"

namespace {

constexpr int kWarmUp = 10;
constexpr int kHolds = 250;
constexpr int kHoldMs = 40;
constexpr int kGapMs = 30;
constexpr long long kGiveUpNs = 1'000'000'000;

struct Watched {
    Window window = 0;
    int x = 0;
    int y = 0;
};

unsigned long pixel(Display* display, const Watched& watched) {
    XImage* image = XGetImage(display, watched.window, watched.x, watched.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0UL;
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return value;
}

// Milliseconds from the key event to the pixel's leaving `dark` (down) or coming back to it (up); negative if it never
// did.
double timeKey(Display* display, const Watched& watched, KeyCode space, bool down, unsigned long dark) {
    const long long before = bench::monotonicNanoseconds();
    XTestFakeKeyEvent(display, space, down ? True : False, CurrentTime);
    XFlush(display);
    for (;;) {
        const bool isDark = pixel(display, watched) == dark;
        const long long now = bench::monotonicNanoseconds();
        if (isDark != down) return static_cast<double>(now - before) / 1e6;
        if (now - before > kGiveUpNs) return -1;
    }
}

void measure(Display* display, const std::string& name, const std::vector<std::string>& argv,
             const std::vector<std::string>& environment) {
    const bench::Child child = bench::spawnProgram(argv, environment);
    std::map<std::string, std::string> said;
    while (said.size() < 3) {
        const auto line = bench::readLine(child);
        if (!line) break;
        if (const auto equals = line->find('='); equals != std::string::npos)
            said[line->substr(0, equals)] = line->substr(equals + 1);
    }
    if (said.size() < 3) {
        std::fprintf(stderr, "key_lamp_bench: %s did not say which pixel to watch\n", name.c_str());
        std::exit(1);
    }
    const Watched watched{static_cast<Window>(std::stoull(said["window"])), std::stoi(said["x"]), std::stoi(said["y"])};
    bench::sleepMilliseconds(500);
    XSetInputFocus(display, watched.window, RevertToParent, CurrentTime);
    XSync(display, False);
    bench::sleepMilliseconds(200);
    const unsigned long dark = pixel(display, watched);
    const KeyCode space = XKeysymToKeycode(display, XK_space);
    std::vector<double> downs;
    std::vector<double> ups;
    int missed = 0;
    for (int hold = 0; hold < kWarmUp + kHolds; ++hold) {
        bench::sleepMilliseconds(kGapMs);
        const double down = timeKey(display, watched, space, true, dark);
        bench::sleepMilliseconds(kHoldMs);
        const double up = timeKey(display, watched, space, false, dark);
        if (down < 0 || up < 0) {
            ++missed;
            continue;
        }
        if (hold < kWarmUp) continue;
        downs.push_back(down);
        ups.push_back(up);
    }
    bench::terminate(child);
    if (downs.empty()) {
        std::fprintf(stderr, "key_lamp_bench: %s never lit\n", name.c_str());
        std::exit(1);
    }
    const std::string key = "key_lamp_" + name + "_";
    std::printf("%sdown_median=%.4f\n%sdown_p99=%.4f\n", key.c_str(), bench::percentile(downs, 50), key.c_str(),
                bench::percentile(downs, 99));
    std::printf("%sup_median=%.4f\n%sup_p99=%.4f\n%smissed=%d\n", key.c_str(), bench::percentile(ups, 50), key.c_str(),
                bench::percentile(ups, 99), key.c_str(), missed);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_lamp_bench PROBE BARE_KEY\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "key_lamp_bench: no display with the XTest extension\n");
        return 1;
    }
    char home[] = "/tmp/blinkora-bench-XXXXXX";
    if (!mkdtemp(home)) return 1;
    measure(display, "program", {argv[1]},
            {"BLINKORA_PROBE=keying", std::string("XDG_CONFIG_HOME=") + home, std::string("XDG_DATA_HOME=") + home});
    measure(display, "bare", {argv[2]}, {});
    std::filesystem::remove_all(home);
    return 0;
}
