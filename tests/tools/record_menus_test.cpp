// The thumbnail-file and folder menus on real folders: records, icons and paths, the
// sizing of rows to the thumbnails, reloading, sub-folders, and a look at a scrolled menu.
#include <cstring>
#include <filesystem>

#include "core/globals.h"
#include "core/platform/files.h"
#include "core/platform/gdi.h"
#include "sprites/icon.h"
#include "tools/bmp_files.h"
#include "tools/folder_menu.h"
#include "tools/thumbnail_menu.h"
#include "tools_fixture.h"

namespace {

typedef std::vector<std::string> Names;

// Each test gets a fresh folder whose name has non-ASCII letters and a space, so every load below
// goes through such a path.
class RecordMenus : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        tf_CDUI::PlaceholdersDisabled = true;
        folder = Here("Výlet do Tatier");
        MakeFolder(folder);
    }

    // Joins with '/', so these paths match what a menu stores when it was given the folder in the
    // same '/' form.
    std::string In(const std::string& name) { return folder + "/" + name; }

    // Gives "" for a missing record or a record without data, so a wrong menu fails the comparison
    // instead of reading through a null pointer; a record's data holds its path as a zero-ended
    // text.
    static std::string Data(tf_TVOLBAR* record) { return record && record->data ? (const char*)record->data : ""; }

    std::string folder;
};

// A 640 x 480 landscape: sky, a sun and a hill, in colours that vary with n.
void MakeLandscape(LPDIRECTDRAW dd, const std::string& path, int n) {
    // n moves the sun 40 pixels right and shifts every fill colour; for n = 7 the sun is RGB(255,
    // 140, 40), the colour looked for in the scrolled-menu test.
    LPDIRECTDRAWSURFACE s = NewSurface(dd, 640, 480);
    ASSERT_NE(s, nullptr);
    HDC dc = nullptr;
    ASSERT_TRUE(SUCCEEDED(s->GetDC(&dc)));
    HBRUSH sky = CreateSolidBrush(RGB(40 + 15 * n, 110 + 8 * n, 220 - 10 * n));
    HBRUSH sun = CreateSolidBrush(RGB(255, 210 - 10 * n, 40));
    HBRUSH hill = CreateSolidBrush(RGB(30 + 12 * n, 140 - 6 * n, 50));
    // A null pen draws no outline, so each shape has only its fill colour and pixels can be
    // counted by exact colour.
    HPEN none = CreatePen(PS_NULL, 1, 0);
    const RECT all = {0, 0, 640, 480};
    FillRect(dc, &all, sky);
    HGDIOBJ oldPen = SelectObject(dc, none);
    HGDIOBJ oldBrush = SelectObject(dc, sun);
    Ellipse(dc, 60 + 40 * n, 50, 200 + 40 * n, 190);
    SelectObject(dc, hill);
    // This ellipse reaches past the surface's edges, so only its top arc, from y = 300 down, shows
    // as the hill.
    Ellipse(dc, -200, 300, 840, 900);
    // The old pen and brush go back into the DC before it is released, and the new ones are
    // deleted only after they are no longer selected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    s->ReleaseDC(dc);
    DeleteObject(sky);
    DeleteObject(sun);
    DeleteObject(hill);
    DeleteObject(none);
    tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(s, path.c_str());
    s->Release();
}

