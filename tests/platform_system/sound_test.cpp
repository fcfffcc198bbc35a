// Sound devices, static buffers and the mixer, on the silent headless device.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/platform/backends/headless/headless_backend.h"
#include "core/platform/direct_sound.h"
#include "core/platform/fault_injection.h"
#include "core/platform/sound_mixer.h"

namespace {

// Builds a PCM format whose derived fields agree, e.g. Pcm(2, 22050, 16) gives nBlockAlign 2 * 16
// / 8 = 4 and nAvgBytesPerSec 22050 * 4 = 88200; tests then change one field to make a format that
// disagrees.
WAVEFORMATEX Pcm(WORD channels, DWORD rate, WORD bits) {
    WAVEFORMATEX f = {};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = channels;
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = bits;
    // Integer division, so Pcm(1, 22050, 12) gets a block align of 12 / 8 = 1.
    f.nBlockAlign = (WORD)(channels * bits / 8);
    f.nAvgBytesPerSec = rate * f.nBlockAlign;
    return f;
}

}  // namespace

class SoundTest : public ::testing::Test {
protected:
    // Unlike the plain Platform_NewHeadlessBackend used in WithoutAnAudioDeviceCreationFails, this
    // backend lets DirectSoundCreate succeed, which SetUp asserts.
    std::unique_ptr<HeadlessBackend> backend{Platform_NewHeadlessBackendWith(true, true)};
    IDirectSound* sound = nullptr;

    void SetUp() override {
        // Clears injections a previous test may have left, so DirectSoundCreate below is not
        // failed by one of them.
        Fault_Reset();
        Platform_SetBackend(backend.get());
        ASSERT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
        ASSERT_EQ(sound->SetCooperativeLevel(nullptr, DSSCL_NORMAL), DS_OK);
    }

    void TearDown() override {
        // sound stays null when SetUp stopped at its first assertion.
        if (sound) sound->Release();
        Fault_Reset();
        // The backend member is destroyed after TearDown, so the global pointer is cleared here
        // rather than left pointing at it.
        Platform_SetBackend(nullptr);
    }

    // A buffer of `bytes` bytes of `format`, filled with `fill`.
    IDirectSoundBuffer* Make(WAVEFORMATEX format, DWORD bytes, BYTE fill) {
        // Fields in order: size, flags, buffer bytes, reserved, format; the format points at the
        // by-value parameter, which lives through CreateSoundBuffer.
        DSBUFFERDESC desc = {sizeof(DSBUFFERDESC), DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME, bytes, 0, &format};
        IDirectSoundBuffer* buffer = nullptr;
        EXPECT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
        // The failure is already recorded; returning avoids calling Lock through a null pointer.
        if (!buffer) return nullptr;
        LPVOID part1, part2;
        DWORD bytes1, bytes2;
        EXPECT_EQ(buffer->Lock(0, bytes, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
        // Locking from offset 0 over the whole size never wraps, so only the first region needs
        // filling.
        std::memset(part1, fill, bytes1);
        EXPECT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), DS_OK);
        return buffer;
    }

    static DWORD Status(IDirectSoundBuffer* buffer) {
        // Starts at a value no status check expects, so a GetStatus that writes nothing cannot
        // pass as stopped (0).
        DWORD status = 0xFFFF;
        EXPECT_EQ(buffer->GetStatus(&status), DS_OK);
        return status;
    }
};

TEST(SoundDevice, WithoutAnAudioDeviceCreationFails) {
    std::unique_ptr<Backend> silent(Platform_NewHeadlessBackend());
    Platform_SetBackend(silent.get());
    // Non-null on entry, so the check below shows a failed create writes nullptr back.
    IDirectSound* sound = reinterpret_cast<IDirectSound*>(1);
    EXPECT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DSERR_NODRIVER);
    EXPECT_EQ(sound, nullptr);
    EXPECT_EQ(DirectSoundCreate(nullptr, nullptr, nullptr), DSERR_INVALIDPARAM);
    Platform_SetBackend(nullptr);
}

