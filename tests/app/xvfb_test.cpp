// The real program with a real window on a private X server, driven by xdotool: the mouse
// on the arrows, the menu bar and a knob, the program's own pointer on the screen, and its
// sound written by SDL's file audio driver.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "running_program.h"
#include "support/bmp_picture.h"

namespace {

bool Near(uint32_t pixel, uint32_t rgb, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs((int)((pixel >> shift) & 255) - (int)((rgb >> shift) & 255)) > tolerance) return false;
    return true;
}

// Pixels of the shot inside the box that are near the colour.
int Count(const Screenshot& shot, int left, int top, int right, int bottom, uint32_t rgb, int tolerance = 24) {
    int n = 0;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++) n += Near(shot.At(x, y), rgb, tolerance);
    return n;
}

// An 800 x 600 server, so that screen and program coordinates agree.
class Xvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProgramExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(ProgramExists("xwd") && ProgramExists("xdotool")) << "tools/setup.sh installs them";
        ASSERT_TRUE(server.Start(800, 600));
    }
    XServer server;
};

TEST_F(Xvfb, MouseDrivesArrowsMenuBarAndKnob) {
    RunningProgram program(server);
    Screenshot shot;
    ASSERT_TRUE(program.WaitForPicture(&shot)) << "the program's picture never covered the screen";
    ASSERT_EQ(shot.width, 800);

    // The program's open hand where the mouse is, on the dark background: white fingers.
    auto fingers = [](const Screenshot& s) { return Count(s, 600, 300, 626, 326, 0xFFFFFF); };
    EXPECT_EQ(fingers(shot), 0);
    program.Do("mousemove 600 300");
    EXPECT_TRUE(program.WaitForScreen(&shot, [&](const Screenshot& s) { return fingers(s) > 30; })) << fingers(shot);

    // The next arrow: experiment 4, the cart, with its yellow wheels.
    auto wheels = [](const Screenshot& s) { return Count(s, 100, 400, 300, 500, 0xFFFF00); };
    EXPECT_EQ(wheels(shot), 0);
    program.Do("mousemove 771 568 click 1");
    EXPECT_TRUE(program.WaitForScreen(&shot, [&](const Screenshot& s) { return wheels(s) > 20; })) << wheels(shot);

    // The menu bar's "Ovládač" opens the controls dialog (grey at its middle).
    auto dialogGrey = [](const Screenshot& s) { return Count(s, 120, 250, 180, 300, 0xB4B4B4, 8); };
    EXPECT_LT(dialogGrey(shot), 100);
    program.Do("mousemove 208 16 click 1");
    EXPECT_TRUE(program.WaitForScreen(&shot, [&](const Screenshot& s) { return dialogGrey(s) > 2500; }))
        << dialogGrey(shot);

    // Its size knob pulled to the left end: the body (green) becomes much smaller.
    auto body = [](const Screenshot& s) { return Count(s, 0, 300, 800, 520, 0x00FF00); };
    const int before = body(shot);
    EXPECT_GT(before, 3000);
    program.Do("mousemove 242 87 mousedown 1");
    program.Do("mousemove 160 87");
    program.Do("mousemove 60 87 mouseup 1");
    EXPECT_TRUE(program.WaitForScreen(&shot, [&](const Screenshot& s) { return body(s) < before / 3; }))
        << body(shot) << " of " << before;

    EXPECT_EQ(program.EndWithEscape(), 0);
}

