#include "sharp_scale.h"

#include <algorithm>
#include <cstring>

#include "core/platform/direct_draw.h"

namespace {

inline uint32_t Xrgb(uint16_t p) {
    return XrgbFromColorref(ColorrefFromRgb565(p));
}

// a and b mixed, b by w / 256; red and blue share one multiply, green takes another.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t redBlue = ((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8;
    uint32_t green = ((a & 0xFF00) * (256 - w) + (b & 0xFF00) * w) >> 8;
    return (redBlue & 0xFF00FF) | (green & 0xFF00);
}

}  // namespace

void SharpAxis::Prepare(int pictureSize, int screenSize) {
    // The picture grown by a whole factor, then sampled at each screen pixel's centre.
    const int64_t factor = std::max<int64_t>(1, ((int64_t)screenSize + pictureSize - 1) / pictureSize);
    const int64_t grown = pictureSize * factor;
    first.assign(screenSize, 0);
    weight.assign(screenSize, 0);
    lowest.assign(pictureSize, screenSize);
    highest.assign(pictureSize, -1);
    for (int i = 0; i < screenSize; i++) {
        // In 1/65536 of a grown pixel; never below 0, as the grown picture is at least as big.
        int64_t at = ((2 * (int64_t)i + 1) * grown << 16) / (2 * (int64_t)screenSize) - 32768;
        int64_t pixel = at >> 16;
        uint16_t fraction = (uint16_t)((at >> 8) & 255);
        first[i] = (int)(pixel / factor);
        // Only a sample between two grown pixels of different picture pixels blends.
        bool straddles = pixel % factor == factor - 1 && pixel + 1 < grown;
        weight[i] = straddles ? fraction : 0;
        for (int p = first[i]; p <= first[i] + (weight[i] ? 1 : 0); p++) {
            lowest[p] = std::min(lowest[p], i);
            highest[p] = std::max(highest[p], i);
        }
    }
}

void SharpAxis::Reach(int p0, int p1, int* from, int* to) const {
    *from = (int)first.size();
    *to = 0;
    for (int p = p0; p < p1; p++) {
        *from = std::min(*from, lowest[p]);
        *to = std::max(*to, highest[p] + 1);
    }
    *to = std::max(*to, *from);
}

void SharpScale::Prepare(int pw, int ph, int sw, int sh) {
    pictureW = pw;
    pictureH = ph;
    screenW = sw;
    screenH = sh;
    columns.Prepare(pw, sw);
    rows.Prepare(ph, sh);
    for (std::vector<uint32_t>& b : band) b.assign(sw, 0);
}

void SharpScale::Draw(const uint16_t* picture, int picturePitch, uint32_t* screen, int screenPitch, int x0, int y0,
                      int x1, int y1) {
    const int* first = columns.first.data();
    const uint16_t* weight = columns.weight.data();
    // A picture row scaled across [x0, x1), kept in the band of its row's parity: the row
    // blend wants two neighbouring rows, and rows come in order.
    int bandRow[2] = {-1, -1};
    auto across = [&](int row) -> const uint32_t* {
        uint32_t* out = band[row & 1].data();
        if (bandRow[row & 1] == row) return out;
        bandRow[row & 1] = row;
        const uint16_t* from = (const uint16_t*)((const uint8_t*)picture + (size_t)row * picturePitch);
        for (int x = x0; x < x1; x++) {
            uint32_t a = Xrgb(from[first[x]]);
            out[x] = weight[x] ? Blend(a, Xrgb(from[first[x] + 1]), weight[x]) : a;
        }
        return out;
    };
    for (int y = y0; y < y1; y++) {
        uint32_t* to = (uint32_t*)((uint8_t*)screen + (size_t)y * screenPitch);
        const uint32_t* top = across(rows.first[y]);
        uint32_t w = rows.weight[y];
        if (!w) {
            std::memcpy(to + x0, top + x0, (size_t)(x1 - x0) * 4);
            continue;
        }
        const uint32_t* bottom = across(rows.first[y] + 1);
        for (int x = x0; x < x1; x++) to[x] = Blend(top[x], bottom[x], w);
    }
}
