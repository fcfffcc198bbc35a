// UTF-8 decoding with U+FFFD for malformed input. A malformed sequence is replaced by one
// U+FFFD for its longest valid beginning (or for a single stray byte), and decoding never
// looks at a byte at or past `length`.
#include "utf8.h"

#include <cstring>

namespace {

const uint32_t kReplacement = 0xFFFD;

// Expected sequence length for a lead byte, 0 when the byte cannot start a character.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The second byte's range is narrower after some leads: it rules out overlong forms,
// surrogates and values above U+10FFFF.
bool SecondByteValid(uint8_t lead, uint8_t second) {
    uint8_t low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    return second >= low && second <= high;
}

}  // namespace

uint32_t Utf8Next(const char* text, size_t length, size_t* pos) {
    if (!text || !pos || *pos >= length) return 0;
    const uint8_t* bytes = (const uint8_t*)text;
    size_t start = *pos;
    uint8_t lead = bytes[start];
    int needed = SequenceLength(lead);
    if (needed == 0) {
        *pos = start + 1;
        return kReplacement;
    }
    if (needed == 1) {
        *pos = start + 1;
        return lead;
    }
    uint32_t value = lead & (0xFF >> (needed + 1));
    size_t at = start + 1;
    for (int i = 1; i < needed; i++, at++) {
        bool valid = at < length && (i == 1 ? SecondByteValid(lead, bytes[at]) : (bytes[at] & 0xC0) == 0x80);
        if (!valid) {
            *pos = at;
            return kReplacement;
        }
        value = (value << 6) | (bytes[at] & 0x3F);
    }
    *pos = at;
    return value;
}

int Utf8Length(const char* text) {
    if (!text) return 0;
    size_t length = std::strlen(text), pos = 0;
    int count = 0;
    while (pos < length) {
        Utf8Next(text, length, &pos);
        count++;
    }
    return count;
}

size_t Utf8Prefix(const char* text, int characters) {
    if (!text) return 0;
    size_t length = std::strlen(text), pos = 0;
    for (int i = 0; i < characters && pos < length; i++) Utf8Next(text, length, &pos);
    return pos;
}

void Utf8CopyBounded(char* dst, size_t size, const char* text) {
    if (!dst || size == 0) return;
    size_t used = 0;
    if (text) {
        size_t length = std::strlen(text), pos = 0;
        while (pos < length) {
            size_t next = pos;
            Utf8Next(text, length, &next);
            if (next >= size) break;
            pos = next;
        }
        used = pos;
        std::memmove(dst, text, used);
    }
    dst[used] = '\0';
}
