// Thumbnail files of a real folder: made once, never rebuilt, the framework's pictures left
// out, bands, a wrong mode, bad bitmaps, paths too long for the tools, the array forms.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "tools/thumbnails.h"
#include "tools_fixture.h"

namespace {

typedef std::vector<std::string> Names;

class Thumbnails : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        folder = Here("Obrázky zo školy");
        MakeFolder(folder);
    }

    std::string In(const std::string& name) { return folder + "/" + name; }

    std::string folder;
};

TEST_F(Thumbnails, MadeOnceForEveryBitmapButTheFrameworksOwn) {
    MakeBitmap(In("a.bmp"), 64, 48);
    MakeBitmap(In("Ťava v púšti.bmp"), 64, 48);
    MakeBitmap(In("davez_x.bmp"), 64, 48);
    MakeTextFile(In("a.thm"), "made before");
    EXPECT_EQ(tf_BMP_Vytvor__bmp2thm(Backslashed(folder).c_str(), 32, 16, tf_THM_WHOLE), 0);
    EXPECT_EQ(FolderNames(folder), (Names{"a.bmp", "a.thm", "davez_x.bmp", "Ťava v púšti.bmp", "Ťava v púšti.thm"}));
    EXPECT_EQ(ReadText(In("a.thm")), "made before");
    const ImageMagickPicture made = ReadWithImageMagick(In("Ťava v púšti.thm"));
    ASSERT_TRUE(made.ok);
    EXPECT_EQ(made.width, 32);
    EXPECT_EQ(made.height, 16);
    // A second run leaves the thumbnails it finds alone.
    MakeTextFile(In("Ťava v púšti.thm"), "kept");
    EXPECT_EQ(tf_BMP_Vytvor__bmp2thm(folder.c_str(), 32, 16, tf_THM_WHOLE), 0);
    EXPECT_EQ(ReadText(In("Ťava v púšti.thm")), "kept");
    EXPECT_EQ(LogLinesWith("TF_DBMP_w"), 0);
}

TEST_F(Thumbnails, BandKeepsTheMiddleHalfOfTheScaledPicture) {
    MakeBitmap(In("vysoky.bmp"), 50, 80);
    EXPECT_EQ(tf_BMP_Vytvor__bmp2thm(folder.c_str(), 100, 80, tf_THM_BAND), 0);
    const ImageMagickPicture band = ReadWithImageMagick(In("vysoky.thm"));
    ASSERT_TRUE(band.ok);
    EXPECT_EQ(band.width, 100);
    ASSERT_EQ(band.height, 40);
    for (int y : {0, 39}) {  // rows 20 and 59 of the picture scaled to 100 x 80
        const COLORREF c = PatternPixel(0, y + 20);
        EXPECT_EQ(band.pixels[size_t(y) * 100], uint32_t(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c));
    }
}

TEST_F(Thumbnails, WrongModeMakesNothing) {
    MakeBitmap(In("a.bmp"), 8, 8);
    EXPECT_EQ(tf_BMP_Vytvor__bmp2thm(folder.c_str(), 100, 50, 3), 0);
    EXPECT_EQ(FolderNames(folder), Names{"a.bmp"});
    EXPECT_EQ(LogLinesWith("Nekorektny mod [3]"), 1);
}

// Bitmaps that cannot be read or decoded get no thumbnail and a log line; the others do.
TEST_F(Thumbnails, BadBitmapsAreSkipped) {
    MakeBitmap(In("dobry.bmp"), 64, 48);
    std::vector<uint8_t> bytes = MakeBmp24(64, 48, PatternPixel);
    WriteFile(In("useknuty.bmp"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 1000));
    bytes[22] = 0xFF;  // a height of 255 rows that the file does not hold
    WriteFile(In("klamlivy.bmp"), bytes);
    MakeTextFile(In("text.bmp"), "no picture here");
    ASSERT_EQ(symlink("nikde.bmp", In("zlomeny.bmp").c_str()), 0);
    EXPECT_EQ(tf_BMP_Vytvor__bmp2thm(folder.c_str(), 32, 16, tf_THM_WHOLE), 0);
    EXPECT_TRUE(std::filesystem::exists(In("dobry.thm")));
    for (const char* name : {"useknuty.thm", "klamlivy.thm", "text.thm", "zlomeny.thm"})
        EXPECT_FALSE(std::filesystem::exists(In(name))) << name;
    EXPECT_EQ(LogLinesWith("Chyba pri nacitani bitmapy"), 4);
}

