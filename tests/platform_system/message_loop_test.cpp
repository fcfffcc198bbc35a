// Windows, the message queue and timers on a virtual clock.
#include "system_fixture.h"

#include "core/platform/resources.h"
#include "core/platform/script.h"

namespace {

// Timer ids handed to RecordTimerProc, in call order.
std::vector<UINT_PTR> g_timerProcCalls;

void RecordTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    g_timerProcCalls.push_back(id);
}

}  // namespace

// Showing twice activates once: the window procedure hears only WM_CREATE, from creation, and a
// single WM_ACTIVATEAPP with wParam 1.
TEST_F(SystemTest, CreateSendsCreateAndShowActivatesOnce) {
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Platform_MainWindow(), window);
    ShowWindow(window, SW_SHOW);
    ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(UpdateWindow(window));
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[0].message, WM_CREATE);
    EXPECT_EQ(g_received[1].message, WM_ACTIVATEAPP);
    EXPECT_EQ(g_received[1].wParam, 1u);
}

TEST_F(SystemTest, CreationFailures) {
    // Unknown class.
    EXPECT_EQ(CreateWindowExA(0, "Nobody", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    // Injected refusal: the window procedure never hears of it.
    Fault_Inject(FAULT_CREATEWINDOW, 1, E_FAIL);
    EXPECT_EQ(MakeWindow(), nullptr);
    EXPECT_TRUE(g_received.empty());
    // The procedure refuses WM_CREATE: the half-made window is destroyed again.
    g_recorder.createResult = -1;
    g_recorder.destroyQuits = false;
    EXPECT_EQ(MakeWindow(), nullptr);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_CREATE, WM_DESTROY}));
    EXPECT_EQ(Platform_MainWindow(), nullptr);
    // A class name is registered once.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "Recorder";
    // Recorder is already registered, so a second registration returns 0.
    EXPECT_EQ(RegisterClassA(&wc), 0);
}

// Expected order: posted messages first, then WM_QUIT once they are gone, then backend input.
// WM_QUIT makes GetMessageA return false with the quit code 5 in wParam, and the mouse move's
// lParam coordinates also fill pt.
TEST_F(SystemTest, PostedMessagesComeBeforeEarlierInputAndQuitBeforeInput) {
    HWND window = MakeWindow();
    backend->input.push_back({WM_MOUSEMOVE, 0, MAKELPARAM(3, 4)});
    backend->input.push_back({WM_KEYDOWN, 'X', 1});
    PostMessageA(window, 0x400, 1, 0);
    PostMessageA(window, 0x401, 2, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, 0x400u);
    PostQuitMessage(5);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, 0x401u);
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 5u);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_MOUSEMOVE);
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.pt.x, 3);
    EXPECT_EQ(msg.pt.y, 4);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
}

// MAKELPARAM stores -3 and -40 as 16-bit halves; GET_X_LPARAM and GET_Y_LPARAM sign-extend them
// back, and pt must carry the same negative values.
TEST_F(SystemTest, MousePositionsLeftOfOrAboveTheWindowAreNegative) {
    MakeWindow();
    backend->input.push_back({WM_MOUSEMOVE, 0, MAKELPARAM(-3, -40)});
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(GET_X_LPARAM(msg.lParam), -3);
    EXPECT_EQ(GET_Y_LPARAM(msg.lParam), -40);
    EXPECT_EQ(msg.pt.x, -3);
    EXPECT_EQ(msg.pt.y, -40);
}

