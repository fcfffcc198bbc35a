// Windows, the message queue, timers and the input state.
//
// Order of retrieval, as on the original platform: posted messages, then the quit request,
// then input from the backend, then timers that are due. A timer yields at most one
// WM_TIMER per retrieval and is rescheduled only when its message is removed.
#include "window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "bmp_decoder.h"
#include "direct_draw.h"
#include "fault_injection.h"
#include "resources.h"
#include "script_runner.h"
#include "window_internal.h"

struct PlatformWindow {
    WNDPROC proc = nullptr;
    std::string className;
    std::string title;
    bool visible = false;
    bool destroying = false;
};

struct PlatformCursor {
    int id;
};

struct PlatformIcon {
    HRSRC resource;
    std::string name;  // the resource's, empty for the stock icon
};

namespace {

struct WindowClass {
    std::string name;
    WNDCLASSA description;
};

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapseMs;
    TIMERPROC proc;
    uint64_t due;
};

struct Queue {
    std::vector<WindowClass> classes;
    std::vector<std::unique_ptr<PlatformWindow>> windows;  // in order of creation
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    BYTE keyDown[256] = {};  // as input arrived (GetAsyncKeyState, mouse flags)
    BYTE keyPressedSinceAsked[256] = {};
    BYTE keyDownRetrieved[256] = {};  // as of the messages taken so far (TranslateMessage)
    POINT mouse = {0, 0};
    bool lastPeekEmpty = false;
    HWND mainWindow = nullptr;  // the first window created, until it is destroyed
    bool mainWindowChosen = false;
    HCURSOR cursor = nullptr;
    std::vector<std::unique_ptr<PlatformIcon>> icons;
    KeyClaim f11Claim = nullptr;
};

Queue& Q() {
    static Queue queue;
    return queue;
}

PlatformCursor g_arrowCursor = {32512};
PlatformIcon g_applicationIcon = {nullptr, ""};
int g_messageBoxes = 0;

// The longest a PeekMessage that finds nothing sleeps: one frame of a 25-per-second
// program, so that one which draws between polls keeps its pace while a polling loop
// costs next to nothing.
const int kPeekSleepMs = 40;

bool IsLive(HWND window) {
    for (auto& w : Q().windows)
        if (w.get() == window) return true;
    return false;
}

uint64_t Now() {
    return Platform_Backend()->NowMs();
}

bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window && msg.hwnd != window) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

WPARAM MouseKeyFlags() {
    const Queue& q = Q();
    WPARAM flags = 0;
    if (q.keyDown[VK_LBUTTON]) flags |= MK_LBUTTON;
    if (q.keyDown[VK_RBUTTON]) flags |= MK_RBUTTON;
    if (q.keyDown[VK_SHIFT]) flags |= MK_SHIFT;
    if (q.keyDown[VK_CONTROL]) flags |= MK_CONTROL;
    return flags;
}

// The key or button an input message presses (down) or releases; -1 for other messages.
int KeyOf(UINT message, WPARAM wParam, bool* down) {
    *down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_LBUTTONDOWN ||
            message == WM_RBUTTONDOWN;
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return wParam < 256 ? (int)wParam : -1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return VK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return VK_RBUTTON;
    default: return -1;
    }
}

// Takes a backend event into the input queue, updating the key and button state first so
// that the mouse message carries the buttons as they are after it.
void TakeInput(const PlatformEvent& event) {
    if (event.message == PLATFORM_DISPLAY_LOST) {
        Platform_LoseAllSurfaces();
        return;
    }
    Queue& q = Q();
    MSG msg = {};
    msg.hwnd = Platform_MainWindow();
    msg.message = event.message;
    msg.wParam = event.wParam;
    msg.lParam = event.lParam;
    bool down;
    int vk = KeyOf(event.message, event.wParam, &down);
    if (vk >= 0) {
        if (down && !q.keyDown[vk]) q.keyPressedSinceAsked[vk] = 1;
        q.keyDown[vk] = down ? 1 : 0;
    }
    if (event.message >= WM_MOUSEMOVE && event.message <= WM_RBUTTONUP) {
        msg.wParam = MouseKeyFlags();
        q.mouse.x = GET_X_LPARAM(event.lParam);
        q.mouse.y = GET_Y_LPARAM(event.lParam);
    }
    msg.time = (DWORD)Now();
    msg.pt = q.mouse;
    q.input.push_back(msg);
}

