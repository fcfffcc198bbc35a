// UTF-8 helpers: every text of the system is UTF-8, and its "length" counts characters.
#pragma once
#include <cstddef>
#include <cstdint>

// Number of characters in a zero-terminated text.
int Utf8Length(const char* text);
// Decodes the character at text[*pos], moves *pos past it; malformed bytes give U+FFFD.
uint32_t Utf8Next(const char* text, size_t length, size_t* pos);
// Byte length of the first `characters` characters of text (at most its whole length).
size_t Utf8Prefix(const char* text, int characters);
// Copies at most `size` - 1 bytes of text into dst, never cutting a character in two,
// and always terminates dst. The bounded copy every fixed text buffer goes through.
void Utf8CopyBounded(char* dst, size_t size, const char* text);
