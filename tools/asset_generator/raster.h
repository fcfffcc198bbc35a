// A 24-bit picture as it is written to a BMP file.
#pragma once
#include <string>
#include <vector>

#include "image.h"

struct Raster {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Raster() {}
    Raster(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Uncompressed 24-bit BMP, rows bottom-up; false when the file cannot be written.
bool WriteBmp24(const std::string& path, const Raster& raster);
