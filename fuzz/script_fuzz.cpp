// Fuzz target: the script reader. Whatever the text, it either gives lines whose arguments
// lie in their ranges, or one short message that names the file and a line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/platform/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptLine> lines;
    std::string error;
    if (!Script_Parse(text, "fuzz.script", &lines, &error)) {
        // The script's own text is cut in messages, so they stay short whatever the input.
        if (error.compare(0, 12, "fuzz.script:") != 0 || error.size() > 400) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();
    int previous = 0;
    for (const ScriptLine& line : lines) {
        if (line.number <= previous) std::abort();
        previous = line.number;
        switch (line.op) {
        case SCRIPT_MOVE: case SCRIPT_LDOWN: case SCRIPT_LUP: case SCRIPT_RDOWN: case SCRIPT_RUP:
            if (line.a < -32768 || line.a > 32767 || line.b < -32768 || line.b > 32767) std::abort();
            break;
        case SCRIPT_KEY: case SCRIPT_KEYDOWN: case SCRIPT_KEYUP:
            if (line.a < 1 || line.a > 255) std::abort();
            break;
        case SCRIPT_TICK:
            if (line.a < 1 || line.a > 10000000) std::abort();
            break;
        case SCRIPT_SHOT: case SCRIPT_STATE:
            if (line.path.empty() || line.path.find('\n') != std::string::npos) std::abort();
            break;
        case SCRIPT_QUIT: break;
        default: std::abort();
        }
    }
    return 0;
}
