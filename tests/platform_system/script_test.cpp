// Scripts: checking every line first, then feeding the program's own loop.
#include <cstdio>
#include <string>

#include "core/platform/script.h"
#include "system_fixture.h"

namespace {

// Reads four bytes at `at` as a little-endian unsigned number, as the BMP header stores it. The
// top byte is widened to uint32_t before its shift by 24, so a byte of 0x80 or more lands in bit
// 31 instead of shifting into an int's sign bit. The caller must leave at + 3 inside `bytes`.
uint32_t Le32(const std::string& bytes, size_t at) {
    return (uint8_t)bytes[at] | (uint8_t)bytes[at + 1] << 8 | (uint8_t)bytes[at + 2] << 16 |
           (uint32_t)(uint8_t)bytes[at + 3] << 24;
}

// The JSON the program would hand over: here, what the window has seen so far.
void WriteCounts(std::string* json) {
    *json = "{\"messages\":" + std::to_string(g_received.size()) + "}";
}

}  // namespace

// The text opens with a byte-order mark, uses CRLF endings and holds a comment line, a blank line,
// leading spaces and a trailing comment, so it checks that none of these yields a line or shifts
// the numbering.
TEST(ScriptParse, EveryCommandAndItsArguments) {
    std::vector<ScriptLine> lines;
    std::string error;
    const char* text =
        "\xEF\xBB\xBF# a comment\r\n"
        "\n"
        "  move 10 -20\r\n"
        "ldown 1 2\nlup 3 4\nrdown 5 6\nrup 7 8\n"
        "key 27\nkeydown 16\nkeyup 16\n"
        "tick 250   # ten seconds\n"
        "shot out dir/frame#1.bmp\t# a comment starts after a space or tab\n"
        "state s.json\n"
        "quit\n";
    ASSERT_TRUE(Script_Parse(text, "t.txt", &lines, &error)) << error;
    // Twelve commands remain: move, the four button words, key, keydown, keyup, tick, shot, state
    // and quit.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].op, SCRIPT_MOVE);
    EXPECT_EQ(lines[0].a, 10);
    EXPECT_EQ(lines[0].b, -20);
    // The move sits on the file's third line, after the comment and the blank line, and errors
    // will name that number.
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[4].op, SCRIPT_RUP);
    EXPECT_EQ(lines[5].op, SCRIPT_KEY);
    EXPECT_EQ(lines[5].a, 27);
    EXPECT_EQ(lines[8].op, SCRIPT_TICK);
    EXPECT_EQ(lines[8].a, 250);
    EXPECT_EQ(lines[9].op, SCRIPT_SHOT);
    // The path keeps its inner space and the '#' glued to "frame"; only the tab before '#' starts
    // the comment, and the space before the tab is not kept.
    EXPECT_EQ(lines[9].path, "out dir/frame#1.bmp");
    EXPECT_EQ(lines[10].path, "s.json");
    EXPECT_EQ(lines[11].op, SCRIPT_QUIT);
}

