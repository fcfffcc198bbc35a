// UTF-8: counting characters, decoding with U+FFFD for malformed input that never reads
// past the given length, prefixes and bounded copies that never cut a character.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/platform/utf8.h"

namespace {

// A name for failure messages, the input bytes, and one expected code point for each Utf8Next
// call.
struct DecodeCase {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> expected;
};

TEST(Utf8, DecodesWellFormedAndReplacesMalformedInput) {
    const DecodeCase cases[] = {
        {"ascii", {'a', 'B'}, {'a', 'B'}},
        {"two-byte Slovak letters", {0xC4, 0xBE, 0xC5, 0xA1}, {0x13E, 0x161}},
        {"three-byte euro", {0xE2, 0x82, 0xAC}, {0x20AC}},
        {"four-byte", {0xF0, 0x9F, 0x98, 0x80}, {0x1F600}},
        {"stray continuation", {0x80, 'a'}, {0xFFFD, 'a'}},
        {"overlong two-byte", {0xC0, 0x80}, {0xFFFD, 0xFFFD}},
        {"overlong three-byte", {0xE0, 0x80, 0x80}, {0xFFFD, 0xFFFD, 0xFFFD}},
        {"surrogate", {0xED, 0xA0, 0x80}, {0xFFFD, 0xFFFD, 0xFFFD}},
        {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"invalid lead", {0xFF, 'x'}, {0xFFFD, 'x'}},
        {"interrupted sequence", {0xE2, 0x82, 'A'}, {0xFFFD, 'A'}},
        {"cut at the end", {'a', 0xE2, 0x82}, {'a', 0xFFFD}},
        {"cut four-byte", {0xF0, 0x9F}, {0xFFFD}},
    };
    for (const DecodeCase& c : cases) {
        // An exactly sized heap copy: the sanitizer tree catches any read past the end.
        std::unique_ptr<char[]> text(new char[c.bytes.size()]);
        std::memcpy(text.get(), c.bytes.data(), c.bytes.size());
        std::vector<uint32_t> decoded;
        size_t pos = 0;
        while (pos < c.bytes.size()) {
            size_t before = pos;
            decoded.push_back(Utf8Next(text.get(), c.bytes.size(), &pos));
            // Each call must move pos forward. The ASSERT ends the loop at once, so a decoder that
            // stalls cannot spin forever.
            ASSERT_GT(pos, before) << c.what;
        }
        // Decoding must stop exactly at the given length, never past it.
        EXPECT_EQ(pos, c.bytes.size()) << c.what;
        EXPECT_EQ(decoded, c.expected) << c.what;
    }
    // Called at the end, Utf8Next returns 0 and leaves pos as it was.
    size_t pos = 3;
    EXPECT_EQ(Utf8Next("abc", 3, &pos), 0u);
    EXPECT_EQ(pos, 3u);
}

TEST(Utf8, CountsAndCutsByCharacters) {
    const char* text = "Ťažké\x80!";  // 5 letters, 3 of them two bytes, a stray byte, '!'
    // 7 = five letters, the stray byte and '!'.
    EXPECT_EQ(Utf8Length(text), 7);
    EXPECT_EQ(Utf8Length(""), 0);
    EXPECT_EQ(Utf8Length(nullptr), 0);
    EXPECT_EQ(Utf8Prefix(text, 0), 0u);
    // The first letter takes two bytes and 'a' one, so two characters are 3 bytes.
    EXPECT_EQ(Utf8Prefix(text, 2), 3u);
    EXPECT_EQ(Utf8Prefix(text, 100), std::strlen(text));
    // A negative count gives an empty prefix.
    EXPECT_EQ(Utf8Prefix(text, -1), 0u);
}

struct CopyCase {
    size_t size;
    const char* expected;
};

TEST(Utf8, BoundedCopyNeverCutsACharacterAndAlwaysTerminates) {
    const char* text = "aľb";  // a, two-byte ľ, b
    // The size includes the terminator. At size 3 the two-byte ľ plus the terminator no longer fit
    // after 'a', so only "a" is copied.
    const CopyCase cases[] = {{1, ""}, {2, "a"}, {3, "a"}, {4, "aľ"}, {5, "aľb"}, {50, "aľb"}};
    for (const CopyCase& c : cases) {
        std::vector<char> dst(c.size, 'X');
        Utf8CopyBounded(dst.data(), c.size, text);
        EXPECT_STREQ(dst.data(), c.expected) << c.size;
    }
    char untouched = 'X';
    // With a size of 0, not even a terminator is written.
    Utf8CopyBounded(&untouched, 0, text);
    EXPECT_EQ(untouched, 'X');
    char empty[4] = "abc";
    // A null source gives an empty string.
    Utf8CopyBounded(empty, sizeof empty, nullptr);
    EXPECT_STREQ(empty, "");
}

}  // namespace
