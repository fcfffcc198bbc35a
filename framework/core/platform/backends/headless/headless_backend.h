// The headless backend: no window, a copy of the last presented frame, input queued by
// tests, a real or virtual clock, and optionally a silent audio device.
#pragma once
#include <deque>
#include <vector>

#include "core/platform/backend.h"

struct HeadlessBackend : Backend {
    bool virtualClock = false;
    bool audioDevice = false;  // whether OpenAudio succeeds
    bool audioOpen = false;
    bool displayAvailable = true;  // whether OpenDisplay succeeds
    bool displayOpen = false;
    uint64_t virtualNow = 0;
    uint64_t realStart = 0;
    uint64_t mixedUntil = 0;  // clock time up to which the silent device has played
    std::vector<uint16_t> lastFrame;  // the last Present, packed rows
    int frameWidth = 0;
    int frameHeight = 0;
    int presentCount = 0;
    std::deque<PlatformEvent> input;
    std::vector<IDirectSoundBuffer*> playing;
    std::vector<int16_t> mixScratch;

    HeadlessBackend(bool virtualClock, bool audioDevice);
    bool OpenDisplay(int width, int height) override;
    void CloseDisplay() override;
    void Present(const uint16_t* pixels, int pitch, int width, int height) override;
    bool PollEvent(PlatformEvent* event) override;
    bool WaitEvent(int timeoutMs) override;
    uint64_t NowMs() override;
    bool OpenAudio() override;
    void CloseAudio() override;
    void StartSound(IDirectSoundBuffer* buffer) override;
    void StopSound(IDirectSoundBuffer* buffer) override;
    void ShowMessageBox(const char* text, const char* caption) override;
    int ScreenWidth() override;
    int ScreenHeight() override;

    // The display loses what was in its memory, as a full screen taken away and given back.
    void LoseDisplay();
    // Moves the virtual clock on; sounds play for that time.
    void AdvanceMs(uint64_t ms);
    void PlayUntil(uint64_t now);
};

// A headless backend with the given clock and audio; the caller owns it.
HeadlessBackend* Platform_NewHeadlessBackendWith(bool virtualClock, bool audioDevice);

// The driver: asked for with VEXA_HEADLESS=1; a real clock and no sound.
bool HeadlessDriver_Available();
Backend* HeadlessDriver_Create(PlatformProblem* problem);
