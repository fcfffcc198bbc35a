#include "window_fit.h"

#include <algorithm>
#include <cstdint>

void Display_WindowedSize(int pictureW, int pictureH, int width, int usableW, int usableH, int* w, int* h) {
    // A size the window manager did not keep at the picture's shape is given it by width.
    int height = (int)((int64_t)width * pictureH / pictureW);
    if (usableW > 0 && usableH > 0 && (width > usableW || height > usableH)) {
        width = std::min(usableW, (int)((int64_t)usableH * pictureW / pictureH));
        height = (int)((int64_t)width * pictureH / pictureW);
    }
    *w = width;
    *h = height;
}
