// A virtual-clock headless backend, a clean message queue and a window that records what
// it receives.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/fault_injection.h"
#include "core/platform/script_runner.h"
#include "core/platform/window.h"
#include "core/platform/window_internal.h"
#include "test_support.h"

// One call to RecordingProc, as it arrived.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the recording window does with WM_CLOSE and WM_DESTROY.
struct RecorderOptions {
    bool closeDestroys = true;  // WM_CLOSE goes to the default procedure
    bool destroyQuits = true;   // WM_DESTROY posts the quit message
    LRESULT createResult = 0;
};

// Shared by every test in the program; SystemTest::SetUp clears the record and restores the
// default options.
inline std::vector<Received> g_received;
inline RecorderOptions g_recorder;

// Records each message before acting on it, so messages passed on to DefWindowProcA also show up
// in order.
inline LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received.push_back({message, wParam, lParam});
    switch (message) {
    // Lets a test choose what the window answers to WM_CREATE.
    case WM_CREATE: return g_recorder.createResult;
    case WM_CLOSE:
        if (g_recorder.closeDestroys) return DefWindowProcA(window, message, wParam, lParam);
        return 0;
    case WM_DESTROY:
        // RunLoop returns this 7 as its quit code.
        if (g_recorder.destroyQuits) PostQuitMessage(7);
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

class SystemTest : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessBackend> backend{Platform_NewHeadlessBackendWith(true, false)};

    void SetUp() override {
        // Old windows, faults and scripts go before the new backend is set, so nothing left by an
        // earlier test runs against this one.
        Platform_ResetWindows();
        Fault_Reset();
        Script_Stop();
        Platform_SetBackend(backend.get());
        g_received.clear();
        g_recorder = RecorderOptions();
    }

    void TearDown() override {
        Script_Stop();
        Platform_ResetWindows();
        Fault_Reset();
        Platform_SetBackend(nullptr);
    }

    HWND MakeWindow(const char* className = "Recorder") {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = className;
        // The result is not checked, so a second window of the same class still goes on to
        // CreateWindowExA.
        RegisterClassA(&wc);
        return CreateWindowExA(0, className, "Recorder", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                               nullptr);
    }

    // Spins until a quit message is taken, so a test must make sure one gets posted, such as
    // through WM_DESTROY with destroyQuits set, or it never returns.
    int RunLoop() { return RunProgramLoop(); }

    std::vector<UINT> Messages() const {
        std::vector<UINT> out;
        for (const Received& r : g_received) out.push_back(r.message);
        return out;
    }
};
