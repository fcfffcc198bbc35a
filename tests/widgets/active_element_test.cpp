// The active element: phases on a sheet, drawing and the placeholder, colour sampling,
// hit tests, horizontal travel and sheet ownership.
#include <memory>

#include "core/class_ids.h"
#include "core/log.h"
#include "core/platform/fault_injection.h"
#include "core/platform/script.h"
#include "sprites/surface.h"
#include "support/take_over_sequences.h"
#include "widget_fixtures.h"
#include "widgets/active_element.h"
#include "widgets/button.h"
#include "widgets/slider.h"

namespace {

// Pixel words compared directly with what Px and PixelAt read back, so each check compares surface
// words and not COLORREFs.
const WORD kBorder = Raw(RGB(255, 0, 255));
const WORD kAlt = Raw(RGB(0, 128, 0));
const WORD kKey = Raw(RGB(0, 255, 255));
const WORD kMark = Raw(RGB(255, 255, 0));
// Each phase interior gets its own colour, indexed like the phase, so one pixel read shows which
// phase was drawn.
const WORD kPhase[3] = {Raw(RGB(200, 0, 0)), Raw(RGB(0, 200, 0)), Raw(RGB(0, 0, 200))};

class ActiveElement : public WidgetTest {
protected:
    // 121 x 31: three 40 x 30 phases between border columns 0, 40, 80, 120 and rows 0, 30.
    // Phase 0 has a 5 x 5 block of the key colour at (5, 5) and a marker first column.
    void SetUp() override {
        WidgetTest::SetUp();
        // Builds the 121 x 31 sheet that the fixture owns. Every element in these tests points at
        // it without owning it, and its own transparent colour field starts at 0.
        sheet.reset(NewSheet(dd, 121, 31, 0, kBorder));
        for (int i = 0; i < 3; i++) {
            FramePhase(sheet.get(), 40 * i, 0, 40 * i + 40, 30, kBorder);
            // Fills each interior from one column past its left border. The key block and marker
            // column come afterwards, so they overwrite phase 0's fill.
            FillRaw(sheet->surface, 40 * i + 1, 1, 40 * i + 40, 30, kPhase[i]);
        }
        // Covers sheet pixels 5..9 in both directions. TC_NASTAV(7, 7) samples inside it, and
        // OSTRY_ZASAH(54, 64) on an element at (50, 60) lands on sheet (5, 5).
        FillRaw(sheet->surface, 5, 5, 10, 10, kKey);
        // Column 1 is phase 0's first drawn column, so it appears at the element's x and shows
        // when a mirrored draw moves it to the other side.
        FillRaw(sheet->surface, 1, 1, 2, 30, kMark);
    }
    // An element at (50, 60) with the three phases.
    void Build(tf_CDAS& e) {
        e.surface = sheet.get();
        e.x = 50;
        e.y = 60;
        // Each EVIDUJ names a sheet point inside one framed phase, and the record takes its bounds
        // from the surrounding border. Call order gives the indexes 0, 1 and 2.
        e.EVIDUJ(20, 15);
        e.EVIDUJ(60, 15);
        e.EVIDUJ(100, 15);
    }
    // Whether the element, put at (0, 0), draws its current phase onto `small`: a pixel
    // inside it is not the background.
    bool DrawsItsPhase(tf_CDAS* e, LPDIRECTDRAWSURFACE small) {
        Fill(small, kBackground);
        // Overwrites the element's position so the whole phase falls inside the small target.
        e->x = e->y = 0;
        e->ZOBRAZ(small);
        // (3, 3) lies inside every phase picture, so any drawn phase changes it.
        return PixelAt(small, 3, 3) != kBackground;
    }
    std::unique_ptr<tf_CDas_Surface> sheet;
};

// The list holds untyped pointers. The record is returned by value, so later changes to the
// element do not alter a copy already taken.
tf_TFAZA Phase(tf_CDAS& e, int i) { return *static_cast<tf_TFAZA*>(e.phases[i]); }

TEST_F(ActiveElement, RegistersMeasuredPhasesAndCyclesThroughThem) {
    tf_CDAS e;
    Build(e);
    ASSERT_EQ(e.phases.count, 3);
    tf_TFAZA f = Phase(e, 1);
    EXPECT_EQ(f.left, 41);
    EXPECT_EQ(f.top, 1);
    EXPECT_EQ(f.right, 80);
    EXPECT_EQ(f.bottom, 30);
    // Matches the bounds: 80 - 41 + 1 = 40 wide, 30 - 1 + 1 = 30 high.
    EXPECT_EQ(e.AktSIR(), 40);
    EXPECT_EQ(e.AktVYS(), 30);
    int seen[4];
    for (int& s : seen) {
        // The phase is read before each NF, so four reads show the wrap from 2 back to 0.
        s = e.phase;
        e.NF();
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 2);
    EXPECT_EQ(seen[3], 0);

    tf_CDAS empty;
    // With no phases registered, NF leaves the index at 0.
    empty.NF();
    EXPECT_EQ(empty.phase, 0);
}

TEST_F(ActiveElement, DrawsTheCurrentPhaseAndNothingForAnIndexOutOfRange) {
    tf_CDAS e;
    Build(e);
    e.SF(1);
    e.ZOBRAZ(back);
    EXPECT_EQ(Px(50, 60), kPhase[1]);
    // The copy covers one pixel less than AktSIR and AktVYS in each direction: 50 + 38 = 88 is the
    // last drawn column, and 89 is background.
    EXPECT_EQ(Px(88, 88), kPhase[1]);  // 39 x 29 pixels copied
    EXPECT_EQ(Px(89, 60), kBackground);
    EXPECT_EQ(Px(50, 89), kBackground);

    for (int hidden : {-1, 3}) {
        ClearBack();
        // Both an index below the list and one past its end draw nothing.
        e.SF(hidden);
        e.ZOBRAZ(back);
        EXPECT_EQ(Px(60, 70), kBackground) << hidden;
    }
    e.SF(0);
    e.ZOBRAZ();  // the framework context's back buffer
    // The back buffer the fixture reads is the one the no-argument ZOBRAZ uses, and phase 0's
    // marker column lands at x 50.
    EXPECT_EQ(Px(50, 60), kMark);
    EXPECT_EQ(Px(60, 70), kPhase[0]);

    ClearBack();
    e.mirrored = 1;
    e.ZOBRAZ(back);
    EXPECT_NE(Px(50, 70), kMark);
    // Mirrored drawing moves the yellow marker to the far side. The check scans columns 80..89
    // with a tolerance of 8 instead of demanding one exact pixel.
    EXPECT_GT(CountNear(back, RECT{80, 70, 90, 71}, RGB(255, 255, 0), 8), 0);

    ClearBack();
    e.visible = false;
    e.ZOBRAZ(back);
    EXPECT_EQ(Px(60, 70), kBackground);
}

TEST_F(ActiveElement, PlaceholdersOfElementsWithoutSheet) {
    // No sheet, so ZOBRAZ draws a placeholder 100 pixels wide from x 10: the dark right edge is at
    // 109.
    tf_CDAS plain(10, 10);
    plain.ZOBRAZ(back);
    EXPECT_EQ(Px(10, 10), Raw(RGB(255, 255, 255)));   // raised: light left and top
    EXPECT_EQ(Px(109, 50), Raw(RGB(0, 0, 0)));        // dark right edge
    EXPECT_EQ(Px(60, 90), kBackground);               // not filled
    EXPECT_GT(CountNear(back, RECT{15, 15, 100, 30}, RGB(100, 100, 255), 40), 5);  // "tf_CDAS"
    EXPECT_GT(CountNear(back, RECT{15, 30, 100, 45}, RGB(255, 255, 0), 40), 5);    // "noname_das"
    Shot(back, "placeholder_das");

    ClearBack();
    tf_CPosuv knob;  // 10 x 10: filled face, no text
    knob.CHOD_NA(10, 10);
    knob.ZOBRAZ(back);
    EXPECT_EQ(Px(13, 13), Raw(RGB(0xD8, 0xD8, 0xD8)));
    EXPECT_EQ(CountNear(back, RECT{0, 0, 40, 40}, RGB(100, 100, 255), 40), 0);
    EXPECT_EQ(CountNear(back, RECT{0, 0, 40, 40}, RGB(255, 255, 0), 40), 0);

    ClearBack();
    tf_CTlac button;  // 100 x 45, sunken while pressed
    button.CHOD_NA(10, 10);
    button.ZOBRAZ(back);
    EXPECT_EQ(Px(10, 10), Raw(RGB(255, 255, 255)));
    // The raised button's face is the grey that the knob also shows.
    EXPECT_EQ(Px(105, 50), Raw(RGB(0xD8, 0xD8, 0xD8)));
    button.SF(2);
    button.ZOBRAZ(back);
    // Phase 2 turns the top-left corner dark, the sunken look.
    EXPECT_EQ(Px(10, 10), Raw(RGB(0x50, 0x50, 0x50)));

    ClearBack();
    // When GetDC fails, the placeholder draws nothing at all.
    Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);
    plain.ZOBRAZ(back);
    EXPECT_EQ(Px(10, 10), kBackground);
}

