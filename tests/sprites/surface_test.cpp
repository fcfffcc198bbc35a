// Loading, colours, whole-image draws and the loss handling of a sprite sheet.
#include <cstring>

#include "core/globals.h"
#include "core/platform/fault_injection.h"
#include "sprite_fixtures.h"
#include "sprites/surface.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// 6 x 4: a black frame with a 2 x 2 white centre; (1, 1) is black.
std::vector<uint8_t> BlackWithWhiteCentre() {
    // Rows 1 and 2, columns 2 and 3, are white; everything else, including (1, 1), is black, whose
    // raw value is 0.
    return MakeBmp24(6, 4, [](int x, int y) { return (x == 2 || x == 3) && (y == 1 || y == 2) ? kWhite : kBlack; });
}

// Red everywhere but a blue pixel at (1, 1): keyed on blue, only red shows.
std::vector<uint8_t> RedWithBlueKey() {
    return MakeBmp24(5, 5, [](int x, int y) { return x == 1 && y == 1 ? kBlue : kRed; });
}

// Gives every test here SpriteTest's folder, DirectDraw object and filled back buffer.
class Surface : public SpriteTest {};

TEST_F(Surface, LoadsAndReloadsReplacingTheOldImage) {
    RegisterBitmap("a.bmp", RedWithBlueKey());
    RegisterBitmap("b.bmp", BlackWithWhiteCentre());
    tf_CDas_Surface sheet;
    EXPECT_STREQ(sheet.label, "noname");
    sheet.NAHRAJ_SURFACE("a.bmp");
    ASSERT_NE(sheet.surface, nullptr);
    EXPECT_EQ(sheet.width, 5);
    EXPECT_FALSE(sheet.stretched);
    EXPECT_STREQ(sheet.fileName, "a.bmp");
    // A second load on the same sheet replaces the first: width 5 becomes 6, and the name follows
    // the new file.
    sheet.NAHRAJ_SURFACE(dd, "b.bmp");
    EXPECT_EQ(sheet.width, 6);
    EXPECT_EQ(sheet.height, 4);
    EXPECT_STREQ(sheet.fileName, "b.bmp");
    // MakeBmp24 takes y top-down, so the white (2, 1) of the picture is (2, 1) on the surface.
    EXPECT_EQ(PixelAt(sheet.surface, 2, 1), Raw(kWhite));
    EXPECT_EQ(LogLinesWith("Neuspesne nahratie SURFACE"), 0);

    // Releasing clears only the surface pointer; size and file name stay as they were.
    sheet.RELEASE_SURFACE();
    EXPECT_EQ(sheet.surface, nullptr);
    EXPECT_EQ(sheet.width, 6);
    EXPECT_STREQ(sheet.fileName, "b.bmp");
}

TEST_F(Surface, ReloadsUnderTheNameItAlreadyKeeps) {
    RegisterBitmap("a.bmp", RedWithBlueKey());
    tf_CDas_Surface sheet;
    sheet.NAHRAJ_SURFACE("a.bmp");
    // The name passed is the sheet's own fileName buffer; loading from it must still find "a.bmp"
    // and log no error.
    sheet.NAHRAJ_SURFACE(sheet.fileName);
    sheet.NAHRAJ_SURFACE(dd, sheet.fileName);
    ASSERT_NE(sheet.surface, nullptr);
    EXPECT_STREQ(sheet.fileName, "a.bmp");
    EXPECT_EQ(sheet.width, 5);
    // Stretched to 10 x 8; the corner (9, 7) comes from a red source pixel, since only (1, 1) is
    // blue.
    sheet.NAHRAJ_SURFACE_2_stretch(sheet.fileName, 10, 8);
    sheet.NAHRAJ_SURFACE_2_stretch(dd, sheet.fileName, 10, 8);
    ASSERT_NE(sheet.surface, nullptr);
    EXPECT_STREQ(sheet.fileName, "a.bmp");
    EXPECT_EQ(PixelAt(sheet.surface, 9, 7), Raw(kRed));
    EXPECT_EQ(LogLinesWith("ERROR"), 0);
}

