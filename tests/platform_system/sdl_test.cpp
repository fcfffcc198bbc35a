// The SDL backend: key mapping, and end to end under a private X server.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/platform/backends/sdl/sdl_keys.h"
#include "core/platform/direct_draw.h"
#include "core/platform/direct_sound.h"
#include "support/screen_window.h"
#include "system_fixture.h"
#include "x_server.h"

TEST(SdlKeys, MapToVirtualKeys) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode place;
        int vk;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Y, 'Z'},  // a German or Slovak layout: letters by what they say
        {SDLK_k, SDL_SCANCODE_K, 'K'},
        {SDLK_p, SDL_SCANCODE_P, 'P'},
        {SDLK_1, SDL_SCANCODE_1, '1'},
        {0x13E, SDL_SCANCODE_2, '2'},  // Slovak 'ľ' on the digit row still reports its digit
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, VK_SPACE},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VK_ESCAPE},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK},
        {SDLK_TAB, SDL_SCANCODE_TAB, VK_TAB},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, VK_DELETE},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, VK_LEFT},
        {SDLK_UP, SDL_SCANCODE_UP, VK_UP},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, VK_RIGHT},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, VK_DOWN},
        {SDLK_F1, SDL_SCANCODE_F1, VK_F1},
        {SDLK_F2, SDL_SCANCODE_F2, VK_F1 + 1},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, VK_SHIFT},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, VK_SHIFT},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, VK_CONTROL},
        {SDLK_KP_4, SDL_SCANCODE_KP_4, 100},
        {SDLK_KP_8, SDL_SCANCODE_KP_8, 104},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, VK_NUMPAD0},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, VK_ADD},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, VK_PRIOR},
        {SDLK_HOME, SDL_SCANCODE_HOME, VK_HOME},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, VK_PAUSE},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlKeyToVirtualKey(c.key, c.place), c.vk) << SDL_GetKeyName(c.key);
}

// A window of the SDL backend shown full screen on a private X server.
class SdlDisplay : public ::testing::Test {
protected:
    XServer server;
    std::unique_ptr<Backend> backend;
    int screenW = 1280, screenH = 720, screenDepth = 24;

    void SetUp() override {
        if (!ProgramExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(ProgramExists("xwd") && ProgramExists("xdotool")) << "tools/setup.sh installs xwd and xdotool";
        ASSERT_TRUE(server.Start(screenW, screenH, screenDepth));
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("VEXA_WINDOW");
        // No window size kept by an earlier run or by the user counts here.
        setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / "sdl_config").c_str(), 1);
        std::filesystem::remove_all("sdl_config");
        Platform_ResetWindows();
        g_received.clear();
        g_recorder = RecorderOptions();
        backend.reset(Platform_NewSdlBackend());
        Platform_SetBackend(backend.get());
    }

    void TearDown() override {
        Platform_ResetWindows();
        Platform_SetBackend(nullptr);
        backend.reset();
    }

    // Dispatches messages until `seen` holds or the wait runs out.
    template <typename Condition>
    bool PumpUntil(Condition seen) {
        return WaitUntil([&] {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            return seen();
        });
    }

    HWND OpenWindow() {
        HWND window = NewScreenWindow(RecordingProc, "SdlRecorder", "");
        return window && backend->OpenDisplay(800, 600) ? window : nullptr;
    }

    struct Probe {
        int x, y;
        uint32_t rgb;
    };

    // Presents `frame` until the screen shows `probes`; the last screen read is in `shot`.
    void ShowUntil(const std::vector<uint16_t>& frame, const std::vector<Probe>& probes, Screenshot* shot) {
        bool taken = true;
        PumpUntil([&] {
            backend->Present(frame.data(), 800 * 2, 800, 600);
            if (!(taken = shot->Take(server))) return true;
            for (const Probe& p : probes)
                if (!Near(shot->At(p.x, p.y), p.rgb)) return false;
            return true;
        });
        ASSERT_TRUE(taken) << "the screen could not be read";
        for (const Probe& p : probes)
            EXPECT_TRUE(Near(shot->At(p.x, p.y), p.rgb)) << p.x << "," << p.y << ": " << std::hex << shot->At(p.x, p.y);
    }

    // Presents four quadrants (red, green / blue, white) until the screen shows `probes`.
    void ExpectOnScreen(const std::vector<Probe>& probes) {
        std::vector<uint16_t> frame(800 * 600);
        for (int y = 0; y < 600; y++)
            for (int x = 0; x < 800; x++)
                frame[y * 800 + x] = y < 300 ? (x < 400 ? 0xF800 : 0x07E0) : (x < 400 ? 0x001F : 0xFFFF);
        Screenshot shot;
        ShowUntil(frame, probes, &shot);
    }

    // Moves the pointer to screen point (x, y) and waits for the move to arrive as picture point (px, py).
    bool PointerLands(int x, int y, int px, int py) {
        server.Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
        return PumpUntil([=] { return Got(WM_MOUSEMOVE, 0, MAKELPARAM(px, py)); });
    }

    // Colours match within what 5-6-5 and scaling leave of them.
    static bool Near(uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs((int)((a >> shift) & 255) - (int)((b >> shift) & 255)) > 6) return false;
        return true;
    }

    static bool Got(UINT message, WPARAM wParam, LPARAM lParam) {
        for (const Received& r : g_received)
            if (r.message == message && r.wParam == wParam && r.lParam == lParam) return true;
        return false;
    }
};