TEST_F(RecordMenus, LoadGivesEveryBitmapARecordWithItsThumbnailAndPath) {
    MakeBitmap(In("a.bmp"), 64, 48);
    MakeBitmap(In("b.bmp"), 64, 48);
    // davez_logo.bmp gets no record, so only a and b count; of those, only a is given a thumbnail,
    // 100 x 50.
    MakeBitmap(In("davez_logo.bmp"), 64, 48);
    tf_BMP_VYTVOR_BMP_3B_zFILE_doFILE__stretch_cezSRF(dd, In("a.bmp").c_str(), 100, 50, In("a.thm").c_str());
    tf_UTL_CDUIR_THMFILE menu("obrazky");
    EXPECT_EQ(menu.class_id, 121);
    EXPECT_EQ(menu.LOAD(folder.c_str(), false), 0);
    ASSERT_EQ(menu.CountR(), 2);
    tf_TVOLBAR* a = menu[0];
    tf_TVOLBAR* b = menu[1];
    // Values count from 1 in the order of the records, and Text is the file name without its
    // extension.
    EXPECT_EQ(a->Value, 1);
    EXPECT_STREQ(a->Text, "a");
    ASSERT_NE(a->Icon, nullptr);
    EXPECT_NE(a->Icon->sheet, nullptr);
    EXPECT_EQ(Data(a), In("a.bmp"));
    EXPECT_EQ(b->Value, 2);
    EXPECT_STREQ(b->Text, "b");
    ASSERT_NE(b->Icon, nullptr);
    EXPECT_EQ(b->Icon->sheet, nullptr);
    EXPECT_EQ(Data(b), In("b.bmp"));
    // The thumbnail is 100 x 50; the icon without a sheet counts with its default 100 x 100.
    int minW = 0, maxW = 0, minH = 0, maxH = 0;
    // The result is the number of icons counted, one for each record here.
    EXPECT_EQ(menu.GetIconsStatistics(&minW, &maxW, &minH, &maxH), 2);
    EXPECT_EQ(minW, 100);
    EXPECT_EQ(maxW, 100);
    EXPECT_EQ(minH, 50);
    EXPECT_EQ(maxH, 100);
}

// Names from the folder stay names: the thumbnail of "..\hore.bmp" is not looked for above
// the folder, nor that of "a\b.bmp" in the folder a; FIFOs are not waited on.
TEST_F(RecordMenus, LoadKeepsNamesInTheFolderAndWaitsOnNoFifo) {
    // These names hold a '\' but are single file names here; the files at Here("hore.thm") and
    // a/b.thm are what the names would reach if read as paths, so a load that treats them as paths
    // picks up the wrong thumbnail (30 wide rather than 40, or any picture for "..\hore").
    MakeBitmap(In("..\\hore.bmp"), 8, 8);
    WriteFile(Here("hore.thm"), MakeBmp24(30, 20, PatternPixel));
    MakeBitmap(In("a\\b.bmp"), 8, 8);
    WriteFile(In("a\\b.thm"), MakeBmp24(40, 10, PatternPixel));
    MakeFolder(In("a"));
    WriteFile(In("a/b.thm"), MakeBmp24(30, 20, PatternPixel));
    MakeBitmap(In("c.bmp"), 8, 8);
    // c's thumbnail is a FIFO and x.bmp is one too: x still gets a record, and c gets an icon
    // without a picture.
    MakeFifo(In("c.thm"));
    MakeFifo(In("x.bmp"));
    tf_UTL_CDUIR_THMFILE menu;
    // Fails instead of hanging if LOAD blocks in an open of either FIFO.
    EXPECT_TRUE(EndsWithoutWaitingOn({In("c.thm"), In("x.bmp")}, [&] { menu.LOAD(folder.c_str(), false); }));
    const struct {
        const char* file;
        const char* text;
        int iconWidth;  // 0: an icon without a picture
    } records[] = {
        {"..\\hore.bmp", "..\\hore", 0},
        {"a\\b.bmp", "a\\b", 40},
        {"c.bmp", "c", 0},
        {"x.bmp", "x", 0},
    };
    ASSERT_EQ(menu.CountR(), 4);
    for (int i = 0; i < 4; i++) {
        const auto& r = records[i];
        tf_TVOLBAR* record = menu[i];
        EXPECT_STREQ(record->Text, r.text);
        // The stored path is brought to '/' form before comparing, as the separators it was stored
        // with may differ.
        EXPECT_EQ(Platform_PosixPath(Data(record).c_str()), In(r.file));
        ASSERT_NE(record->Icon, nullptr);
        const tf_CDas_Surface* sheet = record->Icon->sheet;
        // No sheet and a sheet without a surface both count as a width of 0.
        EXPECT_EQ(sheet && sheet->surface ? sheet->width : 0, r.iconWidth) << r.file;
    }
}

