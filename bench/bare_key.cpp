// The floor of key-to-lamp: a bare Xlib window that fills a square white on the space bar's KeyPress and black on its
// KeyRelease, nothing else. It prints its window and the square's centre (window=, x=, y=) once it is mapped and has
// the input focus, then runs until it is ended.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bare_key: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const unsigned long black = BlackPixel(display, screen);
    const unsigned long white = WhitePixel(display, screen);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 200, 0, black, black);
    XSelectInput(display, window, KeyPressMask | KeyReleaseMask | ExposureMask);
    XMapRaised(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    const KeyCode space = XKeysymToKeycode(display, XK_space);
    bool announced = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && !announced) {
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            XSync(display, False);
            std::printf("window=%lu\nx=100\ny=100\n", window);
            std::fflush(stdout);
            announced = true;
        } else if ((event.type == KeyPress || event.type == KeyRelease) && event.xkey.keycode == space) {
            XSetForeground(display, gc, event.type == KeyPress ? white : black);
            XFillRectangle(display, window, gc, 50, 50, 100, 100);
            XFlush(display);
        }
    }
}
