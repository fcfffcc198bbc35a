// Surfaces: creation, locking, description, colour keys, loss and restore.
#include "draw_fixture.h"

namespace {

using SurfaceTest = DrawTest;

TEST_F(SurfaceTest, LockGivesTheRealAddressPitchAndFormat) {
    // 13 pixels = 26 bytes a row, so a padded pitch shows up if callers ignore it.
    IDirectDrawSurface* s = NewTestSurface(13, 5, 0);
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // A null rectangle locks the whole surface.
    ASSERT_EQ(s->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
    EXPECT_EQ(desc.dwWidth, 13u);
    EXPECT_EQ(desc.dwHeight, 5u);
    // The pitch must hold 26 bytes and stay even, so every row starts on a whole pixel.
    EXPECT_GE(desc.lPitch, 26);
    EXPECT_EQ(desc.lPitch % 2, 0);
    EXPECT_EQ(desc.ddpfPixelFormat.dwRGBBitCount, 16u);
    EXPECT_EQ(desc.ddpfPixelFormat.dwRBitMask, 0xF800u);
    EXPECT_EQ(desc.ddpfPixelFormat.dwGBitMask, 0x07E0u);
    EXPECT_EQ(desc.ddpfPixelFormat.dwBBitMask, 0x001Fu);
    // The address is the surface's own memory: a word written there is what blits copy.
    WORD* row4 = (WORD*)((uint8_t*)desc.lpSurface + 4 * desc.lPitch);
    row4[12] = 0x1234;
    EXPECT_EQ(s->Unlock(nullptr), DD_OK);
    EXPECT_EQ(PixelAt(s, 12, 4), 0x1234);

    // A locked rectangle starts at its top-left pixel.
    RECT r = {3, 2, 6, 4};
    DDSURFACEDESC part = {};
    ASSERT_EQ(s->Lock(&r, &part, 0, nullptr), DD_OK);
    // Two rows of pitch plus three 2-byte pixels from the start of the surface.
    EXPECT_EQ((uint8_t*)part.lpSurface, (uint8_t*)desc.lpSurface + 2 * desc.lPitch + 3 * 2);
    s->Unlock(nullptr);
    // One Unlock balances the lock, so a second is refused.
    EXPECT_EQ(s->Unlock(nullptr), DDERR_NOTLOCKED);
    s->Release();
}

TEST_F(SurfaceTest, LockRefusesRectanglesOffTheSurface) {
    IDirectDrawSurface* s = NewTestSurface(8, 8, 0);
    DDSURFACEDESC desc = {};
    // In order: a negative left, a right past the width of 8, zero width, and a box whose corners
    // are swapped.
    for (RECT r : {RECT{-1, 0, 4, 4}, RECT{0, 0, 9, 4}, RECT{4, 4, 4, 6}, RECT{5, 5, 2, 2}}) {
        EXPECT_EQ(s->Lock(&r, &desc, 0, nullptr), DDERR_INVALIDRECT);
        // A refused lock leaves nothing locked, so no Unlock is owed.
        EXPECT_EQ(s->lockCount, 0);
    }
    s->Release();
}

TEST_F(SurfaceTest, CreateSurfaceRefusesMissingOrSenselessSizes) {
    IDirectDraw dd;
    // A non-null value, so that the test can see CreateSurface reset it to nullptr on failure.
    IDirectDrawSurface* s = (IDirectDrawSurface*)1;
    DDSURFACEDESC desc = {};
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH;  // no height
    desc.dwWidth = 10;
    EXPECT_EQ(dd.CreateSurface(&desc, &s, nullptr), DDERR_INVALIDPARAMS);
    EXPECT_EQ(s, nullptr);
    // Zero, an oversized 100000 and the largest DWORD are all refused.
    for (DWORD w : {0u, 100000u, 0xFFFFFFFFu}) {
        desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        desc.dwWidth = w;
        desc.dwHeight = 10;
        EXPECT_EQ(dd.CreateSurface(&desc, &s, nullptr), DDERR_INVALIDPARAMS) << w;
    }
    // A primary needs a display mode first.
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    desc.dwBackBufferCount = 1;
    // This IDirectDraw has never had a display mode set.
    EXPECT_TRUE(FAILED(dd.CreateSurface(&desc, &s, nullptr)));
}

TEST_F(SurfaceTest, DescriptionReportsSizeAndColourKey) {
    IDirectDrawSurface* s = NewTestSurface(30, 20, 0);
    DDCOLORKEY key = {0xF81F, 0xF81F};
    EXPECT_EQ(s->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // Asks only for width and height. The colour-key flag must come back all the same.
    desc.dwFlags = DDSD_WIDTH | DDSD_HEIGHT;
    ASSERT_EQ(s->GetSurfaceDesc(&desc), DD_OK);
    EXPECT_EQ(desc.dwWidth, 30u);
    EXPECT_EQ(desc.dwHeight, 20u);
    EXPECT_TRUE(desc.dwFlags & DDSD_CKSRCBLT);
    EXPECT_EQ(desc.ddckCKSrcBlt.dwColorSpaceLowValue, 0xF81Fu);
    // A null key removes the source colour key, and the next description no longer flags it.
    EXPECT_EQ(s->SetColorKey(DDCKEY_SRCBLT, nullptr), DD_OK);
    ASSERT_EQ(s->GetSurfaceDesc(&desc), DD_OK);
    EXPECT_FALSE(desc.dwFlags & DDSD_CKSRCBLT);
    s->Release();
}

TEST_F(SurfaceTest, LostSurfacesRefuseEverythingUntilRestoredBlack) {
    IDirectDrawSurface* a = NewTestSurface(8, 8, 0x1111);
    IDirectDrawSurface* b = NewTestSurface(8, 8, 0x2222);
    // Marks every live surface lost at once.
    Fault_LoseAllSurfaces();
    EXPECT_EQ(a->IsLost(), DDERR_SURFACELOST);
    EXPECT_EQ(b->IsLost(), DDERR_SURFACELOST);
    DDSURFACEDESC desc = {};
    HDC dc = nullptr;
    DDBLTFX fx = {};
    EXPECT_EQ(a->Lock(nullptr, &desc, 0, nullptr), DDERR_SURFACELOST);
    EXPECT_EQ(a->GetDC(&dc), DDERR_SURFACELOST);
    EXPECT_EQ(a->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DDERR_SURFACELOST);

    // Restoring the destination alone is not enough while the source is still lost.
    EXPECT_EQ(a->Restore(), DD_OK);
    EXPECT_EQ(a->IsLost(), DD_OK);
    // Both blit calls check the source too, not only the destination.
    EXPECT_EQ(a->BltFast(0, 0, b, nullptr, DDBLTFAST_NOCOLORKEY), DDERR_SURFACELOST);
    EXPECT_EQ(a->Blt(nullptr, b, nullptr, 0, nullptr), DDERR_SURFACELOST);
    // The memory came back empty, so a missing reload shows as black.
    EXPECT_EQ(Snapshot(a), std::vector<WORD>(64, 0));

    EXPECT_EQ(b->Restore(), DD_OK);
    EXPECT_EQ(a->BltFast(0, 0, b, nullptr, DDBLTFAST_NOCOLORKEY), DD_OK);
    a->Release();
    b->Release();
}

TEST_F(SurfaceTest, RestoreOfASurfaceThatIsNotLostKeepsItsPicture) {
    IDirectDrawSurface* s = NewTestSurface(4, 4, 0x5555);
    // Restore on a surface that was never lost succeeds and leaves all 16 pixels as they were.
    EXPECT_EQ(s->Restore(), DD_OK);
    EXPECT_EQ(Snapshot(s), std::vector<WORD>(16, 0x5555));
    s->Release();
}

TEST_F(SurfaceTest, ReleasedSurfacesAreNoLongerTouchedByLoss) {
    IDirectDrawSurface* s = NewTestSurface(4, 4, 0);
    // Creation leaves one reference, so AddRef gives 2, and two Releases bring it to 0 and free
    // it.
    EXPECT_EQ(s->AddRef(), 2u);
    EXPECT_EQ(s->Release(), 1u);
    EXPECT_EQ(s->Release(), 0u);
    IDirectDrawSurface* other = NewTestSurface(4, 4, 0);
    Fault_LoseAllSurfaces();  // must not reach the freed surface (the sanitizer tree checks)
    EXPECT_EQ(other->IsLost(), DDERR_SURFACELOST);
    other->Release();
}

}  // namespace