TEST_F(SdlDisplay, ShowsThePictureScaledWithBarsAndDeliversInput) {
    HWND window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 720);
    // On a 1280 x 720 screen the picture is 960 x 720 from x = 160, black bars either side.
    ExpectOnScreen({
        {400, 180, 0xFF0000}, {880, 180, 0x00FF00}, {400, 540, 0x0000FF}, {880, 540, 0xFFFFFF},
        {164, 5, 0xFF0000},   {1115, 714, 0xFFFFFF}, {80, 360, 0x000000}, {156, 100, 0x000000},
        {1124, 100, 0x000000}, {1270, 700, 0x000000},
    });

    // The pointer comes back in picture coordinates, clamped onto the picture over a bar.
    server.Run("xdotool mousemove 640 360");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_MOUSEMOVE, 0, MAKELPARAM(400, 300)); }));
    server.Run("xdotool mousemove 100 60");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_MOUSEMOVE, 0, MAKELPARAM(0, 50)); }));
    server.Run("xdotool mousemove 1279 719 click 1");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(799, 599)); }));
    EXPECT_TRUE(PumpUntil([] { return Got(WM_LBUTTONUP, 0, MAKELPARAM(799, 599)); }));
    server.Run("xdotool key Escape");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_KEYDOWN, VK_ESCAPE, 1); }));
    EXPECT_TRUE(PumpUntil([] { return Got(WM_KEYUP, VK_ESCAPE, (LPARAM)0xC0000001u); }));
    // Alt, and a key pressed with it, are the system's, as on the original platform.
    server.Run("xdotool key alt+a");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_SYSKEYDOWN, VK_MENU, 1) && Got(WM_SYSKEYDOWN, 'A', 1); }));
    EXPECT_FALSE(Got(WM_KEYDOWN, VK_MENU, 1) || Got(WM_KEYDOWN, 'A', 1));
    backend->CloseDisplay();
}

TEST_F(SdlDisplay, AWindowOnRequestShowsThePictureUnscaled) {
    setenv("VEXA_WINDOW", "1", 1);
    ASSERT_NE(OpenWindow(), nullptr);
    unsetenv("VEXA_WINDOW");
    // 800 x 600, centred: from (240, 60), pixel for pixel.
    ExpectOnScreen({{240, 60, 0xFF0000}, {639, 359, 0xFF0000}, {640, 359, 0x00FF00}, {639, 360, 0x0000FF},
                    {1039, 659, 0xFFFFFF}, {239, 60, 0x000000}, {1040, 659, 0x000000}, {640, 660, 0x000000}});
    EXPECT_TRUE(PointerLands(250, 80, 10, 20));
    EXPECT_TRUE(PointerLands(1039, 659, 799, 599));
    backend->CloseDisplay();
}

bool g_f11Claimed = false;
bool F11Claim() { return g_f11Claimed; }

