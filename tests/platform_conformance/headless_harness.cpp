// The headless backend under the suite: a virtual clock and a silent audio device; the frame
// it keeps is the screen, and input is what the outside world queues for it.
#include "core/platform/backends/headless/headless_backend.h"
#include "harness.h"

namespace {

struct HeadlessHarness : Harness {
    std::unique_ptr<HeadlessBackend> made;

    std::string Start() override {
        made.reset(Platform_NewHeadlessBackendWith(true, true));
        return "";
    }
    Backend* backend() override { return made.get(); }

    bool Shows(int px, int py, uint32_t rgb) override {
        if (px >= made->frameWidth || py >= made->frameHeight) return false;
        return Near(Rgb(made->lastFrame[(size_t)py * made->frameWidth + px]), rgb);
    }

    void Pointer(int px, int py, bool click) override {
        const LPARAM at = MAKELPARAM(px, py);
        made->input.push_back({WM_MOUSEMOVE, 0, at});
        if (!click) return;
        made->input.push_back({WM_LBUTTONDOWN, 0, at});
        made->input.push_back({WM_LBUTTONUP, 0, at});
    }

    void Key(int vk) override {
        made->input.push_back({WM_KEYDOWN, (WPARAM)vk, Platform_KeyLParam(true, false)});
        made->input.push_back({WM_KEYUP, (WPARAM)vk, Platform_KeyLParam(false, false)});
    }

    void LoseDisplay() override { made->LoseDisplay(); }
    void LetTimePass(int ms) override { made->AdvanceMs((uint64_t)ms); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Headless, Conformance,
                         ::testing::Values(Driver{"headless", [] { return (Harness*)new HeadlessHarness; }}),
                         [](const auto& info) { return std::string(info.param.name); });