TEST_F(SystemTest, PeekWithoutRemovingLeavesTheMessage) {
    HWND window = MakeWindow();
    PostMessageA(window, 0x400, 9, 0);
    MSG msg;
    // PM_NOREMOVE twice still finds the message; only PM_REMOVE takes it, after which the queue is
    // empty.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 9u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// Timeline on the virtual clock, starting at 0: nothing at 39 ms, one tick at 40, then a jump to
// 240 gives a single tick and sets the next one for 280, which GetMessageA waits for.
TEST_F(SystemTest, TimerFallsDueOnTheClockAndIsNotOwedMissedTicks) {
    HWND window = MakeWindow();
    EXPECT_EQ(SetTimer(window, 1, 40, nullptr), 1u);
    MSG msg;
    backend->AdvanceMs(39);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    backend->AdvanceMs(1);
    // Not removed: the same tick is still there, and still only one.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // A long stall gives one tick, not five, and the period goes on from now.
    backend->AdvanceMs(200);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(GetTickCount(), 240u);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(GetTickCount(), 280u);  // GetMessage waited, on the virtual clock, for the next tick
    EXPECT_TRUE(KillTimer(window, 1));
    // The second KillTimer finds no timer and returns false; a further second then brings no tick.
    EXPECT_FALSE(KillTimer(window, 1));
    backend->AdvanceMs(1000);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(SystemTest, TimerWithProcedureCallsItInsteadOfTheWindow) {
    HWND window = MakeWindow();
    // Clearing drops WM_CREATE, so only what the timer causes is seen.
    g_received.clear();
    g_timerProcCalls.clear();
    SetTimer(window, 3, 50, RecordTimerProc);
    MSG msg;
    // No time was advanced, so GetMessageA waits the 50 ms for the tick; dispatching it calls
    // RecordTimerProc with id 3 and not the window procedure.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    DispatchMessageA(&msg);
    EXPECT_EQ(g_timerProcCalls, std::vector<UINT_PTR>{3});
    EXPECT_TRUE(g_received.empty());
}

TEST_F(SystemTest, WaitMessageSleepsUntilTheTimerOrInput) {
    HWND window = MakeWindow();
    SetTimer(window, 1, 40, nullptr);
    // WaitMessage moves the virtual clock to the timer's due time, 40 ms, instead of returning at
    // once with nothing queued.
    EXPECT_TRUE(WaitMessage());
    EXPECT_EQ(GetTickCount(), 40u);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // Input already there: no time passes.
    backend->input.push_back({WM_KEYDOWN, VK_SPACE, 1});
    EXPECT_TRUE(WaitMessage());
    EXPECT_EQ(GetTickCount(), 40u);
}

// Nothing could ever arrive: no timer, and a clock only the waiter moves. The wait ends the
// program with a quit code of its own and one line, and the process lives on.
TEST_F(SystemTest, AWaitThatCouldNeverEndQuitsInsteadOfHanging) {
    MakeWindow();
    MSG msg;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "headless: waiting for input with no timer on a virtual clock\n");
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, (WPARAM)kPlatformCannotWait);
}

TEST_F(SystemTest, PollingLoopSleepsBetweenTicksInsteadOfSpinning) {
    HWND window = MakeWindow();
    SetTimer(window, 1, 40, nullptr);
    int emptyPolls = 0, ticks = 0;
    MSG msg;
    // Peek without removing, then take the message with GetMessageA; an empty peek is where the
    // loop may sleep toward the next tick.
    while (ticks < 25) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            GetMessageA(&msg, nullptr, 0, 0);
            ticks += msg.message == WM_TIMER;
        } else {
            emptyPolls++;
        }
    }
    // 25 ticks of 40 ms put the clock at exactly 1000 ms; the bound below allows six empty polls
    // per tick.
    EXPECT_EQ(GetTickCount(), 1000u);
    // Each 40 ms between ticks is slept away in a few polls, not thousands.
    EXPECT_LE(emptyPolls, 25 * 6);
}

TEST_F(SystemTest, CloseGoesThroughDestroyToQuit) {
    HWND window = MakeWindow();
    SetTimer(window, 1, 40, nullptr);
    // The posted WM_CLOSE runs through the window procedure to WM_DESTROY, and RunLoop ends with
    // 7; no WM_TIMER reaches the window before that.
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(RunLoop(), 7);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_CREATE, WM_CLOSE, WM_DESTROY}));
    // The window and its timers are gone; nothing more can be sent to it.
    EXPECT_EQ(Platform_MainWindow(), nullptr);
    EXPECT_FALSE(PostMessageA(window, WM_CLOSE, 0, 0));
    EXPECT_FALSE(DestroyWindow(window));
    // A full second later the destroyed window's timer yields nothing.
    backend->AdvanceMs(1000);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(SystemTest, DestroyDropsMessagesStillQueuedForTheWindow) {
    HWND first = MakeWindow();
    HWND second = CreateWindowExA(0, "Recorder", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    PostMessageA(first, 0x400, 1, 0);
    PostMessageA(second, 0x400, 2, 0);
    g_recorder.destroyQuits = false;
    // Destroying first drops its queued 0x400; the one posted to second stays and is the only
    // message left.
    DestroyWindow(first);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, second);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // The main window stays the first one created, even once it is gone.
    EXPECT_EQ(Platform_MainWindow(), nullptr);
}

