// Small helpers shared by the tests and the script host.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "core/platform/window.h"

inline std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The program's own loop: poll without removing; when something is there, get it,
// translate and dispatch; otherwise poll again at once. Returns the quit code.
inline int RunProgramLoop() {
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!GetMessageA(&msg, nullptr, 0, 0)) return (int)msg.wParam;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}