void PumpInput() {
    PlatformEvent event;
    while (Platform_Backend()->PollEvent(&event)) TakeInput(event);
}

bool TakeFrom(std::deque<MSG>* queue, MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    for (auto it = queue->begin(); it != queue->end(); ++it) {
        if (!Matches(*it, window, filterMin, filterMax)) continue;
        *msg = *it;
        if (remove) queue->erase(it);
        return true;
    }
    return false;
}

bool TakeTimer(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    Queue& q = Q();
    uint64_t now = Now();
    for (Timer& timer : q.timers) {
        if (now < timer.due) continue;
        MSG candidate = {timer.window, WM_TIMER, timer.id, (LPARAM)timer.proc, (DWORD)now, q.mouse};
        if (!Matches(candidate, window, filterMin, filterMax)) continue;
        *msg = candidate;
        if (remove) {
            // Keep the period without drifting, but never owe a burst of missed ticks.
            timer.due += timer.elapseMs;
            if (timer.due <= now) timer.due = now + timer.elapseMs;
        }
        return true;
    }
    return false;
}

// One look at everything that can produce a message; no waiting.
bool LookOnce(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    Queue& q = Q();
    PumpInput();
    if (TakeFrom(&q.posted, msg, window, filterMin, filterMax, remove)) return true;
    if (q.quitPosted) {
        *msg = {nullptr, WM_QUIT, (WPARAM)Script_ExitCode(q.quitCode), 0, (DWORD)Now(), q.mouse};
        if (remove) q.quitPosted = false;
        return true;
    }
    if (TakeFrom(&q.input, msg, window, filterMin, filterMax, remove)) {
        bool down;
        int vk = KeyOf(msg->message, msg->wParam, &down);
        if (remove && vk >= 0) q.keyDownRetrieved[vk] = down ? 1 : 0;
        return true;
    }
    return TakeTimer(msg, window, filterMin, filterMax, remove);
}

// Like LookOnce, but a running script gets to feed its next line whenever nothing else
// is there, so that a line is taken only once everything before it has been handled.
bool Look(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    for (;;) {
        if (LookOnce(msg, window, filterMin, filterMax, remove)) return true;
        const Queue& q = Q();
        bool queueEmpty = q.posted.empty() && q.input.empty() && !q.quitPosted;
        if (!queueEmpty || !Script_Running() || !Script_Step()) return false;
    }
}

// Milliseconds until the next timer is due, capped; -1 when there is no timer.
int MsUntilNextTimer(int cap) {
    uint64_t due;
    if (!Platform_NextTimerDue(&due)) return cap;
    uint64_t now = Now();
    if (due <= now) return 0;
    return (int)std::min<uint64_t>(due - now, cap < 0 ? UINT32_MAX >> 1 : (uint64_t)cap);
}

// Nothing is there: let time pass until a timer falls due or input arrives.
void Idle(int capMs) {
    if (Script_Running()) {
        Script_Idle();
        return;
    }
    // A wait that could never end ends the program instead, as a quit it can tell apart.
    if (!Platform_Backend()->WaitEvent(MsUntilNextTimer(capMs))) PostQuitMessage(kPlatformCannotWait);
}

// A class's icon that names a resource becomes the picture of the window the backend opens.
void ShowClassIcon(HICON icon) {
    const void* data = nullptr;
    size_t size = 0;
    if (!icon || icon->name.empty() || !Platform_FindResourceFile(icon->name.c_str(), "ICON", &data, &size)) return;
    if (std::unique_ptr<GdiBitmap> picture = Bmp_Decode(static_cast<const uint8_t*>(data), size))
        Platform_Backend()->SetWindowIcon(picture->pixels.data(), picture->width, picture->height);
}

}  // namespace

HWND Platform_MainWindow() {
    return Q().mainWindow;
}

