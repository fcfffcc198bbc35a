// Script mode: the whole script is read and checked first, then fed line by line to the
// program's own message loop, a line only once everything before it has been handled.
#include "script.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "diagnostics.h"
#include "platform_start.h"
#include "safe_file.h"
#include "script_runner.h"
#include "window.h"
#include "window_internal.h"

namespace {

// The order is also the index into kExpected.
enum ArgumentKind { ARGS_POINT, ARGS_KEY, ARGS_COUNT, ARGS_FILE, ARGS_NONE };

struct Command {
    const char* name;
    ScriptOp op;
    ArgumentKind args;
    UINT message;  // the one window message the line stands for; 0: none, or two ("key")
};

// The script's whole vocabulary: the runner, the lesson recorder and the replay all read it.
const Command kCommands[] = {
    {"move", SCRIPT_MOVE, ARGS_POINT, WM_MOUSEMOVE},
    {"ldown", SCRIPT_LDOWN, ARGS_POINT, WM_LBUTTONDOWN},
    {"lup", SCRIPT_LUP, ARGS_POINT, WM_LBUTTONUP},
    {"rdown", SCRIPT_RDOWN, ARGS_POINT, WM_RBUTTONDOWN},
    {"rup", SCRIPT_RUP, ARGS_POINT, WM_RBUTTONUP},
    {"key", SCRIPT_KEY, ARGS_KEY, 0},
    {"keydown", SCRIPT_KEYDOWN, ARGS_KEY, WM_KEYDOWN},
    {"keyup", SCRIPT_KEYUP, ARGS_KEY, WM_KEYUP},
    {"tick", SCRIPT_TICK, ARGS_COUNT, 0},
    {"shot", SCRIPT_SHOT, ARGS_FILE, 0},
    {"state", SCRIPT_STATE, ARGS_FILE, 0},
    {"quit", SCRIPT_QUIT, ARGS_NONE, 0},
};

// Linear search over the table; Script_InputEvents relies on the key rows being present.
const Command* CommandOf(ScriptOp op) {
    for (const Command& c : kCommands)
        if (c.op == op) return &c;
    return nullptr;
}

// One message of a line: a key's code and its lParam, or the point.
PlatformEvent EventOf(const Command& c, const ScriptLine& line) {
    // A key line puts the virtual-key code in wParam; the lParam marks a press only for
    // WM_KEYDOWN.
    if (c.args == ARGS_KEY) return {c.message, (WPARAM)line.a, Platform_KeyLParam(c.message == WM_KEYDOWN, false)};
    // MAKELPARAM puts x in the low 16 bits and y in the high 16 bits; the parser's range keeps
    // each coordinate within 16 bits.
    return {c.message, 0, MAKELPARAM(line.a, line.b)};
}

// One message for each ArgumentKind, in the enum's order.
const char* kExpected[] = {
    "two whole numbers X Y from -32768 to 32767",
    "a virtual-key code from 1 to 255 (decimal)",
    "a tick count from 1 to 10000000",
    "a file name",
    "nothing more",
};

// At 40 ms per tick, the largest count is 400000 seconds of virtual time.
const int kMaxTicks = 10000000;
// Longer text from the script is cut in messages.
const size_t kMaxShown = 40;
// After the script's end the program gets this much virtual time to close.
const uint64_t kCloseGraceMs = 10000;

// The runner's whole state; Script_Begin and Script_Stop replace it with a fresh value. `next`
// indexes the next line to run, `ticksLeft` counts the current tick line down, `graceUsed` adds up
// the virtual milliseconds Script_Idle has spent.
struct Runner {
    bool running = false;
    std::vector<ScriptLine> lines;
    size_t next = 0;
    int ticksLeft = 0;
    bool ended = false;
    uint64_t graceUsed = 0;
    bool gaveUp = false;
    bool writeFailed = false;  // a shot or state could not be written
    HeadlessBackend* backend = nullptr;
    std::string fileName;
};

Runner g_runner;
StateWriter g_stateWriter = nullptr;

// errno is reset so that an out-of-range number shows up as ERANGE; *end must reach the token's
// end, so "12x" fails.
bool ParseInt(const std::string& token, long low, long high, int* out) {
    if (token.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(token.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    *out = (int)value;
    return true;
}

// The script's own text in a message: cut after kMaxShown bytes, at a character's start.
std::string Shown(const std::string& text) {
    if (text.size() <= kMaxShown) return text;
    size_t cut = kMaxShown;
    while (cut > 0 && ((unsigned char)text[cut] & 0xC0) == 0x80) cut--;
    return text.substr(0, cut) + "...";
}

// A line without its comment: `#` starts one at the line's start or after a space or tab,
// so that a file name may still hold the character.
std::string WithoutComment(const std::string& line) {
    // "a#b" keeps its '#', while "a #b" becomes "a ".
    for (size_t i = 0; i < line.size(); i++)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

// Reads the arguments of one command; false when they are not what it expects.
bool ParseArguments(const Command& command, const std::string& rest, ScriptLine* line) {
    // Split on whitespace for the numeric kinds; the file kind uses the raw rest instead.
    std::istringstream words(rest);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    switch (command.args) {
    case ARGS_POINT:
        return tokens.size() == 2 && ParseInt(tokens[0], -32768, 32767, &line->a) &&
               ParseInt(tokens[1], -32768, 32767, &line->b);
    case ARGS_KEY: return tokens.size() == 1 && ParseInt(tokens[0], 1, 255, &line->a);
    case ARGS_COUNT: return tokens.size() == 1 && ParseInt(tokens[0], 1, kMaxTicks, &line->a);
    // The whole rest, trimmed, is the name, so "shot my pic.bmp" writes "my pic.bmp".
    case ARGS_FILE: line->path = Trim(rest); return !line->path.empty();
    case ARGS_NONE: return tokens.empty();
    }
    // Reached only for a value outside ArgumentKind.
    return false;
}

void WriteShot(const ScriptLine& line) {
    const HeadlessBackend* b = g_runner.backend;
    bool written;
    // The width stays 0 until the program has shown a frame.
    if (b->frameWidth > 0) {
        written = Platform_WriteBmp565(line.path.c_str(), b->lastFrame.data(), b->frameWidth * 2, b->frameWidth,
                                       b->frameHeight);
    } else {
        // Nothing shown yet: the screen is black.
        std::vector<uint16_t> black((size_t)kDefaultScreenW * kDefaultScreenH, 0);
        written = Platform_WriteBmp565(line.path.c_str(), black.data(), kDefaultScreenW * 2, kDefaultScreenW,
                                       kDefaultScreenH);
    }
    if (!written) {
        // A failed write does not stop the script; it only changes the exit code through
        // Script_ExitCode.
        g_runner.writeFailed = true;
        Platform_Warn("script", "%s:%d: cannot write the picture \"%s\"", g_runner.fileName.c_str(), line.number,
                      line.path.c_str());
    }
}

void WriteState(const ScriptLine& line) {
    std::string json;
    if (g_stateWriter)
        g_stateWriter(&json);
    else
        json = "{}";
    // The writer gives no line end; each state line appends one object per line to the file.
    json += '\n';
    if (!Platform_AppendToFile(line.path.c_str(), json.data(), json.size(), nullptr)) {
        g_runner.writeFailed = true;
        Platform_Warn("script", "%s:%d: cannot append the state to \"%s\"", g_runner.fileName.c_str(),
                      line.number, line.path.c_str());
    }
}

// The line's input messages are queued on the backend first, then its own action runs.
void Run(const ScriptLine& line) {
    PlatformEvent events[2];
    const int count = Script_InputEvents(line, events);
    for (int i = 0; i < count; ++i) g_runner.backend->input.push_back(events[i]);
    switch (line.op) {
    // Script_Step then spends one call on each tick before taking the next line.
    case SCRIPT_TICK: g_runner.ticksLeft = line.a; break;
    case SCRIPT_SHOT: WriteShot(line); break;
    case SCRIPT_STATE: WriteState(line); break;
    case SCRIPT_QUIT:
        if (Platform_MainWindow()) PostMessageA(Platform_MainWindow(), WM_CLOSE, 0, 0);
        break;
    default: break;
    }
}

}  // namespace

int Script_InputEvents(const ScriptLine& line, PlatformEvent events[2]) {
    // "key" becomes a press and a release of the same code.
    if (line.op == SCRIPT_KEY) {
        events[0] = EventOf(*CommandOf(SCRIPT_KEYDOWN), line);
        events[1] = EventOf(*CommandOf(SCRIPT_KEYUP), line);
        return 2;
    }
    const Command* c = CommandOf(line.op);
    // tick, shot, state and quit lines stand for no message.
    if (!c || !c->message) return 0;
    events[0] = EventOf(*c, line);
    return 1;
}

// Rows with message 0 are skipped, so "key" never matches a message.
const char* Script_WordOf(UINT message) {
    for (const Command& c : kCommands)
        if (c.message && c.message == message) return c.name;
    return nullptr;
}

bool Script_Parse(const std::string& text, const std::string& fileName, std::vector<ScriptLine>* lines,
                  std::string* error) {
    // On failure, `lines` holds the lines before the bad one.
    lines->clear();
    std::istringstream input(text);
    std::string raw;
    // Every physical line is counted, blank and comment ones included, so numbers in messages
    // match the file.
    for (int number = 1; std::getline(input, raw); number++) {
        if (number == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
        // A CRLF line end loses its carriage return here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string content = Trim(WithoutComment(raw));
        if (content.empty()) continue;
        size_t space = content.find_first_of(" \t");
        std::string name = content.substr(0, space);
        std::string rest = space == std::string::npos ? "" : content.substr(space + 1);
        const Command* command = nullptr;
        // Matching is exact and case-sensitive.
        for (const Command& c : kCommands)
            if (name == c.name) command = &c;
        // For example "demo.txt:7: ".
        std::string where = fileName + ":" + std::to_string(number) + ": ";
        if (!command) {
            *error = where + "unknown command \"" + Shown(name) +
                     "\"; expected move, ldown, lup, rdown, rup, key, keydown, keyup, tick, shot, state or quit";
            return false;
        }
        ScriptLine line;
        line.op = command->op;
        line.number = number;
        if (!ParseArguments(*command, rest, &line)) {
            *error = where + "expected " + kExpected[command->args] + " after \"" + name + "\", found \"" +
                     Shown(Trim(rest)) + "\"";
            return false;
        }
        lines->push_back(line);
    }
    return true;
}

bool Script_ReadFile(const char* path, std::vector<ScriptLine>* lines, std::string* error) {
    struct stat info;
    // A folder is checked first so that it gets its own message instead of a read error.
    if (stat(path, &info) == 0 && S_ISDIR(info.st_mode)) {
        *error = std::string(path) + ": cannot read the script: it is a folder";
        return false;
    }
    // Binary mode keeps the text unchanged; the parser strips carriage returns.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = std::string(path) + ": cannot read the script: " + std::strerror(errno);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        *error = std::string(path) + ": cannot read the script";
        return false;
    }
    return Script_Parse(text.str(), path, lines, error);
}

void Script_Begin(const std::vector<ScriptLine>& lines, HeadlessBackend* backend, const std::string& fileName) {
    g_runner = Runner();
    g_runner.running = true;
    g_runner.lines = lines;
    g_runner.backend = backend;
    g_runner.fileName = fileName;
}

void Script_Stop() {
    g_runner = Runner();
}

bool Script_Running() {
    return g_runner.running;
}

// Only a success becomes kScriptWriteFailed; a non-zero program code takes precedence.
int Script_ExitCode(int programCode) {
    return g_runner.writeFailed && programCode == 0 ? kScriptWriteFailed : programCode;
}

// Each call does one thing: a pending tick, otherwise the next line, otherwise the end. "tick 3"
// takes three calls and advances 120 ms.
bool Script_Step() {
    Runner& r = g_runner;
    if (!r.running || r.ended) return false;
    if (r.ticksLeft > 0) {
        r.ticksLeft--;
        r.backend->AdvanceMs(kScriptTickMs);
        return true;
    }
    if (r.next < r.lines.size()) {
        // One line per call lets the message loop handle what that line queued before the next
        // line runs.
        Run(r.lines[r.next++]);
        return true;
    }
    // Set before posting so later calls return false; without a main window the end is reported at
    // once.
    r.ended = true;
    HWND main = Platform_MainWindow();
    if (!main) return false;
    PostMessageA(main, WM_CLOSE, 0, 0);
    return true;
}

void Script_Idle() {
    Runner& r = g_runner;
    uint64_t due;
    // The clock jumps straight to the next timer, or by 1 ms when that timer is already due; with
    // a 250 ms timer, the 10000 ms of grace last 40 jumps.
    if (r.graceUsed < kCloseGraceMs && Platform_NextTimerDue(&due)) {
        uint64_t now = r.backend->NowMs();
        uint64_t step = due > now ? due - now : 1;
        r.graceUsed += step;
        r.backend->AdvanceMs(step);
        return;
    }
    // The warning is given once, while the quit is posted at every call.
    if (!r.gaveUp) {
        Platform_Warn("script", "%s: the script has ended but the program did not close; ending it",
                      r.fileName.c_str());
        r.gaveUp = true;
    }
    // A program that let the quit go by is told again: ending the process is its own call.
    PostQuitMessage(kScriptDidNotClose);
}

// An unset or empty variable means no script mode.
bool ScriptDriver_Available() {
    const char* path = std::getenv("VEXA_SCRIPT");
    return path && *path;
}

Backend* ScriptDriver_Create(PlatformProblem* problem) {
    const char* path = std::getenv("VEXA_SCRIPT");
    std::vector<ScriptLine> lines;
    std::string error;
    if (!Script_ReadFile(path, &lines, &error)) {
        *problem = {"script", error, kScriptBad};
        return nullptr;
    }
    HeadlessBackend* backend = Platform_NewHeadlessBackendWith(true, false);
    Script_Begin(lines, backend, path);
    return backend;
}

// A null writer makes states write "{}".
void Platform_SetStateWriter(StateWriter writer) {
    g_stateWriter = writer;
}
