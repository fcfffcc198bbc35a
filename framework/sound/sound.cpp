// The process's DirectSound object and sounds played from "WAV" resources.
#include "sound/sound.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/platform/resources.h"
#include "sound/wave_chunks.h"

LPDIRECTSOUND tf_lpDS = nullptr;

int tf_DSO_INIT(HWND window) {
    if (tf_lpDS) return 1;
    if (FAILED(DirectSoundCreate(nullptr, &tf_lpDS, nullptr))) {
        tf_lpDS = nullptr;
        return 0;
    }
    if (FAILED(tf_lpDS->SetCooperativeLevel(window, DSSCL_NORMAL))) {
        tf_DSO_DONE();
        return 0;
    }
    return 1;
}

int tf_DSO_DONE() {
    if (tf_lpDS) tf_lpDS->Release();
    tf_lpDS = nullptr;
    return 1;
}

namespace {

// The format and samples of the "WAV" resource `name` (either output may be null). When
// both the format and the length are asked for, the length counts whole sample blocks: a
// partial block at the end (a stray odd byte is common) is dropped, as the buffer takes
// only whole ones.
bool FindWaveResource(const char* name, WAVEFORMATEX* format, const BYTE** samples, DWORD* length) {
    if (format) *format = WAVEFORMATEX();
    if (samples) *samples = nullptr;
    if (length) *length = 0;
    if (!name) return false;
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(module, name, "WAV");
    if (!resource) return false;
    HGLOBAL loaded = LoadResource(module, resource);
    const BYTE* bytes = loaded ? (const BYTE*)LockResource(loaded) : nullptr;
    if (!bytes) return false;
    const BYTE* formatBytes = nullptr;
    DWORD formatLength = 0;
    if (!tf_DSO_FindWave(bytes, SizeofResource(module, resource), format ? &formatBytes : nullptr,
                         format ? &formatLength : nullptr, samples, length))
        return false;
    // A short format chunk leaves the rest of the record zero rather than reading past it.
    if (format) std::memcpy(format, formatBytes, std::min<size_t>(formatLength, sizeof *format));
    if (format && length && format->nBlockAlign > 1) *length -= *length % format->nBlockAlign;
    return true;
}

// Copies the samples into the buffer through one lock.
bool FillBuffer(LPDIRECTSOUNDBUFFER buffer, const BYTE* samples, DWORD length) {
    LPVOID part1 = nullptr, part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    if (FAILED(buffer->Lock(0, length, &part1, &bytes1, &part2, &bytes2, 0))) return false;
    DWORD first = std::min(bytes1, length);
    if (part1) std::memcpy(part1, samples, first);
    if (part2) std::memcpy(part2, samples + first, std::min(bytes2, length - first));
    buffer->Unlock(part1, bytes1, part2, bytes2);
    return true;
}

// Brings a lost buffer back and fills it again from its resource.
bool Refill(LPDIRECTSOUNDBUFFER buffer, const char* name) {
    if (FAILED(buffer->Restore())) return false;
    WAVEFORMATEX format;
    const BYTE* samples = nullptr;
    DWORD length = 0;
    if (!FindWaveResource(name, &format, &samples, &length)) return false;
    if (FAILED(buffer->Restore())) return false;
    return FillBuffer(buffer, samples, length);
}

}  // namespace

tf_CDSO_Zvuk::~tf_CDSO_Zvuk() {
    ODSTRAN();
    std::free(name);
}

int tf_CDSO_Zvuk::NAHRAJ(const char* resource) {
    // The resource may be the kept name itself: copy it before the old copy goes.
    char* copy = resource ? strdup(resource) : nullptr;
    std::free(name);
    name = copy;
    ODSTRAN();
    WAVEFORMATEX format;
    const BYTE* samples = nullptr;
    DWORD length = 0;
    if (!tf_lpDS || !FindWaveResource(name, &format, &samples, &length)) return 0;
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
    desc.dwBufferBytes = length;
    desc.lpwfxFormat = &format;
    if (FAILED(tf_lpDS->CreateSoundBuffer(&desc, &buffer, nullptr))) {
        buffer = nullptr;
        return 0;
    }
    if (!FillBuffer(buffer, samples, length)) ODSTRAN();
    return buffer ? 1 : 0;
}

int tf_CDSO_Zvuk::SPUSTI() {
    if (!tf_lpDS || !buffer) return 0;
    buffer->SetCurrentPosition(0);
    HRESULT result = buffer->Play(0, 0, 0);
    if (result == DSERR_BUFFERLOST) {
        if (!Refill(buffer, name)) return 0;
        buffer->SetCurrentPosition(0);
        result = buffer->Play(0, 0, 0);
    }
    return SUCCEEDED(result) ? 1 : 0;
}

void tf_CDSO_Zvuk::ODSTRAN() {
    if (buffer) buffer->Release();
    buffer = nullptr;
}
