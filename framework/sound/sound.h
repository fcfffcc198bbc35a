// Short sound effects: one DirectSound object for the process, and sounds loaded from
// "WAV" resources of the program into static buffers, played once from their start.
#pragma once
#include "core/platform/direct_sound.h"

// The process's DirectSound object, or null.
extern LPDIRECTSOUND tf_lpDS;

// 1 when the DirectSound object exists afterwards, 0 on failure.
int tf_DSO_INIT(HWND window);
// Releases the DirectSound object (sounds are removed first by their owners); always 1.
int tf_DSO_DONE();

class tf_CDSO_Zvuk {
public:
    char* name = nullptr;  // owned, malloc: the resource of the last NAHRAJ, to refill after a loss
    LPDIRECTSOUNDBUFFER buffer = nullptr;

    tf_CDSO_Zvuk() {}
    virtual ~tf_CDSO_Zvuk();
    tf_CDSO_Zvuk(const tf_CDSO_Zvuk&) = delete;
    tf_CDSO_Zvuk& operator=(const tf_CDSO_Zvuk&) = delete;

    // Loads the "WAV" resource `name`; 1 when a buffer is held afterwards.
    int NAHRAJ(const char* name);
    // Plays from the start (again, when still playing); 1 when playing started.
    int SPUSTI();
    // Releases the buffer.
    void ODSTRAN();
};
