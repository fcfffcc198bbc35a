/*
 * Decodes an uncompressed Windows BMP held in memory into a GdiBitmap of 0xRRGGBB pixels, and
 * scales a bitmap by nearest neighbour. ParseHeaders checks the headers, colour table, masks and
 * the pixel extent against the data size, and fills a Layout. Bmp_Decode then passes each stored
 * row to DecodeRow. Every bounds check happens in ParseHeaders, so DecodeRow reads without
 * checking.
 */
#include "bmp_decoder.h"

#include <bit>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

// Little-endian reads.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;

    explicit Channel(uint32_t m) : mask(m) {
        if (m) {
            // For mask 0x03E0: shift 5, max 31.
            shift = std::countr_zero(m);
            max = uint64_t(m) >> shift;
        }
    }
    uint32_t Value(uint32_t pixel) const {
        // Scales the field to 0..255: 31 gives 255 and 16 gives 16 * 255 / 31 = 131. A zero mask
        // gives 0.
        return max ? uint32_t(uint64_t((pixel & mask) >> shift) * 255 / max) : 0;
    }
};

struct Layout {
    int width = 0;
    int height = 0;  // rows, always positive
    bool topDown = false;
    int bits = 0;
    uint32_t compression = 0;
    uint32_t masks[3] = {0, 0, 0};  // red, green, blue
    const uint8_t* table = nullptr;  // colour table (B, G, R, reserved)
    uint32_t colours = 0;
    const uint8_t* pixels = nullptr;
    // Bytes per stored row, padded to a multiple of 4.
    uint64_t stride = 0;
};

bool ParseHeaders(const uint8_t* data, size_t size, Layout* out) {
    // At least the 14-byte file header plus a 40-byte information header.
    if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    const uint64_t pixelOffset = U32(data + 10);
    const uint8_t* info = data + kFileHeaderSize;
    const uint64_t headerSize = U32(info);
    if (headerSize < kInfoHeaderSize || kFileHeaderSize + headerSize > size)
        return false;

    const int32_t width = int32_t(U32(info + 4));
    const int32_t height = int32_t(U32(info + 8));
    out->bits = U16(info + 14);
    out->compression = U32(info + 16);
    const uint32_t coloursUsed = U32(info + 32);

    // A negative height means rows are stored top-down; zero and oversized sides are refused.
    if (width <= 0 || height == 0 || width > kBmpMaxSide || height < -kBmpMaxSide || height > kBmpMaxSide)
        return false;
    out->width = width;
    out->height = height < 0 ? -height : height;
    out->topDown = height < 0;
    // Multiplied in 64 bits so the product cannot overflow.
    if (int64_t(out->width) * out->height > kBmpMaxPixels)
        return false;

    uint64_t tableOffset = kFileHeaderSize + headerSize;
    switch (out->bits) {
    case 1:
    case 4:
    case 8:
        if (out->compression != kBiRgb)
            return false;
        // A count of 0, or one above 2^bits, gives the full 2^bits. At 8 bits, 300 becomes 256.
        out->colours = coloursUsed == 0 || coloursUsed > (1u << out->bits) ? (1u << out->bits) : coloursUsed;
        if (tableOffset + uint64_t(out->colours) * 4 > size)
            return false;
        out->table = data + tableOffset;
        tableOffset += uint64_t(out->colours) * 4;
        break;
    case 16:
    case 32:
        if (out->compression == kBiBitfields) {
            // A plain information header is followed by the three masks; later headers hold them.
            const uint8_t* masks = info + kInfoHeaderSize;
            // The three 4-byte masks sit after a 40-byte header, so the pixels must start at least
            // 12 bytes later.
            if (headerSize == kInfoHeaderSize) {
                if (tableOffset + 12 > size)
                    return false;
                tableOffset += 12;
            } else if (headerSize < kInfoHeaderSize + 12) {
                return false;
            }
            for (int i = 0; i < 3; i++)
                out->masks[i] = U32(masks + 4 * i);
        } else if (out->compression == kBiRgb) {
            if (out->bits == 16) {
                // Without bit fields, 16 bits is 5-5-5 and 32 bits is 8-8-8.
                out->masks[0] = 0x7C00, out->masks[1] = 0x03E0, out->masks[2] = 0x001F;
            } else {
                out->masks[0] = 0xFF0000, out->masks[1] = 0x00FF00, out->masks[2] = 0x0000FF;
            }
        } else {
            return false;
        }
        break;
    case 24:
        if (out->compression != kBiRgb)
            return false;
        break;
    default:
        return false;
    }

    // The pixels may not start inside the headers or the colour table, and every row the
    // headers promise must be there (the last row's padding may be missing).
    if (pixelOffset < tableOffset || pixelOffset >= size)
        return false;
    // A width of 3 at 24 bits is 72 bits. The stride is (72 + 31) / 32 * 4 = 12 bytes, while the
    // last row needs only (72 + 7) / 8 = 9.
    out->stride = (uint64_t(out->width) * out->bits + 31) / 32 * 4;
    const uint64_t lastRow = (uint64_t(out->width) * out->bits + 7) / 8;
    // Height is at least 1 here, so height - 1 cannot go negative.
    if (pixelOffset + out->stride * (out->height - 1) + lastRow > size)
        return false;
    out->pixels = data + pixelOffset;
    return true;
}

