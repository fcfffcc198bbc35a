// Mixes playing sound buffers into the device's format, advancing their positions.
#pragma once
#include <cstdint>
#include <vector>

struct IDirectSoundBuffer;

// Adds `frames` frames of every buffer in `playing` to `out` (interleaved signed 16-bit,
// `channels` 1 or 2, `rate` Hz; `out` is overwritten). Buffers that reach their end stop
// and leave the list.
void SoundMixer_Mix(std::vector<IDirectSoundBuffer*>* playing, int16_t* out, int frames, int channels,
                    int rate);

// The list of playing buffers and each buffer's own `playing` flag change together: a
// started buffer is listed once, a stopped one leaves the list. Callers hold the audio lock.
void SoundMixer_Start(std::vector<IDirectSoundBuffer*>* playing, IDirectSoundBuffer* buffer);
void SoundMixer_Stop(std::vector<IDirectSoundBuffer*>* playing, IDirectSoundBuffer* buffer);
void SoundMixer_StopAll(std::vector<IDirectSoundBuffer*>* playing);
