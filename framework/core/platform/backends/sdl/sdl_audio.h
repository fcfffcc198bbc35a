// The SDL backend's sound: one audio device that mixes the playing sound buffers.
//
// The device opens on a thread of its own: where no sound server answers, SDL's attempts
// take longer than everything else before the program's first picture. Sounds started while
// it opens are heard once it is open; where it cannot open, the user is told once and the
// program goes on silent.
#pragma once
#include <SDL.h>

#include <mutex>
#include <vector>

struct IDirectSoundBuffer;

struct SdlAudio {
    // SDL's own thread: SDL frees what it keeps for a thread only for threads it made.
    SDL_Thread* opening = nullptr;
    // The playing list and the data of the buffers on it, shared with SDL's audio thread.
    std::recursive_mutex mixing;
    std::vector<IDirectSoundBuffer*> playing;
    SDL_AudioDeviceID device = 0;  // set under `mixing` by the opening thread
    SDL_AudioSpec spec = {};
    bool noDevice = false;  // the device could not be opened; under `mixing`
    bool toldNoDevice = false;

    ~SdlAudio() { Close(); }

    // Starts opening the device, unless it is open, opening, or could not be opened since
    // the last Close.
    void Open();
    // Waits for the opening, then closes the device and stops every sound.
    void Close();
    void Start(IDirectSoundBuffer* buffer);
    void Stop(IDirectSoundBuffer* buffer);

private:
    static int OpenDevice(void* self);
    static void Mix(void* self, Uint8* stream, int bytes);
};
