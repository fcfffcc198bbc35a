// The two sounds load and play through the framework without an audio device of their own,
// are short and fade to silence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/resources.h"
#include "sound/sound.h"

namespace {

const char* const kSounds[] = {"MDOWN", "MOVER"};

// The headless backend takes the place of the audio device; 200 ms of advanced time is longer than
// the 150 ms the other test allows a sound, so each sound must have stopped by then. The backend
// is installed before tf_DSO_INIT and removed only after tf_DSO_DONE.
TEST(Sounds, LoadAndPlayToTheEndHeadless) {
    HeadlessBackend* backend = Platform_NewHeadlessBackendWith(true, true);
    Platform_SetBackend(backend);
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        tf_CDSO_Zvuk sound;
        ASSERT_EQ(sound.NAHRAJ(name), 1);
        EXPECT_EQ(sound.SPUSTI(), 1);
        EXPECT_TRUE(sound.buffer->playing);
        backend->AdvanceMs(200);
        EXPECT_FALSE(sound.buffer->playing);
        sound.ODSTRAN();
    }
    tf_DSO_DONE();
    Platform_SetBackend(nullptr);
    delete backend;
}

// Little-endian reads; the top byte is widened before the shift by 24 so a byte above 0x7F does
// not shift into an int's sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

TEST(Sounds, AreShortAndEndInSilence) {
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        const void* data = nullptr;
        size_t size = 0;
        ASSERT_TRUE(Platform_FindResourceFile(name, "WAV", &data, &size));
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        ASSERT_GE(size, 44u);
        ASSERT_EQ(std::memcmp(bytes, "RIFF", 4), 0);
        ASSERT_EQ(std::memcmp(bytes + 8, "WAVEfmt ", 8), 0);
        // The fixed 44-byte header layout is assumed: format fields from offset 20, the data chunk
        // at 36, samples from 44.
        ASSERT_EQ(Le16(bytes + 20), 1);  // PCM
        const int channels = Le16(bytes + 22), rate = static_cast<int>(Le32(bytes + 24)), bits = Le16(bytes + 34);
        ASSERT_EQ(channels, 1);
        ASSERT_EQ(bits, 16);
        ASSERT_EQ(std::memcmp(bytes + 36, "data", 4), 0);
        const uint32_t length = Le32(bytes + 40);
        ASSERT_LE(44 + length, size);
        const int count = static_cast<int>(length / 2);
        // Length in milliseconds is samples × 1000 / rate; 2205 samples at 22050 Hz gives 100,
        // inside the bounds of 10 and 150.
        EXPECT_LT(count * 1000 / rate, 150);
        EXPECT_GT(count * 1000 / rate, 10);

        const int16_t* samples = reinterpret_cast<const int16_t*>(bytes + 44);
        int peak = 0, tail = 0;
        for (int i = 0; i < count; i++) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        // The tail is the last rate / 1000 samples, one millisecond: 22 samples at 22050 Hz.
        for (int i = count - rate / 1000; i < count; i++) tail = std::max(tail, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(peak, 2000);           // audible
        EXPECT_LT(tail, peak / 50);      // the last millisecond is near silence
        EXPECT_EQ(samples[count - 1], 0);
    }
}

}  // namespace
