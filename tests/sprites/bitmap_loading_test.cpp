// Bitmaps into surfaces, colour matching and palettes.
#include <cstring>

#include "core/platform/fault_injection.h"
#include "core/platform/resources.h"
#include "sprite_fixtures.h"
#include "sprites/bitmap_loading.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);

// Every pixel gets the same colour, whatever its position.
std::vector<uint8_t> Plain(int w, int h, COLORREF c) {
    return MakeBmp24(w, h, [c](int, int) { return c; });
}

// Left half one colour, right half another: shows whether a copy stretched the whole image.
std::vector<uint8_t> Halves(int w, int h) {
    // With w = 100, columns 0 to 49 are red and columns 50 to 99 are blue.
    return MakeBmp24(w, h, [w](int x, int) { return x < w / 2 ? kRed : kBlue; });
}

// Adds nothing to SpriteTest and only names the suite.
class BitmapLoading : public SpriteTest {};

TEST_F(BitmapLoading, ResourceIsPreferredToAFileOfTheSameName) {
    // The resource and the file share a name but differ in size and colour, so a width of 4 rather
    // than 5 shows which one was read.
    RegisterBitmap("both.bmp", Plain(4, 3, kRed));
    WriteFile("both.bmp", Plain(5, 2, kBlue));
    WriteFile("only_file.bmp", Plain(5, 2, kBlue));

    int w = 0, h = 0;
    LPDIRECTDRAWSURFACE s = DDSurfaceFromBitmap(dd, "both.bmp", 0, 0, &w, &h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    // (3, 2) is the last pixel of a 4 x 3 image.
    EXPECT_EQ(PixelAt(s, 3, 2), Raw(kRed));
    s->Release();

    s = DDSurfaceFromBitmap(dd, "only_file.bmp", 0, 0, &w, &h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(PixelAt(s, 4, 1), Raw(kBlue));
    s->Release();

    // The -7 sentinel shows that a failed load leaves the out-parameters unwritten.
    w = h = -7;
    EXPECT_EQ(DDSurfaceFromBitmap(dd, "nowhere.bmp", 0, 0, &w, &h), nullptr);
    EXPECT_EQ(w, -7);
    // A null name must also give no surface.
    EXPECT_EQ(DDSurfaceFromBitmap(dd, nullptr, 0, 0, &w, &h), nullptr);
}

TEST_F(BitmapLoading, SizedLoadStretchesTheWholeImage) {
    RegisterBitmap("halves.bmp", Halves(100, 50));
    // At 200 x 200 the width doubles, so the split must land between columns 99 and 100. A copy of
    // only part of the image would move that edge.
    LPDIRECTDRAWSURFACE s = DDSurfaceFromBitmapSized(dd, "halves.bmp", 200, 200);
    ASSERT_NE(s, nullptr);
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    s->GetSurfaceDesc(&desc);
    EXPECT_EQ(desc.dwWidth, 200u);
    EXPECT_EQ(desc.dwHeight, 200u);
    EXPECT_EQ(PixelAt(s, 0, 0), Raw(kRed));
    EXPECT_EQ(PixelAt(s, 99, 199), Raw(kRed));
    EXPECT_EQ(PixelAt(s, 100, 0), Raw(kBlue));
    EXPECT_EQ(PixelAt(s, 199, 199), Raw(kBlue));

    // Reloading after a loss stretches onto the whole surface again.
    Fill(s, 0);
    // The reload must stretch onto the surface's full 200 x 200 rather than copy at the image's
    // 100 x 50, or column 199 would stay 0.
    EXPECT_TRUE(SUCCEEDED(DDBitmapReload(s, "halves.bmp")));
    EXPECT_EQ(PixelAt(s, 99, 199), Raw(kRed));
    EXPECT_EQ(PixelAt(s, 199, 199), Raw(kBlue));
    s->Release();
}

TEST_F(BitmapLoading, FailuresGiveNoSurfaceOrAFailureCode) {
    RegisterBitmap("small.bmp", Plain(3, 3, kGreen));
    // With surface creation failing, the load must give nullptr rather than a half-made surface.
    Fault_Inject(FAULT_CREATESURFACE, 1, DDERR_OUTOFMEMORY);
    EXPECT_EQ(DDSurfaceFromBitmap(dd, "small.bmp", 0, 0, nullptr, nullptr), nullptr);
    // A null DirectDraw object also gives no surface.
    EXPECT_EQ(DDSurfaceFromBitmap(nullptr, "small.bmp", 0, 0, nullptr, nullptr), nullptr);

    LPDIRECTDRAWSURFACE s = NewSurface(dd, 3, 3);
    // A null bitmap is refused with E_FAIL before any copy.
    EXPECT_EQ(DDBitmapIntoSurface(s, nullptr, 0, 0, 0, 0), E_FAIL);
    // A real bitmap handle, so that the next call fails only because the surface is null.
    HBITMAP bitmap = (HBITMAP)LoadImageA(nullptr, "small.bmp", IMAGE_BITMAP, 0, 0, 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(DDBitmapIntoSurface(nullptr, bitmap, 0, 0, 0, 0), E_FAIL);
    DeleteObject(bitmap);
    // A name that is neither a resource nor a file gives E_FAIL.
    EXPECT_EQ(DDBitmapReload(s, "nowhere.bmp"), E_FAIL);

    // Without the surface's device context nothing is copied and the failure comes back.
    Fill(s, 0x1234);
    // The reload must report the GetDC failure and leave the 0x1234 fill untouched.
    Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);
    EXPECT_TRUE(FAILED(DDBitmapReload(s, "small.bmp")));
    EXPECT_EQ(PixelAt(s, 1, 1), 0x1234);
    // The same reload, with no fault now injected, copies the green image.
    EXPECT_TRUE(SUCCEEDED(DDBitmapReload(s, "small.bmp")));
    EXPECT_EQ(PixelAt(s, 1, 1), Raw(kGreen));
    s->Release();
}

TEST_F(BitmapLoading, WithoutAMemoryContextNothingIsCopiedButTheCopyGoesOn) {
    RegisterBitmap("small.bmp", Plain(3, 3, kGreen));
    LPDIRECTDRAWSURFACE s = NewSurface(dd, 3, 3);
    Fill(s, 0x1234);
    // The memory context fails while the surface's own context succeeds.
    Fault_Inject(FAULT_CREATECOMPATIBLEDC, 1, E_FAIL);
    testing::internal::CaptureStderr();
    // The result is that of the surface's device context, which was fine.
    EXPECT_EQ(DDBitmapReload(s, "small.bmp"), DD_OK);
    // The only trace of the failure is this exact line on stderr.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "createcompatible dc failed\n");
    EXPECT_EQ(PixelAt(s, 1, 1), 0x1234);
    // The surface's context was given back: the next copy works.
    EXPECT_EQ(DDBitmapReload(s, "small.bmp"), DD_OK);
    EXPECT_EQ(PixelAt(s, 1, 1), Raw(kGreen));
    s->Release();

    // A load still gives its surface, of the image's size, without the image.
    Fault_Inject(FAULT_CREATECOMPATIBLEDC, 1, E_FAIL);
    testing::internal::CaptureStderr();
    int w = 0, h = 0;
    // The surface is created from the image's size before the copy fails, so it still comes back
    // at 3 x 3.
    s = DDSurfaceFromBitmap(dd, "small.bmp", 0, 0, &w, &h);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "createcompatible dc failed\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 3);
    // Nothing was copied, so the centre pixel is not the image's green.
    EXPECT_NE(PixelAt(s, 1, 1), Raw(kGreen));
    s->Release();
}

TEST_F(BitmapLoading, BrokenBitmapsLoadNothing) {
    // A valid 6 x 4 image that each case below damages or truncates.
    const std::vector<uint8_t> good = Plain(6, 4, kRed);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"one byte", {'B'}},
        {"cut in the headers", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"cut in the pixels", std::vector<uint8_t>(good.begin(), good.end() - 10)},
        {"absurd width", good},
        {"absurd height", good},
        {"negative width", good},
        {"pixels offset past the end", good},
        {"pixels offset near 4 GiB", good},
        {"header size past the end", good},
        {"eight bits with a huge colour table", MakeIndexedBmp(6, 4, 8, {0x00FF0000u}, 0x7FFFFFFF)},
    };
    // Writes a 32-bit little-endian value at a byte offset, used on the header fields named by
    // each case.
    auto set = [](std::vector<uint8_t>* b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) (*b)[at + i] = uint8_t(v >> (8 * i));
    };
    set(&cases[4].bytes, 18, 0x7FFFFFFF);
    set(&cases[5].bytes, 22, 0x40000000);
    set(&cases[6].bytes, 18, (uint32_t)-6);
    set(&cases[7].bytes, 10, (uint32_t)good.size() - 2);
    set(&cases[8].bytes, 10, 0xFFFFFFF0u);
    set(&cases[9].bytes, 14, 0xFFFFFFF0u);
    // Cuts the tail, so the file holds less than its header claims.
    cases[10].bytes.resize(cases[10].bytes.size() - 20);
    for (size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].what);
        // Each case goes in both as a file and as a resource under a distinct name, so both
        // loading paths meet the same bytes.
        std::string name = "broken" + std::to_string(i) + ".bmp";
        WriteFile(name, cases[i].bytes);
        std::string resource = "res_" + name;
        RegisterBitmap(resource.c_str(), cases[i].bytes);
        for (const std::string& n : {name, resource}) {
            int w = -1, h = -1;
            LPDIRECTDRAWSURFACE s = DDSurfaceFromBitmap(dd, n.c_str(), 0, 0, &w, &h);
            EXPECT_EQ(s, nullptr) << n;
            EXPECT_EQ(w, -1);
            if (s) s->Release();
            LPDIRECTDRAWPALETTE palette = DDLoadPalette(dd, n.c_str());
            // A broken bitmap still yields a palette: only the surface load has to fail.
            EXPECT_NE(palette, nullptr);
            if (palette) palette->Release();
        }
    }
}

