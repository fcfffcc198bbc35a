// Writing BMP files: the sizing rule, the exact layout, ImageMagick and our own loader as
// readers, the conversions, and failed writes that must leave nothing half-written.
#include <sys/resource.h>
#include <csignal>
#include <filesystem>

#include "core/platform/fault_injection.h"
#include "core/platform/gdi.h"
#include "core/temp_folder.h"
#include "sprites/surface.h"
#include "tools/bmp_files.h"
#include "tools_fixture.h"

namespace {

typedef std::vector<std::string> Names;

// Reads four bytes at the given offset as a little-endian number, the byte order of every BMP
// header field.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }

// Packs a colour as 0xRRGGBB, the form in which ImageMagickPicture pixels are compared.
uint32_t Rgb(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }

class BmpFiles : public SpriteTest {
protected:
    void TearDown() override {
        // Every surface made by Pattern is released here, before the base fixture's own teardown
        // runs.
        for (LPDIRECTDRAWSURFACE s : surfaces) s->Release();
        SpriteTest::TearDown();
    }

    // A surface holding PatternPixel, released with the test.
    LPDIRECTDRAWSURFACE Pattern(int width, int height) {
        // A failed creation is recorded as a test failure, and a null surface is returned so the
        // caller's write can be exercised on it without a crash here.
        LPDIRECTDRAWSURFACE s = NewSurface(dd, width, height);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        surfaces.push_back(s);
        HDC dc = nullptr;
        EXPECT_TRUE(SUCCEEDED(s->GetDC(&dc)));
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) SetPixel(dc, x, y, PatternPixel(x, y));
        s->ReleaseDC(dc);
        return s;
    }

    // Expects ImageMagick to read a width x height picture whose pixel (x, y) is
    // expected(x, y).
    void ExpectImageMagickReads(const std::string& file, int width, int height, const PixelFunction& expected) {
        // The file is read at its path in the test folder; if it is not read or has the wrong
        // size, comparing pixels would index outside picture.pixels, so those checks stop the
        // test.
        const ImageMagickPicture picture = ReadWithImageMagick(Here(file));
        ASSERT_TRUE(picture.ok) << file;
        ASSERT_EQ(picture.width, width);
        ASSERT_EQ(picture.height, height);
        // Mismatches are counted rather than reported one by one, so a wrong picture gives a
        // single failure instead of thousands.
        int wrong = 0;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                if (picture.pixels[size_t(y) * width + x] != Rgb(expected(x, y))) wrong++;
        EXPECT_EQ(wrong, 0) << file;
    }

    std::vector<LPDIRECTDRAWSURFACE> surfaces;
};

// Worked cases: 640 x 480 into 100 x 100 takes the smaller factor 100/640, giving 100 x 75; a
// non-zero koef of 4 ignores the box and divides, giving 160 x 120; 50 x 25 grows by 2 to 100 x
// 50; 7 x 7 gives 99, not 100, because the factor is truncated; bad input gives 50 x 50 and one
// log line.
TEST_F(BmpFiles, SizingRule) {
    const struct {
        int width, height, koef, maxWidth, maxHeight, newWidth, newHeight;
        bool logged;
    } cases[] = {
        {640, 480, 0, 100, 100, 100, 75, false},
        {480, 640, 0, 100, 100, 75, 100, false},
        {640, 480, 4, 100, 100, 160, 120, false},
        {50, 25, 0, 100, 100, 100, 50, false},  // small pictures grow
        {7, 7, 0, 100, 100, 99, 99, false},     // the vertical factor is kept in single precision
        {640, 480, 0, 0, 100, 50, 50, true},
        {640, 480, 0, 100, -3, 50, 50, true},
        {0, 480, 0, 100, 100, 50, 50, true},  // no picture to fit: no division by zero
    };
    for (const auto& c : cases) {
        int w = -1, h = -1;
        // The log is counted before each call so that the difference belongs to this case alone.
        const int before = LogLinesWith("tf_BMP_NOVE_ROZMERY() - Chyba vstupu: koef, FIXMAX_sir, FIXMAX_vys");
        tf_BMP_NOVE_ROZMERY(c.width, c.height, c.koef, c.maxWidth, c.maxHeight, &w, &h);
        EXPECT_EQ(w, c.newWidth) << c.width << " x " << c.height << " into " << c.maxWidth << " x " << c.maxHeight;
        EXPECT_EQ(h, c.newHeight) << c.width << " x " << c.height << " into " << c.maxWidth << " x " << c.maxHeight;
        EXPECT_EQ(LogLinesWith("tf_BMP_NOVE_ROZMERY() - Chyba vstupu: koef, FIXMAX_sir, FIXMAX_vys") - before,
                  c.logged ? 1 : 0);
    }
    // Exactly one of the logged lines carries the values of the case with a box width of 0 and a
    // height of 100.
    EXPECT_EQ(LogLinesWith("Chyba vstupu: koef, FIXMAX_sir, FIXMAX_vys [0] [100]"), 1);
}