// Each input line stands for its window message, and the lesson recorder writes that message
// back as the same word: a recorded lesson replays as it was played.
TEST(ScriptParse, InputWordsAndTheirMessagesGoBothWays) {
    // Each case pairs a script line with the one message it must turn into.
    const struct {
        const char* line;
        UINT message;
    } cases[] = {{"move 3 4", WM_MOUSEMOVE},     {"ldown 3 4", WM_LBUTTONDOWN}, {"lup 3 4", WM_LBUTTONUP},
                 {"rdown 3 4", WM_RBUTTONDOWN}, {"rup 3 4", WM_RBUTTONUP},     {"keydown 65", WM_KEYDOWN},
                 {"keyup 65", WM_KEYUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ScriptLine> lines;
        std::string error;
        ASSERT_TRUE(Script_Parse(c.line, "w.txt", &lines, &error)) << error;
        // Two slots, because "key" expands to a press and a release.
        PlatformEvent events[2];
        ASSERT_EQ(Script_InputEvents(lines[0], events), 1);
        EXPECT_EQ(events[0].message, c.message);
        const std::string line = c.line;
        ASSERT_NE(Script_WordOf(c.message), nullptr);
        // The word Script_WordOf gives back must equal the line's first word, so a message
        // recorded by the recorder parses back to the same message.
        EXPECT_EQ(Script_WordOf(c.message), line.substr(0, line.find(' ')));
    }
    // "key" is a press and a release; the other lines and messages have no input word.
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(Script_Parse("key 65\ntick 2\nquit\n", "w.txt", &lines, &error)) << error;
    PlatformEvent events[2];
    ASSERT_EQ(Script_InputEvents(lines[0], events), 2);
    EXPECT_EQ(events[0].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(events[1].message, (UINT)WM_KEYUP);
    EXPECT_EQ(events[0].wParam, 65u);
    EXPECT_EQ(Script_InputEvents(lines[1], events), 0);
    EXPECT_EQ(Script_InputEvents(lines[2], events), 0);
    // Timer, close and character messages, and zero, have no script word, so the recorder cannot
    // write them as input.
    for (UINT message : {(UINT)WM_TIMER, (UINT)WM_CLOSE, (UINT)WM_CHAR, 0u}) EXPECT_EQ(Script_WordOf(message), nullptr);
}

TEST(ScriptParse, BadLinesNameFileLineAndExpectation) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each case names the whole prefix of its message: the file, the line, then either the unknown
    // word or what was expected and what was found.
    const Case cases[] = {
        {"move 1 2\njump 3\n", "s.txt:2: unknown command \"jump\"; expected move, ldown"},
        {"move 1\n", "s.txt:1: expected two whole numbers X Y from -32768 to 32767 after \"move\", found \"1\""},
        {"# c\nldown 1 2 3\n", "s.txt:2: expected two whole numbers X Y"},
        {"rup x 2\n", "s.txt:1: expected two whole numbers X Y"},
        {"move 1 40000\n", "s.txt:1: expected two whole numbers X Y"},
        {"key 0\n", "s.txt:1: expected a virtual-key code from 1 to 255 (decimal) after \"key\", found \"0\""},
        {"keyup 256\n", "s.txt:1: expected a virtual-key code"},
        {"keydown 0x1B\n", "s.txt:1: expected a virtual-key code"},
        {"tick\n", "s.txt:1: expected a tick count from 1 to 10000000 after \"tick\", found \"\""},
        {"tick 0\n", "s.txt:1: expected a tick count"},
        {"tick 2.5\n", "s.txt:1: expected a tick count"},
        {"shot\n", "s.txt:1: expected a file name after \"shot\""},
        {"state   \n", "s.txt:1: expected a file name after \"state\""},
        {"quit now\n", "s.txt:1: expected nothing more after \"quit\", found \"now\""},
        {"Move 1 2\n", "s.txt:1: unknown command \"Move\""},
    };
    for (const Case& c : cases) {
        std::vector<ScriptLine> lines;
        std::string error;
        EXPECT_FALSE(Script_Parse(c.text, "s.txt", &lines, &error)) << c.text;
        // rfind at position 0 returns 0 only when the error starts with the expected text, so the
        // tail after the prefix may vary.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(ScriptParse, ALongTokenIsCutInTheMessage) {
    std::vector<ScriptLine> lines;
    std::string error;
    // A two-million-letter command word, so the message must not quote it whole.
    std::string text(2000000, 'x');
    text.append(" 1\n");
    EXPECT_FALSE(Script_Parse(text, "s.txt", &lines, &error));
    // The quoted word is cut to 40 letters and marked with "...".
    EXPECT_EQ(error.rfind("s.txt:1: unknown command \"" + std::string(40, 'x') + "...\"; expected move", 0), 0u)
        << error.substr(0, 100);
    // Cut at a character's start: 39 ASCII letters, then a two-byte letter across the cut.
    text = "tick " + std::string(39, '1') + "\xC5\xA1" + std::string(100, '1') + "\n";
    EXPECT_FALSE(Script_Parse(text, "s.txt", &lines, &error));
    // Only 39 ones are kept: the two-byte letter would cross the 40-byte cut, so it is dropped
    // whole and no half character is quoted.
    EXPECT_NE(error.find("found \"" + std::string(39, '1') + "...\""), std::string::npos) << error;
}

// A missing file and a folder both fail, but the folder is named as such.
TEST(ScriptParse, MissingFileOrAFolderIsNamed) {
    std::vector<ScriptLine> lines;
    std::string error;
    EXPECT_FALSE(Script_ReadFile("no/such/script.txt", &lines, &error));
    EXPECT_EQ(error.rfind("no/such/script.txt: cannot read the script", 0), 0u) << error;
    EXPECT_FALSE(Script_ReadFile(".", &lines, &error));
    EXPECT_EQ(error, ".: cannot read the script: it is a folder");
}

// Runs parsed scripts through a real window and the fixture's message loop.
class ScriptRun : public SystemTest {
protected:
    void TearDown() override {
        // Unregisters the writer so a later test's state lines do not call this file's
        // WriteCounts.
        Platform_SetStateWriter(nullptr);
        SystemTest::TearDown();
    }

    // Runs `text` through a window with a 40 ms timer, as the program does.
    int Run(const std::string& text) {
        std::vector<ScriptLine> lines;
        std::string error;
        EXPECT_TRUE(Script_Parse(text, "run.txt", &lines, &error)) << error;
        // The script is armed before the window exists, as in the program, where the platform
        // takes the script before the loop runs.
        Script_Begin(lines, backend.get(), "run.txt");
        HWND window = MakeWindow();
        ShowWindow(window, SW_SHOW);
        SetTimer(window, 1, 40, nullptr);
        // Cleared after the window is made and shown, so the counts hold only what the script and
        // the timer brought.
        g_received.clear();
        return RunLoop();
    }
};

TEST_F(ScriptRun, LinesArriveInOrderEachAfterTheOneBefore) {
    std::remove("order.jsonl");
    Platform_SetStateWriter(WriteCounts);
    int code = Run(
        "move 10 20\n"
        "ldown 10 20\n"
        "tick 2\n"
        "key 65\n"
        "state order.jsonl\n"
        "lup 11 21\n"
        "state order.jsonl\n");
    EXPECT_EQ(code, 7);
    // "key 65" gives WM_KEYDOWN, a WM_CHAR and WM_KEYUP; the script's end adds the WM_CLOSE that
    // leads to WM_DESTROY.
    std::vector<UINT> expected = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_TIMER, WM_TIMER, WM_KEYDOWN, WM_CHAR,
                                  WM_KEYUP,     WM_LBUTTONUP,   WM_CLOSE, WM_DESTROY};
    EXPECT_EQ(Messages(), expected);
    ASSERT_EQ(g_received.size(), expected.size());
    EXPECT_EQ(g_received[0].lParam, MAKELPARAM(10, 20));
    EXPECT_EQ(g_received[0].wParam, 0u);
    EXPECT_EQ(g_received[1].wParam, MK_LBUTTON);
    // Without Shift held, key code 65 yields a lower-case 'a' as its character.
    EXPECT_EQ(g_received[5].wParam, (WPARAM)'a');
    EXPECT_EQ(g_received[7].lParam, MAKELPARAM(11, 21));
    // The button is already up when WM_LBUTTONUP is sent, so wParam holds no button flag.
    EXPECT_EQ(g_received[7].wParam, 0u);
    // Each state line was taken only after everything before it had been dispatched.
    EXPECT_EQ(ReadAll("order.jsonl"), "{\"messages\":7}\n{\"messages\":8}\n");
    // Two ticks of 40 ms each on the virtual clock: 2 × 40 = 80.
    EXPECT_EQ(GetTickCount(), 80u);
}

TEST_F(ScriptRun, MouseLinesSetTheButtonStateSeenDuringTicks) {
    // Static, because the timer callback must be a captureless lambda to convert to a plain
    // function pointer.
    static std::vector<SHORT> seen;
    seen.clear();
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(Script_Parse("rdown 5 5\ntick 1\nrup 5 5\ntick 1\n", "b.txt", &lines, &error));
    Script_Begin(lines, backend.get(), "b.txt");
    MakeWindow();
    SetTimer(nullptr, 0, 40, [](HWND, UINT, UINT_PTR, DWORD) { seen.push_back(GetAsyncKeyState(VK_RBUTTON)); });
    RunLoop();
    ASSERT_EQ(seen.size(), 2u);
    // The high bit of GetAsyncKeyState is set while the button is held, so the first tick sees it
    // down and the second, after rup, sees it up.
    EXPECT_NE(seen[0] & 0x8000, 0);
    EXPECT_EQ(seen[1] & 0x8000, 0);
}

TEST_F(ScriptRun, ManyTicksRunOnTheVirtualClock) {
    EXPECT_EQ(Run("tick 250\n"), 7);
    size_t timers = 0;
    for (UINT m : Messages()) timers += m == WM_TIMER;
    EXPECT_EQ(timers, 250u);
    // 250 ticks × 40 ms = 10000 ms, reached without waiting in real time.
    EXPECT_EQ(GetTickCount(), 10000u);
}

TEST_F(ScriptRun, StateIsEmptyUntilAWriterIsRegistered) {
    std::remove("state.jsonl");
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(Script_Parse("state state.jsonl\ntick 1\nstate state.jsonl\n", "s.txt", &lines, &error));
    Script_Begin(lines, backend.get(), "s.txt");
    HWND window = MakeWindow();
    SetTimer(window, 1, 40, nullptr);
    MSG msg;
    // The first line runs before the program registers its writer at its first tick.
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_TIMER) Platform_SetStateWriter(WriteCounts);
        DispatchMessageA(&msg);
    }
    // With no writer the state line still writes a line, holding "{}".
    EXPECT_EQ(ReadAll("state.jsonl"), "{}\n{\"messages\":2}\n");
}

