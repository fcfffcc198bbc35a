#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include "core/platform/utf8.h"

int tf_LOG_ONOFF = 1;
bool tf_LOG_STARTED = false;

namespace {

const char kLogFile[] = "tf_LOG.txt";
const char kStartLine[] = "===========";
constexpr int kMaxEntryCharacters = 499;

// Opens, writes one line, closes: every entry reaches the file system before the call
// returns. An unopenable file drops the entry.
void WriteEntry(const char* mode, const char* text) {
    FILE* file = std::fopen(kLogFile, mode);
    if (!file)
        return;
    if (!text)
        text = "";
    std::fwrite(text, 1, Utf8Prefix(text, kMaxEntryCharacters), file);
    std::fputc('\n', file);
    std::fclose(file);
}

const char* OrEmpty(const char* text) { return text ? text : ""; }

// Room for 499 characters of up to four bytes each: formatting may stop mid-character,
// WriteEntry then cuts at a character boundary.
void ZapisFormatted(const char* format, ...) {
    if (tf_LOG_ONOFF == 0)
        return;
    char buffer[kMaxEntryCharacters * 4 + 4];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    tf_LOG_Zapis(buffer);
}

}  // namespace

int tf_LOG_SetONOFF(int value) {
    tf_LOG_ONOFF = value;
    return value;
}

tf_LOG_Set_struct::tf_LOG_Set_struct(int value) { tf_LOG_ONOFF = value; }

void tf_LOG_Reset(const char* text) {
    if (tf_LOG_ONOFF == 0)
        return;
    WriteEntry("w", text);
    tf_LOG_STARTED = true;
}

void tf_LOG_Zapis(const char* text) {
    if (tf_LOG_ONOFF == 0)
        return;
    if (!tf_LOG_STARTED)
        tf_LOG_Reset(kStartLine);
    WriteEntry("a", text);
}

void tf_LOG_Zapis_F(const char* text, int fresh) {
    if (fresh != 0)
        WriteEntry("w", kStartLine);
    WriteEntry("a", text);
}

void tf_LOG_Line(const char* unit, int line, const char* text) {
    ZapisFormatted("%s(%i) : %s", OrEmpty(unit), line, OrEmpty(text));
}

void tf_LOG_Line_i(const char* unit, int line, const char* text, int a) {
    ZapisFormatted("%s(%i) : %s [%i]", OrEmpty(unit), line, OrEmpty(text), a);
}

void tf_LOG_Line_ii(const char* unit, int line, const char* text, int a, int b) {
    ZapisFormatted("%s(%i) : %s [%i] [%i]", OrEmpty(unit), line, OrEmpty(text), a, b);
}

void _tf_LOG_(const char* unit, int line, const char* text, const char* str) {
    ZapisFormatted("%s(%i) : %s [%s]", OrEmpty(unit), line, OrEmpty(text), OrEmpty(str));
}
