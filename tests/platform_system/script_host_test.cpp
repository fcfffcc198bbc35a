// The script mode as the program meets it: chosen from the environment, in a process of
// its own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

// Runs the host with `environment` ("A=1 B=2"); returns its exit code, standard error in *err.
// Each test keeps the host's standard error in a file of its own: CTest runs them side by side
// in one folder.
int RunHost(const std::string& environment, std::string* err) {
    const std::string errFile =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_err.txt";
    // The messages are compared whole: a sanitized build must not add its list of ignored leaks.
    std::string command = "env -u VEXA_HEADLESS " + environment +
                          " LSAN_OPTIONS=print_suppressions=0 " SCRIPT_HOST_PATH " 2> " + errFile;
    int status = std::system(command.c_str());
    *err = ReadAll(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ScriptHost, RunsTheScriptAndClosesAtItsEnd) {
    WriteFile("host.txt", "tick 3\nstate host_state.jsonl\nkey 32\ntick 250\nstate host_state.jsonl\nshot host.bmp\n");
    std::remove("host_state.jsonl");
    std::remove("host.bmp");
    std::string err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=host.txt", &err), 0) << err;
    EXPECT_EQ(ReadAll("host_state.jsonl"), "{\"ticks\":3,\"keys\":0}\n{\"ticks\":253,\"keys\":1}\n");
    std::string bmp = ReadAll("host.bmp");
    ASSERT_EQ(bmp.size(), 54u + 800 * 600 * 3);
    // 253 ticks: the frame's blue is 253 & 31 = 29 of 31, spread to 8 bits.
    EXPECT_EQ((uint8_t)bmp[54], (29 << 3) | (29 >> 2));
}

TEST(ScriptHost, EscapeFromTheScriptEndsTheProgram) {
    WriteFile("esc.txt", "key 27\nstate esc_state.jsonl\n");
    std::remove("esc_state.jsonl");
    std::string err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=esc.txt", &err), 0) << err;
    EXPECT_EQ(ReadAll("esc_state.jsonl"), "");
}

TEST(ScriptHost, ABadScriptStopsTheRunBeforeAnythingRuns) {
    WriteFile("bad.txt", "tick 1\nstate bad_state.jsonl\nmove 1\n");
    std::remove("bad_state.jsonl");
    std::string err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=bad.txt", &err), 2);
    EXPECT_NE(err.find("bad.txt:3: expected two whole numbers X Y"), std::string::npos) << err;
    EXPECT_EQ(ReadAll("bad_state.jsonl"), "");  // not even the good lines before it ran
    EXPECT_EQ(RunHost("VEXA_SCRIPT=missing.txt", &err), 2);
    EXPECT_NE(err.find("missing.txt: cannot read the script"), std::string::npos) << err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=.", &err), 2);
    EXPECT_EQ(err, "script: .: cannot read the script: it is a folder\n");
}

TEST(ScriptHost, APictureOrStateNotWrittenFailsTheRun) {
    WriteFile("unwritten.txt", "tick 1\nshot no/such/folder/x.bmp\nstate no/such/folder/s.jsonl\ntick 1\n");
    std::string err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=unwritten.txt", &err), 4);
    EXPECT_EQ(err,
              "script: unwritten.txt:2: cannot write the picture \"no/such/folder/x.bmp\"\n"
              "script: unwritten.txt:3: cannot append the state to \"no/such/folder/s.jsonl\"\n");
}

// A state line or a picture that fails part way leaves the files as they were.
TEST(ScriptHost, AFailedWriteKeepsTheStatesAndThePictureThereWere) {
    WriteFile("kept.txt", "tick 1\nstate kept.jsonl\nshot kept.bmp\nstate kept.jsonl\n");
    WriteFile("kept.jsonl", "{\"old\":1}\n");
    WriteFile("kept.bmp", "old");
    std::string err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=kept.txt VEXA_FAULTS=FileWrite:1,FileCommit:1", &err), 4);
    EXPECT_EQ(err,
              "script: kept.txt:2: cannot append the state to \"kept.jsonl\"\n"
              "script: kept.txt:3: cannot write the picture \"kept.bmp\"\n");
    EXPECT_EQ(ReadAll("kept.jsonl"), "{\"old\":1}\n{\"ticks\":1,\"keys\":0}\n");
    EXPECT_EQ(ReadAll("kept.bmp"), "old");
}

TEST(ScriptHost, FaultsFromTheEnvironment) {
    WriteFile("faults.txt", "tick 1\n");
    std::string err;
    // A refused window: the host ends at once with its own code.
    EXPECT_EQ(RunHost("VEXA_SCRIPT=faults.txt VEXA_FAULTS=CreateWindow:1", &err), 1) << err;
    EXPECT_EQ(RunHost("VEXA_SCRIPT=faults.txt VEXA_FAULTS=Flip:x", &err), 2);
    EXPECT_EQ(err, "faults: cannot read \"Flip:x\" in VEXA_FAULTS; expected Operation:count[:result in hex]\n");
}

// Without a display the program says so in one line and stops, instead of running unseen.
TEST(ScriptHost, WithoutADisplayTheProgramSaysSoAndStops) {
    const struct {
        const char* environment;
        const char* says;
    } cases[] = {
        {"-u DISPLAY", "(DISPLAY is not set)"},
        {"DISPLAY=:97531", "(no X server answers at DISPLAY=:97531)"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(RunHost(std::string("-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u VEXA_SCRIPT ") + c.environment, &err), 1)
            << c.environment;
        EXPECT_EQ(err, std::string("display: no display could be opened ") + c.says +
                           "; run with VEXA_HEADLESS=1 or VEXA_SCRIPT=FILE to go without one\n");
    }
}