TEST_F(Surface, FailedLoadLogsAndLeavesAnEmptySheetThatDoesNothing) {
    tf_CDas_Surface sheet;
    sheet.NAHRAJ_SURFACE("missing.bmp");
    EXPECT_EQ(sheet.surface, nullptr);
    EXPECT_EQ(LogLinesWith("TF_DSRFC_w("), 2);  // the constructor's trace and the error
    EXPECT_EQ(LogLinesWith("TVFW ERROR:  [tf_CDas_Surface::NAHRAJ_SURFACE() - Neuspesne nahratie SURFACE]"), 1);

    // On a sheet without a surface, TC_NASTAV and BC_NASTAV each log one message and leave the
    // colours at 0, RESTORE_SURFACE gives E_FAIL, and no draw reaches back.
    sheet.TC_NASTAV(1, 1);
    sheet.BC_NASTAV(0, 0);
    EXPECT_EQ(LogLinesWith("[tf_CDas_Surface::TC_NASTAV() - SURFACE == NULL]"), 1);
    EXPECT_EQ(LogLinesWith("[tf_CDas_Surface::BC_NASTAV() - SURFACE == NULL]"), 1);
    EXPECT_EQ(sheet.transparentColour, 0);
    EXPECT_EQ(sheet.RESTORE_SURFACE(), E_FAIL);
    sheet.ZOBRAZ(back, 0, 0);
    sheet.Zobraz_Stretch_4(back);
    sheet.ZOBRAZ_ALPHA(back, 0, 0, 128);
    EXPECT_EQ(PixelAt(back, 0, 0), kBackground);

    // An image that loads but gets no surface is the same failure.
    RegisterBitmap("fine.bmp", RedWithBlueKey());
    // One injected CreateSurface failure makes a file that exists fail to load.
    Fault_Inject(FAULT_CREATESURFACE, 1, DDERR_OUTOFMEMORY);
    sheet.NAHRAJ_SURFACE("fine.bmp");
    EXPECT_EQ(sheet.surface, nullptr);
    // Two in all: one for missing.bmp above and one for fine.bmp.
    EXPECT_EQ(LogLinesWith("Neuspesne nahratie SURFACE"), 2);
}

