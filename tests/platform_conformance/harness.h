// What every backend must do, tested the same way for each: the program's own calls (windows,
// the display, sound) on top of the backend under test, and a harness per backend for what
// only the outside world can do (look at the screen, move the pointer, press keys).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/platform/backend.h"
#include "core/platform/direct_draw.h"
#include "core/platform/direct_sound.h"
#include "core/platform/fault_injection.h"
#include "core/platform/window.h"
#include "core/platform/window_internal.h"
#include "support/screen_window.h"

// The picture every test shows is 800 x 600.
const int kPictureW = 800, kPictureH = 600;

struct Harness {
    virtual ~Harness() {}
    // Makes the backend; "" or why it cannot be tested here (the test is skipped).
    virtual std::string Start() = 0;
    virtual Backend* backend() = 0;
    // Whether picture pixel (px, py) is seen as 0xRRGGBB, within what 5-6-5 and scaling leave
    // of a colour; waits a bounded while for a screen that shows frames later.
    virtual bool Shows(int px, int py, uint32_t rgb) = 0;
    // The pointer moved onto picture pixel (px, py), and there the left button clicked.
    virtual void Pointer(int px, int py, bool click) = 0;
    // A key pressed and released.
    virtual void Key(int vk) = 0;
    // The display loses what was in its memory: a full screen taken away and given back.
    virtual void LoseDisplay() = 0;
    // Lets the backend's clock run on by about ms.
    virtual void LetTimePass(int ms) = 0;
};

struct Driver {
    const char* name;
    Harness* (*make)();
};
inline void PrintTo(const Driver& driver, std::ostream* out) {
    *out << driver.name;
}

// The backend made through its driver in the table; null with the problem said when none.
Backend* CreateThroughDriver(const char* name, std::string* problem);

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every test of the suite is a TEST_P of this fixture; each harness file instantiates it.
class Conformance : public ::testing::TestWithParam<Driver> {
public:
    std::unique_ptr<Harness> harness;
    HWND window = nullptr;
    IDirectDraw* draw = nullptr;
    IDirectDrawSurface* primary = nullptr;
    IDirectDrawSurface* back = nullptr;

    static std::vector<Received>& Messages();
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void SetUp() override;
    void TearDown() override;

    // The display at 800 x 600 with a primary surface and its back buffer.
    void OpenDisplay();
    void CloseDisplay();
    // Fills `rect` of the back buffer (all of it when null) with a 5-6-5 colour.
    void Fill(RECT* rect, WORD colour);
    // Dispatches messages, letting time pass between looks, until `seen` holds (a bounded while).
    template <typename Condition>
    bool PumpUntil(Condition seen) {
        for (int attempt = 0; attempt < 300; attempt++) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            if (seen()) return true;
            harness->LetTimePass(10);
        }
        return false;
    }
    static bool Got(UINT message, WPARAM wParam, LPARAM lParam);
};

// The colour of a picture pixel as the screen shows it, 0xRRGGBB.
uint32_t Rgb(WORD rgb565);
// Colours match within what 5-6-5 and scaling leave of them.
bool Near(uint32_t a, uint32_t b);
