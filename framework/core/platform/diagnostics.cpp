#include "diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void Platform_Warn(const char* module, const char* format, ...) {
    va_list args;
    va_start(args, format);
    char text[1024];
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    // One line whatever the text holds, so that each warning stays one line of the log.
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "%s: %s\n", module ? module : "platform", line.c_str());
}