TEST_F(BitmapLoading, ColourMatchingPutsPixelZeroBack) {
    LPDIRECTDRAWSURFACE s = NewSurface(dd, 1, 1);  // too small to hold a 32-bit word
    Fill(s, 0x1234);
    // Both results are 16-bit values. Red 255 packs into the top five bits: 31 << 11 = 0xF800.
    EXPECT_EQ(DDColourOfSurface(s, RGB(255, 255, 255)), 0xFFFFu);
    EXPECT_EQ(DDColourOfSurface(s, RGB(255, 0, 0)), 0xF800u);
    // The pixel that matching borrows is put back afterwards.
    EXPECT_EQ(PixelAt(s, 0, 0), 0x1234);
    // CLR_INVALID returns the pixel as it stands, 0x1234.
    EXPECT_EQ(DDColourOfSurface(s, CLR_INVALID), 0x1234u);

    Fault_Inject(FAULT_LOCK, 1, DDERR_WASSTILLDRAWING);
    // A still-drawing lock does not stop the match: blue gives 0x001F.
    EXPECT_EQ(DDColourOfSurface(s, RGB(0, 0, 255)), 0x001Fu);
    Fault_Inject(FAULT_LOCK, 1, DDERR_SURFACELOST);
    // A lost surface gives 0xFFFFFFFF and leaves pixel zero alone.
    EXPECT_EQ(DDColourOfSurface(s, RGB(0, 0, 255)), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(s, 0, 0), 0x1234);
    s->Release();
}