TEST_F(RecordMenus, AutoKeyHoldsOnlyWhileLoading) {
    // Only pixel (1, 1) of the thumbnail is green, so the keyed icon's transparent colour shows it
    // was taken from there.
    WriteFile(In("a.thm"), MakeBmp24(20, 10, [](int x, int y) { return x == 1 && y == 1 ? RGB(0, 255, 0) : RGB(9, 9, 9); }));
    MakeBitmap(In("a.bmp"), 8, 8);
    tf_AUTO_TC = false;
    tf_UTL_CDUIR_THMFILE keyed, plain;
    // Loading with true sets tf_AUTO_TC only for the load: it is false again after, and a plain
    // load leaves a true value true.
    keyed.LOAD(folder.c_str(), true);
    EXPECT_FALSE(tf_AUTO_TC);
    tf_AUTO_TC = true;
    plain.LOAD(folder.c_str(), false);
    EXPECT_TRUE(tf_AUTO_TC);
    ASSERT_EQ(keyed.CountR(), 1);
    ASSERT_EQ(plain.CountR(), 1);
    EXPECT_EQ(keyed[0]->Icon->sheet->transparentColour, Raw(RGB(0, 255, 0)));
    EXPECT_EQ(plain[0]->Icon->sheet->transparentColour, 0);
}

// Icons of the given sizes, to size the rows by.
void AddIcons(tf_UTL_CDUIR_THMFILE* menu, std::initializer_list<std::pair<int, int>> sizes) {
    // The icons have only a phase of the given size and no picture; values run 1, 2, … in the
    // given order.
    int value = 1;
    for (auto [w, h] : sizes) {
        auto* icon = new tf_CIcon();
        icon->phase = tf_TFAZA(0, 0, w, h);
        menu->PRIDAJR(value++, "x", icon, true);
    }
}

TEST_F(RecordMenus, AutoresizeFitsRowsToTheLargestThumbnail) {
    // In these cases b is always a + 8; a is the tallest icon plus 1 (50 → 51) and the text
    // padding the widest plus 15 (100 → 115), both stopping at 150 (200 → 150), and neither goes
    // below its value before.
    const struct {
        std::initializer_list<std::pair<int, int>> icons;
        int a, textPadding;  // before
        int newA, newB, newTextPadding;
    } cases[] = {
        {{{100, 50}, {60, 30}}, 20, 1, 51, 59, 115},
        {{{100, 200}}, 20, 1, 150, 158, 115},
        {{{200, 50}}, 20, 1, 51, 59, 150},
        {{{100, 50}}, 80, 300, 80, 88, 300},  // neither the rows nor the text padding shrink
    };
    for (const auto& c : cases) {
        tf_UTL_CDUIR_THMFILE menu;
        AddIcons(&menu, c.icons);
        menu.a = c.a;
        menu.TextPadding = c.textPadding;
        EXPECT_EQ(menu.AUTORESIZE(), 0);
        EXPECT_EQ(menu.a, c.newA);
        EXPECT_EQ(menu.b, c.newB);
        EXPECT_EQ(menu.TextPadding, c.newTextPadding);
        EXPECT_EQ(menu.IconPadding, 1);
        EXPECT_STREQ(menu.IconMode, "LC");
        EXPECT_STREQ(menu.TextMode, "LC");
    }
    tf_UTL_CDUIR_THMFILE empty;
    // With no icon to size by, AUTORESIZE gives -1 and leaves the row height as it was.
    empty.PRIDAJR(1, "bez ikony", nullptr, false);
    empty.a = 20;
    EXPECT_EQ(empty.AUTORESIZE(), -1);
    EXPECT_EQ(empty.a, 20);
}

