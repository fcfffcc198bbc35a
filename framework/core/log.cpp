#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include "core/platform/safe_file.h"
#include "core/platform/utf8.h"

int tf_LOG_ONOFF = 1;
bool tf_LOG_STARTED = false;

namespace {

const char kLogFile[] = "tf_LOG.txt";
const char kStartLine[] = "===========";
constexpr int kMaxEntryCharacters = 499;

// Every entry reaches the file system before the call returns, whole or not at all: a
// fresh log replaces the old one once it is written, a later entry is one append. An
// unwritable file drops the entry.
void WriteEntry(bool fresh, const char* text) {
    if (!text)
        text = "";
    std::string line(text, Utf8Prefix(text, kMaxEntryCharacters));
    line += '\n';
    if (fresh)
        Platform_WriteWholeFile(kLogFile, line.data(), line.size(), nullptr);
    else
        Platform_AppendToFile(kLogFile, line.data(), line.size(), nullptr);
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
    WriteEntry(true, text);
    tf_LOG_STARTED = true;
}

void tf_LOG_Zapis(const char* text) {
    if (tf_LOG_ONOFF == 0)
        return;
    if (!tf_LOG_STARTED)
        tf_LOG_Reset(kStartLine);
    WriteEntry(false, text);
}

void tf_LOG_Zapis_F(const char* text, int fresh) {
    if (fresh != 0)
        WriteEntry(true, kStartLine);
    WriteEntry(false, text);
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