PALETTEENTRY Ramp(int i) {
    // Bits 7 to 5 give red and bits 4 to 2 give green, each scaled from 0..7; bits 1 to 0 give
    // blue, scaled from 0..3. For example, i = 0x20 gives red 1 * 255 / 7 = 36.
    return {(BYTE)(((i >> 5) & 7) * 255 / 7), (BYTE)(((i >> 2) & 7) * 255 / 7), (BYTE)((i & 3) * 255 / 3), 0};
}

std::vector<PALETTEENTRY> EntriesOf(LPDIRECTDRAWPALETTE palette) {
    std::vector<PALETTEENTRY> entries(256);
    // Reads all 256 entries, so the tail can be checked against the ramp.
    palette->GetEntries(0, 0, 256, entries.data());
    return entries;
}

bool Same(const PALETTEENTRY& a, const PALETTEENTRY& b) {
    // Compares raw bytes, so the flags byte counts too.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<uint32_t> Table(int n) {
    std::vector<uint32_t> table;  // stored blue, green, red, reserved
    // Entry i is 0x00010203 * (i + 1), with bit 24 set for odd i. For i = 1 this is 0x01020406:
    // blue 6, green 4, red 2, reserved 1.
    for (int i = 0; i < n; i++) table.push_back(0x00010203u * (uint32_t)(i + 1) | (uint32_t)(i % 2) << 24);
    return table;
}