TEST_F(RecordMenus, ReloadKeepsOnlyTheNewFolder) {
    MakeBitmap(In("a.bmp"), 8, 8);
    MakeBitmap(In("b.bmp"), 8, 8);
    const std::string other = Here("iný");
    MakeFolder(other);
    MakeBitmap(other + "/c.bmp", 8, 8);
    {
        // The block ends the menu before the log is checked, so its destructor's line is already
        // written.
        tf_UTL_CDUIR_THMFILE menu("prehliadac");
        menu.LOAD(folder.c_str(), false);
        menu.LOAD(folder.c_str(), false);  // LOAD appends
        EXPECT_EQ(menu.CountR(), 4);
        // RELOAD drops all four records and numbers the new folder's records from 1 again.
        EXPECT_EQ(menu.RELOAD(other.c_str(), false), 0);
        ASSERT_EQ(menu.CountR(), 1);
        EXPECT_EQ(menu[0]->Value, 1);
        EXPECT_EQ(Data(menu[0]), other + "/c.bmp");
    }
    EXPECT_EQ(LogLinesWith("CHYBA"), 0);  // the records' paths were freed before the records went
    // Exactly one line means the menu was destroyed once.
    EXPECT_EQ(LogLinesWith("  tf_UTL_CDUIR_THMFILE::~tf_UTL_CDUIR_THMFILE [prehliadac]"), 1);
}

