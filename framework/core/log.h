// The framework's diagnostic log: one line per entry in "tf_LOG.txt" in the current
// directory, the file opened and closed for every entry. Entries are cut at 499 characters.
#pragma once

// 0 drops every entry except tf_LOG_Zapis_F; anything else writes. Starts at 1.
extern int tf_LOG_ONOFF;
// Set once the file has been started (truncated) in this run.
extern bool tf_LOG_STARTED;

int tf_LOG_SetONOFF(int value);

// A global object of this class switches the log during static initialisation.
class tf_LOG_Set_struct {
public:
    explicit tf_LOG_Set_struct(int value);
};

// When on: truncates the file, writes text as its first line, marks the log started.
void tf_LOG_Reset(const char* text);
// When on: starts the file with "===========" if not yet started, then appends text.
void tf_LOG_Zapis(const char* text);
// Whatever the switch: with fresh != 0 truncates and writes "===========" first; then
// appends text. Leaves tf_LOG_STARTED alone.
void tf_LOG_Zapis_F(const char* text, int fresh);

// "%s(%i) : %s"
void tf_LOG_Line(const char* unit, int line, const char* text);
// "%s(%i) : %s [%i]"
void tf_LOG_Line_i(const char* unit, int line, const char* text, int a);
// "%s(%i) : %s [%i] [%i]"
void tf_LOG_Line_ii(const char* unit, int line, const char* text, int a, int b);
// "%s(%i) : %s [%s]"; errors pass text "TVFW ERROR: " and the message as str.
void _tf_LOG_(const char* unit, int line, const char* text, const char* str);
