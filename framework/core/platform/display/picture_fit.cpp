/*
 * Letterboxes the picture by comparing aspect ratios with 64-bit cross products, and maps pointers
 * back through the same fit.
 */
#include "picture_fit.h"

#include <algorithm>
#include <cstdint>

FitRect Display_Fit(int outW, int outH, int pictureW, int pictureH) {
    FitRect r;
    // For an output of 1920x1080 and a picture of 640x480, 921600 > 691200, so the height fills: w
    // = 1080*640/480 = 1440 and x = 240.
    if ((int64_t)outW * pictureH <= (int64_t)outH * pictureW) {
        r.w = outW;
        r.h = (int)((int64_t)outW * pictureH / pictureW);
    } else {
        r.h = outH;
        r.w = (int)((int64_t)outH * pictureW / pictureH);
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

POINT Display_MapPointer(int x, int y, int outW, int outH, int pictureW, int pictureH) {
    const FitRect fit = Display_Fit(outW, outH, pictureW, pictureH);
    int px = fit.w > 0 ? (int)((int64_t)(x - fit.x) * pictureW / fit.w) : x;
    int py = fit.h > 0 ? (int)((int64_t)(y - fit.y) * pictureH / fit.h) : y;
    return {std::clamp(px, 0, std::max(pictureW - 1, 0)), std::clamp(py, 0, std::max(pictureH - 1, 0))};
}