// Thumbnail names are formed in buffers of 500 characters; a longer path is refused.
TEST_F(Thumbnails, PathLongerThanTheBuffersIsRefused) {
    std::string deep = folder;
    while (deep.size() < 520) deep += "/" + std::string(60, 'h');
    std::filesystem::create_directories(deep);
    MakeBitmap(deep + "/a.bmp", 8, 8);
    EXPECT_EQ(tf_BMP_Vytvor__bmp2thm(deep.c_str(), 32, 16, tf_THM_WHOLE), 0);
    EXPECT_EQ(FolderNames(deep), Names{"a.bmp"});
    EXPECT_EQ(LogLinesWith("Prilis dlha cesta, nahlad nevytvoreny"), 1);
}

// A listed name is a name: a '\' in it is no separator, so the tools read and write in
// their folder only. A FIFO named like a bitmap is skipped like any file that is no bitmap,
// without being waited on.
TEST_F(Thumbnails, NamesAreNamesAndFifosAreNotWaitedOn) {
    MakeBitmap(In("a\\b.bmp"), 64, 48);
    MakeBitmap(In("..\\von.bmp"), 64, 48);
    MakeFifo(In("x.bmp"));
    // What those names would reach, read as paths.
    MakeFolder(In("a"));
    MakeTextFile(In("a/b.bmp"), "no picture here");
    MakeBitmap(Here("von.bmp"), 64, 48);
    char* names[3] = {nullptr, nullptr, nullptr};
    int last = -2;
    EXPECT_TRUE(EndsWithoutWaitingOn({In("x.bmp")}, [&] {
        tf_BMP_Vytvor__bmp2thm(folder.c_str(), 32, 16, tf_THM_WHOLE);
        tf_BMP_Zisti_Vytvor__bmp2thm(folder.c_str(), false, dd, 32, 16, names, 3, &last);
    }));
    EXPECT_EQ(FolderNames(folder), (Names{"..\\von.bmp", "..\\von.thm", "a", "a\\b.bmp", "a\\b.thm", "x.bmp"}));
    for (const char* thumbnail : {"..\\von.thm", "a\\b.thm"}) {
        const ImageMagickPicture made = ReadWithImageMagick(In(thumbnail));
        EXPECT_TRUE(made.ok && made.width == 32 && made.height == 16) << thumbnail;
    }
    EXPECT_EQ(FolderNames(In("a")), Names{"b.bmp"});
    EXPECT_FALSE(std::filesystem::exists(Here("von.thm")));
    EXPECT_EQ(LogLinesWith("Chyba pri nacitani bitmapy"), 2);  // the FIFO, once by each tool
    ASSERT_EQ(last, 2);
    EXPECT_STREQ(names[0], "..\\von");
    EXPECT_STREQ(names[1], "a\\b");
    EXPECT_STREQ(names[2], "x");
    for (char* name : names) std::free(name);
}

TEST_F(Thumbnails, ArrayFormsListAndMake) {
    MakeBitmap(In("a.bmp"), 64, 48);
    MakeBitmap(In("b.bmp"), 64, 48);
    char* names[2] = {nullptr, nullptr};
    int last = -2;
    EXPECT_EQ(tf_BMP_Zisti_Vytvor__bmp2thm(folder.c_str(), true, dd, 20, 10, names, 2, &last), 0);
    ASSERT_EQ(last, 1);
    EXPECT_EQ(names[0], In("a.bmp"));
    EXPECT_EQ(names[1], In("b.bmp"));
    std::free(names[0]);
    std::free(names[1]);
    EXPECT_EQ(ReadWithImageMagick(In("b.thm")).height, 10);

    std::filesystem::remove(In("b.thm"));
    EXPECT_EQ(tf_BMP_Zisti_Vytvor__bmp2thm_s3C(folder.c_str(), false, dd, 20, 12, names, 2, &last), 0);
    ASSERT_EQ(last, 1);
    EXPECT_STREQ(names[0], "a");
    EXPECT_STREQ(names[1], "b");
    std::free(names[0]);
    std::free(names[1]);
    EXPECT_EQ(ReadWithImageMagick(In("a.thm")).height, 10);  // kept from the first run
    EXPECT_EQ(ReadWithImageMagick(In("b.thm")).height, 6);   // rows 3 to 8 of 12

    EXPECT_EQ(tf_BMP_Zisti_Vytvor__bmp2thm(Here("nie je").c_str(), false, dd, 20, 10, names, 2, &last), 0);
    EXPECT_EQ(last, -1);
}

}  // namespace