TEST_F(Surface, LabelsAreCutToTwentyTwoBytesWithoutSplittingACharacter) {
    // 36 characters are cut to the first 22, and the constructor's trace shows the cut label.
    tf_CDas_Surface longOne("abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_STREQ(longOne.label, "abcdefghijklmnopqrstuv");
    EXPECT_EQ(LogLinesWith("  tf_CDas_Surface::tf_CDas_Surface(.) [abcdefghijklmnopqrstuv]"), 1);
    // 21 ASCII bytes, then a two-byte letter that would need bytes 22 and 23.
    tf_CDas_Surface accented("abcdefghijklmnopqrstu\xc5\xa1koda");
    // The cut falls back to 21 bytes, so the label never ends with half of a character.
    EXPECT_STREQ(accented.label, "abcdefghijklmnopqrstu");
    tf_CDas_Surface plain;
    // Only the default constructor logs the label noname.
    EXPECT_EQ(LogLinesWith("  tf_CDas_Surface::tf_CDas_Surface() [noname]"), 1);
}

TEST_F(Surface, TransparentColourKeysOutItsPixelsButZeroMeansNone) {
    RegisterBitmap("keyed.bmp", RedWithBlueKey());
    RegisterBitmap("black.bmp", BlackWithWhiteCentre());
    tf_CDas_Surface keyed, black;
    keyed.NAHRAJ_SURFACE("keyed.bmp");
    black.NAHRAJ_SURFACE("black.bmp");
    // Each key is read from the pixel at (1, 1): blue for keyed, black for black; a key of 0 keys
    // nothing, so the black frame still draws at (20, 20).
    keyed.TC_NASTAV(1, 1);
    black.TC_NASTAV(1, 1);
    EXPECT_EQ(keyed.transparentColour, Raw(kBlue));
    EXPECT_EQ(black.transparentColour, 0);

    keyed.ZOBRAZ(back, 10, 10);
    // Drawn at (10, 10), source (1, 1) maps to (11, 11) and is keyed out, while (12, 11) comes
    // from red source (2, 1).
    EXPECT_EQ(PixelAt(back, 11, 11), kBackground);
    EXPECT_EQ(PixelAt(back, 12, 11), Raw(kRed));
    black.ZOBRAZ(back, 20, 20);
    EXPECT_EQ(PixelAt(back, 20, 20), Raw(kBlack));
    EXPECT_EQ(PixelAt(back, 22, 21), Raw(kWhite));

    RECT part = {1, 1, 3, 3};
    Fill(back, kBackground);
    // The part {1, 1, 3, 3} copies source columns and rows 1 to 2 to (0, 0): blue source (1, 1) is
    // keyed out at (0, 0), red source (2, 2) lands at (1, 1), and (2, 2) lies past the exclusive
    // right and bottom edges.
    keyed.Zobraz_Rect(back, 0, 0, part);
    EXPECT_EQ(PixelAt(back, 0, 0), kBackground);
    EXPECT_EQ(PixelAt(back, 1, 1), Raw(kRed));
    EXPECT_EQ(PixelAt(back, 2, 2), kBackground);

    // The border colour is read like the transparent one but keys nothing.
    keyed.BC_NASTAV(1, 1);
    EXPECT_EQ(keyed.borderColour, Raw(kBlue));
    // Reading the border from red (0, 0) does not touch the transparent colour.
    keyed.BC_NASTAV(0, 0);
    EXPECT_EQ(keyed.borderColour, Raw(kRed));
    EXPECT_EQ(keyed.transparentColour, Raw(kBlue));
    // A pixel off the sheet, or a lock that fails, changes nothing.
    keyed.TC_NASTAV(5, 0);
    keyed.BC_NASTAV(-1, 2);
    Fault_Inject(FAULT_LOCK, 1, DDERR_SURFACELOST);
    keyed.TC_NASTAV(0, 0);
    EXPECT_EQ(keyed.transparentColour, Raw(kBlue));
    EXPECT_EQ(keyed.borderColour, Raw(kRed));
}

TEST_F(Surface, CentredDrawTruncatesTowardZero) {
    // Both pictures have a red (0, 0) and are blue elsewhere, so where the red lands shows the
    // draw position.
    RegisterBitmap("big.bmp", MakeBmp24(801, 601, [](int x, int y) { return x == 0 && y == 0 ? kRed : kBlue; }));
    RegisterBitmap("small.bmp", MakeBmp24(201, 101, [](int x, int y) { return x == 0 && y == 0 ? kRed : kBlue; }));
    tf_CDas_Surface big, small;
    big.NAHRAJ_SURFACE("big.bmp");
    small.NAHRAJ_SURFACE("small.bmp");
    // 801 x 601: the halves of -1 are 0, so it goes to (0, 0). The copy does not fit the
    // screen and the platform refuses it there; a larger destination shows where it went.
    big.Zobraz_Center(back);
    EXPECT_EQ(PixelAt(back, 0, 0), kBackground);
    LPDIRECTDRAWSURFACE large = NewSurface(dd, 900, 700);
    Fill(large, kBackground);
    big.Zobraz_Center(large);
    EXPECT_EQ(PixelAt(large, 0, 0), Raw(kRed));
    // On 900 x 700 the last source pixel (800, 600) lands at (800, 600), and (801, 600) stays the
    // background.
    EXPECT_EQ(PixelAt(large, 800, 600), Raw(kBlue));
    EXPECT_EQ(PixelAt(large, 801, 600), kBackground);
    large->Release();
    Fill(back, kBackground);
    // (800 - 201) / 2 = 299 and (600 - 101) / 2 = 249, so the red corner lands at (299, 249).
    small.Zobraz_Center(back);
    EXPECT_EQ(PixelAt(back, 299, 249), Raw(kRed));
    EXPECT_EQ(PixelAt(back, 298, 249), kBackground);
}

TEST_F(Surface, SizedSheetComesBackAtItsSizeAfterALoss) {
    RegisterBitmap("halves.bmp", MakeBmp24(100, 20, [](int x, int) { return x < 50 ? kRed : kBlue; }));
    tf_CDas_Surface sheet;
    // A 100 x 20 picture with a red left half is squeezed into 50 x 50: columns 0 to 24 are red,
    // 25 to 49 blue.
    sheet.NAHRAJ_SURFACE_2_stretch("halves.bmp", 50, 50);
    ASSERT_NE(sheet.surface, nullptr);
    EXPECT_EQ(sheet.width, 50);
    EXPECT_EQ(sheet.height, 50);
    EXPECT_TRUE(sheet.stretched);

    Fault_LoseAllSurfaces();
    // After the loss, the restore reloads at the asked 50 x 50, not at the file's 100 x 20, as the
    // three pixels show.
    EXPECT_EQ(sheet.RESTORE_SURFACE(), DD_OK);
    EXPECT_EQ(sheet.surface->IsLost(), DD_OK);
    EXPECT_EQ(PixelAt(sheet.surface, 24, 49), Raw(kRed));
    EXPECT_EQ(PixelAt(sheet.surface, 25, 0), Raw(kBlue));
    EXPECT_EQ(PixelAt(sheet.surface, 49, 49), Raw(kBlue));

    // A failed sized load still takes the size it was asked for, and logs nothing.
    tf_CDas_Surface missing;
    // Unlike NAHRAJ_SURFACE, the failed sized load keeps 30 x 40 and writes no ERROR line.
    missing.NAHRAJ_SURFACE_2_stretch("missing.bmp", 30, 40);
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_EQ(missing.width, 30);
    EXPECT_EQ(missing.height, 40);
    EXPECT_EQ(LogLinesWith("ERROR"), 0);
}

TEST_F(Surface, RestoreReportsTheRestoreFailureButNotAFailedReload) {
    // Not registered as a resource, so the sheet loads the file written into the test's folder.
    WriteFile("file.bmp", RedWithBlueKey());
    tf_CDas_Surface sheet;
    sheet.NAHRAJ_SURFACE("file.bmp");
    ASSERT_NE(sheet.surface, nullptr);
    Fault_Inject(FAULT_RESTORE, 1, DDERR_GENERIC);
    // The injected restore failure comes back as is; once the file is removed, the restore
    // succeeds and the failed reload still gives DD_OK.
    EXPECT_EQ(sheet.RESTORE_SURFACE(), DDERR_GENERIC);
    std::remove("file.bmp");
    EXPECT_EQ(sheet.RESTORE_SURFACE(), DD_OK);
}

// Every form goes through the same copy loop; each row names a form and the fault that
// its copy operation answers.
struct DrawForm {
    const char* name;
    FaultOp op;
    void (*draw)(tf_CDas_Surface* sheet, LPDIRECTDRAWSURFACE dst);
};

// ZOBRAZ_FAZU_2 is given a clip of 0 to 799 by 0 to 599 so nothing is cut from the 5 x 5 copy.
const DrawForm kForms[] = {
    {"ZOBRAZ", FAULT_BLTFAST, [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->ZOBRAZ(d, 0, 0); }},
    {"Zobraz_Rect", FAULT_BLTFAST,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->Zobraz_Rect(d, 0, 0, RECT{0, 0, 5, 5}); }},
    {"ZOBRAZ_FAZU", FAULT_BLTFAST,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->ZOBRAZ_FAZU(d, 0, 0, tf_TFAZA(0, 0, 6, 6), 1); }},
    {"ZOBRAZ_FAZU_2", FAULT_BLTFAST,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->ZOBRAZ_FAZU_2(d, 0, 799, 0, 599, 0, 0, tf_TFAZA(0, 0, 6, 6)); }},
    {"ZOBRAZ_FAZU_Z", FAULT_BLT,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->ZOBRAZ_FAZU_Z(d, 0, 0, tf_TFAZA(0, 0, 6, 6), 1); }},
    {"Zobraz_Stretch_1", FAULT_BLT,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->Zobraz_Stretch_1(d, RECT{0, 0, 5, 5}, RECT{0, 0, 5, 5}); }},
    {"Zobraz_Stretch_2", FAULT_BLT,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->Zobraz_Stretch_2(d, RECT{0, 0, 5, 5}); }},
    {"Zobraz_Stretch_3", FAULT_BLT,
     [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->Zobraz_Stretch_3(d, RECT{0, 0, 5, 5}); }},
    {"Zobraz_Stretch_4", FAULT_BLT, [](tf_CDas_Surface* s, LPDIRECTDRAWSURFACE d) { s->Zobraz_Stretch_4(d); }},
};

