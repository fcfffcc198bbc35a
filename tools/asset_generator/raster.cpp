/*
 * Writes a Raster as an uncompressed 24-bit BMP. The whole file is built in memory first: a
 * 14-byte file header and a 40-byte info header, then rows bottom up in blue-green-red order, each
 * padded to four bytes. It is then written with one call.
 */
#include "raster.h"

#include <cstdio>

namespace {
void Put16(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back(v & 255);
    out->push_back((v >> 8) & 255);
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
}  // namespace

bool WriteBmp24(const std::string& path, const Raster& raster) {
    // Rows round up to a multiple of four bytes, e.g. width 5 takes 15 bytes and is padded to 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(raster.width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * raster.height;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(&out, 54 + imageBytes);
    Put32(&out, 0);
    Put32(&out, 54);
    Put32(&out, 40);
    Put32(&out, raster.width);
    Put32(&out, raster.height);
    Put16(&out, 1);
    Put16(&out, 24);
    Put32(&out, 0);
    Put32(&out, imageBytes);
    Put32(&out, 2835);  // 72 dpi
    Put32(&out, 2835);
    Put32(&out, 0);
    Put32(&out, 0);
    for (int y = raster.height - 1; y >= 0; y--) {
        const size_t start = out.size();
        for (int x = 0; x < raster.width; x++) {
            const Rgb& c = raster.pixels[static_cast<size_t>(y) * raster.width + x];
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.resize(start + rowBytes, 0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // A failed write or a failed close both return false.
    return std::fclose(f) == 0 && ok;
}