TEST_F(ScriptRun, ShotWritesTheLastFrameAsA24BitBmp) {
    // 5-6-5 colours: 0x001F is full blue, 0xF800 full red, 0x07E0 full green.
    std::vector<uint16_t> frame(800 * 600, 0x001F);  // blue
    frame[0] = 0xF800;                               // top-left red
    frame[599 * 800 + 799] = 0x07E0;                 // bottom-right green
    backend->Present(frame.data(), 800 * 2, 800, 600);
    std::remove("frame.bmp");
    Run("shot frame.bmp\n");
    std::string bmp = ReadAll("frame.bmp");
    ASSERT_EQ(bmp.size(), 54u + 800 * 3 * 600);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // The header's file size at byte 2 must match the bytes written.
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(Le32(bmp, 18), 800u);
    // A positive height means rows are stored bottom-up.
    EXPECT_EQ(Le32(bmp, 22), 600u);
    EXPECT_EQ((uint8_t)bmp[28], 24);
    auto pixel = [&](int x, int y) {  // B, G, R of the picture's (x, y); rows are stored bottom-up
        // 800 × 3 = 2400 bytes a row, a multiple of 4, so the rows carry no padding.
        size_t at = 54 + (size_t)(599 - y) * 2400 + (size_t)x * 3;
        return std::vector<int>{(uint8_t)bmp[at], (uint8_t)bmp[at + 1], (uint8_t)bmp[at + 2]};
    };
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(pixel(799, 599), (std::vector<int>{0, 255, 0}));
    // Pixels are stored blue, green, red, so the blue centre reads {255, 0, 0}.
    EXPECT_EQ(pixel(400, 300), (std::vector<int>{255, 0, 0}));
}