TEST_F(Surface, CopyLoopRetriesRestoresOrGivesUp) {
    RegisterBitmap("red.bmp", MakeBmp24(5, 5, [](int, int) { return kRed; }));
    for (const DrawForm& form : kForms) {
        SCOPED_TRACE(form.name);
        tf_CDas_Surface sheet;
        sheet.NAHRAJ_SURFACE("red.bmp");
        LPDIRECTDRAWSURFACE dst = NewSurface(dd, 5, 5);

        // Still drawing: tried again until it goes through.
        Fill(dst, kBackground);
        // Three still-drawing answers, then success: the copy is retried and the red reaches dst.
        Fault_Inject(form.op, 3, DDERR_WASSTILLDRAWING);
        form.draw(&sheet, dst);
        EXPECT_EQ(PixelAt(dst, 3, 3), Raw(kRed));  // the mirrored form fills one pixel less each way

        // Any other failure: skipped, the sheet left alone.
        Fill(dst, kBackground);
        // The sheet is painted blue, so any reload from red.bmp would show up as red.
        Fill(sheet.surface, Raw(kBlue));
        Fault_Inject(form.op, 1, DDERR_GENERIC);
        form.draw(&sheet, dst);
        EXPECT_EQ(PixelAt(dst, 0, 0), kBackground);
        // Still blue, so a plain failure neither restored nor reloaded the sheet.
        EXPECT_EQ(PixelAt(sheet.surface, 0, 0), Raw(kBlue));

        // Surface lost: the sheet is restored and reloaded, the picture waits a frame.
        Fill(dst, kBackground);
        Fault_Inject(form.op, 1, DDERR_SURFACELOST);
        form.draw(&sheet, dst);
        EXPECT_EQ(PixelAt(dst, 0, 0), kBackground);
        // Red again, so the lost sheet was reloaded from red.bmp over the blue paint; only the
        // next draw puts the picture on dst.
        EXPECT_EQ(PixelAt(sheet.surface, 0, 0), Raw(kRed));
        form.draw(&sheet, dst);
        EXPECT_EQ(PixelAt(dst, 0, 0), Raw(kRed));
        dst->Release();
    }
}

