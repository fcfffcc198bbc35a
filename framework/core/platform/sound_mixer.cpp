/*
 * Mixes the playing sound buffers into the output format. For each output frame, every buffer
 * contributes the source frame at its position, stepping through the source at a rate set by 16.16
 * fixed point, with no interpolation. Each contribution is converted to mono or stereo and summed
 * in 32 bits before being clamped to 16-bit samples. A buffer that runs out is reset to its start
 * and leaves the list. Start and Stop keep the list and each buffer's own flag in step.
 */
#include "sound_mixer.h"

#include <algorithm>
#include <vector>

#include "direct_sound.h"

namespace {

// One sample of channel `channel` of the frame at byte offset `at`, as signed 16-bit.
int SampleAt(const IDirectSoundBuffer* buffer, DWORD at, int channel) {
    const WAVEFORMATEX& f = buffer->format;
    int bytesPerSample = f.wBitsPerSample / 8;
    DWORD offset = at + (DWORD)(channel * bytesPerSample);
    // 8-bit samples are unsigned, centred on 128; shifting by 8 maps 0 to -32768 and 255 to 32512.
    if (bytesPerSample == 1) return ((int)buffer->data[offset] - 128) << 8;
    // 16-bit samples are read little-endian.
    return (int16_t)(buffer->data[offset] | (buffer->data[offset + 1] << 8));
}

// Mixes one buffer into `acc`; false when it reached its end.
bool MixOne(IDirectSoundBuffer* buffer, int32_t* acc, int frames, int channels, int rate) {
    const WAVEFORMATEX& f = buffer->format;
    DWORD block = f.nBlockAlign;
    if (block == 0 || f.nSamplesPerSec == 0) return false;
    // Source frames per output frame in 16.16 fixed point.
    uint64_t step = ((uint64_t)f.nSamplesPerSec << 16) / (uint64_t)rate;
    for (int i = 0; i < frames; i++) {
        // Stops before reading a frame past the end of the data.
        if (buffer->position + block > buffer->data.size()) return false;
        int left = SampleAt(buffer, buffer->position, 0);
        int right = f.nChannels > 1 ? SampleAt(buffer, buffer->position, 1) : left;
        if (channels == 1) {
            acc[i] += (left + right) / 2;
        } else {
            acc[2 * i] += left;
            acc[2 * i + 1] += right;
        }
        uint64_t advance = buffer->positionFraction + step;
        // Whole steps move the position by whole frames; the fraction carries over to the next
        // frame and the next call.
        buffer->position += (DWORD)(advance >> 16) * block;
        buffer->positionFraction = (DWORD)(advance & 0xFFFF);
    }
    return buffer->position + block <= buffer->data.size();
}

}  // namespace

void SoundMixer_Mix(std::vector<IDirectSoundBuffer*>* playing, int16_t* out, int frames, int channels,
                    int rate) {
    // 32-bit sums let several loud buffers add up without wrapping before the clamp.
    std::vector<int32_t> acc((size_t)frames * channels, 0);
    for (size_t i = 0; i < playing->size();) {
        IDirectSoundBuffer* buffer = (*playing)[i];
        if (MixOne(buffer, acc.data(), frames, channels, rate)) {
            i++;
            continue;
        }
        // A sound that has played to its end starts from the beginning next time.
        buffer->playing = false;
        buffer->position = 0;
        buffer->positionFraction = 0;
        // i stays unchanged so the buffer moved into this slot is mixed next.
        playing->erase(playing->begin() + (long)i);
    }
    for (size_t i = 0; i < acc.size(); i++) out[i] = (int16_t)std::clamp(acc[i], -32768, 32767);
}

void SoundMixer_Start(std::vector<IDirectSoundBuffer*>* playing, IDirectSoundBuffer* buffer) {
    buffer->playing = true;
    if (std::find(playing->begin(), playing->end(), buffer) == playing->end()) playing->push_back(buffer);
}

void SoundMixer_Stop(std::vector<IDirectSoundBuffer*>* playing, IDirectSoundBuffer* buffer) {
    buffer->playing = false;
    playing->erase(std::remove(playing->begin(), playing->end(), buffer), playing->end());
}

void SoundMixer_StopAll(std::vector<IDirectSoundBuffer*>* playing) {
    for (IDirectSoundBuffer* buffer : *playing) buffer->playing = false;
    playing->clear();
}
