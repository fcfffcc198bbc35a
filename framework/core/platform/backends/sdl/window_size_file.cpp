/*
 * Remembers the window size as a tiny text file in the configuration folder. Loading accepts only
 * two whole numbers within kSmallest..kLargest followed by white space, and writes its outputs
 * only when both pass. Saving creates the folder, then replaces the file whole with "W H" and a
 * newline.
 */
#include "window_size_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/platform/diagnostics.h"
#include "core/platform/files.h"
#include "core/platform/safe_file.h"

namespace {

const int kSmallest = 200;
const int kLargest = 16384;

std::string SizeFile() {
    const std::string config = Platform_ConfigFolder();
    // An empty path means there is no configuration folder; Load and Save both treat that as
    // failure.
    return config.empty() ? std::string() : config + "/vexa/window-size";
}

}  // namespace

bool WindowSize_Load(int* width, int* height) {
    const std::string path = SizeFile();
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    if (!file) return false;
    char text[64] = {};
    // At most 63 bytes are read, leaving room for the terminator written below.
    const size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[got] = 0;
    // Two numbers in range and nothing after them but white space.
    long numbers[2];
    char* at = text;
    for (long& n : numbers) {
        char* end = at;
        n = std::strtol(at, &end, 10);
        // strtol skips leading white space, so "800\n600" is accepted. end == at means no digits
        // were found, so "800 x" fails on the second number.
        if (end == at || n < kSmallest || n > kLargest) return false;
        at = end;
    }
    while (*at == ' ' || *at == '\n' || *at == '\t' || *at == '\r') at++;
    // Anything left after the numbers rejects the file, so "800 600 1" fails.
    if (*at) return false;
    *width = (int)numbers[0];
    *height = (int)numbers[1];
    return true;
}

bool WindowSize_Save(int width, int height) {
    const std::string path = SizeFile();
    bool saved = false;
    // The folder is the path up to its last slash.
    if (!path.empty() && Platform_MakeConfigFolder(path.substr(0, path.rfind('/')))) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%d %d\n", width, height);
        saved = Platform_WriteWholeFile(path.c_str(), text, size_t(length), nullptr);
    }
    if (!saved)
        Platform_Warn("window", "the window's size cannot be kept in %s", path.empty() ? "(no home folder)" : path.c_str());
    return saved;
}