TEST_F(Surface, LostSheetIsRestoredByItsFirstDraw) {
    RegisterBitmap("red.bmp", MakeBmp24(5, 5, [](int, int) { return kRed; }));
    tf_CDas_Surface sheet;
    sheet.NAHRAJ_SURFACE("red.bmp");
    Fault_LoseAllSurfaces();
    // back is restored by hand, so only the sheet is still lost when ZOBRAZ runs.
    back->Restore();
    Fill(back, kBackground);
    sheet.ZOBRAZ(back, 0, 0);
    EXPECT_EQ(PixelAt(back, 0, 0), kBackground);
    EXPECT_EQ(sheet.surface->IsLost(), DD_OK);
    sheet.ZOBRAZ(back, 0, 0);
    EXPECT_EQ(PixelAt(back, 0, 0), Raw(kRed));
}

TEST_F(Surface, StretchFormsScaleTheirRectangles) {
    // 4 x 2: red left half, blue right half.
    RegisterBitmap("rb.bmp", MakeBmp24(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; }));
    tf_CDas_Surface sheet;
    sheet.NAHRAJ_SURFACE("rb.bmp");
    // The key is red from (0, 0); the red expected below shows the scaled forms do not use it.
    sheet.TC_NASTAV(0, 0);  // ignored by the scaled forms
    LPDIRECTDRAWSURFACE dst = NewSurface(dd, 8, 8);

    // 4 x 2 stretched over 8 x 8 makes each source pixel 2 wide and 4 high, so column 3 is red and
    // column 4 blue.
    sheet.Zobraz_Stretch_4(dst);
    EXPECT_EQ(PixelAt(dst, 3, 7), Raw(kRed));
    EXPECT_EQ(PixelAt(dst, 4, 0), Raw(kBlue));

    Fill(dst, kBackground);
    // {2, 2, 6, 4} is 4 x 2, the sheet's own size; column 6 lies past the exclusive right edge.
    sheet.Zobraz_Stretch_2(dst, RECT{2, 2, 6, 4});
    EXPECT_EQ(PixelAt(dst, 2, 2), Raw(kRed));
    EXPECT_EQ(PixelAt(dst, 5, 3), Raw(kBlue));
    EXPECT_EQ(PixelAt(dst, 6, 3), kBackground);

    // The blue right half {2, 0, 4, 2} of the sheet is stretched over all of dst, from corner to
    // corner.
    sheet.Zobraz_Stretch_3(dst, RECT{2, 0, 4, 2});
    EXPECT_EQ(PixelAt(dst, 0, 0), Raw(kBlue));
    EXPECT_EQ(PixelAt(dst, 7, 7), Raw(kBlue));

    Fill(dst, kBackground);
    // The two red source pixels {0, 0, 2, 1} are widened over the 8 x 1 top row; row 1 stays
    // untouched.
    sheet.Zobraz_Stretch_1(dst, RECT{0, 0, 8, 1}, RECT{0, 0, 2, 1});
    EXPECT_EQ(PixelAt(dst, 7, 0), Raw(kRed));
    EXPECT_EQ(PixelAt(dst, 0, 1), kBackground);
    dst->Release();
}

TEST_F(Surface, AlphaDrawBlendsOnceWithoutRetrying) {
    RegisterBitmap("white.bmp", MakeBmp24(4, 4, [](int, int) { return kWhite; }));
    tf_CDas_Surface sheet;
    sheet.NAHRAJ_SURFACE("white.bmp");
    Fill(back, 0);
    // At 255 the 4 x 4 white covers (10, 10) to (13, 13) with 0xFFFF; (14, 14) is outside it.
    sheet.ZOBRAZ_ALPHA(back, 10, 10, 255);
    EXPECT_EQ(PixelAt(back, 13, 13), 0xFFFF);
    EXPECT_EQ(PixelAt(back, 14, 14), 0);
    // At 128 the result lies strictly between the black below and the white drawn.
    sheet.ZOBRAZ_ALPHA(back, 20, 20, 128);
    WORD half = PixelAt(back, 20, 20);
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 0xFFFF);

    // One still-drawing answer is enough to lose this draw, because the alpha form does not retry.
    Fault_Inject(FAULT_BLT, 1, DDERR_WASSTILLDRAWING);
    sheet.ZOBRAZ_ALPHA(back, 30, 30, 255);
    EXPECT_EQ(PixelAt(back, 30, 30), 0);
}

}  // namespace