TEST_F(ActiveElement, SamplesColoursFromTheSheet) {
    tf_CDAS e;
    e.surface = sheet.get();
    // (7, 7) lies in the key block. The sampled word becomes the element's transparent colour and
    // the colour key of the sheet's surface.
    e.TC_NASTAV(7, 7);
    EXPECT_EQ(e.transparent_colour, kKey);
    EXPECT_TRUE(sheet->surface->hasColorKey);
    EXPECT_EQ(sheet->surface->colorKey, kKey);
    EXPECT_EQ(sheet->transparentColour, 0);  // the sheet's own field stays
    // The corner pixel belongs to the border grid.
    e.BC_NASTAV(0, 0);
    EXPECT_EQ(e.border_colour, kBorder);

    // Both following samples fail to lock and leave the earlier values in place.
    Fault_Inject(FAULT_LOCK, 2, DDERR_SURFACELOST);
    e.TC_NASTAV(20, 20);
    e.BC_NASTAV(20, 20);
    EXPECT_EQ(e.transparent_colour, kKey);
    EXPECT_EQ(e.border_colour, kBorder);

    tf_CDAS none;  // without a sheet nothing happens
    none.TC_NASTAV(1, 1);
    none.BC_NASTAV(1, 1);
    // None of these calls registers anything or crashes without a sheet.
    none.EVIDUJ(1, 1);
    none.EVIDUJ_CS();
    EXPECT_EQ(none.transparent_colour, 0);
    EXPECT_EQ(none.phases.count, 0);
}

