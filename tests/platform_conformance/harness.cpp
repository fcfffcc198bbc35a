/*
 * Supplies what the conformance fixture shares: making a backend by driver name, recording each
 * message the test window receives, and opening, filling and closing the flipping display. SetUp
 * resets windows, faults and recorded messages, then starts the parameter's harness and skips the
 * test when Start gives a reason. Only after that does it hand the backend to the platform and
 * create the window. TearDown closes the display before unsetting the backend.
 */
#include "harness.h"

#include <cstdlib>
#include <cstring>

#include "core/platform/platform_start.h"
#include "support/flipping_display.h"

// Looks drivers up by exact name; problem is written only on failure, as "area: text" or when no
// name matches.
Backend* CreateThroughDriver(const char* name, std::string* problem) {
    for (size_t i = 0; i < kBackendDriverCount; i++) {
        if (std::strcmp(kBackendDrivers[i].name, name) != 0) continue;
        PlatformProblem p;
        Backend* backend = kBackendDrivers[i].create(&p);
        if (!backend) *problem = std::string(p.area) + ": " + p.text;
        return backend;
    }
    *problem = std::string("no driver named ") + name;
    return nullptr;
}

std::vector<Received>& Conformance::Messages() {
    // A function-local static, so the plain window procedure Record can append to it.
    static std::vector<Received> messages;
    return messages;
}

LRESULT CALLBACK Conformance::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Messages().push_back({message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

bool Conformance::Got(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const Received& r : Messages())
        if (r.message == message && r.wParam == wParam && r.lParam == lParam) return true;
    return false;
}

void Conformance::SetUp() {
    Platform_ResetWindows();
    Fault_Reset();
    Messages().clear();
    harness.reset(GetParam().make());
    const std::string skip = harness->Start();
    if (!skip.empty()) GTEST_SKIP() << skip;
    Platform_SetBackend(harness->backend());
    window = NewScreenWindow(Record, "Conformance", "Conformance");
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
}

void Conformance::TearDown() {
    CloseDisplay();
    Platform_ResetWindows();
    Fault_Reset();
    Platform_SetBackend(nullptr);
    harness.reset();
}

void Conformance::OpenDisplay() {
    OpenFlippingDisplay(window, kPictureW, kPictureH, &draw, &primary, &back);
}

void Conformance::CloseDisplay() {
    if (primary) primary->Release();
    if (draw) draw->Release();
    primary = back = nullptr;
    draw = nullptr;
}

void Conformance::Fill(RECT* rect, WORD colour) {
    DDBLTFX fx = {};
    fx.dwSize = sizeof fx;
    fx.dwFillColor = colour;
    ASSERT_EQ(back->Blt(rect, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
}

uint32_t Rgb(WORD p) {
    // Scales each channel to 0..255: 0x07E0 gives g 63, and 63 * 255 / 63 = 255, so 0x00FF00.
    uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | (b * 255 / 31);
}

// Matches when each of the three bytes differs by at most 6.
bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs((int)((a >> shift) & 255) - (int)((b >> shift) & 255)) > 6) return false;
    return true;
}
