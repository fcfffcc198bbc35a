// No window, no speakers: frames are kept, input comes from tests or a script, sound plays
// silently on the backend's clock when an audio device is asked for.
#include "headless_backend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "core/platform/diagnostics.h"
#include "core/platform/direct_sound.h"
#include "core/platform/sound_mixer.h"
#include "core/platform/window_internal.h"

namespace {

// At this rate a 100 ms slice is 4410 frames.
const int kMixRate = 44100;

// The steady clock's epoch is arbitrary, so only differences from realStart mean anything.
uint64_t RealMs() {
    return (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

HeadlessBackend::HeadlessBackend(bool virtualClock, bool audioDevice)
    : virtualClock(virtualClock), audioDevice(audioDevice), realStart(RealMs()) {}

bool HeadlessBackend::OpenDisplay(int, int) {
    // A test can clear displayAvailable to make opening the display fail.
    displayOpen = displayAvailable;
    return displayOpen;
}

void HeadlessBackend::CloseDisplay() {
    displayOpen = false;
}

void HeadlessBackend::Present(const uint16_t* pixels, int pitch, int width, int height) {
    // Nothing to keep: the last frame and presentCount stay as they were.
    if (!pixels || width <= 0 || height <= 0) return;
    lastFrame.resize((size_t)width * height);
    for (int y = 0; y < height; y++) {
        // Pitch is in bytes and rows may be padded. With width 320 and pitch 656, row 1 starts 656
        // bytes in and lands at lastFrame[320], so the copy holds no padding.
        const uint16_t* row = (const uint16_t*)((const uint8_t*)pixels + (size_t)y * pitch);
        std::copy(row, row + width, lastFrame.begin() + (long)y * width);
    }
    frameWidth = width;
    frameHeight = height;
    presentCount++;
}

bool HeadlessBackend::PollEvent(PlatformEvent* event) {
    if (input.empty()) return false;
    *event = input.front();
    input.pop_front();
    return true;
}

bool HeadlessBackend::WaitEvent(int timeoutMs) {
    // A zero timeout is only a poll, and queued input ends the wait at once.
    if (!input.empty() || timeoutMs == 0) return true;
    // Nothing can arrive from outside: the wait just lets the time pass.
    if (timeoutMs > 0) {
        // The whole timeout passes at once on the virtual clock, so tests run without really
        // sleeping.
        if (virtualClock)
            AdvanceMs((uint64_t)timeoutMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return true;
    }
    if (virtualClock) {
        // Waiting for ever on a clock that only the waiter could move is a hang.
        Platform_Warn("headless", "waiting for input with no timer on a virtual clock");
        return false;
    }
    // With no timeout on a real clock, the wait sleeps 100 ms and returns, leaving the caller to
    // poll again.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
}

void HeadlessBackend::LoseDisplay() {
    // Delivered after any input already queued.
    input.push_back({PLATFORM_DISPLAY_LOST, 0, 0});
}

uint64_t HeadlessBackend::NowMs() {
    uint64_t now = virtualClock ? virtualNow : RealMs() - realStart;
    // Reading the clock also plays sounds up to now, so time that passes without AdvanceMs is
    // mixed too.
    PlayUntil(now);
    return now;
}

void HeadlessBackend::AdvanceMs(uint64_t ms) {
    virtualNow += ms;
    PlayUntil(virtualNow);
}

void HeadlessBackend::PlayUntil(uint64_t now) {
    // mixedUntil never moves back; a clock that has not moved plays nothing.
    if (now <= mixedUntil) return;
    uint64_t elapsed = now - mixedUntil;
    // Moved on even with audio closed or nothing playing, so that time is never mixed later.
    mixedUntil = now;
    if (!audioOpen || playing.empty()) return;
    // Long waits are played in slices so that the scratch buffer stays small.
    while (elapsed > 0 && !playing.empty()) {
        uint64_t slice = std::min<uint64_t>(elapsed, 100);
        // Example: 250 ms elapsed gives slices of 100, 100 and 50 ms, that is 4410, 4410 and 2205
        // stereo frames. The loop stops early once the mixer leaves nothing playing.
        int frames = (int)(slice * kMixRate / 1000);
        mixScratch.resize((size_t)frames * 2);
        SoundMixer_Mix(&playing, mixScratch.data(), frames, 2, kMixRate);
        elapsed -= slice;
    }
}

bool HeadlessBackend::OpenAudio() {
    audioOpen = audioDevice;
    // Time before the device opened is never played.
    mixedUntil = virtualClock ? virtualNow : RealMs() - realStart;
    return audioOpen;
}

void HeadlessBackend::CloseAudio() {
    SoundMixer_StopAll(&playing);
    audioOpen = false;
}

void HeadlessBackend::StartSound(IDirectSoundBuffer* buffer) {
    if (!audioOpen) return;
    NowMs();  // what played before this moment is not mixed with the new sound
    SoundMixer_Start(&playing, buffer);
}

void HeadlessBackend::StopSound(IDirectSoundBuffer* buffer) {
    SoundMixer_Stop(&playing, buffer);
}

void HeadlessBackend::ShowMessageBox(const char* text, const char* caption) {
    // Null text or caption becomes an empty string; the message goes out as a warning.
    Platform_Warn(caption ? caption : "", "%s", text ? text : "");
}

int HeadlessBackend::ScreenWidth() {
    return kDefaultScreenW;
}

int HeadlessBackend::ScreenHeight() {
    return kDefaultScreenH;
}

HeadlessBackend* Platform_NewHeadlessBackendWith(bool virtualClock, bool audioDevice) {
    return new HeadlessBackend(virtualClock, audioDevice);
}

Backend* Platform_NewHeadlessBackend() {
    // Real clock and no audio device, so OpenAudio fails on this one.
    return Platform_NewHeadlessBackendWith(false, false);
}

bool HeadlessDriver_Available() {
    const char* value = std::getenv("VEXA_HEADLESS");
    // Only the exact value "1" selects it.
    return value && std::strcmp(value, "1") == 0;
}

Backend* HeadlessDriver_Create(PlatformProblem*) {
    return Platform_NewHeadlessBackend();
}
