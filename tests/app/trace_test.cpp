// VEXA_TRACE: the rows the real program writes while a script drives it, and a path refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/temp_folder.h"
#include "program_run.h"

namespace {

// The plotting command, with a sanitized build's list of ignored leaks kept out of what it prints.
const std::string kPlot = "LSAN_OPTIONS=print_suppressions=0 '" VEXA_TRACE_PLOT "'";

std::vector<std::vector<std::string>> ReadCsv(const std::string& path, char separator = ',') {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(ReadText(path));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, separator);) row.push_back(cell);
    }
    return rows;
}

// The variables that choose the numeric locale: each run sets those it names and clears the
// others, so that the machine's own locale decides nothing.
const char* const kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};

ProgramRun RunTraced(const std::string& name, const std::string& trace, const std::string& script,
                     const std::vector<std::pair<const char*, std::string>>& locale = {{"LC_ALL", "C"}}) {
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* variable : kLocaleVariables) {
        if (const char* value = std::getenv(variable)) saved.emplace_back(variable, value);
        unsetenv(variable);
    }
    for (const auto& [variable, value] : locale) setenv(variable, value.c_str(), 1);
    setenv("VEXA_TRACE", trace.c_str(), 1);
    ProgramRun run = RunProgram(name, script);
    unsetenv("VEXA_TRACE");
    for (const char* variable : kLocaleVariables) unsetenv(variable);
    for (const auto& [variable, value] : saved) setenv(variable, value.c_str(), 1);
    return run;
}

// The body is lifted and dropped onto the ground and time stops for five frames: rows only
// for steps of time, their columns adding up to the sum.
TEST(LessonTrace, WritesOneRowPerStepOfTimeThatAddsUp) {
    ProgramRun run = RunTraced("trace", "trace.csv",
                               "tick 2\nldown 200 475\nmove 200 100\nlup 200 100\ntick 20\n"
                               "key 32\ntick 5\nkey 32\ntick 10\nstate $STATE\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    auto rows = ReadCsv("trace.csv");
    ASSERT_EQ(rows.size(), 1u + 32u);
    const std::vector<std::string> header = {"time_s", "experiment", "x", "y", "vx", "vy",
        "Fg_x", "Fg_y", "Fex_x", "Fex_y", "Fre_x", "Fre_y", "Ftr_x", "Ftr_y", "Frep_x", "Frep_y",
        "Frez_x", "Frez_y", "Fvzt_x", "Fvzt_y", "sum_x", "sum_y"};
    EXPECT_EQ(rows[0], header);
    bool fell = false;
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), header.size()) << i;
        EXPECT_NEAR(std::stod(rows[i][0]), i * 0.04, 1e-9) << i;
        EXPECT_EQ(rows[i][1], "3") << i;
        double sumX = 0, sumY = 0;
        for (size_t c = 6; c < 20; c += 2) {
            sumX += std::stod(rows[i][c]);
            sumY += std::stod(rows[i][c + 1]);
        }
        EXPECT_NEAR(sumX, std::stod(rows[i][20]), 1e-3) << i;
        EXPECT_NEAR(sumY, std::stod(rows[i][21]), 1e-3) << i;
        fell |= std::stod(rows[i][5]) > 10;
    }
    EXPECT_TRUE(fell);
    const std::vector<std::string>& last = rows.back();
    EXPECT_NEAR(std::stod(last[2]), JsonValue(run.states[0], "x"), 1e-3);
    EXPECT_NEAR(std::stod(last[3]), JsonValue(run.states[0], "y"), 1e-3);
    EXPECT_NEAR(std::stod(last[9]), JsonForceSlot(run.states[0], 1).fy, 1e-3);
}