// Each row is 5 pixels of 3 bytes, 15 bytes, padded to 16; two rows after 54 header bytes make 86.
TEST_F(BmpFiles, FiveByTwoFileLayout) {
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(Pattern(5, 2), "5x2.bmp");
    const std::vector<uint8_t> b = ReadBytes("5x2.bmp");
    ASSERT_EQ(b.size(), 86u);  // 54 bytes of headers and two rows of 16
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), 86u);
    EXPECT_EQ(U32(b, 6), 0u);
    EXPECT_EQ(U32(b, 10), 54u);
    // Offset 14 is the size of the info header, 40; 18 and 22 the width and height; 26 the single
    // plane; 28 the 24 bits per pixel.
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 5u);
    EXPECT_EQ(U32(b, 22), 2u);
    EXPECT_EQ(U16(b, 26), 1u);
    EXPECT_EQ(U16(b, 28), 24u);
    // Compression, image size, colours used and important colours are all written as zero.
    for (size_t at : {30, 34, 46, 50}) EXPECT_EQ(U32(b, at), 0u) << at;
    // Both resolution fields at offsets 38 and 42 must hold 2880.
    EXPECT_EQ(U32(b, 38), 2880u);
    EXPECT_EQ(U32(b, 42), 2880u);
    // Pixels are stored blue, green, red, with the picture's last row first in the file.
    for (int stored = 0; stored < 2; stored++) {
        const size_t row = 54 + 16 * size_t(stored);
        const int y = 1 - stored;  // bottom row first
        for (int x = 0; x < 5; x++) {
            const COLORREF c = PatternPixel(x, y);
            EXPECT_EQ(b[row + 3 * x], GetBValue(c));
            EXPECT_EQ(b[row + 3 * x + 1], GetGValue(c));
            EXPECT_EQ(b[row + 3 * x + 2], GetRValue(c));
        }
        // The one padding byte at the end of each row must be zero.
        EXPECT_EQ(b[row + 15], 0);
    }
}

TEST_F(BmpFiles, ImageMagickAndOurLoaderReadWhatIsWritten) {
    // A width of 37 makes rows of 111 bytes, padded to 112, so padding is checked by real readers
    // too.
    LPDIRECTDRAWSURFACE s = Pattern(37, 23);
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "cely.bmp");
    // Both corners 3,4 and 20,15 are inside the cut-out, which therefore is 18 x 12; the name with
    // spaces checks that such names are written.
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE(s, 3, 4, 20, 15, "vyrez s medzerou.bmp");
    ExpectImageMagickReads("cely.bmp", 37, 23, PatternPixel);
    ExpectImageMagickReads("vyrez s medzerou.bmp", 18, 12, [](int x, int y) { return PatternPixel(x + 3, y + 4); });
    tf_CDas_Surface loaded;
    loaded.NAHRAJ_SURFACE(dd, "cely.bmp");
    ASSERT_NE(loaded.surface, nullptr);
    ASSERT_EQ(loaded.width, 37);
    ASSERT_EQ(loaded.height, 23);
    // The loaded copy is compared with the source surface through PixelAt, so both sides go
    // through the same 16-bit form.
    int wrong = 0;
    for (int y = 0; y < 23; y++)
        for (int x = 0; x < 37; x++)
            if (PixelAt(loaded.surface, x, y) != PixelAt(s, x, y)) wrong++;
    EXPECT_EQ(wrong, 0);
}

