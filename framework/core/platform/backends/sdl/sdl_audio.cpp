/*
 * Opens one SDL audio device and mixes the playing sound buffers into it from SDL's audio
 * callback. Open hands the slow opening to OpenDevice on a thread of its own where one can be
 * made. Start lists buffers while the device is opening or open, so sounds started early are heard
 * once it opens. Mix renders the list at whatever rate and channel count the device got. The
 * recursive mutex `mixing` guards the list, device, spec and noDevice, which the caller's thread,
 * the opening thread and SDL's audio thread all touch. Close must end the opening first; it also
 * clears noDevice, so a failed device can be tried again.
 */
#include "sdl_audio.h"

#include "core/platform/diagnostics.h"
#include "core/platform/sound_mixer.h"

void SdlAudio::Open() {
    std::lock_guard<std::recursive_mutex> lock(mixing);
    if (opening || device || noDevice) return;  // a failed device is tried again after a Close
    opening = SDL_CreateThread(&SdlAudio::OpenDevice, "VexaAudioOpen", this);
    // Called directly, OpenDevice's return value of 0 is ignored.
    if (!opening) OpenDevice(this);  // no thread to be had: opened here, at the cost of the wait
}

int SdlAudio::OpenDevice(void* self) {
    SdlAudio& a = *(SdlAudio*)self;
    SDL_AudioDeviceID opened = 0;
    SDL_AudioSpec got = {};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want = {};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudio::Mix;
        want.userdata = &a;
        // Only the frequency may differ from what was asked; SDL converts any other difference, so
        // Mix always writes 16-bit samples and reads the rate from spec.
        opened = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (!opened) {
        // The program goes on silent; the user is told why once, not at every sound it tries.
        if (!a.toldNoDevice)
            Platform_Warn("sound", "no audio device could be opened (%s); running without sound", SDL_GetError());
        a.toldNoDevice = true;
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard<std::recursive_mutex> lock(a.mixing);
        a.noDevice = true;
        // Sounds started while the device was opening are dropped here.
        SoundMixer_StopAll(&a.playing);
        return 0;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(a.mixing);
        a.device = opened;
        a.spec = got;
    }
    // The device is stored under the lock before it is unpaused, so the first Mix sees spec filled
    // in.
    SDL_PauseAudioDevice(opened, 0);
    return 0;
}

void SdlAudio::Close() {
    // Joining first keeps OpenDevice from setting device after it has been closed.
    if (opening) SDL_WaitThread(opening, nullptr);
    opening = nullptr;
    if (device) {
        SDL_CloseAudioDevice(device);  // waits for a mix in progress
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard<std::recursive_mutex> lock(mixing);
    noDevice = false;
    SoundMixer_StopAll(&playing);
}

void SdlAudio::Start(IDirectSoundBuffer* buffer) {
    std::lock_guard<std::recursive_mutex> lock(mixing);
    if (!noDevice && (opening || device)) SoundMixer_Start(&playing, buffer);
}

void SdlAudio::Stop(IDirectSoundBuffer* buffer) {
    std::lock_guard<std::recursive_mutex> lock(mixing);
    SoundMixer_Stop(&playing, buffer);
}

void SdlAudio::Mix(void* self, Uint8* stream, int bytes) {
    SdlAudio* audio = (SdlAudio*)self;
    std::lock_guard<std::recursive_mutex> lock(audio->mixing);
    const int channels = audio->spec.channels;
    // The mixer counts frames of all channels: 4096 bytes in stereo are 4096 / (2 * 2) = 1024
    // frames.
    SoundMixer_Mix(&audio->playing, (int16_t*)stream, bytes / (int)(sizeof(int16_t) * channels), channels,
                   audio->spec.freq);
}