TEST_F(RecordMenus, XreloadMakesThumbnailsAndSizesTheRows) {
    for (int i = 0; i < 3; i++) MakeBitmap(In("foto " + std::to_string(i) + ".bmp"), 64, 48);
    tf_UTL_CDUIR_THMFILE menu;
    menu.ThumbnailWidth = 80;
    menu.ThumbnailHeight = 40;
    // Given the folder with '\', the thumbnails still appear at the '/' paths, 80 wide; the rows
    // are sized as by AUTORESIZE: 40 + 1 = 41 high, b = 49, text padding 80 + 15 = 95.
    EXPECT_EQ(menu.XRELOAD(Backslashed(folder).c_str(), false), 0);
    ASSERT_EQ(menu.CountR(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(std::filesystem::exists(In("foto " + std::to_string(i) + ".thm")));
        ASSERT_NE(menu[i]->Icon->sheet, nullptr);
        EXPECT_EQ(menu[i]->Icon->sheet->width, 80);
    }
    EXPECT_EQ(menu.a, 41);
    EXPECT_EQ(menu.b, 49);
    EXPECT_EQ(menu.TextPadding, 95);
}

// A thumbnail that lies about its contents goes through the same checked decoder as every
// picture: the record gets an icon without a picture.
TEST_F(RecordMenus, BadThumbnailGivesAnIconWithoutPicture) {
    MakeBitmap(In("a.bmp"), 8, 8);
    std::vector<uint8_t> bytes = MakeBmp24(100, 50, PatternPixel);
    // The header still claims 100 x 50, but half of the bytes are gone.
    bytes.resize(bytes.size() / 2);
    WriteFile(In("a.thm"), bytes);
    tf_UTL_CDUIR_THMFILE menu;
    menu.LOAD(folder.c_str(), false);
    ASSERT_EQ(menu.CountR(), 1);
    ASSERT_NE(menu[0]->Icon, nullptr);
    EXPECT_EQ(menu[0]->Icon->sheet ? menu[0]->Icon->sheet->surface : nullptr, nullptr);
}

TEST_F(RecordMenus, BadFolderArgumentsAreLoggedAndAddNothing) {
    tf_UTL_CDUIR_THMFILE files;
    tf_UTL_CDUIR_DIR folders;
    // An empty folder text and an empty pattern each log one warning; a folder that does not exist
    // logs none.
    EXPECT_EQ(files.LOAD("", false), 0);
    EXPECT_EQ(folders.LOAD(folder.c_str(), ""), 0);
    EXPECT_EQ(files.LOAD(Here("nie je").c_str(), false), 0);  // missing: silently empty
    EXPECT_EQ(files.CountR() + folders.CountR(), 0);
    EXPECT_EQ(LogEntriesOf("TF_UTL_w", "Doslo k chybe pri nacitani BMP suborov [X]"), 1);
    EXPECT_EQ(LogEntriesOf("TF_UTL_w", "Doslo k chybe pri nacitani adresarov [X]"), 1);
}

TEST_F(RecordMenus, FolderMenuListsSubFolders) {
    // davez_z is left out like the framework's bitmaps, and f.txt is no folder, so three records
    // remain.
    for (const char* name : {"x", "y", "davez_z", "Škola v prírode"}) MakeFolder(In(name));
    MakeTextFile(In("f.txt"), "f");
    {
        tf_UTL_CDUIR_DIR menu("priecinky");
        EXPECT_EQ(menu.class_id, 122);
        EXPECT_EQ(menu.LOAD(Backslashed(folder).c_str(), "*"), 0);
        ASSERT_EQ(menu.CountR(), 3);
        // Folder records count from 100; the expected order is that of the names' bytes, so
        // "Škola", whose UTF-8 starts above ASCII, comes after "y".
        EXPECT_EQ(menu[0]->Value, 100);
        EXPECT_STREQ(menu[0]->Text, "x");
        // The path keeps the '\' form the folder was given in.
        EXPECT_EQ(Data(menu[0]), Backslashed(folder) + "\\x");
        EXPECT_EQ(menu[1]->Value, 101);
        EXPECT_STREQ(menu[1]->Text, "y");
        EXPECT_EQ(menu[2]->Value, 102);
        EXPECT_STREQ(menu[2]->Text, "Škola v prírode");
        EXPECT_EQ(menu[2]->Icon, nullptr);
        // A folder record may have no path; the clean log below shows the destructor copes with
        // that.
        menu.PRIDAJ_DIR(7, "bez cesty", nullptr);
        EXPECT_EQ(menu[3]->data, nullptr);
    }
    EXPECT_EQ(LogLinesWith("CHYBA"), 0);
    EXPECT_EQ(LogLinesWith("  tf_UTL_CDUIR_DIR::~tf_UTL_CDUIR_DIR [priecinky]"), 1);
}

TEST_F(RecordMenus, ScrolledThumbnailMenuShowsTheLastPictures) {
    // Eight pictures for four visible rows, so the menu must scroll.
    for (int i = 0; i < 8; i++) MakeLandscape(dd, In("Tatry " + std::to_string(i + 1) + ".bmp"), i);
    tf_UTL_CDUIR_THMFILE menu("tatry");
    menu.VisibleRows = 4;
    menu.ThumbnailWidth = 80;
    menu.ThumbnailHeight = 60;
    menu.Nastav_Konstanty(20, 28, 220, 4);  // rows 220 wide, 4 from the frame; XRELOAD sizes their height
    menu.XRELOAD(folder.c_str(), false);
    menu.CHOD_NA(40, 30);
    menu.ZOBRAZ(back);
    ASSERT_TRUE(menu.Scrolling);
    // Moves the slider to the end of its range, showing the last four records.
    menu.ScrollSlider.SP(menu.ScrollRange);
    menu.RecordsDirty = true;
    // Clearing the back buffer leaves only the scrolled drawing for the shot and the pixel count.
    Fill(back, kBackground);
    menu.ZOBRAZ(back);
    Shot(back, "thumbnail_menu_scrolled");
    ASSERT_NE(menu.VOLBA(0), nullptr);
    EXPECT_EQ(menu.VOLBA(0)->Value, 5);  // records 5 to 8 of 8
    // The sun of the last picture shows in the last row's thumbnail.
    const RECT row = menu.VOLBA(3)->Rect;
    // The sun of picture 8 (n = 7) is RGB(255, 140, 40); only the first 81 columns of the row, the
    // 80-wide thumbnail and one more, are searched.
    int sunny = 0;
    for (int y = row.top; y <= row.bottom; y++)
        for (int x = row.left; x < row.left + 81; x++)
            if (PixelAt(back, x, y) == Raw(RGB(255, 210 - 70, 40))) sunny++;
    EXPECT_GT(sunny, 50);
}

}  // namespace
