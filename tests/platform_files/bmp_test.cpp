/*
 * Checks the BMP decoder two ways. Each case is decoded in memory with Bmp_Decode, and the same
 * bytes are also written to a temporary file and loaded with LoadImageA; both results must equal
 * the expected Decoded value. BmpBuilder makes the good files. The failure tests patch single
 * header fields of one small 8-bit image, cut it short or take away its bit-field masks. Decoded
 * pixels are 0xRRGGBB and list the top row first, whatever order the file stores its rows in.
 * Scaling at load time and files that are no image are checked through LoadImageA only.
 */
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <string>
#include "core/platform/bmp_decoder.h"
#include "core/platform/gdi.h"
#include "core/platform/resources.h"
#include "core/temp_folder.h"
#include "platform_files/bmp_builder.h"

namespace {

// Both decoding routes are reduced to this form, so one comparison covers the size and every
// pixel.
struct Decoded {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool operator==(const Decoded&) const = default;
};

// Lets gtest print a Decoded that does not match as width x height followed by its pixels in hex.
std::ostream& operator<<(std::ostream& out, const Decoded& d) {
    out << d.width << "x" << d.height << " {" << std::hex;
    for (uint32_t p : d.pixels)
        out << " " << p;
    return out << " }";
}

// Loads through LoadImageA from a file, the way the framework does.
bool LoadFile(const std::string& path, Decoded* out, int cx = 0, int cy = 0) {
    // A cx and cy of 0 keep the file's own size, as the scaling test shows; other values ask for a
    // resized copy.
    HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (!h)
        return false;
    // The handle is the GdiBitmap itself, so its fields are copied out before DeleteObject is
    // called on it.
    auto* bitmap = static_cast<GdiBitmap*>(h);
    *out = {bitmap->width, bitmap->height, bitmap->pixels};
    EXPECT_TRUE(DeleteObject(static_cast<HGDIOBJ>(bitmap)));
    return true;
}

// A 256-entry table where index i is the grey with red, green and blue all equal to i, so index
// 200 decodes to 0xC8C8C8.
std::vector<uint32_t> Grey256() {
    std::vector<uint32_t> p;
    for (uint32_t i = 0; i < 256; i++)
        p.push_back(i * 0x010101);
    return p;
}

struct GoodCase {
    const char* name;
    BmpBuilder bmp;
    Decoded expected;
};

std::vector<GoodCase> GoodCases() {
    std::vector<GoodCase> cases;
    BmpBuilder b;

    b = {};
    b.width = 3, b.height = 2, b.bits = 1, b.palette = {0x000000, 0xFF8000};
    b.rows = {{0xA0}, {0x60}};  // bottom row first: 1 0 1, then 0 1 1
    // The expected list starts with the top row, 0 1 1, then the bottom row, 1 0 1, where index 1
    // picks 0xFF8000.
    cases.push_back({"1 bit", b, {3, 2, {0, 0xFF8000, 0xFF8000, 0xFF8000, 0, 0xFF8000}}});

    b = {};
    b.width = 3, b.height = 1, b.bits = 4, b.coloursUsed = 3, b.palette = {0x112233, 0x445566, 0x778899};
    b.rows = {{0x12, 0x50}};  // index 5 lies outside the table: black
    cases.push_back({"4 bit, short table", b, {3, 1, {0x445566, 0x778899, 0}}});

    b = {};
    // A negative height stores the rows top first; the decoded height is still reported as a
    // positive 2.
    b.width = 2, b.height = -2, b.bits = 8, b.palette = Grey256();
    b.rows = {{0, 255}, {128, 7}};
    cases.push_back({"8 bit top-down", b, {2, 2, {0, 0xFFFFFF, 0x808080, 0x070707}}});

    b = {};
    // A colour count larger than 8 bits can index is accepted, and the full 256-entry table is
    // still used.
    b.width = 1, b.height = 1, b.bits = 8, b.palette = Grey256(), b.coloursUsed = 0xFFFFFFFF;
    b.rows = {{200}};
    cases.push_back({"8 bit, colour count beyond 256", b, {1, 1, {0xC8C8C8}}});

    b = {};
    b.width = 2, b.height = 1, b.bits = 16;
    // With no masks, 16 bits are read as 5-5-5. Bytes 00 7C give 0x7C00, all red bits set, so
    // 0xFF0000. Bytes FF 03 give 0x03FF, full green and blue, so 0x00FFFF.
    b.rows = {{0x00, 0x7C, 0xFF, 0x03}};
    cases.push_back({"16 bit 5-5-5", b, {2, 1, {0xFF0000, 0x00FFFF}}});

    b = {};
    b.width = 3, b.height = 1, b.bits = 16, b.compression = 3, b.masks = {0xF800, 0x07E0, 0x001F};
    // The third pixel, 0x8410, has red 16 of 31 and green 32 of 63. 16*255/31 and 32*255/63 round
    // down to 0x83 and 0x81, and blue, also 16 of 31, gives 0x83 again.
    b.rows = {{0x00, 0xF8, 0xE0, 0x07, 0x10, 0x84}};
    cases.push_back({"16 bit 5-6-5 bit fields", b, {3, 1, {0xFF0000, 0x00FF00, 0x838183}}});

    b = {};
    b.width = 2, b.height = 2;
    // Pixel bytes come in blue, green, red order, so 1 2 3 decodes to 0x030201. Each 6-byte row is
    // padded to 8 in the file.
    b.rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    // The file stores the bottom row first, so the decoded list starts with the second stored row,
    // 7 to 12.
    cases.push_back({"24 bit bottom-up, padded rows", b, {2, 2, {0x090807, 0x0C0B0A, 0x030201, 0x060504}}});

    // The same rows, now marked top-down, come out in the order they are stored.
    b.height = -2;
    cases.push_back({"24 bit top-down", b, {2, 2, {0x030201, 0x060504, 0x090807, 0x0C0B0A}}});

    b = {};
    b.width = 2, b.height = 1, b.bits = 32;
    // The fourth byte of each pixel plays no part: FF in the first pixel and 00 in the second both
    // leave just the colour.
    b.rows = {{0x01, 0x02, 0x03, 0xFF, 0x10, 0x20, 0x30, 0x00}};
    cases.push_back({"32 bit", b, {2, 1, {0x030201, 0x302010}}});

    b = {};
    b.width = 1, b.height = 1, b.bits = 32, b.compression = 3, b.headerSize = 108;
    // The red mask selects the lowest byte, so 0x10 becomes red and the pixel reads 0x102030.
    b.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
    b.rows = {{0x10, 0x20, 0x30, 0x00}};
    cases.push_back({"32 bit bit fields in a longer header", b, {1, 1, {0x102030}}});

    b = {};
    // The decoder must still find the pixel data after the longest, 124-byte header.
    b.width = 1, b.height = 1, b.headerSize = 124;
    b.rows = {{0xAA, 0xBB, 0xCC}};
    cases.push_back({"24 bit with the longest header", b, {1, 1, {0xCCBBAA}}});
    return cases;
}

class BmpTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(BmpTest, DecodesEveryUncompressedFormat) {
    // Numbers the files so that each case writes one of its own.
    int i = 0;
    for (const GoodCase& k : GoodCases()) {
        const auto bytes = k.bmp.Build();
        auto bitmap = Bmp_Decode(bytes.data(), bytes.size());
        ASSERT_TRUE(bitmap) << k.name;
        EXPECT_EQ((Decoded{bitmap->width, bitmap->height, bitmap->pixels}), k.expected) << k.name;

        const std::string path = folder / ("good" + std::to_string(i++) + ".bmp");
        WriteBytes(path, bytes);
        Decoded fromFile;
        ASSERT_TRUE(LoadFile(path, &fromFile)) << k.name;
        EXPECT_EQ(fromFile, k.expected) << k.name;
    }
}

// An 8-bit 4 x 3 image with a 4-colour table: headers 14 + 40, table at 54, pixels at 70.
std::vector<uint8_t> Base8() {
    BmpBuilder b;
    // Four table entries of 4 bytes fill bytes 54 to 70, and three unpadded 4-byte rows fill 70 to
    // 82, the size checked below.
    b.width = 4, b.height = 3, b.bits = 8, b.coloursUsed = 4, b.palette = {1, 2, 3, 4};
    b.rows = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 1, 1}};
    return b.Build();
}