TEST_F(ActiveElement, MeasuresWithItsOwnBorderColourAndRestoresTheSheets) {
    // Inside phase 1 a smaller frame in another colour: columns 50 and 70, rows 5 and 25.
    FramePhase(sheet.get(), 50, 5, 70, 25, kAlt);
    // The kAlt frame sits inside phase 1, so the same point (60, 15) can be measured against
    // either border colour.
    tf_CDAS e;
    e.surface = sheet.get();
    e.EVIDUJ(60, 15);
    // (50, 5) is the inner frame's corner, so the element's border colour becomes kAlt.
    e.BC_NASTAV(50, 5);
    e.EVIDUJ(60, 15);
    ASSERT_EQ(e.phases.count, 2);
    EXPECT_EQ(Phase(e, 0).width, 40);  // the sheet's border
    tf_TFAZA inner = Phase(e, 1);
    // Measured against kAlt: interior from 51, and 70 - 51 + 1 = 20 wide.
    EXPECT_EQ(inner.left, 51);
    EXPECT_EQ(inner.top, 6);
    EXPECT_EQ(inner.width, 20);
    EXPECT_EQ(inner.height, 20);
    // The sheet's border colour is the same after measuring with the element's own colour.
    EXPECT_EQ(sheet->borderColour, kBorder);
}

TEST_F(ActiveElement, TakingOverPhasesReplacesTheOldOnes) {
    tf_CDAS first;
    Build(first);
    std::unique_ptr<tf_CDas_Surface> other(NewSheet(dd, 30, 20, kPhase[2], kBorder));
    tf_CDAS second;
    second.surface = other.get();
    second.border_colour = kAlt;
    // With no point given, the whole sheet becomes one phase, so its width is the sheet's 30.
    second.EVIDUJ_CS();

    // The position given here must survive both take-overs.
    tf_CDAS e(300, 400);
    e.phase = 0;
    e.EVID_PREBER(&first);
    EXPECT_EQ(e.phases.count, 3);
    // The second take-over replaces the three earlier records instead of appending: the count is
    // 1, not 4.
    e.EVID_PREBER(&second);
    ASSERT_EQ(e.phases.count, 1);
    EXPECT_EQ(e.surface, other.get());
    // The giver did not own its sheet, so neither does the taker.
    EXPECT_FALSE(e.owns_surface);
    EXPECT_EQ(e.border_colour, kAlt);
    EXPECT_EQ(Phase(e, 0).width, 30);
    EXPECT_NE(e.phases[0], second.phases[0]);  // copies, not shared records
    EXPECT_EQ(e.x, 300);
    e.EVID_PREBER(&e);  // taking over from itself keeps everything
    EXPECT_EQ(e.phases.count, 1);
}

struct Travel {
    // Speed per AKTIVUJ, starting x, and x after one step.
    int speed, x, expected;
};

