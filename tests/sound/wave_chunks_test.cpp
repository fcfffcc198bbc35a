// The chunk walk over wave files, well formed and not.
#include <gtest/gtest.h>

#include "sound/wave_chunks.h"
#include "wave_builder.h"

namespace {

const std::vector<uint8_t> kSamples = {10, 20, 30, 40, 50};

struct Found {
    bool ok;
    const BYTE* format;
    DWORD formatLength;
    const BYTE* samples;
    DWORD sampleLength;
};

// The walk over a copy that holds exactly the file's bytes, so that the sanitizer sees any
// read past them.
Found Walk(const std::vector<uint8_t>& bytes, bool wantFormat = true) {
    static std::vector<uint8_t> exact;
    exact = bytes;
    exact.shrink_to_fit();
    Found f = {};
    f.ok = tf_DSO_FindWave(exact.data(), exact.size(), wantFormat ? &f.format : nullptr,
                           wantFormat ? &f.formatLength : nullptr, &f.samples, &f.sampleLength);
    // Touch what was found: a range past the bytes shows up under the sanitizer.
    volatile unsigned sink = 0;
    for (DWORD i = 0; f.samples && i < f.sampleLength; i++) sink = sink + f.samples[i];
    for (DWORD i = 0; f.format && i < f.formatLength; i++) sink = sink + f.format[i];
    return f;
}

TEST(WaveChunks, FindsFormatAndSamplesInEitherOrder) {
    std::vector<uint8_t> usual = MakeWave({FormatChunk(), DataChunk(kSamples)});
    // An odd-length chunk of another kind, its pad byte, then the samples before the format.
    std::vector<uint8_t> reversed = MakeWave({{"LIST", {1, 2, 3}}, DataChunk(kSamples), FormatChunk(18)});
    for (const auto* bytes : {&usual, &reversed}) {
        Found f = Walk(*bytes);
        ASSERT_TRUE(f.ok);
        EXPECT_EQ(f.sampleLength, kSamples.size());
        EXPECT_EQ(std::vector<uint8_t>(f.samples, f.samples + f.sampleLength), kSamples);
        EXPECT_GE(f.formatLength, 16u);
        EXPECT_EQ(f.format[0], 1);  // PCM
    }
}

TEST(WaveChunks, RefusesMalformedFiles) {
    std::vector<uint8_t> good = MakeWave({FormatChunk(), DataChunk(kSamples)});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"a format of 12 bytes", MakeWave({FormatChunk(12), DataChunk(kSamples)})},
        {"no samples", MakeWave({FormatChunk()})},
        {"no format", MakeWave({DataChunk(kSamples)})},
        {"no chunks", MakeWave({})},
        {"not RIFF", good},
        {"not WAVE", good},
        {"cut in the first chunk header", std::vector<uint8_t>(good.begin(), good.begin() + 16)},
        {"cut in the samples", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"a chunk longer than the file", good},
        {"a chunk length near 4 GiB", good},
        {"RIFF length ending before the samples", good},
    };
    cases[5].bytes[0] = 'X';
    cases[6].bytes[11] = 'X';
    SetDword(&cases[9].bytes, 16, 1000);
    SetDword(&cases[10].bytes, 16, 0xFFFFFFF8u);
    SetDword(&cases[11].bytes, 4, 4 + 24 + 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Found f = Walk(c.bytes);
        EXPECT_FALSE(f.ok);
    }
}

TEST(WaveChunks, RiffLengthBeyondTheBytesEndsTheWalkAtTheBytes) {
    std::vector<uint8_t> liar = MakeWave({FormatChunk(), DataChunk(kSamples)});
    SetDword(&liar, 4, 0xFFFFFFFFu);
    EXPECT_TRUE(Walk(liar).ok);
    // The same with the samples' pad byte missing at the very end.
    std::vector<uint8_t> unpadded(liar.begin(), liar.end() - 1);
    Found f = Walk(unpadded);
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.sampleLength, kSamples.size());
}

TEST(WaveChunks, SamplesAloneIgnoreAShortFormat) {
    // Refilling a buffer asks for the samples only: the format chunk is then not checked.
    std::vector<uint8_t> shortFormat = MakeWave({FormatChunk(12), DataChunk(kSamples)});
    Found f = Walk(shortFormat, false);
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.sampleLength, kSamples.size());
}

}  // namespace
