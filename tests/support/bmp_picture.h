// 24-bit BMP pictures for tests that compare shots with kept crops: reading, writing, cutting
// and counting the pixels that differ.
#pragma once
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> bgr;  // top-down rows, 3 bytes a pixel
};

inline std::string ReadAllBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A 24-bit bottom-up BMP; an empty picture when the file is not one.
inline Picture ReadBmp(const std::string& path) {
    auto u32 = [](const std::string& b, size_t at) {
        return (uint32_t)(uint8_t)b[at] | (uint8_t)b[at + 1] << 8 | (uint8_t)b[at + 2] << 16 |
               (uint32_t)(uint8_t)b[at + 3] << 24;
    };
    Picture p;
    const std::string b = ReadAllBytes(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (uint8_t)b[28] != 24) return p;
    const int w = (int)u32(b, 18), h = (int)u32(b, 22);
    const size_t offset = u32(b, 10), stride = ((size_t)w * 3 + 3) / 4 * 4;
    if (w <= 0 || h <= 0 || offset + stride * h > b.size()) return p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; y++) {
        const char* row = b.data() + offset + stride * (h - 1 - y);
        p.bgr.insert(p.bgr.end(), row, row + (size_t)w * 3);
    }
    return p;
}

inline void WriteBmp(const std::string& path, const Picture& p) {
    const uint32_t stride = ((uint32_t)p.width * 3 + 3) / 4 * 4, size = 54 + stride * p.height;
    std::string b(54, '\0');
    auto put = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) b[at + i] = (char)(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, size), put(10, 54), put(14, 40), put(18, p.width), put(22, p.height);
    b[26] = 1, b[28] = 24;
    put(34, stride * p.height);
    for (int y = p.height - 1; y >= 0; y--) {
        std::string row((const char*)p.bgr.data() + (size_t)y * p.width * 3, (size_t)p.width * 3);
        row.resize(stride, '\0');
        b += row;
    }
    std::ofstream(path, std::ios::binary) << b;
}

// The w x h part of p at (x, y), which must lie inside it.
inline Picture Crop(const Picture& p, int x, int y, int w, int h) {
    Picture c;
    c.width = w;
    c.height = h;
    for (int row = y; row < y + h; row++) {
        const uint8_t* at = p.bgr.data() + ((size_t)row * p.width + x) * 3;
        c.bgr.insert(c.bgr.end(), at, at + (size_t)w * 3);
    }
    return c;
}

// Pixels that differ between two pictures of one size, and the index of the first (-1: none).
inline int DifferentPixels(const Picture& a, const Picture& b, int* first) {
    int different = 0;
    *first = -1;
    for (size_t i = 0; i + 2 < a.bgr.size() && i + 2 < b.bgr.size(); i += 3)
        if (a.bgr[i] != b.bgr[i] || a.bgr[i + 1] != b.bgr[i + 1] || a.bgr[i + 2] != b.bgr[i + 2]) {
            if (*first < 0) *first = (int)(i / 3);
            different++;
        }
    return different;
}
