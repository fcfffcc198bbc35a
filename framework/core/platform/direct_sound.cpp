// Sound devices and static sound buffers; the active backend mixes what plays.
#include "direct_sound.h"

#include <algorithm>
#include <cstring>

#include "backend.h"
#include "fault_injection.h"

namespace {

// Made once and never destroyed: a program's static sound objects may release their buffers
// after this file's statics are gone.
std::vector<IDirectSoundBuffer*>& g_liveBuffers = *new std::vector<IDirectSoundBuffer*>;
// Counts the IDirectSound objects alive. The first one opens the backend's audio, and releasing
// the last one closes it.
int g_openDevices = 0;

// Larger than any sound effect could need; refuses absurd sizes from a corrupt header.
const DWORD kMaxBufferBytes = 64u << 20;

// Holds the backend's audio lock for its scope, so that a buffer's data, position and playing
// state change only while the backend's audio is locked.
struct AudioLock {
    Backend* backend = Platform_Backend();
    AudioLock() { backend->LockAudio(); }
    ~AudioLock() { backend->UnlockAudio(); }
};

// Accepts only PCM with one or two channels of 8 or 16 bits. The block align must equal the frame
// size: two 16-bit channels give 4. That value later divides buffer sizes and positions.
bool FormatSupported(const WAVEFORMATEX& f) {
    return f.wFormatTag == WAVE_FORMAT_PCM && (f.nChannels == 1 || f.nChannels == 2) &&
           (f.wBitsPerSample == 8 || f.wBitsPerSample == 16) && f.nSamplesPerSec >= 1000 &&
           f.nSamplesPerSec <= 192000 && f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8;
}

// 8-bit PCM is unsigned and centred on 0x80; 16-bit PCM is signed and centred on 0.
BYTE Silence(const WAVEFORMATEX& f) {
    return f.wBitsPerSample == 8 ? 0x80 : 0;
}

}  // namespace

// The output is cleared before the fault check, so an injected failure still leaves it null.
HRESULT DirectSoundCreate(void*, IDirectSound** out, void*) {
    if (!out) return DSERR_INVALIDPARAM;
    *out = nullptr;
    HRESULT fault = Fault_Take(FAULT_DIRECTSOUNDCREATE);
    if (FAILED(fault)) return fault;
    if (g_openDevices == 0 && !Platform_Backend()->OpenAudio()) return DSERR_NODRIVER;
    g_openDevices++;
    *out = new IDirectSound();
    return DS_OK;
}

HRESULT IDirectSound::SetCooperativeLevel(HWND newWindow, DWORD newLevel) {
    HRESULT fault = Fault_Take(FAULT_SOUNDCOOPERATIVELEVEL);
    if (FAILED(fault)) return fault;
    window = newWindow;
    level = newLevel;
    return DS_OK;
}

HRESULT IDirectSound::CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** out, void*) {
    if (!out) return DSERR_INVALIDPARAM;
    *out = nullptr;
    if (!desc || !desc->lpwfxFormat || desc->dwBufferBytes == 0 || desc->dwBufferBytes > kMaxBufferBytes)
        return DSERR_INVALIDPARAM;
    HRESULT fault = Fault_Take(FAULT_CREATESOUNDBUFFER);
    if (FAILED(fault)) return fault;
    // The format often points straight into a wave file's bytes: read it without assuming
    // alignment, and only up to the bits per sample (the size field may not be there).
    WAVEFORMATEX format = {};
    std::memcpy(&format, desc->lpwfxFormat, offsetof(WAVEFORMATEX, cbSize));
    if (!FormatSupported(format)) return DSERR_BADFORMAT;
    // The buffer must hold whole frames: with a block align of 4, 1000 bytes pass and 1001 fail.
    if (desc->dwBufferBytes % format.nBlockAlign != 0) return DSERR_INVALIDPARAM;
    IDirectSoundBuffer* buffer = new IDirectSoundBuffer();
    buffer->format = format;
    buffer->data.assign(desc->dwBufferBytes, Silence(format));
    g_liveBuffers.push_back(buffer);
    *out = buffer;
    return DS_OK;
}

ULONG IDirectSound::Release() {
    if (--refs > 0) return refs;
    if (--g_openDevices == 0) Platform_Backend()->CloseAudio();
    delete this;
    return 0;
}