TEST_F(BmpTest, BadHeadersFailCleanly) {
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // Each edit patches one field of Base8 at its BMP offset: pixel offset at 10, header size 14,
    // width 18, height 22, bit count 28, compression 30 and colour count 46.
    auto field = [](size_t at, uint32_t v) { return Edit([=](std::vector<uint8_t>& b) { Put32(b, at, v); }); };
    auto bits = [](uint32_t v) { return Edit([=](std::vector<uint8_t>& b) { Put16(b, 28, v); }); };
    // Sizes are weighed against 82 bytes. A height of 4 needs 16 row bytes from 70, 16 bits need 8
    // bytes per row, and an offset of 75 leaves 7 of the 12 pixel bytes. 16384 by 16384 is refused
    // as too many pixels, although each side alone stays within the 16385 width limit.
    const std::pair<const char*, Edit> cases[] = {
        {"not a BMP", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"header size 0", field(14, 0)},
        {"header size 12", field(14, 12)},
        {"header size 39", field(14, 39)},
        {"header size past the end", field(14, 1000)},
        {"header size huge", field(14, 0xFFFFFFFF)},
        {"width 0", field(18, 0)},
        {"width negative", field(18, uint32_t(-4))},
        {"width too large", field(18, 16385)},
        {"width huge", field(18, 0x7FFFFFFF)},
        {"height 0", field(22, 0)},
        {"height too large", field(22, 16385)},
        {"height too large top-down", field(22, uint32_t(-16385))},
        {"height most negative", field(22, uint32_t(INT_MIN))},
        {"too many pixels", [](std::vector<uint8_t>& b) { Put32(b, 18, 16384), Put32(b, 22, 16384); }},
        {"rows not there", [](std::vector<uint8_t>& b) { Put32(b, 18, 8192), Put32(b, 22, 8192); }},
        {"one row too many", field(22, 4)},
        {"bit count 0", bits(0)},
        {"bit count 2", bits(2)},
        {"bit count 64", bits(64)},
        {"16 bits promised", bits(16)},
        {"32 bits promised", bits(32)},
        {"run-length 8", field(30, 1)},
        {"run-length 4", field(30, 2)},
        {"bit fields on 8 bits", field(30, 3)},
        {"unknown compression", field(30, 4)},
        {"colour table past the end", field(46, 200)},
        {"pixel offset 0", field(10, 0)},
        {"pixel offset in the header", field(10, 20)},
        {"pixel offset in the colour table", field(10, 60)},
        {"pixel offset at the end", field(10, 82)},
        {"pixel offset cuts the last row", field(10, 75)},
        {"pixel offset huge", field(10, 0xFFFFFFFF)},
    };
    int i = 0;
    for (const auto& [name, edit] : cases) {
        auto bytes = Base8();
        // Guards the offsets: if the builder's layout changed, the edits would land on other
        // fields.
        ASSERT_EQ(bytes.size(), 82u);
        edit(bytes);
        EXPECT_FALSE(Bmp_Decode(bytes.data(), bytes.size())) << name;
        const std::string path = folder / ("bad" + std::to_string(i++) + ".bmp");
        WriteBytes(path, bytes);
        Decoded ignored;
        // The file route must refuse the same bytes as the in-memory decoder.
        EXPECT_FALSE(LoadFile(path, &ignored)) << name;
    }
    // The untouched image decodes, so each failure above comes from its edit.
    const auto intact = Base8();
    EXPECT_TRUE(Bmp_Decode(intact.data(), intact.size()));
}