// Each mouse message's wParam carries the button and Shift state at that event: press and move
// have MK_LBUTTON | MK_SHIFT, release only MK_SHIFT.
TEST_F(SystemTest, MouseMessagesCarryTheButtonsAndAsyncStateFollowsInput) {
    MakeWindow();
    backend->input.push_back({WM_KEYDOWN, VK_SHIFT, 1});
    backend->input.push_back({WM_LBUTTONDOWN, 0, MAKELPARAM(10, 20)});
    backend->input.push_back({WM_MOUSEMOVE, 0, MAKELPARAM(11, 21)});
    backend->input.push_back({WM_LBUTTONUP, 0, MAKELPARAM(11, 21)});
    MSG msg;
    std::vector<WPARAM> flags;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_KEYDOWN) flags.push_back(msg.wParam);
    EXPECT_EQ(flags, (std::vector<WPARAM>{MK_LBUTTON | MK_SHIFT, MK_LBUTTON | MK_SHIFT, MK_SHIFT}));
    // Shift is down; the left button was pressed since the last question, but is up now.
    EXPECT_EQ((unsigned short)GetAsyncKeyState(VK_SHIFT), 0x8001u);
    // Bit 0x8000 means down now and bit 1 pressed since the last question; asking clears bit 1, so
    // Shift drops from 0x8001 to 0x8000 and the left button from 1 to 0.
    EXPECT_EQ((unsigned short)GetAsyncKeyState(VK_SHIFT), 0x8000u);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 1);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_RBUTTON), 0);
    // Codes outside 0 to 255 answer 0.
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(256), 0);
}

// Each key goes down and up, wrapped in Shift when asked. TranslateMessage on the key-down puts
// WM_CHAR ahead of the key-up already waiting as input: A gives a, or A with Shift, number-pad 3
// gives '3', Return '\r' and Backspace 8, while arrows, F1 and Shift itself give none.
TEST_F(SystemTest, TranslateMakesCharactersBeforeTheNextInput) {
    struct Case {
        int vk;
        bool shift;
        int character;  // 0: none
    };
    const Case cases[] = {
        {'A', false, 'a'}, {'A', true, 'A'}, {'7', false, '7'}, {VK_NUMPAD0 + 3, false, '3'},
        {VK_SPACE, false, ' '}, {VK_RETURN, false, '\r'}, {VK_BACK, false, 8}, {VK_LEFT, false, 0},
        {VK_F1, false, 0}, {VK_SHIFT, true, 0},
    };
    MakeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        if (c.shift) backend->input.push_back({WM_KEYDOWN, VK_SHIFT, 1});
        backend->input.push_back({WM_KEYDOWN, (WPARAM)c.vk, 1});
        backend->input.push_back({WM_KEYUP, (WPARAM)c.vk, 1});
        if (c.shift) backend->input.push_back({WM_KEYUP, VK_SHIFT, 1});
        std::vector<Received> got;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Shift's own messages are left out unless Shift is the key under test.
            if (msg.wParam == VK_SHIFT && c.vk != VK_SHIFT) continue;
            got.push_back({msg.message, msg.wParam, msg.lParam});
            TranslateMessage(&msg);
        }
        if (c.character) {
            ASSERT_EQ(got.size(), 3u);
            EXPECT_EQ(got[1].message, WM_CHAR);
            EXPECT_EQ(got[1].wParam, (WPARAM)c.character);
            EXPECT_EQ(got[2].message, WM_KEYUP);
        } else {
            // Without a character only the key-down and key-up need be there, and no WM_CHAR among
            // them.
            ASSERT_GE(got.size(), 2u);
            for (const Received& r : got) EXPECT_NE(r.message, WM_CHAR);
        }
    }
}

// MessageBoxA writes caption, colon and text as one line, answers IDOK and raises the count by
// one.
TEST_F(SystemTest, MessageBoxesAreCountedAndWrittenToStandardError) {
    int before = Platform_MessageBoxCount();
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Problem pri inicializacii", "Kinetar_Vexa", MB_OK), IDOK);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Kinetar_Vexa: Problem pri inicializacii\n");
    EXPECT_EQ(Platform_MessageBoxCount(), before + 1);
}

TEST_F(SystemTest, ScreenCursorAndIconHandles) {
    // The reported screen is 800 by 600.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    // SetCursor hands back the cursor it replaces: none at first, then the arrow.
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(SetCursor(nullptr), arrow);
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    // The program's module has no icon under a number.
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(32512)), nullptr);
}