bool Platform_NextTimerDue(uint64_t* due) {
    const Queue& q = Q();
    if (q.timers.empty()) return false;
    *due = UINT64_MAX;
    for (const Timer& timer : q.timers) *due = std::min(*due, timer.due);
    return true;
}

void Platform_ResetWindows() {
    Q() = Queue();
}

namespace {
std::string g_desktopId;
}

void Platform_SetDesktopId(const char* id) { g_desktopId = id ? id : ""; }

const std::string& Platform_DesktopId() { return g_desktopId; }

bool Platform_ClaimDesktop() { return Platform_Backend()->ClaimDesktop(); }

WORD RegisterClassA(const WNDCLASSA* windowClass) {
    // A program that did not start the platform starts it with its first call: a script or
    // faults asked for in the environment are read and checked before its window exists.
    Platform_Backend();
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
    Queue& q = Q();
    for (const WindowClass& c : q.classes)
        if (c.name == windowClass->lpszClassName) return 0;
    q.classes.push_back({windowClass->lpszClassName, *windowClass});
    return (WORD)q.classes.size();
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD style, int, int, int, int, HWND, HMENU,
                     HINSTANCE, LPVOID) {
    if (FAILED(Fault_Take(FAULT_CREATEWINDOW)) || !className) return nullptr;
    Queue& q = Q();
    const WindowClass* found = nullptr;
    for (const WindowClass& c : q.classes)
        if (c.name == className) found = &c;
    if (!found) return nullptr;
    ShowClassIcon(found->description.hIcon);
    auto window = std::make_unique<PlatformWindow>();
    window->proc = found->description.lpfnWndProc;
    window->className = className;
    window->title = title ? title : "";
    window->visible = (style & WS_VISIBLE) != 0;
    HWND handle = window.get();
    q.windows.push_back(std::move(window));
    if (!q.mainWindowChosen) {
        q.mainWindow = handle;
        q.mainWindowChosen = true;
    }
    if (handle->proc(handle, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    return handle;
}

BOOL ShowWindow(HWND window, int) {
    if (!IsLive(window)) return FALSE;
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    window->visible = true;
    // Showing the program's window makes it the active application.
    if (!wasVisible) window->proc(window, WM_ACTIVATEAPP, 1, 0);
    return wasVisible;
}

BOOL UpdateWindow(HWND window) {
    return IsLive(window) ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND window) {
    Queue& q = Q();
    if (!IsLive(window) || window->destroying) return FALSE;
    window->destroying = true;
    window->proc(window, WM_DESTROY, 0, 0);
    if (q.mainWindow == window) q.mainWindow = nullptr;
    q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(),
                                  [window](const Timer& t) { return t.window == window; }),
                   q.timers.end());
    auto addressed = [window](const MSG& m) { return m.hwnd == window; };
    q.posted.erase(std::remove_if(q.posted.begin(), q.posted.end(), addressed), q.posted.end());
    q.input.erase(std::remove_if(q.input.begin(), q.input.end(), addressed), q.input.end());
    q.windows.erase(std::find_if(q.windows.begin(), q.windows.end(),
                                 [window](const std::unique_ptr<PlatformWindow>& w) { return w.get() == window; }));
    return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow(window);
    return 0;
}

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    Queue& q = Q();
    if (Look(msg, window, filterMin, filterMax, (remove & PM_REMOVE) != 0)) {
        q.lastPeekEmpty = false;
        return TRUE;
    }
    // A loop that polls again at once must not burn a core: from the second empty poll in a
    // row on, wait a little for a timer or input, then look again.
    if (q.lastPeekEmpty) {
        Idle(kPeekSleepMs);
        if (Look(msg, window, filterMin, filterMax, (remove & PM_REMOVE) != 0)) {
            q.lastPeekEmpty = false;
            return TRUE;
        }
    }
    q.lastPeekEmpty = true;
    return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    Q().lastPeekEmpty = false;
    for (;;) {
        if (Look(msg, window, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        Idle(-1);
    }
}

BOOL WaitMessage() {
    Q().lastPeekEmpty = false;
    MSG msg;
    while (!Look(&msg, nullptr, 0, 0, false)) Idle(-1);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP)) return FALSE;
    if (msg->message == WM_KEYDOWN) {
        int vk = (int)msg->wParam;
        bool shift = Q().keyDownRetrieved[VK_SHIFT] != 0;
        int ch = 0;
        if (vk >= 'A' && vk <= 'Z')
            ch = shift ? vk : vk - 'A' + 'a';
        else if (vk >= '0' && vk <= '9')
            ch = vk;
        else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
            ch = '0' + vk - VK_NUMPAD0;
        else if (vk == VK_SPACE || vk == VK_RETURN || vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE)
            ch = vk;
        if (ch) PostMessageA(msg->hwnd, WM_CHAR, (WPARAM)ch, msg->lParam);
    }
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        ((TIMERPROC)msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!IsLive(msg->hwnd)) return 0;
    return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !IsLive(window)) return FALSE;
    Queue& q = Q();
    q.posted.push_back({window, message, wParam, lParam, (DWORD)Now(), q.mouse});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    Q().quitPosted = true;
    Q().quitCode = exitCode;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    Queue& q = Q();
    if (window && !IsLive(window)) return 0;
    elapseMs = std::max<UINT>(elapseMs, 10);
    auto existing = [&](UINT_PTR wanted) {
        return std::any_of(q.timers.begin(), q.timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == wanted; });
    };
    if (!window && !existing(id)) {
        // A new timer without a window gets an id of its own.
        id = 1;
        while (existing(id)) id++;
    }
    uint64_t due = Now() + elapseMs;
    for (Timer& t : q.timers)
        if (t.window == window && t.id == id) {
            t = {window, id, elapseMs, proc, due};
            return id;
        }
    q.timers.push_back({window, id, elapseMs, proc, due});
    return std::max<UINT_PTR>(id, 1);
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    Queue& q = Q();
    auto it = std::find_if(q.timers.begin(), q.timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == q.timers.end()) return FALSE;
    q.timers.erase(it);
    // A WM_TIMER already posted is not taken back; one not yet generated never will be.
    return TRUE;
}