TEST_F(BmpFiles, FailedWritesLeaveNothingUnderTheFinalName) {
    LPDIRECTDRAWSURFACE s = Pattern(100, 100);
    MakeTextFile("stary.bmp", "old");
    MakeFolder("priecinok.bmp");
    // The folder is listed before any failure, so the end of the test can show that no new entry
    // appeared.
    const Names before = FolderNames(".");

    // Only the next GetDC fails, so the file is never opened and the old stary.bmp must stay.
    Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);  // the surface cannot be read
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "stary.bmp");
    EXPECT_EQ(LogLinesWith("Chyba pri GetDC, subor nezapisany"), 1);

    // A full disk: the file may grow no larger than 4 KB.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "stary.bmp");
    // The limit is raised again before anything else is written, the log included.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(LogLinesWith("PROBLEM pri zapise suboru"), 1);
    // A write, and the flush to the disk, that fail.
    Fault_Inject(FAULT_FILEWRITE, 1, E_FAIL);
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "stary.bmp");
    Fault_Inject(FAULT_FILECOMMIT, 1, E_FAIL);
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "stary.bmp");
    // The count is cumulative: the full disk, the failed write and the failed flush each add one.
    EXPECT_EQ(LogLinesWith("PROBLEM pri zapise suboru"), 3);

    // Opening fails here because a folder holds the name, and on the next line because the folder
    // in the path does not exist.
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "priecinok.bmp");  // a folder holds that name
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, "nie je/x.bmp");
    EXPECT_EQ(LogLinesWith("Chyba pri otvaraní suboru"), 2);
    // The right edge 9 lies left of the left edge 10, so the cut-out is empty and is treated like
    // a missing surface.
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE(s, 10, 10, 9, 20, "prazdny.bmp");
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(nullptr, "ziadny.bmp");
    EXPECT_EQ(LogLinesWith("Chyba: ziadny povrch"), 2);

    EXPECT_EQ(ReadText("stary.bmp"), "old");
    EXPECT_TRUE(std::filesystem::is_directory("priecinok.bmp"));
    Names after = FolderNames(".");
    // The log file is written into the same folder during the test, so it is removed before the
    // comparison.
    after.erase(std::remove(after.begin(), after.end(), "tf_LOG.txt"), after.end());
    EXPECT_EQ(after, before);
}

// The file is written under a short temporary name first, so the longest name a folder
// takes is still written.
TEST_F(BmpFiles, LongestFileNameIsWritten) {
    // 251 letters and ".bmp" make 255 bytes.
    std::string name(251, 'n');
    name += ".bmp";
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(Pattern(5, 2), name.c_str());
    EXPECT_EQ(ReadBytes(name).size(), 86u);
}

TEST_F(BmpFiles, ScaledSurfaceFitsTheBoxOrTakesItsSize) {
    LPDIRECTDRAWSURFACE s = Pattern(640, 480);
    // 640 x 480 fitted into 100 x 100 keeps its shape, 100 x 75; with false the surface takes 64 x
    // 16 exactly.
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE__stretch(dd, s, true, 100, 100, "fit.bmp");
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE__stretch(nullptr, s, false, 64, 16, "exact.bmp");
    EXPECT_EQ(U32(ReadBytes("fit.bmp"), 18), 100u);
    EXPECT_EQ(U32(ReadBytes("fit.bmp"), 22), 75u);
    // Stretched copies sample the source at the centres of the destination's pixels.
    ExpectImageMagickReads("exact.bmp", 64, 16, [](int x, int y) { return PatternPixel(x * 10 + 5, y * 30 + 15); });

    // The stretched copy needs a surface of its own, and its creation fails once here.
    Fault_Inject(FAULT_CREATESURFACE, 1, DDERR_OUTOFMEMORY);
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE__stretch(dd, s, true, 100, 100, "bez povrchu.bmp");
    EXPECT_EQ(LogLinesWith("tf_BMP_VYTVOR_BMP_5 - Chyba pri CreateSurface"), 1);
    // A lost source is brought back, and this time nothing is written.
    Fault_LoseAllSurfaces();
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE__stretch(dd, s, true, 100, 100, "strateny.bmp");
    // DD_OK from IsLost shows the source was restored by the call.
    EXPECT_EQ(s->IsLost(), DD_OK);
    EXPECT_FALSE(std::filesystem::exists("bez povrchu.bmp"));
    EXPECT_FALSE(std::filesystem::exists("strateny.bmp"));
}