uint32_t FromTable(const Layout& l, uint32_t index) {
    // An index past the table gives black.
    if (index >= l.colours)
        return 0;
    const uint8_t* e = l.table + 4 * index;
    return uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0];
}

void DecodeRow(const Layout& l, const uint8_t* row, uint32_t* out) {
    const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
    for (int x = 0; x < l.width; x++) {
        switch (l.bits) {
        case 1:
            // The most significant bit is the leftmost pixel.
            out[x] = FromTable(l, (row[x >> 3] >> (7 - (x & 7))) & 1);
            break;
        case 4:
            // The high nibble holds the left pixel.
            out[x] = FromTable(l, (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
            break;
        case 8:
            out[x] = FromTable(l, row[x]);
            break;
        case 24: {
            const uint8_t* p = row + 3 * x;
            // Stored as blue, green, red.
            out[x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            break;
        }
        default: {
            const uint32_t pixel = l.bits == 16 ? U16(row + 2 * x) : U32(row + 4 * x);
            out[x] = red.Value(pixel) << 16 | green.Value(pixel) << 8 | blue.Value(pixel);
            break;
        }
        }
    }
}

std::unique_ptr<GdiBitmap> NewBitmap(int width, int height) {
    auto bitmap = std::make_unique<GdiBitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->pixels.resize(size_t(width) * size_t(height));
    return bitmap;
}

}  // namespace

std::unique_ptr<GdiBitmap> Bmp_Decode(const uint8_t* data, size_t size) {
    Layout layout;
    if (!data || !ParseHeaders(data, size, &layout))
        return nullptr;
    auto bitmap = NewBitmap(layout.width, layout.height);
    for (int y = 0; y < layout.height; y++) {
        // Bottom-up files store the picture's top row last, so y = 0 reads the final stored row.
        const int stored = layout.topDown ? y : layout.height - 1 - y;
        DecodeRow(layout, layout.pixels + layout.stride * stored, &bitmap->pixels[size_t(y) * layout.width]);
    }
    return bitmap;
}

std::unique_ptr<GdiBitmap> Bmp_Scale(const GdiBitmap& src, int width, int height) {
    // Also refuses a source whose pixel vector is shorter than its width times height, since rows
    // are indexed from it directly.
    if (width <= 0 || height <= 0 || width > kBmpMaxSide || height > kBmpMaxSide ||
        int64_t(width) * height > kBmpMaxPixels || src.width <= 0 || src.height <= 0 ||
        src.pixels.size() < size_t(src.width) * size_t(src.height))
        return nullptr;
    auto bitmap = NewBitmap(width, height);
    for (int y = 0; y < height; y++) {
        // The source row is y * src.height / height. Halving 100 rows to 50 reads rows 0, 2, 4,
        // and so on.
        const uint32_t* srcRow = &src.pixels[size_t(int64_t(y) * src.height / height) * src.width];
        uint32_t* row = &bitmap->pixels[size_t(y) * width];
        for (int x = 0; x < width; x++)
            row[x] = srcRow[int64_t(x) * src.width / width];
    }
    return bitmap;
}