TEST_F(ScriptRun, ShotBeforeAnyFrameIsBlackAndAnUnwritableShotIsReported) {
    std::remove("black.bmp");
    testing::internal::CaptureStderr();
    Run("shot black.bmp\nshot no/such/folder/x.bmp\n");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("run.txt:2: cannot write the picture \"no/such/folder/x.bmp\""), std::string::npos) << err;
    std::string bmp = ReadAll("black.bmp");
    ASSERT_EQ(bmp.size(), 54u + 800 * 3 * 600);
    // Every pixel byte after the 54-byte header is zero.
    EXPECT_EQ(bmp.find_first_not_of('\0', 54), std::string::npos);
}

TEST_F(ScriptRun, QuitClosesAtOnceAndTheRestIsNotRun) {
    std::remove("never.jsonl");
    // quit sends WM_CLOSE at once, and the state line after it never runs.
    EXPECT_EQ(Run("tick 1\nquit\nstate never.jsonl\n"), 7);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_TIMER, WM_CLOSE, WM_DESTROY}));
    EXPECT_EQ(ReadAll("never.jsonl"), "");
}

TEST_F(ScriptRun, AProgramThatIgnoresCloseIsEndedAfterAGraceTime) {
    // The window now ignores WM_CLOSE, so only the script's end can stop the loop.
    g_recorder.closeDestroys = false;
    testing::internal::CaptureStderr();
    int code = Run("quit\ntick 1\n");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 3);
    EXPECT_NE(err.find("run.txt: the script has ended but the program did not close"), std::string::npos);
    size_t closes = 0;
    for (UINT m : Messages()) closes += m == WM_CLOSE;
    EXPECT_EQ(closes, 2u);  // the script's own quit and the one at its end
    // The timer kept running through the grace time, on the virtual clock.
    EXPECT_EQ(GetTickCount(), 40u + 10000u);
}

// A program that lets even the quit go by is told again at every wait; the library never ends
// the process itself.
TEST_F(ScriptRun, AProgramThatIgnoresTheQuitIsToldAgain) {
    g_recorder.closeDestroys = false;
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(Script_Parse("tick 1\n", "run.txt", &lines, &error)) << error;
    Script_Begin(lines, backend.get(), "run.txt");
    MakeWindow();
    testing::internal::CaptureStderr();
    MSG msg;
    int quits = 0;
    // The cap of 1000 messages keeps the test from spinning forever should the quits never come.
    for (int messages = 0; quits < 3 && messages < 1000; messages++) {
        if (GetMessageA(&msg, nullptr, 0, 0)) {
            DispatchMessageA(&msg);
            continue;
        }
        quits++;
        // Each quit carries kScriptDidNotClose as its exit code.
        EXPECT_EQ(msg.wParam, (WPARAM)kScriptDidNotClose) << "quit " << quits;
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(quits, 3);
    // Though the quit is repeated, the message is written only once.
    EXPECT_EQ(err, "script: run.txt: the script has ended but the program did not close; ending it\n");
}
