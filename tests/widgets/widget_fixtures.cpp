#include "widget_fixtures.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "core/log.h"
#include "core/platform/fault_injection.h"
#include "core/platform/script.h"
#include "sprites/surface.h"

namespace {

struct Locked {
    explicit Locked(LPDIRECTDRAWSURFACE s) : surface(s) {
        desc.dwSize = sizeof desc;
        ok = s && SUCCEEDED(s->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr));
    }
    ~Locked() {
        if (ok) surface->Unlock(nullptr);
    }
    WORD* Row(int y) { return reinterpret_cast<WORD*>(static_cast<uint8_t*>(desc.lpSurface) + (size_t)y * desc.lPitch); }
    int W() const { return (int)desc.dwWidth; }
    int H() const { return (int)desc.dwHeight; }

    LPDIRECTDRAWSURFACE surface;
    DDSURFACEDESC desc = {};
    bool ok = false;
};

}  // namespace

WORD PixelAt(LPDIRECTDRAWSURFACE surface, int x, int y) {
    Locked l(surface);
    if (!l.ok || x < 0 || y < 0 || x >= l.W() || y >= l.H()) return 0xDEAD;
    return l.Row(y)[x];
}

void FillRaw(LPDIRECTDRAWSURFACE surface, int left, int top, int right, int bottom, WORD value) {
    Locked l(surface);
    ASSERT_TRUE(l.ok);
    for (int y = std::max(top, 0); y < std::min(bottom, l.H()); y++)
        for (int x = std::max(left, 0); x < std::min(right, l.W()); x++) l.Row(y)[x] = value;
}

LPDIRECTDRAWSURFACE NewSurface(LPDIRECTDRAW dd, int width, int height) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = (DWORD)width;
    desc.dwHeight = (DWORD)height;
    LPDIRECTDRAWSURFACE surface = nullptr;
    if (FAILED(dd->CreateSurface(&desc, &surface, nullptr))) return nullptr;
    return surface;
}

int CountNear(LPDIRECTDRAWSURFACE surface, RECT area, COLORREF colour, int tolerance) {
    Locked l(surface);
    if (!l.ok) return -1;
    int count = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, l.H()); y++)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, l.W()); x++) {
            COLORREF c = ColorrefFromRgb565(l.Row(y)[x]);
            if (std::abs(GetRValue(c) - GetRValue(colour)) <= tolerance &&
                std::abs(GetGValue(c) - GetGValue(colour)) <= tolerance &&
                std::abs(GetBValue(c) - GetBValue(colour)) <= tolerance)
                count++;
        }
    return count;
}

bool SamePixels(LPDIRECTDRAWSURFACE a, LPDIRECTDRAWSURFACE b) {
    Locked la(a), lb(b);
    if (!la.ok || !lb.ok || la.W() != lb.W() || la.H() != lb.H()) return false;
    for (int y = 0; y < la.H(); y++)
        for (int x = 0; x < la.W(); x++)
            if (la.Row(y)[x] != lb.Row(y)[x]) return false;
    return true;
}

int LogLinesWith(const std::string& text) {
    std::ifstream in("tf_LOG.txt");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) count++;
    return count;
}

void Shot(LPDIRECTDRAWSURFACE surface, const char* name) {
    const char* shots = std::getenv("VEXA_SHOTS");
    if (!shots) return;
    Locked l(surface);
    if (!l.ok) return;
    std::string path = std::string(shots) + "/" + name + ".bmp";
    Platform_WriteBmp565(path.c_str(), static_cast<const uint16_t*>(l.desc.lpSurface), l.desc.lPitch, l.W(), l.H());
}

tf_CDas_Surface* NewSheet(LPDIRECTDRAW dd, int width, int height, WORD fill, WORD border) {
    auto* sheet = new tf_CDas_Surface();
    sheet->surface = NewSurface(dd, width, height);
    sheet->width = width;
    sheet->height = height;
    sheet->borderColour = border;
    FillRaw(sheet->surface, 0, 0, width, height, fill);
    FramePhase(sheet, 0, 0, width - 1, height - 1, border);
    return sheet;
}

void FramePhase(tf_CDas_Surface* sheet, int l, int t, int r, int b, WORD border) {
    FillRaw(sheet->surface, l, t, r + 1, t + 1, border);
    FillRaw(sheet->surface, l, b, r + 1, b + 1, border);
    FillRaw(sheet->surface, l, t, l + 1, b + 1, border);
    FillRaw(sheet->surface, r, t, r + 1, b + 1, border);
}

void WidgetTest::SetUp() {
    // Tests run in parallel processes; each gets a folder of its own for the log.
    previous = std::filesystem::current_path().string();
    char pattern[] = "/tmp/vexa-widgets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    ASSERT_EQ(chdir(folder.c_str()), 0);
    Fault_Reset();
    tf_LOG_SetONOFF(1);
    tf_LOG_STARTED = false;
    ASSERT_TRUE(SUCCEEDED(DirectDrawCreate(nullptr, &dd, nullptr)));
    back = NewSurface(dd, tf_SCREEN_W, tf_SCREEN_H);
    ASSERT_NE(back, nullptr);
    ClearBack();
    tf_SET_CONTEXT(dd, nullptr, back);
}

void WidgetTest::TearDown() {
    Fault_Reset();
    tf_SET_CONTEXT(nullptr, nullptr, nullptr);
    if (back) back->Release();
    if (dd) dd->Release();
    if (!previous.empty()) {
        EXPECT_EQ(chdir(previous.c_str()), 0);
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}