TEST_F(ActiveElement, TravelsHorizontallyAndWrapsAroundTheScreen) {
    // 100 + 5 = 105 stays on screen. 798 + 5 = 803 is past the 800-wide screen and restarts at
    // -40, one element width left of it. -38 - 5 = -43 restarts at 800. -30 - 5 = -35 is still
    // partly visible and stays.
    const Travel cases[] = {{5, 100, 105}, {5, 798, -40}, {-5, -38, 800}, {-5, -30, -35}};
    for (const Travel& c : cases) {
        tf_CDAS e;
        Build(e);  // 40 pixels wide
        e.speed_x = c.speed;
        e.x = c.x;
        e.AKTIVUJ();
        EXPECT_EQ(e.x, c.expected) << c.speed << " " << c.x;
    }
}

TEST_F(ActiveElement, RectangleHitLeavesOutTheOuterRingAndPixelHitTheKeyColour) {
    tf_CDAS e;
    Build(e);  // 40 x 30 at (50, 60)
    // The rectangle hit leaves out the outer ring: on a 40 x 30 element at (50, 60), x 51..88 and
    // y 61..88 hit.
    EXPECT_FALSE(e.ZASAH(50, 60));
    EXPECT_TRUE(e.ZASAH(51, 61));
    EXPECT_TRUE(e.ZASAH(88, 88));
    EXPECT_FALSE(e.ZASAH(89, 70));
    EXPECT_FALSE(e.ZASAH(70, 89));

    // OSTRY_ZASAH uses the sheet's own transparent colour field, not the element's.
    sheet->transparentColour = kKey;
    EXPECT_FALSE(e.OSTRY_ZASAH(54, 64));  // sheet (5, 5): key colour
    // (70, 70) maps to sheet (21, 11), phase 0's plain fill.
    EXPECT_TRUE(e.OSTRY_ZASAH(70, 70));
    EXPECT_FALSE(e.OSTRY_ZASAH(50, 60));  // outside the rectangle hit
    Fault_Inject(FAULT_LOCK, 1, DDERR_SURFACELOST);
    // A pixel test that cannot lock the surface reports no hit.
    EXPECT_FALSE(e.OSTRY_ZASAH(70, 70));

    tf_CDAS bare(50, 60);  // without sheet: the rectangle decides
    EXPECT_TRUE(bare.OSTRY_ZASAH(54, 64));
}

TEST_F(ActiveElement, PhaseOutsideTheListFallsBackToTheDefaultSize) {
    tf_CDAS e;
    Build(e);
    // Index 5 is outside the three registered phases.
    e.SF(5);
    // Sizes fall back to 100 x 100, and the range error is written to the log.
    EXPECT_EQ(e.AktSIR(), 100);
    EXPECT_EQ(e.AktVYS(), 100);
    EXPECT_GE(LogLinesWith("Chyba: Index je mimo rozsah"), 1);
}

TEST_F(ActiveElement, LoadsASheetOfItsOwnAndDeletesIt) {
    // A small bitmap file made from a surface.
    LPDIRECTDRAWSURFACE picture = NewSurface(dd, 8, 6);
    // An 8 x 6 blue picture is written as a 16-bit BMP so NAHRAJ_SURFACE has a real file to load.
    FillRaw(picture, 0, 0, 8, 6, Raw(RGB(0, 0, 255)));
    ASSERT_TRUE(Platform_WriteBmp565("own.bmp", picture->pixels.data(), picture->pitch, 8, 6));
    picture->Release();

    {
        tf_CDAS e("loader", 0, 0);
        e.surface = sheet.get();  // shared: must stay untouched
        // Loading creates a sheet the element owns and leaves the shared one alone, as the width
        // checks show.
        e.NAHRAJ_SURFACE(dd, "own.bmp");
        ASSERT_NE(e.surface, sheet.get());
        EXPECT_TRUE(e.owns_surface);
        EXPECT_EQ(e.surface->width, 8);
        EXPECT_EQ(sheet->width, 121);
        e.EVIDUJ_CS();
        // EVIDUJ_CS registers the whole 8-pixel-wide loaded image as a single phase.
        EXPECT_EQ(Phase(e, 0).width, 8);
        // Again under the name its sheet keeps.
        tf_CDas_Surface* own = e.surface;
        // The name comes from the sheet's own buffer. Reloading it keeps the same sheet object
        // with a valid surface and name.
        e.NAHRAJ_SURFACE(dd, e.surface->fileName);
        EXPECT_EQ(e.surface, own);
        ASSERT_NE(e.surface->surface, nullptr);
        EXPECT_STREQ(e.surface->fileName, "own.bmp");
    }
    // The owned sheet is deleted exactly once, when the element leaves scope.
    EXPECT_EQ(LogLinesWith("TF_DAS_w(965) :     delete Das_Surface [loader]"), 1);
}

