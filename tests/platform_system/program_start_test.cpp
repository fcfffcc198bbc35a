// The real program started without something it needs: one line that says what is missing
// and a non-zero exit, or a run without the missing part.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST(ProgramStart, SaysWhatIsMissingInOneLine) {
    WriteFile("start.script", "tick 3\nstate start_state.jsonl\n");
    // A fontconfig set-up that knows no font folder at all, as without any fonts package.
    WriteFile("no_fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>no_fonts_cache</cachedir></fontconfig>\n");
    const struct {
        const char* missing;
        const char* environment;
        int code;          // the exit code; 0: it runs without the missing part
        const char* says;  // in its first line; null: nothing at all
        int lines;
        const char* last = "";  // its last line, when it has more than one
    } cases[] = {
        {"display", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u VEXA_SCRIPT", 1, "DISPLAY is not set", 1},
        // The fonts' line comes first; the program's own start-up message follows it.
        {"fonts", "FONTCONFIG_FILE=$PWD/no_fonts.conf VEXA_SCRIPT=start.script", 1,
         "fonts: no font file could be found", 2, "Kinetar_Vexa: Problem pri inicializacii (DirectDrawCreate)\n"},
        {"writable home", "-u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME=/nonexistent VEXA_SCRIPT=start.script", 0, nullptr, 0},
    };
    // (A sanitized build's list of the leaks it was told to ignore would be lines of its own.)
    for (const auto& c : cases) {
        std::remove("start_state.jsonl");
        const std::string errFile = std::string("start_err_") + c.missing + ".txt";
        const std::string command =
            std::string("env -u VEXA_HEADLESS ") + c.environment +
            " LSAN_OPTIONS=print_suppressions=0 " VEXA_PROGRAM_PATH " 2> '" + errFile + "'";
        const int status = std::system(command.c_str());
        const std::string err = ReadAll(errFile);
        ASSERT_TRUE(WIFEXITED(status)) << c.missing << ": the program did not end by itself";
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.missing << ": " << err;
        EXPECT_EQ(Lines(err), c.lines) << c.missing << ": " << err;
        if (c.says) {
            const std::string first = err.substr(0, err.find('\n'));
            EXPECT_NE(first.find(c.says), std::string::npos) << c.missing << ": " << err;
            if (c.lines > 1) {
                EXPECT_EQ(err.substr(err.rfind('\n', err.size() - 2) + 1), c.last) << c.missing;
            }
            EXPECT_EQ(ReadAll("start_state.jsonl"), "") << c.missing << ": the program ran";
        } else {
            EXPECT_EQ(err, "") << c.missing;
            EXPECT_NE(ReadAll("start_state.jsonl").find("\"experiment\""), std::string::npos) << c.missing;
        }
    }
}

}  // namespace