TEST(SoundDevice, InjectedFailureWinsOverAWorkingDevice) {
    std::unique_ptr<HeadlessBackend> backend(Platform_NewHeadlessBackendWith(true, true));
    Platform_SetBackend(backend.get());
    // Only the next call fails with the given code; the second call reaches the working device.
    Fault_Inject(FAULT_DIRECTSOUNDCREATE, 1, DSERR_NODRIVER);
    IDirectSound* sound = nullptr;
    EXPECT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DSERR_NODRIVER);
    EXPECT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
    ASSERT_NE(sound, nullptr);
    // The backend's audio stays open while the device exists and closes with its last Release.
    EXPECT_TRUE(backend->audioOpen);
    sound->Release();
    EXPECT_FALSE(backend->audioOpen);
    Platform_SetBackend(nullptr);
}

TEST_F(SoundTest, BuffersRefuseFormatsAndSizesTheyCannotPlay) {
    struct Case {
        WAVEFORMATEX format;
        DWORD bytes;
        HRESULT result;
    };
    WAVEFORMATEX adpcm = Pcm(1, 22050, 16);
    adpcm.wFormatTag = 2;
    WAVEFORMATEX badAlign = Pcm(2, 22050, 16);
    badAlign.nBlockAlign = 2;
    // Refused in turn: a tag other than PCM, 3 channels, 12 bits, rate 0, block align 2 where 2
    // channels of 16 bits need 4, zero bytes, 101 bytes (not whole 2-byte frames) and a size too
    // large to allocate.
    const Case cases[] = {
        {Pcm(1, 22050, 8), 100, DS_OK},      {Pcm(2, 44100, 16), 400, DS_OK},
        {adpcm, 100, DSERR_BADFORMAT},       {Pcm(3, 22050, 16), 120, DSERR_BADFORMAT},
        {Pcm(1, 22050, 12), 100, DSERR_BADFORMAT}, {Pcm(1, 0, 16), 100, DSERR_BADFORMAT},
        {badAlign, 100, DSERR_BADFORMAT},    {Pcm(1, 22050, 16), 0, DSERR_INVALIDPARAM},
        {Pcm(1, 22050, 16), 101, DSERR_INVALIDPARAM}, {Pcm(1, 22050, 8), 0x7FFFFFFF, DSERR_INVALIDPARAM},
    };
    for (const Case& c : cases) {
        WAVEFORMATEX format = c.format;
        DSBUFFERDESC desc = {sizeof(DSBUFFERDESC), DSBCAPS_STATIC, c.bytes, 0, &format};
        IDirectSoundBuffer* buffer = nullptr;
        // Streams the size into a failure message, so the failing case can be told apart.
        EXPECT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), c.result) << c.bytes;
        // A buffer comes back exactly when the result is DS_OK, never alongside an error.
        EXPECT_EQ(buffer != nullptr, c.result == DS_OK);
        if (buffer) buffer->Release();
    }
    // An injected refusal.
    Fault_Inject(FAULT_CREATESOUNDBUFFER, 1, DSERR_OUTOFMEMORY);
    WAVEFORMATEX format = Pcm(1, 22050, 8);
    DSBUFFERDESC desc = {sizeof(DSBUFFERDESC), DSBCAPS_STATIC, 100, 0, &format};
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DSERR_OUTOFMEMORY);
    EXPECT_EQ(buffer, nullptr);
}

TEST_F(SoundTest, TheFormatIsReadFromUnalignedWaveBytes) {
    // A format chunk in a wave file sits at an odd place and may end after the bit depth.
    std::vector<BYTE> bytes(64, 0xEE);
    WAVEFORMATEX pcm = Pcm(2, 11025, 16);
    // Only the 16 bytes up to wBitsPerSample are copied, at an odd offset; what follows stays
    // 0xEE, so a cbSize of 0 shows the buffer does not take it from those bytes.
    std::memcpy(bytes.data() + 1, &pcm, 16);
    // 40 bytes is 10 frames of 2 channels by 2 bytes.
    DSBUFFERDESC desc = {sizeof(DSBUFFERDESC), DSBCAPS_STATIC, 40, 0, (WAVEFORMATEX*)(bytes.data() + 1)};
    IDirectSoundBuffer* buffer = nullptr;
    ASSERT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
    EXPECT_EQ(buffer->format.nSamplesPerSec, 11025u);
    EXPECT_EQ(buffer->format.cbSize, 0);
    buffer->Release();
}