// Raw 16-bit samples of a file (the disk driver's stereo output, or a wave's data chunk).
std::vector<int16_t> Samples(const std::string& bytes, size_t from) {
    std::vector<int16_t> samples;
    for (size_t i = from; i + 1 < bytes.size(); i += 2)
        samples.push_back((int16_t)((uint8_t)bytes[i] | (uint8_t)bytes[i + 1] << 8));
    return samples;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Whether the click's wave is in the stereo output at 44 100 frames a second: each of its
// mono samples at 22 050 a second in two frames, both channels, unchanged.
bool HasClick(const std::vector<int16_t>& out, const std::vector<int16_t>& click) {
    const size_t frames = out.size() / 2, length = std::min<size_t>(click.size(), 200);
    for (size_t start = 0; start + 2 * length < frames; start++) {
        size_t i = 1;  // the wave begins with a zero
        for (; i < length; i++) {
            const size_t f = start + 2 * i;
            if (out[2 * f] != click[i] || out[2 * f + 1] != click[i] || out[2 * f + 2] != click[i]) break;
        }
        if (i == length) return true;
    }
    return false;
}

// What the program wrote to its sound device during a run: with a press on the next arrow or
// without, until the device has played on for half a second after it (and, with the press,
// the click has come out).
std::vector<int16_t> RecordRun(const XServer& server, const std::string& file, bool press,
                               const std::vector<int16_t>& click) {
    std::remove(file.c_str());
    RunningProgram program(server, file);
    Screenshot shot;
    if (!program.WaitForPicture(&shot)) return {};
    program.Do("mousemove 771 568");
    if (press) program.Do("click 1");
    const size_t then = Samples(ReadFile(file), 0).size();
    WaitUntil([&] {
        const std::vector<int16_t> out = Samples(ReadFile(file), 0);
        return out.size() > then + 44100 && (!press || HasClick(out, click));
    });
    program.EndWithEscape();
    return Samples(ReadFile(file), 0);
}

// The program starts with the pointer over the experiment chooser, so its hover sound may
// play; the click is heard only after a press on the arrow.
TEST_F(Xvfb, ClickReachesTheSoundDevice) {
    const std::string wave = ReadFile(VEXA_SOURCE_DIR "/resources/MDOWN.wav");
    const size_t data = wave.find("data");
    ASSERT_NE(data, std::string::npos);
    const std::vector<int16_t> click = Samples(wave, data + 8);
    ASSERT_GT(click.size(), 500u);

    const std::string name = "click_audio" + server.Display().substr(1);
    const std::vector<int16_t> quiet = RecordRun(server, name + "_none.raw", false, click);
    const std::vector<int16_t> clicked = RecordRun(server, name + "_click.raw", true, click);
    ASSERT_GT(quiet.size(), 44100u) << "the file audio driver wrote nothing";
    EXPECT_FALSE(HasClick(quiet, click));
    EXPECT_TRUE(HasClick(clicked, click));
}

// The window carries the desktop entry's id as its class and the program's icon. A second copy
// started while it runs, behind another window, brings it to the front and ends with one
// line; a script runs beside it all the same, and once it has ended a copy starts again.
TEST_F(Xvfb, ASecondCopyBringsTheFirstToTheFront) {
    RunningProgram first(server);
    Screenshot shot;
    ASSERT_TRUE(first.WaitForPicture(&shot));

    const std::string found = "xdotool_found" + server.Display().substr(1) + ".txt";
    ASSERT_EQ(server.Run("xdotool search --class sk.davez.Vexa >" + found), 0);
    const std::string window = ReadFile(found).substr(0, ReadFile(found).find('\n'));
    const std::string properties = "xprop_out" + server.Display().substr(1) + ".txt";
    ASSERT_EQ(server.Run("xprop -id " + window + " WM_CLASS >" + properties), 0);
    EXPECT_EQ(ReadFile(properties), "WM_CLASS(STRING) = \"sk.davez.Vexa\", \"sk.davez.Vexa\"\n");
    // The icon's size, then its first pixel (top left), opaque.
    const std::string source = VEXA_DEMO_SCRIPT;
    const Picture icon = ReadBmp(source.substr(0, source.rfind('/')) + "/resources/VEXA_ICON.bmp");
    ASSERT_GT(icon.width, 0);
    char expected[80];
    std::snprintf(expected, sizeof expected, "_NET_WM_ICON = 0x%x, 0x%x, 0xff%02x%02x%02x,", icon.width, icon.height,
                  icon.bgr[2], icon.bgr[1], icon.bgr[0]);
    ASSERT_EQ(server.Run("xprop -id " + window + " -notype 32x _NET_WM_ICON >" + properties), 0);
    EXPECT_EQ(ReadFile(properties).rfind(expected, 0), 0u) << ReadFile(properties).substr(0, 80);

    // A red window over the whole screen.
    auto red = [](const Screenshot& s) { return Count(s, 200, 150, 600, 450, 0xFF0000, 8); };
    const pid_t cover = fork();
    if (cover == 0) {
        setenv("DISPLAY", server.Display().c_str(), 1);
        execlp("xlogo", "xlogo", "-geometry", "800x600+0+0", "-bg", "red", "-fg", "red", (char*)nullptr);
        _exit(127);
    }
    ASSERT_GT(cover, 0);
    const bool covered = first.WaitForScreen(&shot, [&](const Screenshot& s) { return red(s) > 110000; });  // of 120 000
    EXPECT_TRUE(covered) << red(shot);

    // A copy that is not refused would run on: it is ended after the test's patience.
    // (A sanitized build must not add its list of ignored leaks to the one line; the test's own
    // headless setting must not reach it, as a headless copy is never refused.)
    const std::string program = "env -u VEXA_HEADLESS SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=print_suppressions=0 timeout " +
                                std::to_string(kPatience.count()) + " '" + VEXA_PROGRAM + "'";
    const std::string errors = "second" + server.Display().substr(1) + ".err";
    EXPECT_EQ(server.Run(program + " 2>" + errors), 0);
    EXPECT_EQ(ReadFile(errors), "start: Vexa already runs on this display; it was brought to the front\n");
    if (covered) {
        EXPECT_TRUE(first.WaitForScreen(&shot, [&](const Screenshot& s) { return red(s) == 0; })) << red(shot);
    }
    kill(cover, SIGKILL);
    waitpid(cover, nullptr, 0);

    const std::string script = "beside" + server.Display().substr(1) + ".script";
    const std::string state = "beside" + server.Display().substr(1) + ".jsonl";
    std::remove(state.c_str());
    std::ofstream(script) << "tick 2\nstate " << state << "\nquit\n";
    EXPECT_EQ(server.Run("VEXA_SCRIPT=" + script + " " + program), 0);
    EXPECT_NE(ReadFile(state).find("\"experiment\""), std::string::npos);

    EXPECT_EQ(first.EndWithEscape(), 0);
    RunningProgram again(server);
    EXPECT_TRUE(again.WaitForPicture(&shot));
    EXPECT_EQ(again.EndWithEscape(), 0);
}

}  // namespace
