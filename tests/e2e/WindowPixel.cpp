// Reads a window's pixels from the X server, the way the user sees them, for the end-to-end tests:
// one pixel, printed as "R G B", or a rectangle, written to standard output as a binary PPM image
// (whose digest a test compares with the picture of another build or machine).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Rgb {
    unsigned long red;
    unsigned long green;
    unsigned long blue;
};

Rgb ColourAt(XImage *image, int x, int y) {
    const unsigned long pixel = XGetPixel(image, x, y);
    return {(pixel & image->red_mask) >> 16, (pixel & image->green_mask) >> 8,
            pixel & image->blue_mask};
}

void WritePpm(XImage *image, int width, int height) {
    std::printf("P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb colour = ColourAt(image, x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(colour.red);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>(colour.green);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(colour.blue);
        }
        std::fwrite(row.data(), 1, row.size(), stdout);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: window-pixel WINDOW-ID X Y [WIDTH HEIGHT]\n");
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
    const bool region = argc == 6;
    const int width = region ? std::atoi(argv[4]) : 1;
    const int height = region ? std::atoi(argv[5]) : 1;
    XImage *const image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                                    static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "window-pixel: cannot read the window\n");
        XCloseDisplay(display);
        return 1;
    }
    if (region) {
        WritePpm(image, width, height);
    } else {
        const Rgb colour = ColourAt(image, 0, 0);
        std::printf("%lu %lu %lu\n", colour.red, colour.green, colour.blue);
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
