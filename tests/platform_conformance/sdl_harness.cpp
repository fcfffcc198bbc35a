// The SDL backend under the suite, made through its driver on a private X server: the screen
// is read back with xwd, the pointer and keys come from xdotool.
#include <SDL.h>

#include <filesystem>

#include "core/platform/display/picture_fit.h"
#include "harness.h"
#include "platform_system/x_server.h"

namespace {

const int kScreenW = 1280, kScreenH = 720;

struct SdlHarness : Harness {
    XServer server;
    std::unique_ptr<Backend> made;
    FitRect fit = Display_Fit(kScreenW, kScreenH, kPictureW, kPictureH);

    std::string Start() override {
        if (!ProgramExists("Xvfb")) return "Xvfb is not installed";
        if (!ProgramExists("xwd") || !ProgramExists("xdotool")) return "tools/setup.sh installs xwd and xdotool";
        if (!server.Start(kScreenW, kScreenH)) return "Xvfb did not start";
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("VEXA_WINDOW");
        // No window size kept by an earlier run or by the user counts here.
        setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / "conformance_config").c_str(), 1);
        std::filesystem::remove_all("conformance_config");
        std::string problem;
        made.reset(CreateThroughDriver("sdl", &problem));
        return made ? "" : problem;
    }
    Backend* backend() override { return made.get(); }

    // The screen pixel in the middle of those that show picture pixel (px, py).
    int ScreenX(int px) const { return fit.x + (2 * px + 1) * fit.w / (2 * kPictureW); }
    int ScreenY(int py) const { return fit.y + (2 * py + 1) * fit.h / (2 * kPictureH); }

    bool Shows(int px, int py, uint32_t rgb) override {
        for (int attempt = 0; attempt < 30; attempt++) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            Screenshot shot;
            if (shot.Take(server) && Near(shot.At(ScreenX(px), ScreenY(py)), rgb)) return true;
            SDL_Delay(50);
        }
        return false;
    }

    void Pointer(int px, int py, bool click) override {
        server.Run("xdotool mousemove " + std::to_string(ScreenX(px)) + " " + std::to_string(ScreenY(py)) +
                   (click ? " click 1" : ""));
    }

    void Key(int vk) override {
        std::string name = vk == VK_ESCAPE ? "Escape"
                           : vk == VK_SPACE ? "space"
                           : vk >= VK_F1 && vk <= VK_F1 + 11 ? "F" + std::to_string(vk - VK_F1 + 1)
                                                             : std::string(1, (char)(vk | 0x20));
        server.Run("xdotool key " + name);
    }

    // A bare X server has no window manager to take the full screen away: its window events
    // are sent as they would arrive.
    void LoseDisplay() override {
        for (Uint8 what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
            SDL_Event e = {};
            e.type = SDL_WINDOWEVENT;
            e.window.event = what;
            SDL_PushEvent(&e);
        }
    }

    void LetTimePass(int ms) override { SDL_Delay((Uint32)ms); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Sdl, Conformance, ::testing::Values(Driver{"sdl", [] { return (Harness*)new SdlHarness; }}),
                         [](const auto& info) { return std::string(info.param.name); });
