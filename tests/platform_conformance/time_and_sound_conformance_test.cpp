// Timers run on the backend's clock, and sound buffers play on its device: to their end, each
// on its own, and silent once the device is gone or a buffer is lost.
#include "harness.h"

namespace {

TEST_P(Conformance, TimerMessagesFollowTheBackendsClock) {
    const DWORD start = GetTickCount();
    ASSERT_NE(SetTimer(window, 1, 40, nullptr), 0u);
    MSG msg;
    int ticks = 0;
    while (ticks < 3 && GetMessageA(&msg, nullptr, 0, 0)) {
        ticks += msg.message == WM_TIMER && msg.wParam == 1;
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_GE(GetTickCount() - start, 120u);
    KillTimer(window, 1);
}

// A static buffer of 16-bit mono sound at 22050 a second, ms long.
IDirectSoundBuffer* NewSound(IDirectSound* sound, int ms) {
    static WAVEFORMATEX format = {WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
    DSBUFFERDESC desc = {sizeof(DSBUFFERDESC), DSBCAPS_STATIC, (DWORD)(22050 * ms / 1000 * 2), 0, &format};
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(sound->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
    return buffer;
}

bool Playing(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    buffer->GetStatus(&status);
    return status & DSBSTATUS_PLAYING;
}

TEST_P(Conformance, SoundsPlayToTheirEndEachOnItsOwnUntilTheDeviceGoes) {
    IDirectSound* sound = nullptr;
    ASSERT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
    // Long enough to outlast everything else here on a slow machine.
    IDirectSoundBuffer* longA = NewSound(sound, 20000);
    IDirectSoundBuffer* longB = NewSound(sound, 20000);
    IDirectSoundBuffer* shortC = NewSound(sound, 50);
    ASSERT_TRUE(longA && longB && shortC);
    ASSERT_EQ(longA->Play(0, 0, 0), DS_OK);
    ASSERT_EQ(longB->Play(0, 0, 0), DS_OK);
    EXPECT_TRUE(Playing(longA) && Playing(longB));
    longB->Stop();
    EXPECT_FALSE(Playing(longB));
    EXPECT_TRUE(Playing(longA));
    ASSERT_EQ(shortC->Play(0, 0, 0), DS_OK);
    EXPECT_TRUE(PumpUntil([&] { return !Playing(shortC); })) << "a sound of 50 ms never ended";
    EXPECT_TRUE(Playing(longA));
    sound->Release();  // the last device: everything stops
    EXPECT_FALSE(Playing(longA));
    for (IDirectSoundBuffer* b : {longA, longB, shortC}) b->Release();
}

TEST_P(Conformance, LostSoundBuffersAnswerLostUntilRestored) {
    Fault_Inject(FAULT_DIRECTSOUNDCREATE, 1, DSERR_NODRIVER);
    IDirectSound* sound = nullptr;
    EXPECT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DSERR_NODRIVER);
    ASSERT_EQ(DirectSoundCreate(nullptr, &sound, nullptr), DS_OK);
    IDirectSoundBuffer* buffer = NewSound(sound, 20000);
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    Fault_LoseAllSoundBuffers();
    EXPECT_FALSE(Playing(buffer));
    EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_BUFFERLOST);
    ASSERT_EQ(buffer->Restore(), DS_OK);
    Fault_Inject(FAULT_SOUNDPLAY, 1, DSERR_GENERIC);
    EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_GENERIC);
    EXPECT_FALSE(Playing(buffer));
    EXPECT_EQ(buffer->Play(0, 0, 0), DS_OK);
    EXPECT_TRUE(Playing(buffer));
    buffer->Release();
    sound->Release();
}

}  // namespace