TEST_F(BmpTest, EveryTruncationFails) {
    const auto bytes = Base8();
    // Sizes run from 0 to one byte short of the whole file, so each header field and each pixel
    // byte is, in turn, the first byte missing.
    for (size_t size = 0; size < bytes.size(); size++) {
        // A copy of exactly `size` bytes, so that the sanitizer sees any read past it.
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(size));
        EXPECT_FALSE(Bmp_Decode(cut.data(), cut.size())) << size;
    }
    // A null buffer with a size of 0 is refused as well.
    EXPECT_FALSE(Bmp_Decode(nullptr, 0));
}

TEST_F(BmpTest, BitFieldsNeedTheirMasks) {
    BmpBuilder b;
    b.width = 2, b.height = 1, b.bits = 16, b.compression = 3, b.masks = {0xF800, 0x07E0, 0x001F};
    b.rows = {{0, 0, 0, 0}};
    auto bytes = b.Build();
    // Keeps both headers and 8 bytes after them, fewer than the 12 bytes that three 4-byte masks
    // need.
    std::vector<uint8_t> noMasks(bytes.begin(), bytes.begin() + 14 + 40 + 8);
    EXPECT_FALSE(Bmp_Decode(noMasks.data(), noMasks.size()));
    Put32(bytes, 14, 44);  // too short to hold them, too long to be followed by them
    EXPECT_FALSE(Bmp_Decode(bytes.data(), bytes.size()));
}