// A spreadsheet where the numeric locale writes a decimal comma reads "0,04" as a number and
// splits at ';'. The locales are compiled into a folder of the test's own (LOCPATH), so that
// what the machine has installed decides nothing; one it does not know counts as C.
TEST(LessonTrace, SeparatorsFollowTheNumericLocale) {
    TempFolder locales;
    for (const char* name : {"sk_SK", "cs_CZ", "de_DE", "en_US"}) {
        const std::string command = std::string("localedef -i ") + name + " -f UTF-8 '" + locales.path + "/" +
                                    name + ".UTF-8' >/dev/null 2>&1";
        std::system(command.c_str());  // warnings end it with 1 although the locale is made
        ASSERT_TRUE(std::filesystem::exists(locales / (std::string(name) + ".UTF-8/LC_NUMERIC"))) << command;
    }
    const struct {
        std::vector<std::pair<const char*, std::string>> locale;
        char field;
        const char* time;
    } cases[] = {
        {{{"LC_ALL", "sk_SK.UTF-8"}}, ';', "0,04"},
        {{{"LC_ALL", "cs_CZ.UTF-8"}}, ';', "0,04"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, ';', "0,04"},
        {{{"LC_ALL", "en_US.UTF-8"}}, ',', "0.04"},
        {{{"LC_ALL", "C"}}, ',', "0.04"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "sk_SK.UTF-8"}}, ';', "0,04"},
        {{{"LANG", "sk_SK.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, ',', "0.04"},
        {{{"LC_ALL", "xx_XX.UTF-8"}}, ',', "0.04"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<const char*, std::string>> locale = c.locale;
        locale.emplace_back("LOCPATH", locales.path);
        SCOPED_TRACE(std::string(locale[0].first) + "=" + locale[0].second);
        // Thrown, so that the position and velocity have fractions.
        ProgramRun run = RunTraced("trace_locale", "locale.csv",
                                   "tick 2\nldown 200 475\nmove 170 400\nlup 170 400\ntick 10\nquit\n", locale);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const auto rows = ReadCsv("locale.csv", c.field);
        ASSERT_EQ(rows.size(), 13u);  // the header and twelve steps
        EXPECT_EQ(rows[0].size(), 22u);
        EXPECT_EQ(rows[0][0], "time_s");
        EXPECT_EQ(rows[1][0], c.time);
        const char other = c.field == ';' ? '.' : ',';  // the decimal mark not used
        bool fractions = false;
        for (size_t i = 1; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), 22u) << i;
            for (const std::string& cell : rows[i]) {
                EXPECT_EQ(cell.find(other), std::string::npos) << cell;
                fractions |= cell.find(c.field == ';' ? ',' : '.') != std::string::npos && cell != rows[i][0];
            }
        }
        EXPECT_TRUE(fractions);
        // The plot reads either.
        std::remove("locale.png");
        EXPECT_EQ(Output(kPlot + " locale.csv locale.png 2>&1"), "");
        EXPECT_EQ(Output("identify -format '%m' locale.png"), "PNG");
    }
}

// A path that cannot be written stops the program before its first frame, with one line.
TEST(LessonTrace, UnwritablePathIsRefusedAtStart) {
    ProgramRun run = RunTraced("trace_refused", "no-such-folder/trace.csv", "tick 2\nstate $STATE\nquit\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.states.empty());
    EXPECT_EQ(run.errors, "trace: cannot write the trace \"no-such-folder/trace.csv\": No such file or directory\n");
}

// The trace and the recording reach their names only whole: a write or the flush to the disk
// that fails keeps the file there was, leaves nothing beside it, and fails the run.
TEST(LessonFiles, AFailedWriteKeepsTheTraceAndTheRecordingThereWere) {
    const std::string lesson = "tick 5\nldown 200 475\nlup 200 475\ntick 5\nquit\n";
    const struct {
        const char* variable;
        const char* faults;
        std::string script;
        int exitCode;
        const char* says;
    } cases[] = {
        {"VEXA_TRACE", "FileWrite:1", lesson, 1, "trace: cannot write the trace \"%s\": No space left on device\n"},
        {"VEXA_TRACE", "FileCommit:1", lesson, 1, "trace: cannot write the trace \"%s\": Input/output error\n"},
        {"VEXA_RECORD", "FileWrite:1", lesson, 1,
         "record: cannot write the recording \"%s\": No space left on device\n"},
        {"VEXA_RECORD", "FileCommit:1", lesson, 1,
         "record: cannot write the recording \"%s\": Input/output error\n"},
        // More rows than the trace holds back: the write fails mid-lesson, and the lesson goes on.
        {"VEXA_TRACE", "FileWrite:1", "tick 1500\nquit\n", 0,
         "trace: cannot write the trace \"%s\": No space left on device; tracing stops\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " " + c.faults);
        TempFolder place;
        const std::string path = place / "lesson";
        WriteBytes(path, {'o', 'l', 'd', '\n'});
        const auto before = FolderContents(place.path);
        setenv(c.variable, path.c_str(), 1);
        ProgramRun run = RunProgram("lesson_kept", c.script, c.faults);
        unsetenv(c.variable);
        EXPECT_EQ(run.exitCode, c.exitCode);
        char says[256];
        std::snprintf(says, sizeof says, c.says, path.c_str());
        EXPECT_EQ(run.errors, says);
        EXPECT_EQ(FolderContents(place.path), before);
    }
}

// A program killed mid-lesson keeps the trace there was; the rows it had written wait beside it,
// in a hidden file named after it.
TEST(LessonTrace, AProgramKilledMidLessonKeepsTheOldTrace) {
    TempFolder place;
    const std::string path = place / "lesson.csv", script = place / "long.script";
    WriteBytes(path, {'o', 'l', 'd', '\n'});
    std::ofstream(script) << "tick 100000\nquit\n";
    const pid_t program = fork();
    if (program == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
        setenv("VEXA_SCRIPT", script.c_str(), 1);
        setenv("VEXA_TRACE", path.c_str(), 1);
        execl(VEXA_PROGRAM, VEXA_PROGRAM, (char*)nullptr);
        _exit(127);
    }
    ASSERT_GT(program, 0);
    // Rows reach the disk a buffer at a time: the program is killed once the first has.
    std::string hidden;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    bool ended = false;
    while (hidden.empty() && !ended && std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : std::filesystem::directory_iterator(place.path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".lesson.csv.", 0) == 0 && entry.file_size() > 0) hidden = name;
        }
        ended = waitpid(program, &status, WNOHANG) == program;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
    }
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(ReadText(path), "old\n");
    std::ifstream rows(place / hidden);
    std::string header;
    std::getline(rows, header);
    EXPECT_EQ(header.rfind("time_s,experiment,x,y,vx,vy,", 0), 0u) << header;
}

