// 24-bit BMP files of 5-6-5 pixels, for screenshots and tests.
#include <vector>

#include "direct_draw.h"
#include "safe_file.h"
#include "script.h"

namespace {

// Writes the low byte first, the little-endian order of every BMP header field.
void Put16(std::vector<uint8_t>* out, uint32_t value) {
    out->push_back((uint8_t)value);
    out->push_back((uint8_t)(value >> 8));
}

void Put32(std::vector<uint8_t>* out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

// Fails on bad arguments. Pitch is in bytes and must cover width 16-bit pixels. Each side is
// capped at 32768 so that the row and image byte counts below fit in 32 bits.
bool Platform_WriteBmp565(const char* path, const uint16_t* pixels, int pitch, int width, int height) {
    if (!path || !pixels || width <= 0 || height <= 0 || pitch < width * 2 || width > 32768 || height > 32768)
        return false;
    // Each row of three bytes per pixel is padded up to a multiple of four; for width 5, 15 bytes
    // round up to 16.
    const uint32_t rowBytes = ((uint32_t)width * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * (uint32_t)height;
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    // The file size counts the 54 header bytes (14 for the file header, 40 for the info header)
    // plus the pixels.
    Put32(&out, 54 + imageBytes);
    Put32(&out, 0);
    Put32(&out, 54);
    Put32(&out, 40);
    Put32(&out, (uint32_t)width);
    Put32(&out, (uint32_t)height);  // positive: rows bottom-up
    Put16(&out, 1);
    Put16(&out, 24);
    Put32(&out, 0);  // no compression
    Put32(&out, imageBytes);
    Put32(&out, 2835);  // 72 dpi
    Put32(&out, 2835);
    Put32(&out, 0);
    Put32(&out, 0);
    // Source rows are read from the last one up, to match the positive height in the header; each
    // pixel goes out as blue, green, red.
    for (int y = height - 1; y >= 0; y--) {
        const uint16_t* row = (const uint16_t*)((const uint8_t*)pixels + (size_t)y * pitch);
        for (int x = 0; x < width; x++) {
            COLORREF c = ColorrefFromRgb565(row[x]);
            out.push_back(GetBValue(c));
            out.push_back(GetGValue(c));
            out.push_back(GetRValue(c));
        }
        for (uint32_t pad = (uint32_t)width * 3; pad < rowBytes; pad++) out.push_back(0);
    }
    return Platform_WriteWholeFile(path, out.data(), out.size(), nullptr);
}
