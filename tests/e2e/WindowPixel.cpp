// Prints the colour of one pixel of a window as "R G B": the end-to-end test reads the picture
// the way the user sees it, from the X server.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window-pixel WINDOW-ID X Y\n");
        return 2;
    }
    Display *const display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window-pixel: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    XImage *const image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "window-pixel: cannot read the window\n");
        XCloseDisplay(display);
        return 1;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    std::printf("%lu %lu %lu\n", (pixel & image->red_mask) >> 16, (pixel & image->green_mask) >> 8,
                pixel & image->blue_mask);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