TEST_F(SoundTest, LockHandsOutOneOrTwoRegionsAndUnlockWritesThemBack) {
    IDirectSoundBuffer* buffer = Make(Pcm(1, 22050, 8), 10, 0x80);
    LPVOID part1, part2;
    DWORD bytes1, bytes2;
    // Eight bytes from offset 6 of a 10-byte buffer wrap: bytes 6 to 9 come in the first region
    // and 0 to 3 in the second.
    ASSERT_EQ(buffer->Lock(6, 8, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
    EXPECT_EQ(bytes1, 4u);
    EXPECT_EQ(bytes2, 4u);
    // A second Lock while the first is held is refused.
    EXPECT_EQ(buffer->Lock(0, 1, &part1, &bytes1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);  // already locked
    std::memset(part1, 1, bytes1);
    std::memset(part2, 2, bytes2);
    ASSERT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), DS_OK);
    // The second region (bytes 0 to 3) got 2s, the first (6 to 9) got 1s; bytes 4 and 5, outside
    // the lock, keep the fill.
    EXPECT_EQ(buffer->data, (std::vector<BYTE>{2, 2, 2, 2, 0x80, 0x80, 1, 1, 1, 1}));
    // Wrong calls.
    EXPECT_EQ(buffer->Unlock(part1, bytes1, nullptr, 0), DSERR_INVALIDPARAM);
    // An offset equal to the size is out of range, and so is a length above it.
    EXPECT_EQ(buffer->Lock(10, 1, &part1, &bytes1, &part2, &bytes2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(buffer->Lock(0, 11, &part1, &bytes1, &part2, &bytes2, 0), DSERR_INVALIDPARAM);
    // A lock that wraps needs somewhere to put the second region.
    EXPECT_EQ(buffer->Lock(6, 8, &part1, &bytes1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    buffer->Release();
}

TEST_F(SoundTest, PlaysOnceFromThePositionOnTheBackendsClock) {
    // 100 ms of 8-bit mono at 22050 Hz.
    IDirectSoundBuffer* buffer = Make(Pcm(1, 22050, 8), 2205, 0xC0);
    EXPECT_EQ(Status(buffer), 0u);
    ASSERT_EQ(buffer->SetCurrentPosition(0), DS_OK);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    EXPECT_EQ(Status(buffer), (DWORD)DSBSTATUS_PLAYING);
    backend->AdvanceMs(50);
    EXPECT_EQ(Status(buffer), (DWORD)DSBSTATUS_PLAYING);
    // 50 ms at 22050 bytes a second is 1102.5 bytes; the tolerance covers rounding either way.
    EXPECT_NEAR((double)buffer->position, 1102.0, 2.0);
    // Playing again starts from the position it is given, not where it was.
    ASSERT_EQ(buffer->SetCurrentPosition(0), DS_OK);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    backend->AdvanceMs(99);
    EXPECT_EQ(Status(buffer), (DWORD)DSBSTATUS_PLAYING);
    backend->AdvanceMs(2);
    // 99 + 2 = 101 ms passes the 100 ms end, so the buffer stops by itself.
    EXPECT_EQ(Status(buffer), 0u);
    // Counts the two Play calls that succeeded.
    EXPECT_EQ(buffer->playCount, 2);
    // Looping play is refused on this buffer.
    EXPECT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DSERR_INVALIDPARAM);
    // Stop keeps the position.
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    backend->AdvanceMs(20);
    ASSERT_EQ(buffer->Stop(), DS_OK);
    DWORD stoppedAt = buffer->position;
    backend->AdvanceMs(20);
    EXPECT_EQ(buffer->position, stoppedAt);
    EXPECT_EQ(Status(buffer), 0u);
    buffer->Release();
}

TEST_F(SoundTest, ALostBufferAnswersLostUntilRestoredAndThenHoldsSilence) {
    IDirectSoundBuffer* buffer = Make(Pcm(1, 22050, 16), 400, 0x11);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    // Marks every live buffer lost at once.
    Fault_LoseAllSoundBuffers();
    EXPECT_EQ(Status(buffer), 0u);  // a lost buffer stops
    LPVOID part1;
    DWORD bytes1;
    // Two rounds show reporting the loss does not clear it.
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_BUFFERLOST);
        EXPECT_EQ(buffer->Lock(0, 400, &part1, &bytes1, nullptr, nullptr, 0), DSERR_BUFFERLOST);
    }
    // Restore can fail too; the buffer then stays lost.
    Fault_Inject(FAULT_RESTORE, 1, DSERR_BUFFERLOST);
    EXPECT_EQ(buffer->Restore(), DSERR_BUFFERLOST);
    EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_BUFFERLOST);
    // The injected failure took only the first Restore; this one succeeds.
    ASSERT_EQ(buffer->Restore(), DS_OK);
    EXPECT_EQ(buffer->data, std::vector<BYTE>(400, 0));  // the old samples are gone
    EXPECT_EQ(buffer->Play(0, 0, 0), DS_OK);
    buffer->Release();
}

TEST_F(SoundTest, InjectedPlayFailuresAreCounted) {
    IDirectSoundBuffer* buffer = Make(Pcm(1, 22050, 8), 100, 0x80);
    // The next two Play calls fail with the code; the third goes through.
    Fault_Inject(FAULT_SOUNDPLAY, 2, DSERR_BUFFERLOST);
    EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_BUFFERLOST);
    EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_BUFFERLOST);
    EXPECT_EQ(buffer->Play(0, 0, 0), DS_OK);
    // Injected failures are not counted as plays.
    EXPECT_EQ(buffer->playCount, 1);
    buffer->Release();
}