// The first `taken` entries come from Table(n) in red, green, blue order (flags from the
// reserved byte for files, 0 for resources); the rest keep the ramp. Releases the palette.
void ExpectPalette(LPDIRECTDRAWPALETTE palette, int taken, bool flagsFromFile) {
    ASSERT_NE(palette, nullptr);
    std::vector<PALETTEENTRY> e = EntriesOf(palette);
    for (int i = 0; i < taken; i++) {
        uint32_t v = 0x00010203u * (uint32_t)(i + 1);
        // v >> 16 is red: for i = 1, v = 0x00020406 gives red 2, green 4, blue 6.
        PALETTEENTRY want = {(BYTE)(v >> 16), (BYTE)(v >> 8), (BYTE)v, (BYTE)(flagsFromFile ? i % 2 : 0)};
        EXPECT_TRUE(Same(e[i], want)) << i;
    }
    // Every entry past those taken must still hold the ramp.
    for (int i = taken; i < 256; i++) EXPECT_TRUE(Same(e[i], Ramp(i))) << i;
    palette->Release();
}

TEST_F(BitmapLoading, PaletteFromAFourBitResourceTakesSixteenColours) {
    // Sixteen entries fill everything a 4-bit image can index, and a resource gives zero flags.
    RegisterBitmap("four.bmp", MakeIndexedBmp(8, 2, 4, Table(16), 0));
    ExpectPalette(DDLoadPalette(dd, "four.bmp"), 16, false);
}

TEST_F(BitmapLoading, PaletteFromAFileSwapsToRedGreenBlueAndKeepsTheFlags) {
    // Only three of the five stored entries are expected, matching the 3 passed to MakeIndexedBmp.
    WriteFile("eight.bmp", MakeIndexedBmp(4, 1, 8, Table(5), 3));
    ExpectPalette(DDLoadPalette(dd, "eight.bmp"), 3, true);
}

TEST_F(BitmapLoading, PaletteKeepsTheRampForWhatABitmapCannotGive) {
    // 24 bits per pixel: no table. A table that claims a million colours gives only what
    // its bytes hold. A header cut short gives nothing.
    RegisterBitmap("deep.bmp", Plain(2, 2, kRed));
    std::vector<uint8_t> liar = MakeIndexedBmp(1, 1, 8, Table(2), 1000000);
    // 54 is the 14-byte file header plus a 40-byte info header, and 8 is two 4-byte entries.
    liar.resize(54 + 8);  // the table's two entries and no pixels
    RegisterBitmap("liar.bmp", liar);
    // All zeros, with only 20 bytes after the file header: less than a full info header.
    RegisterBitmap("stub.bmp", std::vector<uint8_t>(14 + 20, 0));
    // Thirty bytes of 'B', which is too short for the headers.
    WriteFile("short.bmp", std::vector<uint8_t>(30, 'B'));

    struct Case {
        const char* name;
        int taken;
    } cases[] = {{nullptr, 0}, {"deep.bmp", 0}, {"liar.bmp", 2}, {"stub.bmp", 0}, {"short.bmp", 0}, {"nowhere", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "no name");
        ExpectPalette(DDLoadPalette(dd, c.name), c.taken, false);
    }
    // Without a DirectDraw object no palette is made, even from a good bitmap.
    EXPECT_EQ(DDLoadPalette(nullptr, "deep.bmp"), nullptr);
}

}  // namespace