// A program that claims F11 (a layout editor saves with it) hears it as a key while the full
// screen stays; Alt+Enter still switches; the claim given up, F11 switches again unheard.
TEST_F(SdlDisplay, F11ClaimedByTheProgramIsItsKeyAndAltEnterStillSwitches) {
    ASSERT_NE(OpenWindow(), nullptr);
    const std::vector<Probe> fullScreen = {{164, 5, 0xFF0000}, {1115, 714, 0xFFFFFF}, {156, 100, 0x000000}};
    const std::vector<Probe> window = {{240, 60, 0xFF0000}, {1039, 659, 0xFFFFFF}, {239, 60, 0x000000}};
    ExpectOnScreen(fullScreen);
    Platform_ClaimF11(F11Claim);
    g_f11Claimed = true;
    server.Run("xdotool key F11");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_KEYDOWN, VK_F1 + 10, 1); }));
    EXPECT_TRUE(PumpUntil([] { return Got(WM_KEYUP, VK_F1 + 10, (LPARAM)0xC0000001u); }));
    ExpectOnScreen(fullScreen);

    server.Run("xdotool key alt+Return");
    ExpectOnScreen(window);

    g_f11Claimed = false;
    g_received.clear();
    server.Run("xdotool key F11");
    ExpectOnScreen(fullScreen);
    server.Run("xdotool key Escape");
    EXPECT_TRUE(PumpUntil([] { return Got(WM_KEYUP, VK_ESCAPE, (LPARAM)0xC0000001u); }));
    EXPECT_FALSE(Got(WM_KEYDOWN, VK_F1 + 10, 1) || Got(WM_KEYUP, VK_F1 + 10, (LPARAM)0xC0000001u));
    backend->CloseDisplay();
}

// A screen of 16 bits a pixel: the window's surface is not 32-bit, and SDL converts.
class SdlSixteenBitScreen : public SdlDisplay {
protected:
    SdlSixteenBitScreen() { screenDepth = 16; }
};

TEST_F(SdlSixteenBitScreen, ShowsThePictureConverted) {
    ASSERT_NE(OpenWindow(), nullptr);
    ExpectOnScreen({{400, 180, 0xFF0000}, {880, 180, 0x00FF00}, {400, 540, 0x0000FF}, {880, 540, 0xFFFFFF},
                    {80, 360, 0x000000}, {1270, 700, 0x000000}});
}

// Full screen on the screens a classroom meets, 4:3 kept with black bars.
struct ScreenSize {
    int w, h;
};

class SdlSharpScreen : public SdlDisplay, public ::testing::WithParamInterface<ScreenSize> {
protected:
    SdlSharpScreen() {
        screenW = GetParam().w;
        screenH = GetParam().h;
    }
};

// Where picture coordinate p of `size` picture pixels lands on a screen side of `side`
// pixels, as the backend fits the 4:3 picture (`shown` pixels wide or high) centred.
double ScreenAt(double p, int size, int shown, int side) {
    return (side - shown) / 2 + p * shown / size;
}

TEST_P(SdlSharpScreen, OnePixelLinesStaySharpAndThePointerLands) {
    ASSERT_NE(OpenWindow(), nullptr);
    const int shownW = std::min(screenW, screenH * 4 / 3), shownH = shownW * 3 / 4;
    // White one-pixel lines on black every fourth pixel: columns above, rows below.
    std::vector<uint16_t> frame(800 * 600, 0);
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            if (y < 300 ? x % 4 == 1 : y % 4 == 1) frame[y * 800 + x] = 0xFFFF;
    auto atX = [&](double x) { return (int)ScreenAt(x, 800, shownW, screenW); };
    auto atY = [&](double y) { return (int)ScreenAt(y, 600, shownH, screenH); };
    Screenshot shot;
    ShowUntil(frame, {{atX(1.5), atY(100.5), 0xFFFFFF}, {atX(3.5), atY(100.5), 0}, {atX(3.5), atY(401.5), 0xFFFFFF}},
              &shot);
    // Along a line of the screen, each picture line is one run at its place of at most
    // three pixels, at most two of them grey (one per edge), the brightest nearly white;
    // everything else is black.
    auto expectSharp = [&](auto at, int from, int length, int firstLine, int count, int size, int shown, int side) {
        int lines = 0;
        for (int i = from; i < from + length;) {
            if (at(i) == 0) {
                i++;
                continue;
            }
            int start = i, solid = 0;
            uint32_t brightest = 0;
            for (; i < from + length && at(i) != 0; i++) {
                solid += at(i) == 0xFFFFFF;
                brightest = std::max(brightest, at(i) & 255);
            }
            double expected = ScreenAt(firstLine + 4 * lines + 0.5, size, shown, side);
            EXPECT_LE(i - start, 3) << "line " << lines << " at " << start;
            EXPECT_LE(i - start - solid, 2) << "line " << lines << " at " << start;
            EXPECT_GE(brightest, 0xB0u) << "line " << lines << " at " << start;
            EXPECT_NEAR((start + i) / 2.0, expected, 1.0) << "line " << lines;
            lines++;
        }
        EXPECT_EQ(lines, count);
    };
    for (double row : {10.5, 150.5, 299.5}) {
        int y = atY(row);
        expectSharp([&](int x) { return shot.At(x, y); }, 0, screenW, 1, 200, 800, shownW, screenW);
    }
    for (double column : {0.5, 400.5, 799.5}) {
        int x = atX(column), from = atY(300);
        expectSharp([&](int y) { return shot.At(x, y); }, from, screenH - from, 301, 75, 600, shownH, screenH);
    }
    EXPECT_EQ(shot.At(screenW - 1, screenH - 1), 0u);
    EXPECT_EQ(shot.At(0, 0), 0u);

    // The pointer comes back as the picture pixel under it, clamped onto the picture over a bar.
    EXPECT_TRUE(PointerLands(atX(400.5), atY(300.5), 400, 300));
    EXPECT_TRUE(PointerLands(atX(17.5), atY(3.5), 17, 3));
    EXPECT_TRUE(PointerLands(screenW - 1, screenH - 1, 799, 599));
    EXPECT_TRUE(PointerLands(0, atY(0) + 1, 0, 0));
    backend->CloseDisplay();
}

