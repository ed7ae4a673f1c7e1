// Watches one pixel of the X screen from outside the program: prints "<CLOCK_REALTIME ns> <1 lit | 0 dark>" at each
// change of its brightness, for `seconds`. scripts/keyer_check reads the lamp this way while xdotool keys the paddles.
//
//   lamp_watch X Y SECONDS
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long realtimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lamp_watch X Y SECONDS\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const long long end = realtimeNanoseconds() + std::atoll(argv[3]) * 1'000'000'000LL;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "lamp_watch: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    int lit = -1;
    while (realtimeNanoseconds() < end) {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const long long seen = realtimeNanoseconds();
        if (!image) continue;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        const unsigned brightness = ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff);
        const int now = brightness > 3 * 160 ? 1 : 0;
        if (now != lit) {
            std::printf("%lld %d\n", seen, now);
            std::fflush(stdout);
            lit = now;
        }
    }
    XCloseDisplay(display);
    return 0;
}
