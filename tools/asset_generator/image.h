// A picture in premultiplied colour with coverage, and how it is flattened onto a sheet
// whose transparent colour is all or nothing.
#pragma once
#include <cstddef>
#include <vector>

#include "layout.h"

using Rgb = layout::Rgb;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..1
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
    Image() {}
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// `over` laid on `under`, pixel by pixel (same size).
void Composite(Image* under, const Image& over);

// How partly covered pixels end: a picture that always lies on one known colour blends its
// edges into that colour; any other keeps the colour of what covers the pixel. Pixels
// covered less than `threshold` become transparent.
struct Finish {
    bool hasMatte = false;
    Rgb matte = {0, 0, 0};
    float threshold = 0.5f;
};

// The sheet colour of one pixel; false when it is to be transparent.
bool Flatten(const Rgba& p, const Finish& finish, Rgb* out);
