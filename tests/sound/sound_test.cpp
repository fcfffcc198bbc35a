// The sound system and sounds from "WAV" resources, on a silent headless audio device.
#include <gtest/gtest.h>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/fault_injection.h"
#include "core/platform/resources.h"
#include "sound/sound.h"
#include "wave_builder.h"

namespace {

const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Each test gets its own headless backend with fault injection cleared and a "CLICK" wave of the
// 17 sample bytes registered, so no sound object, buffer or pending fault carries over between
// tests.
class Sound : public ::testing::Test {
protected:
    // Faults are reset before the backend exists so that nothing left from an earlier test hits
    // its creation; the backend is installed before the wave is registered.
    void SetUp() override {
        Fault_Reset();
        backend = Platform_NewHeadlessBackendWith(true, HasDevice());
        Platform_SetBackend(backend);
        RegisterWave("CLICK", MakeWave({FormatChunk(), DataChunk(kSamples)}));
    }
    // tf_DSO_DONE runs while the backend is still installed, and the backend is unset before it is
    // deleted, so nothing is left pointing at freed memory.
    void TearDown() override {
        tf_DSO_DONE();
        Fault_Reset();
        Platform_SetBackend(nullptr);
        delete backend;
    }
    // SetUp calls this through the fixture object, so the override in SoundWithoutDevice takes
    // effect, which it would not from a constructor.
    virtual bool HasDevice() { return true; }

    HeadlessBackend* backend = nullptr;
};

class SoundWithoutDevice : public Sound {
protected:
    bool HasDevice() override { return false; }
};

// tf_DSO_INIT on an existing object returns 1 without a second creation, and tf_DSO_DONE returns 1
// even when there is nothing left to release.
TEST_F(Sound, InitTwiceKeepsOneObject) {
    EXPECT_EQ(tf_lpDS, nullptr);
    EXPECT_EQ(tf_DSO_INIT(nullptr), 1);
    LPDIRECTSOUND first = tf_lpDS;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, DSSCL_NORMAL);
    // A second creation would fail: the second call must not make one.
    Fault_Inject(FAULT_DIRECTSOUNDCREATE, 1, DSERR_NODRIVER);
    EXPECT_EQ(tf_DSO_INIT(nullptr), 1);
    EXPECT_EQ(tf_lpDS, first);
    EXPECT_EQ(tf_DSO_DONE(), 1);
    EXPECT_EQ(tf_lpDS, nullptr);
    EXPECT_EQ(tf_DSO_DONE(), 1);
}

// SPUSTI rewinds to the start and plays again rather than carrying on, so two calls leave position
// 0 and a play count of 2.
TEST_F(Sound, LoadsAndPlaysFromTheStartEachTime) {
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    tf_CDSO_Zvuk sound;
    EXPECT_EQ(sound.SPUSTI(), 0);  // nothing loaded yet
    ASSERT_EQ(sound.NAHRAJ("CLICK"), 1);
    ASSERT_NE(sound.buffer, nullptr);
    EXPECT_EQ(sound.buffer->data, kSamples);
    EXPECT_EQ(sound.buffer->format.nSamplesPerSec, 8000u);
    EXPECT_STREQ(sound.name, "CLICK");

    EXPECT_EQ(sound.SPUSTI(), 1);
    EXPECT_TRUE(sound.buffer->playing);
    backend->AdvanceMs(1);
    EXPECT_GT(sound.buffer->position, 0u);
    EXPECT_EQ(sound.SPUSTI(), 1);
    EXPECT_EQ(sound.buffer->position, 0u);
    EXPECT_EQ(sound.buffer->playCount, 2);

    sound.ODSTRAN();
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_EQ(sound.SPUSTI(), 0);
}

// The loader must skip an unknown chunk of odd length and find the format after the data, not only
// in the usual order.
TEST_F(Sound, AcceptsSamplesBeforeTheFormatAfterAnOddChunk) {
    RegisterWave("REVERSED", MakeWave({{"junk", {9, 9, 9}}, DataChunk(kSamples), FormatChunk()}));
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    tf_CDSO_Zvuk sound;
    EXPECT_EQ(sound.NAHRAJ("REVERSED"), 1);
    EXPECT_EQ(sound.buffer->data, kSamples);
}