DWORD GetTickCount() {
    return (DWORD)Now();
}

HCURSOR SetCursor(HCURSOR cursor) {
    // The system pointer stays hidden; the program draws its own.
    HCURSOR previous = Q().cursor;
    Q().cursor = cursor;
    return previous;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || name != IDC_ARROW) return nullptr;
    return &g_arrowCursor;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    if (!name) return nullptr;
    // Numeric ids name only the system's stock icon; the program's resources have names.
    if (IS_INTRESOURCE(name)) return !instance && name == IDI_APPLICATION ? &g_applicationIcon : nullptr;
    HRSRC resource = FindResourceA(instance, name, "ICON");
    if (!resource) return nullptr;
    for (auto& icon : Q().icons)
        if (icon->resource == resource) return icon.get();
    Q().icons.push_back(std::make_unique<PlatformIcon>(PlatformIcon{resource, name}));
    return Q().icons.back().get();
}

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN) return Platform_Backend()->ScreenWidth();
    if (index == SM_CYSCREEN) return Platform_Backend()->ScreenHeight();
    return 0;
}

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
    g_messageBoxes++;
    Platform_Backend()->ShowMessageBox(text ? text : "", caption ? caption : "Error");
    return IDOK;
}

int Platform_MessageBoxCount() {
    return g_messageBoxes;
}

SHORT GetAsyncKeyState(int virtualKey) {
    Queue& q = Q();
    if (virtualKey < 0 || virtualKey > 255) return 0;
    PumpInput();
    int state = (q.keyDown[virtualKey] ? 0x8000 : 0) | (q.keyPressedSinceAsked[virtualKey] ? 1 : 0);
    q.keyPressedSinceAsked[virtualKey] = 0;
    return (SHORT)state;
}

void Platform_ClaimF11(KeyClaim claim) {
    Q().f11Claim = claim;
}

bool Platform_F11Claimed() {
    return Q().f11Claim && Q().f11Claim();
}
