// The narrow interface between the platform layer and what actually shows pictures, plays
// sound and delivers input: SDL2 for people, headless for tests, benchmarks and scripts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "win_types.h"

struct IDirectSoundBuffer;
struct PlatformProblem;

// The size of a screen that is not there to be measured (headless, or no video): the
// library's own 800 x 600.
inline constexpr int kDefaultScreenW = 800;
inline constexpr int kDefaultScreenH = 600;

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
    // Takes the next pending input event without waiting; false when there is none. Besides
    // window messages: PLATFORM_DISPLAY_LOST when the display lost what was in its memory.
    virtual bool PollEvent(PlatformEvent* event) = 0;
    // Sleeps until input arrives or timeoutMs has passed (timeoutMs < 0: no limit); false
    // when nothing can ever arrive, so that the wait would never end.
    virtual bool WaitEvent(int timeoutMs) = 0;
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
    // Screen size as the system reports it.
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // The picture of the program's window, given before the display opens (0x00RRGGBB, top
    // row first; copied). A backend without a desktop does not keep it.
    virtual void SetWindowIcon(const uint32_t*, int, int) {}
    // Whether no other copy of the program (by Platform_DesktopId) runs for this user on this
    // display; from then on this one counts as running. When another does, that one is brought
    // to the front and the answer is false. A backend without a shared desktop (headless,
    // scripts, a browser) answers true.
    virtual bool ClaimDesktop() { return true; }
};

// One way of showing pictures, playing sound and taking input.
struct BackendDriver {
    const char* name;
    // Whether it applies here (the environment asks for it, or the build has it); it changes
    // nothing.
    bool (*available)();
    // The backend, owned by the caller; null with the problem filled when it cannot be had.
    Backend* (*create)(PlatformProblem* problem);
};
// In order of preference: the start takes the first that is available, and when that one
// cannot be created, none (a bad script must not open a window, and a desktop without a
// display must not run unseen).
extern const BackendDriver kBackendDrivers[];
extern const size_t kBackendDriverCount;
// The driver the start would take; null when none applies.
const BackendDriver* Platform_ChooseDriver();

// The active backend. A program that did not call Platform_Start gets it started here; when
// that fails, the problem is reported and a headless backend without a display stands in,
// so that the program's own start fails where it opens its display.
Backend* Platform_Backend();
// Tests replace it (null restores the started one).
void Platform_SetBackend(Backend* backend);
Backend* Platform_NewHeadlessBackend();
// The id the program gave Platform_SetDesktopId; empty when none. A backend that opens a
// window gives it the id as its class (read when the backend starts).
const std::string& Platform_DesktopId();
Backend* Platform_NewSdlBackend();