// Only whole blocks are kept: STEREO16 has align 2 * 16 / 8 = 4, so 15 bytes keep 3 blocks = 12;
// MONO8 has align 1 and keeps all 17; HALFSAMPLE's single byte is no 2-byte block, so the load
// fails.
TEST_F(Sound, DropsAPartialSampleBlockAtTheEnd) {
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    struct Case {
        const char* name;
        uint8_t channels, bits;
        size_t samples, kept;  // bytes in the file, bytes in the buffer (0: no buffer)
    } cases[] = {
        {"MONO16", 1, 16, 17, 16},
        {"STEREO16", 2, 16, 15, 12},
        {"STEREO8", 2, 8, 17, 16},
        {"MONO8", 1, 8, 17, 17},
        {"HALFSAMPLE", 1, 16, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chunk format = FormatChunk();
        // Offsets in the format payload follow the WAVE layout: channels at 2, block align at 12,
        // bits per sample at 14.
        format.data[2] = c.channels;
        format.data[12] = uint8_t(c.channels * c.bits / 8);  // block align
        format.data[14] = c.bits;
        std::vector<uint8_t> samples(kSamples.begin(), kSamples.begin() + c.samples);
        RegisterWave(c.name, MakeWave({format, DataChunk(samples)}));
        tf_CDSO_Zvuk sound;
        EXPECT_EQ(sound.NAHRAJ(c.name), c.kept ? 1 : 0);
        if (!c.kept) continue;
        ASSERT_NE(sound.buffer, nullptr);
        samples.resize(c.kept);
        EXPECT_EQ(sound.buffer->data, samples);
        // The refill after a loss takes the same whole blocks.
        Fault_LoseAllSoundBuffers();
        EXPECT_EQ(sound.SPUSTI(), 1);
        EXPECT_EQ(sound.buffer->data, samples);
    }
}

TEST_F(Sound, RefusesWhatIsNoUsableWave) {
    // The format of only 12 bytes, a missing resource, a bitmap of that name, and files
    // whose lengths run past their end, whose RIFF length lies, or that are cut short.
    std::vector<uint8_t> good = MakeWave({FormatChunk(), DataChunk(kSamples)});
    std::vector<uint8_t> longChunk = good, riffShort = good;
    // With a 16-byte format, 12 bytes of RIFF header, 8 of chunk header, 16 of format and 4 of
    // data id put the samples' length at 40.
    SetDword(&longChunk, 40, 0x7FFFFFFF);  // the samples' length
    // The RIFF length at offset 4 claims far fewer bytes than the file holds.
    SetDword(&riffShort, 4, 20);
    RegisterWave("SHORTFMT", MakeWave({FormatChunk(12), DataChunk(kSamples)}));
    RegisterWave("LONGCHUNK", longChunk);
    RegisterWave("RIFFSHORT", riffShort);
    RegisterWave("CUT", std::vector<uint8_t>(good.begin(), good.begin() + 30));
    RegisterWave("TINY", {'R', 'I', 'F', 'F'});
    // Static, so the registered pointer stays valid after this test returns.
    static const std::vector<uint8_t> picture = good;
    Platform_RegisterResource("PICTURE", "BITMAP", picture.data(), picture.size());
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    // "PICTURE" exists only under the BITMAP type, so a wave lookup must not accept it.
    for (const char* name : {"SHORTFMT", "NOWHERE", "PICTURE", "LONGCHUNK", "RIFFSHORT", "CUT", "TINY"}) {
        SCOPED_TRACE(name);
        tf_CDSO_Zvuk sound;
        EXPECT_EQ(sound.NAHRAJ(name), 0);
        EXPECT_EQ(sound.buffer, nullptr);
        EXPECT_EQ(sound.SPUSTI(), 0);
    }
    tf_CDSO_Zvuk none;
    EXPECT_EQ(none.NAHRAJ(nullptr), 0);
}

// A load before tf_DSO_INIT fails, and a failed load still records the new name while dropping the
// old buffer.
TEST_F(Sound, LoadingAgainReplacesTheBufferAndALoadBeforeInitStaysEmpty) {
    tf_CDSO_Zvuk sound;
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 0);
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 1);
    // Again under the name it keeps.
    EXPECT_EQ(sound.NAHRAJ(sound.name), 1);
    EXPECT_STREQ(sound.name, "CLICK");
    EXPECT_EQ(sound.NAHRAJ("NOWHERE"), 0);
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_STREQ(sound.name, "NOWHERE");

    // A refused buffer creation leaves no buffer behind.
    Fault_Inject(FAULT_CREATESOUNDBUFFER, 1, DSERR_OUTOFMEMORY);
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 0);
    EXPECT_EQ(sound.buffer, nullptr);
}

