// The program's message loop on a virtual clock: with the focus it polls again at once,
// without it it sleeps until the next message, and the frame timer runs either way.
#include <gtest/gtest.h>

#include <vector>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/window_internal.h"
#include "physics/body.h"
#include "physics/frame_clock.h"
#include "shell/shell.h"

namespace {

// Gives the focus away at 1 s and back at 2 s, ends the loop at 3 s, and records every
// wait of the loop with the focus it had then.
struct FocusBackend : HeadlessBackend {
    struct Wait {
        int active, timeoutMs;
    };
    std::vector<Wait> waits;
    int framesWithoutFocus = 0;
    int step = 0;

    FocusBackend() : HeadlessBackend(true, false) {}
    bool WaitEvent(int timeoutMs) override {
        waits.push_back({appActive, timeoutMs});
        if (step == 0 && virtualNow >= 1000) {
            input.push_back({WM_ACTIVATEAPP, 0, 0});
            ++step;
        } else if (step == 1 && virtualNow >= 2000) {
            input.push_back({WM_ACTIVATEAPP, 1, 0});
            ++step;
        } else if (step == 2 && virtualNow >= 3000) {
            PostQuitMessage(7);
            ++step;
        }
        return HeadlessBackend::WaitEvent(timeoutMs);
    }
    void Present(const uint16_t* pixels, int pitch, int width, int height) override {
        framesWithoutFocus += !appActive;
        HeadlessBackend::Present(pixels, pitch, width, height);
    }
};

TEST(MessageLoop, FocusSwitchesBetweenPollingAndWaiting) {
    Platform_ResetWindows();  // no window, timer or quit left from an earlier run in this process
    FocusBackend backend;
    Platform_SetBackend(&backend);
    ASSERT_EQ(InitApp(GetModuleHandleA(nullptr), SW_SHOW), 1);
    ASSERT_EQ(appActive, 1);  // shown with the focus
    // Frames 200 ms apart: a loop that polls wakes up in between, one that waits does not.
    // The body falls all along, so that every tick draws a new frame.
    body.y = 100;
    SetTimer(mainWindow, kFrameTimer, 200, nullptr);

    EXPECT_EQ(RunMessageLoop(), 7);
    int polls = 0, longWaits = 0;
    for (const FocusBackend::Wait& w : backend.waits) {
        if (w.active) {
            EXPECT_LE(w.timeoutMs, 40);  // a short nap between polls, never a sleep to the timer
            ++polls;
        } else {
            EXPECT_GT(w.timeoutMs, 40);  // asleep until the timer's message
            ++longWaits;
        }
    }
    EXPECT_GE(polls, 2 * 5 * 4);   // two seconds with the focus, five 40 ms naps a frame
    EXPECT_GE(longWaits, 4);       // one wait a frame for about five frames
    EXPECT_LE(longWaits, 6);
    EXPECT_GE(backend.framesWithoutFocus, 4);  // the timer still delivers frames
    DestroyWindow(mainWindow);
    Platform_SetBackend(nullptr);
}

}  // namespace