TEST(SoundMixer, ConvertsEveryFormatToTheDevice) {
    struct Case {
        WAVEFORMATEX format;
        std::vector<BYTE> data;
        int channels;
        int rate;
        std::vector<int16_t> expected;
    };
    // Case 1: 0x80, 0xC0 and 0x00 become 0, (0xC0 - 128) * 256 = 16384 and -128 * 256 = -32768,
    // each written to 2 channels for 2 frames; the last frame is silence. Case 2: (4096 + 12288) /
    // 2 = 8192 and (-4096 + -4096) / 2 = -4096. Case 3: frames 1, 3 and 5 are taken.
    const Case cases[] = {
        // 8-bit mono at half the rate: each sample twice, centred on 128, into both channels.
        {Pcm(1, 22050, 8),
         {0x80, 0xC0, 0x00},
         2,
         44100,
         {0, 0, 0, 0, 16384, 16384, 16384, 16384, -32768, -32768, -32768, -32768, 0, 0}},
        // 16-bit stereo to a mono device: the channels are averaged.
        {Pcm(2, 44100, 16), {0x00, 0x10, 0x00, 0x30, 0x00, 0xF0, 0x00, 0xF0}, 1, 44100, {0x2000, -4096, 0, 0}},
        // Twice the device's rate: every other frame.
        {Pcm(1, 48000, 16), {1, 0, 2, 0, 3, 0, 4, 0, 5, 0}, 1, 24000, {1, 3, 5, 0}},
    };
    for (const Case& c : cases) {
        IDirectSoundBuffer buffer;
        buffer.format = c.format;
        buffer.data = c.data;
        buffer.playing = true;
        std::vector<IDirectSoundBuffer*> playing = {&buffer};
        // Pre-filled with 99 so frames past the end of the sound must be overwritten with silence
        // for the comparison to pass.
        std::vector<int16_t> out(c.expected.size(), 99);
        // The frame count is samples over channels, e.g. 14 / 2 = 7 stereo frames in case 1.
        SoundMixer_Mix(&playing, out.data(), (int)out.size() / c.channels, c.channels, c.rate);
        EXPECT_EQ(out, c.expected);
        // The buffer played to its end: it stops and starts from the beginning next time.
        EXPECT_TRUE(playing.empty());
        EXPECT_FALSE(buffer.playing);
        EXPECT_EQ(buffer.position, 0u);
    }
}

// 24576 + 24576 = 49152 clips to 32767 and -49152 to -32768; wrapping to 16 bits would give -16384
// and 16384.
TEST(SoundMixer, LoudSoundsTogetherAreClippedNotWrapped) {
    IDirectSoundBuffer a, b;
    for (IDirectSoundBuffer* buffer : {&a, &b}) {
        buffer->format = Pcm(1, 8000, 16);
        buffer->data = {0x00, 0x60, 0x00, 0xA0};  // 24576, then -24576
        buffer->playing = true;
    }
    std::vector<IDirectSoundBuffer*> playing = {&a, &b};
    int16_t out[2];
    SoundMixer_Mix(&playing, out, 2, 1, 8000);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}
