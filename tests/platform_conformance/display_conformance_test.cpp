// Frames flipped to the display are shown whole, then only what changed; a failed flip or a
// lost display shows nothing new until the program restores and flips again.
#include "harness.h"
#include "support/offscreen_surface.h"

namespace {

const WORD kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF;

// Red, green / blue, white quadrants in the back buffer.
void Quadrants(Conformance* test) {
    RECT quadrants[] = {{0, 0, 400, 300}, {400, 0, 800, 300}, {0, 300, 400, 600}, {400, 300, 800, 600}};
    const WORD colours[] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; i++) test->Fill(&quadrants[i], colours[i]);
}

// The display opened and the quadrants flipped to it.
void OpenWithQuadrants(Conformance* test) {
    test->OpenDisplay();
    Quadrants(test);
    ASSERT_EQ(test->primary->Flip(nullptr, 0), DD_OK);
}

// The four quadrants' middles and the picture's four corners.
void ExpectQuadrantsShown(Harness* harness) {
    const struct {
        int x, y;
        WORD colour;
    } probes[] = {{200, 150, kRed}, {600, 150, kGreen}, {200, 450, kBlue}, {600, 450, kWhite},
                  {0, 0, kRed},     {799, 0, kGreen},   {0, 599, kBlue},   {799, 599, kWhite}};
    for (const auto& p : probes) EXPECT_TRUE(harness->Shows(p.x, p.y, Rgb(p.colour))) << p.x << "," << p.y;
}

TEST_P(Conformance, AFrameIsShownWhole) {
    OpenWithQuadrants(this);
    ExpectQuadrantsShown(harness.get());
}

// Only a small spot differs from the frame before: it is shown, and what lies around it stays.
TEST_P(Conformance, ASmallChangeIsShownAndNothingElse) {
    OpenWithQuadrants(this);
    ASSERT_TRUE(harness->Shows(600, 450, Rgb(kWhite)));
    Quadrants(this);  // the back buffer holds the page shown before the flip
    RECT spot = {598, 448, 602, 452};
    Fill(&spot, kBlue);
    ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK);
    EXPECT_TRUE(harness->Shows(600, 450, Rgb(kBlue)));
    EXPECT_TRUE(harness->Shows(594, 450, Rgb(kWhite)));
    EXPECT_TRUE(harness->Shows(600, 456, Rgb(kWhite)));
    EXPECT_TRUE(harness->Shows(200, 150, Rgb(kRed)));
}

// A display closed and opened again shows the next frame whole, even one like the last.
TEST_P(Conformance, AReopenedDisplayShowsTheNextFrame) {
    OpenWithQuadrants(this);
    ASSERT_TRUE(harness->Shows(200, 150, Rgb(kRed)));
    CloseDisplay();
    OpenWithQuadrants(this);
    ExpectQuadrantsShown(harness.get());
}

TEST_P(Conformance, AFailedFlipShowsNothingNew) {
    OpenDisplay();
    Fill(nullptr, kRed);
    ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK);
    ASSERT_TRUE(harness->Shows(400, 300, Rgb(kRed)));
    Fill(nullptr, kGreen);
    Fault_Inject(FAULT_FLIP, 1, DDERR_SURFACELOST);
    EXPECT_EQ(primary->Flip(nullptr, 0), DDERR_SURFACELOST);
    EXPECT_TRUE(harness->Shows(400, 300, Rgb(kRed)));
    ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK);
    EXPECT_TRUE(harness->Shows(400, 300, Rgb(kGreen)));
}

// However the display is lost, every surface answers so until the program restores it, and
// then what it flips is shown.
TEST_P(Conformance, ALostDisplayLosesEverySurfaceUntilRestored) {
    OpenDisplay();
    IDirectDrawSurface* sheet = NewOffscreenSurface(draw, 8, 8);
    ASSERT_NE(sheet, nullptr);
    Fill(nullptr, kRed);
    ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK);
    ASSERT_TRUE(harness->Shows(400, 300, Rgb(kRed)));
    const struct {
        const char* how;
        void (*lose)(Harness*);
        WORD next;
    } ways[] = {
        {"the backend", [](Harness* h) { h->LoseDisplay(); }, kGreen},
        {"fault injection", [](Harness*) { Fault_LoseAllSurfaces(); }, kBlue},
    };
    for (const auto& way : ways) {
        way.lose(harness.get());
        EXPECT_TRUE(PumpUntil([&] { return primary->IsLost() == DDERR_SURFACELOST; })) << way.how;
        EXPECT_EQ(sheet->IsLost(), DDERR_SURFACELOST) << way.how;
        EXPECT_EQ(back->BltFast(0, 0, sheet, nullptr, 0), DDERR_SURFACELOST) << way.how;
        EXPECT_EQ(primary->Flip(nullptr, 0), DDERR_SURFACELOST) << way.how;
        EXPECT_TRUE(harness->Shows(400, 300, Rgb(kRed))) << way.how;
        ASSERT_EQ(primary->Restore(), DD_OK);
        ASSERT_EQ(sheet->Restore(), DD_OK);
        Fill(nullptr, way.next);
        ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK) << way.how;
        EXPECT_TRUE(harness->Shows(400, 300, Rgb(way.next))) << way.how;
        Fill(nullptr, kRed);
        ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK);
        ASSERT_TRUE(harness->Shows(400, 300, Rgb(kRed)));
    }
    sheet->Release();
}

}  // namespace
