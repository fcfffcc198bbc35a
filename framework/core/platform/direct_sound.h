// Sound: static buffers filled by Lock/Unlock and played once from the start; several
// play at once, mixed. Without an audio device DirectSoundCreate fails.
#pragma once
#include <vector>
#include "win_types.h"

#define DS_OK S_OK
#define DSERR_GENERIC E_FAIL
#define DSERR_INVALIDPARAM E_INVALIDARG
#define DSERR_OUTOFMEMORY E_OUTOFMEMORY
#define DSERR_BUFFERLOST ((HRESULT)0x88780096)
#define DSERR_NODRIVER ((HRESULT)0x88780078)
#define DSERR_BADFORMAT ((HRESULT)0x88780064)

#define DSSCL_NORMAL 0x00000001u

#define DSBCAPS_STATIC 0x00000002u
#define DSBCAPS_CTRLFREQUENCY 0x00000020u
#define DSBCAPS_CTRLPAN 0x00000040u
#define DSBCAPS_CTRLVOLUME 0x00000080u

#define DSBPLAY_LOOPING 0x00000001u
#define DSBSTATUS_PLAYING 0x00000001u

#define WAVE_FORMAT_PCM 1

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};

struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    WAVEFORMATEX* lpwfxFormat;
};

struct IDirectSoundBuffer {
    WAVEFORMATEX format = {};
    std::vector<BYTE> data;
    bool lost = false;
    bool playing = false;
    DWORD position = 0;  // byte offset of the next sample to play
    DWORD positionFraction = 0;  // the mixer's progress within that sample, 1/65536ths
    int playCount = 0;   // how many times Play started it, for tests
    ULONG refs = 1;
    // Lock hands out a copy that Unlock writes back, so that the mixer never reads half
    // written samples.
    std::vector<BYTE> lockedCopy;
    DWORD lockedOffset = 0;
    DWORD lockedFirst = 0;
    bool locked = false;

    HRESULT Lock(DWORD offset, DWORD bytes, LPVOID* part1, DWORD* bytes1, LPVOID* part2, DWORD* bytes2,
                 DWORD flags);
    HRESULT Unlock(LPVOID part1, DWORD bytes1, LPVOID part2, DWORD bytes2);
    HRESULT SetCurrentPosition(DWORD position);
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags);
    HRESULT Stop();
    HRESULT GetStatus(DWORD* status);
    HRESULT Restore();
    ULONG Release();
};

struct IDirectSound {
    HWND window = nullptr;
    DWORD level = 0;
    ULONG refs = 1;

    HRESULT SetCooperativeLevel(HWND window, DWORD level);
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** out, void* outer);
    ULONG Release();
};

typedef IDirectSound* LPDIRECTSOUND;
typedef IDirectSoundBuffer* LPDIRECTSOUNDBUFFER;

HRESULT DirectSoundCreate(void* deviceGuid, IDirectSound** out, void* outer);
