// Assembles BMP files byte by byte, so that tests can state every header field,
// including the wrong ones.
#pragma once
#include <cstdint>
#include <vector>

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

struct BmpBuilder {
    int32_t width = 1;
    int32_t height = 1;  // negative: rows stored top first
    int bits = 24;
    uint32_t compression = 0;
    uint32_t headerSize = 40;
    std::vector<uint32_t> masks;    // after a 40-byte header, inside a longer one
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    uint32_t coloursUsed = 0;
    std::vector<std::vector<uint8_t>> rows;  // in stored order, without padding

    std::vector<uint8_t> Build() const {
        const size_t masksAfter = headerSize == 40 ? masks.size() * 4 : 0;
        const size_t offset = 14 + headerSize + masksAfter + palette.size() * 4;
        std::vector<uint8_t> b(offset);
        b[0] = 'B';
        b[1] = 'M';
        Put32(b, 10, uint32_t(offset));
        Put32(b, 14, headerSize);
        Put32(b, 18, uint32_t(width));
        Put32(b, 22, uint32_t(height));
        Put16(b, 26, 1);
        Put16(b, 28, uint32_t(bits));
        Put32(b, 30, compression);
        Put32(b, 46, coloursUsed);
        const size_t masksAt = 14 + 40;
        for (size_t i = 0; i < masks.size(); i++)
            Put32(b, masksAt + 4 * i, masks[i]);
        size_t at = 14 + headerSize + masksAfter;
        for (uint32_t c : palette) {
            Put32(b, at, c);  // little-endian 0x00RRGGBB is blue, green, red, 0
            at += 4;
        }
        for (const auto& row : rows) {
            b.insert(b.end(), row.begin(), row.end());
            b.resize(b.size() + (4 - row.size() % 4) % 4);
        }
        Put32(b, 2, uint32_t(b.size()));
        return b;
    }
};
