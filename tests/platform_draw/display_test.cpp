// The display: creation, mode, the flipping primary with its back buffer, presenting
// frames to the backend, and every fault point of the drawing layer.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/platform/backends/headless/headless_backend.h"
#include "draw_fixture.h"
#include "support/flipping_display.h"

namespace {

// A headless backend of our own, so that the frames shown can be inspected.
class DisplayTest : public DrawTest {
protected:
    // Each test gets its own headless backend, so the presentCount, frame size and lastFrame read
    // later belong to that test alone.
    HeadlessBackend* backend = nullptr;
    IDirectDraw* dd = nullptr;
    IDirectDrawSurface* primary = nullptr;
    IDirectDrawSurface* back = nullptr;

    void SetUp() override {
        DrawTest::SetUp();
        backend = Platform_NewHeadlessBackendWith(true, false);
        Platform_SetBackend(backend);
    }
    void TearDown() override {
        if (primary) primary->Release();
        if (dd) dd->Release();
        Platform_SetBackend(nullptr);
        delete backend;
        DrawTest::TearDown();
    }
    // This creates dd, the flipping primary and its back buffer with no window, writing all three
    // into the fixture's members.
    void OpenDisplay(int width, int height) { OpenFlippingDisplay(nullptr, width, height, &dd, &primary, &back); }
};

TEST_F(DisplayTest, FlipShowsTheBackBufferAndSwapsThePages) {
    OpenDisplay(8, 6);
    EXPECT_TRUE(backend->displayOpen);
    EXPECT_EQ(back->width, 8);
    EXPECT_EQ(back->height, 6);
    DDBLTFX fx = {};
    fx.dwFillColor = 0x07E0;
    ASSERT_EQ(back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
    // (7, 5) is the last pixel of the 8 x 6 page, so it is the last of the 48 entries compared
    // below.
    SetPixelRaw(back, 7, 5, 0xF800);

    ASSERT_EQ(primary->Flip(nullptr, 0), DD_OK);
    // One Flip presents one frame, at the back buffer's size and with its content.
    ASSERT_EQ(backend->presentCount, 1);
    ASSERT_EQ(backend->frameWidth, 8);
    ASSERT_EQ(backend->frameHeight, 6);
    std::vector<WORD> expected(48, 0x07E0);
    expected.back() = 0xF800;
    EXPECT_EQ(backend->lastFrame, expected);
    EXPECT_EQ(Snapshot(primary), expected);
    // The back buffer now holds the page that was shown before: the first, black one.
    EXPECT_EQ(Snapshot(back), std::vector<WORD>(48, 0));
}

TEST_F(DisplayTest, LostDisplayIsRestoredThroughThePrimary) {
    OpenDisplay(4, 4);
    // Every surface is marked lost, so Flip refuses with DDERR_SURFACELOST and nothing reaches the
    // backend.
    Fault_LoseAllSurfaces();
    EXPECT_EQ(primary->Flip(nullptr, 0), DDERR_SURFACELOST);
    EXPECT_EQ(backend->presentCount, 0);
    ASSERT_EQ(primary->Restore(), DD_OK);
    EXPECT_EQ(back->IsLost(), DD_OK);  // the back buffer comes back with its primary
    EXPECT_EQ(primary->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(backend->presentCount, 1);
}

TEST_F(DisplayTest, OnlyAPrimaryWithABackBufferFlips) {
    IDirectDrawSurface* plain = NewTestSurface(4, 4, 0);
    // A plain off-screen surface has no back buffer to swap with, so Flip fails.
    EXPECT_TRUE(FAILED(plain->Flip(nullptr, 0)));
    plain->Release();
}

// The display the backend cannot open fails the mode change.
struct NoScreenBackend : HeadlessBackend {
    NoScreenBackend() : HeadlessBackend(true, false) {}
    // This backend refuses every display, so any mode change that needs one must fail.
    bool OpenDisplay(int, int) override { return false; }
};

TEST_F(DisplayTest, ModeFailsWithoutAScreenOrIn8Bits) {
    NoScreenBackend noScreen;
    Platform_SetBackend(&noScreen);
    ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    EXPECT_TRUE(FAILED(dd->SetDisplayMode(800, 600, 16)));
    Platform_SetBackend(backend);
    // With a backend that can open a display, 8 bits per pixel is still refused, and the display
    // stays closed.
    EXPECT_TRUE(FAILED(dd->SetDisplayMode(800, 600, 8)));
    EXPECT_FALSE(backend->displayOpen);
    EXPECT_EQ(dd->SetDisplayMode(800, 600, 16), DD_OK);
    EXPECT_TRUE(backend->displayOpen);
    dd->Release();
    // dd is cleared so TearDown does not release it a second time.
    dd = nullptr;
    EXPECT_FALSE(backend->displayOpen);  // releasing the object gives the screen back
}

TEST_F(DisplayTest, PaletteKeepsItsEntries) {
    ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    PALETTEENTRY entries[256] = {};
    entries[200] = {10, 20, 30, 0};
    IDirectDrawPalette* palette = nullptr;
    ASSERT_EQ(dd->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette, nullptr), DD_OK);
    PALETTEENTRY out[2] = {};
    // Two entries starting at 199 are read, so out[1] is entry 200, set above.
    ASSERT_EQ(palette->GetEntries(0, 199, 2, out), DD_OK);
    EXPECT_EQ(out[1].peGreen, 20);
    // Starting at 255, two entries would run past the 256-entry palette, so the call is refused.
    EXPECT_EQ(palette->GetEntries(0, 255, 2, out), DDERR_INVALIDPARAMS);
    palette->Release();
}

// Without the faces the layouts are measured for, the display is not created and the
// reason goes to standard error. In a fresh process: fontconfig reads its set-up once.
TEST(DisplayFonts, DirectDrawCreateFailsWhenTheFontsAreMissing) {
    // In the threadsafe style the child re-runs this test from its start, so it writes the empty
    // configuration and sets the variable itself before DirectDrawCreate.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = (std::filesystem::temp_directory_path() / "vexa-draw-no-fonts.conf").string();
    // A fontconfig file with no elements names no font directories, so no face can be found.
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", path.c_str(), 1);
    EXPECT_EXIT(
        {
            IDirectDraw* dd = (IDirectDraw*)1;
            HRESULT hr = DirectDrawCreate(nullptr, &dd, nullptr);
            std::exit(hr == DDERR_GENERIC && dd == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "fonts-liberation");
    // The parent undoes its own environment change and deletes the file, so later tests see the
    // usual fontconfig set-up.
    unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove(path);
}

struct FaultCase {
    FaultOp op;
    HRESULT result;
    std::function<HRESULT()> call;
};

// Each fault point answers the injected result once, leaves the target untouched, and the
// next call goes through.
TEST_F(DisplayTest, EveryFaultPointAnswersTheInjectedResultOnce) {
    OpenDisplay(4, 4);
    IDirectDrawSurface* src = NewTestSurface(4, 4, 0x1234);
    // Outputs are captured by reference so each lambda can give back what a successful call handed
    // out.
    IDirectDraw* created = nullptr;
    IDirectDrawSurface* made = nullptr;
    HDC dc = nullptr;
    DDSURFACEDESC desc = {};
    DDBLTFX fx = {};
    fx.dwFillColor = 0xFFFF;
    const FaultCase cases[] = {
        {FAULT_BLT, DDERR_WASSTILLDRAWING, [&] { return back->Blt(nullptr, src, nullptr, 0, nullptr); }},
        {FAULT_BLT, DDERR_SURFACELOST, [&] { return back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx); }},
        {FAULT_BLTFAST, DDERR_WASSTILLDRAWING, [&] { return back->BltFast(0, 0, src, nullptr, 0); }},
        {FAULT_FLIP, DDERR_SURFACELOST, [&] { return primary->Flip(nullptr, 0); }},
        {FAULT_GETDC, DDERR_GENERIC, [&] {
             HRESULT hr = back->GetDC(&dc);
             // The context is released on success: a surface hands out one context at a time, so
             // the second, unfaulted GetDC would fail otherwise.
             if (hr == DD_OK) back->ReleaseDC(dc);
             return hr;
         }},
        {FAULT_LOCK, DDERR_SURFACELOST, [&] {
             HRESULT hr = back->Lock(nullptr, &desc, 0, nullptr);
             if (hr == DD_OK) back->Unlock(nullptr);
             return hr;
         }},
        {FAULT_RESTORE, DDERR_GENERIC, [&] { return back->Restore(); }},
        {FAULT_DIRECTDRAWCREATE, DDERR_GENERIC, [&] {
             HRESULT hr = DirectDrawCreate(nullptr, &created, nullptr);
             if (hr == DD_OK) created->Release();
             return hr;
         }},
        {FAULT_SETCOOPERATIVELEVEL, DDERR_GENERIC, [&] { return dd->SetCooperativeLevel(nullptr, DDSCL_NORMAL); }},
        {FAULT_SETDISPLAYMODE, DDERR_GENERIC, [&] { return dd->SetDisplayMode(4, 4, 16); }},
        {FAULT_CREATESURFACE, DDERR_OUTOFMEMORY, [&] {
             DDSURFACEDESC d = {};
             d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
             d.dwWidth = d.dwHeight = 2;
             HRESULT hr = dd->CreateSurface(&d, &made, nullptr);
             if (hr == DD_OK) made->Release();
             return hr;
         }},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.op);
        DDBLTFX black = {};
        // A fill with a zeroed DDBLTFX makes the 4 x 4 back buffer all zero. This is the 16 zeros
        // the snapshot must still show after the faulted call; a copy of src would leave 0x1234
        // and the white fill 0xFFFF.
        back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &black);
        // The present count is recorded so that a faulted Flip that still presented would show.
        int presents = backend->presentCount;
        Fault_Inject(c.op, 1, c.result);
        EXPECT_EQ(c.call(), c.result);
        EXPECT_EQ(Snapshot(back), std::vector<WORD>(16, 0));
        EXPECT_EQ(backend->presentCount, presents);
        EXPECT_EQ(c.call(), DD_OK);
    }
    // Several calls in a row fail when asked for.
    Fault_Inject(FAULT_BLTFAST, 2, DDERR_WASSTILLDRAWING);
    EXPECT_EQ(back->BltFast(0, 0, src, nullptr, 0), DDERR_WASSTILLDRAWING);
    EXPECT_EQ(back->BltFast(0, 0, src, nullptr, 0), DDERR_WASSTILLDRAWING);
    EXPECT_EQ(back->BltFast(0, 0, src, nullptr, 0), DD_OK);
    src->Release();
}

}  // namespace