TEST_F(BmpTest, LastRowMayLackItsPadding) {
    BmpBuilder b;
    b.width = 1, b.height = 2;
    // A width of 1 at 24 bits gives 3 pixel bytes per row, padded to 4.
    b.rows = {{1, 2, 3}, {4, 5, 6}};
    auto bytes = b.Build();
    // Drops the pad byte of the last stored row, which is the top row.
    bytes.pop_back();
    auto bitmap = Bmp_Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(bitmap);
    // The top row comes first: the second stored row, 4 5 6, reads 0x060504.
    EXPECT_EQ(bitmap->pixels, (std::vector<uint32_t>{0x060504, 0x030201}));
    bytes.resize(bytes.size() - 1);  // now a pixel byte is missing
    EXPECT_FALSE(Bmp_Decode(bytes.data(), bytes.size()));
}

TEST_F(BmpTest, LoadsScaledByNearestNeighbour) {
    BmpBuilder b;
    b.width = 4, b.height = 1, b.bits = 32;
    // Only the blue byte of each 4-byte pixel is set, so the four pixels decode to 0xA through
    // 0xD.
    b.rows = {{0xA, 0, 0, 0, 0xB, 0, 0, 0, 0xC, 0, 0, 0, 0xD, 0, 0, 0}};
    const std::string path = folder / "four.bmp";
    WriteBytes(path, b.Build());
    struct Case {
        int cx, cy;
        bool loads;
        Decoded expected;
    };
    const Case cases[] = {
        {0, 0, true, {4, 1, {0xA, 0xB, 0xC, 0xD}}},
        {8, 2, true, {8, 2, {0xA, 0xA, 0xB, 0xB, 0xC, 0xC, 0xD, 0xD, 0xA, 0xA, 0xB, 0xB, 0xC, 0xC, 0xD, 0xD}}},
        {2, 0, true, {2, 1, {0xA, 0xC}}},
        {0, 3, true, {4, 3, {0xA, 0xB, 0xC, 0xD, 0xA, 0xB, 0xC, 0xD, 0xA, 0xB, 0xC, 0xD}}},
        {-1, 0, false, {}},
        {0, -5, false, {}},
        {16385, 1, false, {}},
        {16384, 16384, false, {}},
    };
    for (const Case& k : cases) {
        Decoded got;
        EXPECT_EQ(LoadFile(path, &got, k.cx, k.cy), k.loads) << k.cx << " x " << k.cy;
        if (k.loads) {
            EXPECT_EQ(got, k.expected) << k.cx << " x " << k.cy;
        }
    }
}

TEST_F(BmpTest, FilesThatAreNotImages) {
    Decoded ignored;
    // A missing file, a folder, an empty file and a null name are all refused.
    EXPECT_FALSE(LoadFile(folder / "missing.bmp", &ignored));
    EXPECT_FALSE(LoadFile(folder.path, &ignored));  // a folder
    WriteBytes(folder / "empty.bmp", {});
    EXPECT_FALSE(LoadFile(folder / "empty.bmp", &ignored));
    EXPECT_FALSE(LoadImageA(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

}  // namespace
