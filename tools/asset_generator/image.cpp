/*
 * Lays premultiplied pictures over one another and turns each pixel into either a sheet colour or
 * transparency.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

void Composite(Image* under, const Image& over) {
    for (size_t i = 0; i < under->pixels.size(); i++) {
        Rgba& u = under->pixels[i];
        const Rgba& o = over.pixels[i];
        const float k = 1 - o.a;
        // Premultiplied "over": each channel is over plus (1 - over's coverage) times under, so a
        // fully covering pixel replaces under outright.
        u = {o.r + k * u.r, o.g + k * u.g, o.b + k * u.b, o.a + k * u.a};
    }
}

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }
}  // namespace

bool Flatten(const Rgba& p, const Finish& finish, Rgb* out) {
    // With the default threshold 0.5, a pixel at coverage 0.4 becomes transparent. A zero-coverage
    // pixel is transparent even when the threshold is zero.
    if (p.a < finish.threshold || p.a <= 0) return false;
    if (p.a >= 0.999f) {
        *out = {Byte(p.r), Byte(p.g), Byte(p.b)};
    } else if (finish.hasMatte) {
        const float k = 1 - p.a;
        *out = {Byte(p.r + k * finish.matte.r / 255.0f), Byte(p.g + k * finish.matte.g / 255.0f),
                Byte(p.b + k * finish.matte.b / 255.0f)};
    } else {
        *out = {Byte(p.r / p.a), Byte(p.g / p.a), Byte(p.b / p.a)};
    }
    return true;
}
