// The narrow interface between the platform layer and what actually shows pictures, plays
// sound and delivers input: SDL2 for people, headless for tests, benchmarks and scripts.
#pragma once
#include <cstdint>
#include "win_types.h"

struct IDirectSoundBuffer;

struct PlatformEvent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct Backend {
    virtual ~Backend() {}
    // The display of width x height pixels; false when there is none to be had.
    virtual bool OpenDisplay(int width, int height) = 0;
    virtual void CloseDisplay() = 0;
    // Shows one frame of 16-bit 5-6-5 pixels, `pitch` bytes a row.
    virtual void Present(const uint16_t* pixels, int pitch, int width, int height) = 0;
    // Takes the next pending input event without waiting; false when there is none.
    virtual bool PollEvent(PlatformEvent* event) = 0;
    // Sleeps until input arrives or timeoutMs has passed.
    virtual void WaitEvent(int timeoutMs) = 0;
    // Milliseconds on the backend's clock (virtual under a script).
    virtual uint64_t NowMs() = 0;
    // False when it is known at once that no sound can be played; a device that is still
    // opening counts as open (where it then cannot, the backend says so and stays silent).
    virtual bool OpenAudio() = 0;
    virtual void CloseAudio() = 0;
    // Starts mixing a buffer from its current position; the backend advances its position
    // and clears `playing` at the end.
    virtual void StartSound(IDirectSoundBuffer* buffer) = 0;
    virtual void StopSound(IDirectSoundBuffer* buffer) = 0;
    // Held while a sound buffer's data or state is touched outside the mixer.
    virtual void LockAudio() {}
    virtual void UnlockAudio() {}
    virtual void ShowMessageBox(const char* text, const char* caption) = 0;
    // Why no display can be opened, in a few words; null when one can.
    virtual const char* DisplayProblem() { return nullptr; }
    // Screen size as the system reports it.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
};

// The active backend, chosen on first use: headless when VEXA_HEADLESS=1 or VEXA_SCRIPT is
// set, SDL otherwise.
Backend* Platform_Backend();
// Tests replace it (null restores the automatic choice).
void Platform_SetBackend(Backend* backend);
Backend* Platform_NewHeadlessBackend();
Backend* Platform_NewSdlBackend();