// Hands out a copy rather than the buffer itself; writes reach the buffer only at Unlock. A second
// Lock before Unlock is refused.
HRESULT IDirectSoundBuffer::Lock(DWORD offset, DWORD bytes, LPVOID* part1, DWORD* bytes1, LPVOID* part2,
                                 DWORD* bytes2, DWORD) {
    DWORD size = (DWORD)data.size();
    if (!part1 || !bytes1 || locked || offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
    HRESULT fault = Fault_Take(FAULT_SOUNDLOCK);
    if (FAILED(fault)) return fault;
    if (lost) return DSERR_BUFFERLOST;
    // With size 100, offset 90 and 30 bytes, the first part is the last 10 bytes and the second
    // part is the first 20.
    DWORD first = std::min(bytes, size - offset);
    // A region that runs past the end continues at the start, as a second part.
    if (first < bytes && (!part2 || !bytes2)) return DSERR_INVALIDPARAM;
    // Both parts sit back to back in one copy; the second part starts lockedFirst bytes in.
    lockedCopy.assign(data.begin() + offset, data.begin() + offset + first);
    lockedCopy.insert(lockedCopy.end(), data.begin(), data.begin() + (bytes - first));
    lockedOffset = offset;
    lockedFirst = first;
    locked = true;
    *part1 = lockedCopy.data();
    *bytes1 = first;
    if (part2) *part2 = first < bytes ? lockedCopy.data() + first : nullptr;
    if (bytes2) *bytes2 = bytes - first;
    return DS_OK;
}

// The pointers must be the ones Lock returned, and the lengths no longer than its parts. Fewer
// bytes than were locked may be written back.
HRESULT IDirectSoundBuffer::Unlock(LPVOID part1, DWORD bytes1, LPVOID part2, DWORD bytes2) {
    if (!locked || part1 != lockedCopy.data() || bytes1 > lockedFirst) return DSERR_INVALIDPARAM;
    DWORD second = (DWORD)lockedCopy.size() - lockedFirst;
    if (part2 && (part2 != lockedCopy.data() + lockedFirst || bytes2 > second)) return DSERR_INVALIDPARAM;
    {
        AudioLock audio;
        std::copy(lockedCopy.begin(), lockedCopy.begin() + bytes1, data.begin() + lockedOffset);
        if (part2)
            std::copy(lockedCopy.begin() + lockedFirst, lockedCopy.begin() + lockedFirst + bytes2, data.begin());
    }
    locked = false;
    // Swapping with an empty vector frees the copy's memory, which clear would keep.
    std::vector<BYTE>().swap(lockedCopy);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetCurrentPosition(DWORD newPosition) {
    if (newPosition >= data.size()) return DSERR_INVALIDPARAM;
    AudioLock audio;
    // Rounds down to a frame start: with a block align of 4, position 10 becomes 8. The fractional
    // progress is reset as well.
    position = newPosition - newPosition % format.nBlockAlign;
    positionFraction = 0;
    return DS_OK;
}

// Each call raises playCount and asks the backend to start this buffer, under the audio lock;
// looping is refused.
HRESULT IDirectSoundBuffer::Play(DWORD, DWORD, DWORD flags) {
    HRESULT fault = Fault_Take(FAULT_SOUNDPLAY);
    if (FAILED(fault)) return fault;
    if (lost) return DSERR_BUFFERLOST;
    if (flags & DSBPLAY_LOOPING) return DSERR_INVALIDPARAM;  // static sounds play once
    AudioLock audio;
    playCount++;
    audio.backend->StartSound(this);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Stop() {
    Platform_Backend()->StopSound(this);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetStatus(DWORD* status) {
    if (!status) return DSERR_INVALIDPARAM;
    AudioLock audio;
    *status = playing ? DSBSTATUS_PLAYING : 0;
    return DS_OK;
}

// Clearing the lost flag also rewinds playback to the start.
HRESULT IDirectSoundBuffer::Restore() {
    HRESULT fault = Fault_Take(FAULT_RESTORE);
    if (FAILED(fault)) return fault;
    if (!lost) return DS_OK;
    // The memory was given away: what was in it is gone until the owner fills it again.
    AudioLock audio;
    std::fill(data.begin(), data.end(), Silence(format));
    position = 0;
    positionFraction = 0;
    lost = false;
    return DS_OK;
}

// The buffer is stopped and removed from the live list before deletion, so the list never holds a
// freed pointer.
ULONG IDirectSoundBuffer::Release() {
    if (--refs > 0) return refs;
    Platform_Backend()->StopSound(this);
    g_liveBuffers.erase(std::remove(g_liveBuffers.begin(), g_liveBuffers.end(), this), g_liveBuffers.end());
    delete this;
    return 0;
}

// Stops and marks lost every live buffer. Play, Lock and Restore then see the lost flag until
// Restore clears it.
void Fault_LoseAllSoundBuffers() {
    for (IDirectSoundBuffer* buffer : g_liveBuffers) {
        Platform_Backend()->StopSound(buffer);
        buffer->lost = true;
    }
}