TEST_F(ActiveElement, TakingOverAnOwnedSheetSharesItsOwnership) {
    LPDIRECTDRAWSURFACE picture = NewSurface(dd, 8, 6);
    FillRaw(picture, 0, 0, 8, 6, Raw(RGB(0, 0, 255)));
    ASSERT_TRUE(Platform_WriteBmp565("own.bmp", picture->pixels.data(), picture->pitch, 8, 6));
    picture->Release();
    tf_LOG_SetONOFF(0);  // thousands of loads: no trace lines
    // A 40 x 30 target that DrawsItsPhase redraws for each element check.
    LPDIRECTDRAWSURFACE small = NewSurface(dd, 40, 30);

    // Take-overs among two elements with sheets of their own and one on the test's sheet.
    ExpectEveryTakeOverSequenceSafe<tf_CDAS>(
        [&] {
            // Elements 0 and 2 get sheets of their own; element 1 points at the fixture's sheet.
            // The helper receives this factory, the take-over step and the drawing check.
            std::array<tf_CDAS*, 3> elements = {new tf_CDAS(), new tf_CDAS(), new tf_CDAS()};
            for (int i : {0, 2}) {
                elements[i]->NAHRAJ_SURFACE(dd, "own.bmp");
                elements[i]->EVIDUJ_CS();
            }
            Build(*elements[1]);
            return elements;
        },
        [](tf_CDAS* taker, tf_CDAS* giver) { taker->EVID_PREBER(giver); },
        [&](tf_CDAS* e) { return DrawsItsPhase(e, small); });
    small->Release();

    // A taker that reloads gets a sheet of its own and leaves the shared one alone.
    tf_CDAS owner, taker;
    owner.NAHRAJ_SURFACE(dd, "own.bmp");
    // Taking over an owned sheet makes the taker a co-owner.
    taker.EVID_PREBER(&owner);
    EXPECT_TRUE(taker.owns_surface);
    taker.NAHRAJ_SURFACE(dd, owner.surface->fileName);
    // Reloading the same file name gives the taker a separate sheet.
    EXPECT_NE(taker.surface, owner.surface);
    // Reloading drops the taker's share, so the owner's co-owner count is back to 0.
    EXPECT_EQ(owner.surface->coOwners, 0);
    // Through all the take-overs, the fixture's sheet keeps its surface.
    EXPECT_NE(sheet->surface, nullptr);
}

TEST_F(ActiveElement, PhaseRecordsTheListCannotTakeAreFreed) {
    tf_CDAS source;
    Build(source);
    tf_CDAS e;
    e.surface = sheet.get();
    for (int i = 0; i < 3; i++) {
        // Each of the three registration paths runs with array growth failing. No record is left
        // in the list afterwards.
        Fault_Inject(FAULT_ARRAYGROW, 3, E_OUTOFMEMORY);
        if (i == 0) e.EVIDUJ(20, 15);
        if (i == 1) e.EVIDUJ_CS();
        if (i == 2) e.EVID_PREBER(&source);
        EXPECT_EQ(e.phases.count, 0) << i;
    }
    Fault_Reset();
    // After the reset, registration works again.
    e.EVIDUJ(20, 15);
    EXPECT_EQ(e.phases.count, 1);
    // Nothing to report, and nothing changes.
    e.report_faz();
    // The call leaves both the phase count and the current phase as they were.
    EXPECT_EQ(e.phases.count, 1);
    EXPECT_EQ(e.phase, 0);
}

TEST_F(ActiveElement, SiblingClassRegistersTheWholeSheetOnlyWithOne) {
    tf_CDS s;
    EXPECT_EQ(s.class_id, tf_ID_CDS);
    // Without a sheet, EVIDUJ_2 registers nothing.
    s.EVIDUJ_2();
    EXPECT_EQ(s.phases.count, 0);
    s.surface = sheet.get();
    s.EVIDUJ_2();
    ASSERT_EQ(s.phases.count, 1);
    tf_TFAZA f = Phase(s, 0);
    // The bounds run from 1 to 120, but width and height are the full sheet size, 121 x 31.
    EXPECT_EQ(f.left, 1);
    EXPECT_EQ(f.right, 120);
    EXPECT_EQ(f.width, 121);
    EXPECT_EQ(f.height, 31);
}

}  // namespace