// The plot of a real trace is a picture ImageMagick reads; a file that is not a trace is
// refused with one line naming where it goes wrong, and no picture is left.
TEST(LessonTrace, PlotIsAPngAndBadTablesAreRefused) {
    ASSERT_EQ(RunTraced("trace_plot", "plot.csv", "tick 30\nquit\n").exitCode, 0);
    std::remove("plot.png");
    EXPECT_EQ(Output(kPlot + " plot.csv plot.png 2>&1"), "");
    EXPECT_EQ(Output("identify -format '%m %w %h' plot.png"), "PNG 900 600");

    std::ofstream("bad.csv") << "time_s,x\n0.04,1\n0.08,oops\n";
    const std::pair<const char*, const char*> cases[] = {
        {"bad.csv", "trace_plot: bad.csv:3: expected 2 numbers separated by commas\n"},
        {"missing.csv", "trace_plot: cannot read \"missing.csv\": No such file or directory\n"},
    };
    for (const auto& [file, message] : cases) {
        std::remove("bad.png");
        EXPECT_EQ(Output(kPlot + " " + file + " bad.png 2>&1"), message);
        EXPECT_NE(std::system((kPlot + " " + file + " bad.png 2>/dev/null").c_str()), 0);
        EXPECT_FALSE(std::ifstream("bad.png").good());
    }
}

// The plot's geometry the checks below rely on: the time axis runs from x 70 to 880, the
// position panel's title strip over rows 29 to 45, the velocity panel's curves from row 238.
// A trace whose x peaks mid-lesson, as experiment 3 gives way to 5: no curve crosses the
// strip (there, between the title and the legend, all is white), and a dashed line of the
// marker's grey runs down the velocity panel where the experiment changed.
TEST(LessonTrace, PlotMarksTheExperimentChangeAndKeepsCurvesOffTheLegend) {
    TempFolder place;
    std::ofstream csv(place / "change.csv");
    csv << "time_s,experiment,x,y,vx,vy,sum_x,sum_y\n";
    for (int k = 1; k <= 41; ++k)
        csv << k * 0.04 << "," << (k < 21 ? 3 : 5) << "," << 100 - std::abs(k - 21) * 5 << ",0,0,0,0,0\n";
    csv.close();
    const std::string png = place / "change.png";
    ASSERT_EQ(Output(kPlot + " " + place / "change.csv" + " " + png + " 2>&1"), "");
    EXPECT_EQ(Output("convert " + png + " -crop 200x15+375+30 +repage -format %k info:"), "1");
    const std::string column = Output("convert " + png + " -crop 1x130+475+240 +repage txt:-");
    EXPECT_NE(column.find("#6B6D6B"), std::string::npos) << column;
}

}  // namespace