TEST_F(BmpFiles, ConversionsOfBitmapFiles) {
    MakeBitmap(Here("zdroj.bmp"), 64, 48);
    // MakeBitmap writes the pattern, so a straight copy through a surface must read back as
    // PatternPixel.
    tf_BMP_VYTVOR_BMP_2_zFILE_doFILE__copy_cezSRF(dd, "zdroj.bmp", "kopia.bmp");
    ExpectImageMagickReads("kopia.bmp", 64, 48, PatternPixel);
    // A factor of 2 halves 64 x 48 to 32 x 24, sampling the centre of each 2 x 2 block, 2x + 1.
    tf_BMP_VYTVOR_BMP_3_zFILE_doFILE__stretch_cezSRF(dd, "zdroj.bmp", 2, 0, 0, "polovica.bmp");
    ExpectImageMagickReads("polovica.bmp", 32, 24, [](int x, int y) { return PatternPixel(2 * x + 1, 2 * y + 1); });
    // A factor of 0 falls back to the box: 64 x 48 fitted into 100 x 100 is 100 x 75.
    tf_BMP_VYTVOR_BMP_3_zFILE_doFILE__stretch_cezSRF(nullptr, "zdroj.bmp", 0, 100, 100, "do boxu.bmp");
    EXPECT_EQ(U32(ReadBytes("do boxu.bmp"), 18), 100u);
    EXPECT_EQ(U32(ReadBytes("do boxu.bmp"), 22), 75u);
    tf_BMP_VYTVOR_BMP_3B_zFILE_doFILE__stretch_cezSRF(dd, "zdroj.bmp", 16, 12, "3b.bmp");
    // This form samples the top-left pixel of each 4 x 4 block, 4x, not its centre.
    ExpectImageMagickReads("3b.bmp", 16, 12, [](int x, int y) { return PatternPixel(4 * x, 4 * y); });
    // 64 x 80 scaled to 16 x 80: the band keeps rows 20 to 59.
    MakeBitmap(Here("vysoky.bmp"), 64, 80);
    tf_BMP_VYTVOR_BMP_3C_zFILE_doFILE__stretch_cezSRF(dd, "vysoky.bmp", 16, 80, 0.25, 0.75, "3c.bmp");
    // A quarter to three quarters of the 80 rows is rows 20 to 59, 40 rows, each 64 pixels cut to
    // 16.
    ExpectImageMagickReads("3c.bmp", 16, 40, [](int x, int y) { return PatternPixel(4 * x, y + 20); });

    tf_BMP_VYTVOR_BMP_2_zFILE_doFILE__copy_cezSRF(dd, "nie je.bmp", "nic.bmp");
    tf_BMP_VYTVOR_BMP_3B_zFILE_doFILE__stretch_cezSRF(dd, "nie je.bmp", 16, 12, "nic.bmp");
    EXPECT_EQ(LogLinesWith("Chyba pri nacitani bitmapy [nie je.bmp]"), 2);
    // Neither failed conversion leaves the target behind.
    EXPECT_FALSE(std::filesystem::exists("nic.bmp"));
}

// A sheet of two phases framed in magenta: red on the left, blue on the right.
TEST_F(BmpFiles, OnePhaseCutOutAndFitted) {
    const COLORREF border = RGB(255, 0, 255), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    WriteFile("sheet.bmp", MakeBmp24(60, 30, [&](int x, int y) {
                  if (x == 0 || y == 0 || x == 59 || y == 29 || x == 30) return border;
                  return x < 30 ? red : blue;
              }));
    // The right phase: border columns 30 and 59, rows 0 and 29, so a phase of 29 x 29.
    tf_BMP_VYTVOR_BMP_4_zFILE_doFILE__stretch_FAZA_cezSRF(dd, "sheet.bmp", 58, 100, "faza.bmp", 40, 10);
    // Every pixel must be blue, so neither the magenta frame nor any column of the red phase gets
    // into the output; the 29 x 29 phase doubles to 58 x 58.
    ExpectImageMagickReads("faza.bmp", 58, 58, [&](int, int) { return blue; });
}

}  // namespace
