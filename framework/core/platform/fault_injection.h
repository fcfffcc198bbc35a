// Fault injection for tests: make the next N calls of an operation fail with a given
// result, or lose every surface at once. The same can be asked of the real program
// through VEXA_FAULTS="Operation:count[:result],..." (result in hex, default the
// operation's usual failure), read when the platform starts.
#pragma once
#include <string>

#include "win_types.h"

enum FaultOp {
    FAULT_BLT,
    FAULT_BLTFAST,
    FAULT_FLIP,
    FAULT_GETDC,
    FAULT_LOCK,
    FAULT_RESTORE,
    FAULT_DIRECTDRAWCREATE,
    FAULT_SETCOOPERATIVELEVEL,
    FAULT_SETDISPLAYMODE,
    FAULT_CREATESURFACE,
    FAULT_DIRECTSOUNDCREATE,
    FAULT_CREATESOUNDBUFFER,
    FAULT_SOUNDPLAY,
    FAULT_CREATEWINDOW,
    FAULT_CREATECOMPATIBLEDC,
    FAULT_SOUNDCOOPERATIVELEVEL,
    FAULT_SOUNDLOCK,
    FAULT_ARRAYGROW,  // the framework's dynamic array cannot grow its storage
    FAULT_FILEWRITE,   // a write to a file finds the disk full (an append writes half first)
    FAULT_FILECOMMIT,  // a file written whole cannot be flushed to the disk or renamed
    FAULT_COUNT
};

// The next `calls` calls of op answer `result` (and do nothing else).
void Fault_Inject(FaultOp op, int calls, HRESULT result);
// Forgets every pending fault.
void Fault_Reset();
// Marks every live surface lost, as when the display is taken away.
void Fault_LoseAllSurfaces();
// Marks every live sound buffer lost.
void Fault_LoseAllSoundBuffers();
// Used by the layer itself: the injected result for this call of op, or S_OK when none.
HRESULT Fault_Take(FaultOp op);
// Name as in VEXA_FAULTS ("Blt", "SetDisplayMode", ...); FAULT_COUNT when unknown.
FaultOp Fault_FromName(const char* name);
// Reads VEXA_FAULTS from the environment; false when it is malformed, with `error` saying
// which item and what was expected.
bool Fault_LoadFromEnvironment(std::string* error);