INSTANTIATE_TEST_SUITE_P(Screens, SdlSharpScreen, ::testing::Values(ScreenSize{1280, 1024}, ScreenSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST_F(SdlDisplay, FocusBecomesActivationAndAMinimisedFullScreenLosesTheSurfaces) {
    HWND window = OpenWindow();
    ASSERT_NE(window, nullptr);
    IDirectDraw* draw = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &draw, nullptr), DD_OK);
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = 8;
    desc.dwHeight = 8;
    IDirectDrawSurface* surface = nullptr;
    ASSERT_EQ(draw->CreateSurface(&desc, &surface, nullptr), DD_OK);
    // A bare X server has no window manager to switch away with; the window events are
    // sent as the window manager's would arrive.
    auto send = [](Uint8 what) {
        SDL_Event e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(PumpUntil([] { return Got(WM_ACTIVATEAPP, 0, 0); }));
    EXPECT_EQ(surface->IsLost(), DD_OK);
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(PumpUntil([] { return Got(WM_ACTIVATEAPP, 1, 0); }));
    EXPECT_EQ(surface->IsLost(), DDERR_SURFACELOST);
    surface->Release();
    draw->Release();
}

// Waits, in real time, for the buffer to stop playing.
DWORD StatusAfterPlaying(IDirectSoundBuffer* buffer) {
    DWORD status = DSBSTATUS_PLAYING;
    WaitUntil([&] { return buffer->GetStatus(&status) != DS_OK || status != DSBSTATUS_PLAYING; });
    return status;
}

// The device opens while the program goes on: a sound started at once plays to its end on
// SDL's own silent device; without any device it stops, and the user is told once.
TEST(SdlAudio, MixesOnADeviceAndGoesSilentWithoutOne) {
    std::unique_ptr<Backend> backend;
    WAVEFORMATEX format = {WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
    DSBUFFERDESC desc = {sizeof(DSBUFFERDESC), DSBCAPS_STATIC, 2206, 0, &format};  // 50 ms
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    backend.reset(Platform_NewSdlBackend());
    Platform_SetBackend(backend.get());
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; attempt++) {
        IDirectSound* sound = nullptr;
        ASSERT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
        IDirectSoundBuffer* buffer = nullptr;
        ASSERT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
        ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
        EXPECT_EQ(StatusAfterPlaying(buffer), 0u) << "a sound without a device never stopped";
        buffer->Release();
        sound->Release();
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.rfind("sound: no audio device could be opened (", 0), 0u) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    // SDL's own silent device runs the mixer on its thread, in real time.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    IDirectSound* sound = nullptr;
    ASSERT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
    IDirectSoundBuffer* buffer = nullptr;
    ASSERT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
    testing::internal::CaptureStderr();
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    DWORD status = 0;
    buffer->GetStatus(&status);
    EXPECT_EQ(status, (DWORD)DSBSTATUS_PLAYING) << "a sound started while the device opens was dropped";
    EXPECT_EQ(StatusAfterPlaying(buffer), 0u) << "the sound never played to its end";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    buffer->Release();
    sound->Release();
    unsetenv("SDL_AUDIODRIVER");
    Platform_SetBackend(nullptr);
}