TEST_F(Sound, LostBufferIsRefilledAndPlayed) {
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    tf_CDSO_Zvuk sound;
    ASSERT_EQ(sound.NAHRAJ("CLICK"), 1);
    Fault_LoseAllSoundBuffers();
    EXPECT_EQ(sound.SPUSTI(), 1);
    EXPECT_EQ(sound.buffer->data, kSamples);
    EXPECT_TRUE(sound.buffer->playing);

    // Play answering lost once more: refilled and played again.
    Fault_Inject(FAULT_SOUNDPLAY, 1, DSERR_BUFFERLOST);
    EXPECT_EQ(sound.SPUSTI(), 1);
    EXPECT_EQ(sound.buffer->playCount, 2);
}

TEST_F(Sound, LostBufferThatCannotComeBackPlaysNothing) {
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    tf_CDSO_Zvuk sound;
    ASSERT_EQ(sound.NAHRAJ("CLICK"), 1);
    struct Case {
        const char* what;
        FaultOp op;
        int calls;
        HRESULT result;
    } cases[] = {
        {"restore fails", FAULT_RESTORE, 1, DSERR_GENERIC},
        {"play fails after the refill", FAULT_SOUNDPLAY, 2, DSERR_BUFFERLOST},
        {"play fails otherwise", FAULT_SOUNDPLAY, 1, DSERR_GENERIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fault_Reset();
        // Play faults need no prior loss; with 2 calls, both the first play and the play after the
        // refill answer lost.
        if (c.op != FAULT_SOUNDPLAY) Fault_LoseAllSoundBuffers();
        Fault_Inject(c.op, c.calls, c.result);
        EXPECT_EQ(sound.SPUSTI(), 0);
    }
    // None of the failures dropped the buffer: with faults cleared it plays at once.
    Fault_Reset();
    EXPECT_EQ(sound.SPUSTI(), 1);
}

// After a refused cooperative level the device is closed and loads fail, yet a later tf_DSO_INIT
// starts over normally.
TEST_F(Sound, RefusedCooperativeLevelReleasesTheObject) {
    Fault_Inject(FAULT_SOUNDCOOPERATIVELEVEL, 1, DSERR_GENERIC);
    EXPECT_EQ(tf_DSO_INIT(nullptr), 0);
    EXPECT_EQ(tf_lpDS, nullptr);
    EXPECT_FALSE(backend->audioOpen);  // the object was released, not just forgotten
    tf_CDSO_Zvuk sound;
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 0);
    EXPECT_EQ(tf_DSO_INIT(nullptr), 1);
    EXPECT_TRUE(backend->audioOpen);
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 1);
}

// A buffer that cannot be locked is never filled, so the load gives it up rather than keep an
// empty one.
TEST_F(Sound, BufferThatCannotBeLockedIsNotKept) {
    ASSERT_EQ(tf_DSO_INIT(nullptr), 1);
    tf_CDSO_Zvuk sound;
    Fault_Inject(FAULT_SOUNDLOCK, 1, DSERR_BUFFERLOST);
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 0);
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_EQ(sound.SPUSTI(), 0);

    // The refill after a loss needs the lock too: without it nothing plays, and the
    // sound plays again once the lock works.
    ASSERT_EQ(sound.NAHRAJ("CLICK"), 1);
    Fault_LoseAllSoundBuffers();
    Fault_Inject(FAULT_SOUNDLOCK, 1, DSERR_BUFFERLOST);
    EXPECT_EQ(sound.SPUSTI(), 0);
    EXPECT_FALSE(sound.buffer->playing);
    Fault_LoseAllSoundBuffers();
    EXPECT_EQ(sound.SPUSTI(), 1);
    EXPECT_EQ(sound.buffer->data, kSamples);
}

// Without an audio device every call answers 0 and no object is made.
TEST_F(SoundWithoutDevice, EverythingAnswersZero) {
    EXPECT_EQ(tf_DSO_INIT(nullptr), 0);
    EXPECT_EQ(tf_lpDS, nullptr);
    tf_CDSO_Zvuk sound;
    EXPECT_EQ(sound.NAHRAJ("CLICK"), 0);
    EXPECT_EQ(sound.SPUSTI(), 0);
}

// The creation fault covers one call only, so the retry succeeds.
TEST_F(Sound, RefusedDeviceGivesZero) {
    Fault_Inject(FAULT_DIRECTSOUNDCREATE, 1, DSERR_NODRIVER);
    EXPECT_EQ(tf_DSO_INIT(nullptr), 0);
    EXPECT_EQ(tf_lpDS, nullptr);
    EXPECT_EQ(tf_DSO_INIT(nullptr), 1);
}

}  // namespace
