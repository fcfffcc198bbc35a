// Finding the format and the samples of a RIFF/WAVE file held in memory.
#pragma once
#include <cstddef>
#include "core/platform/win_types.h"

// Walks the chunks of the `size` bytes at `bytes`, never reading past them. Each output is
// optional (null = not wanted) and cleared first; the walk stops once every wanted one is
// found. false when the header is not RIFF/WAVE, a "fmt " chunk is shorter than 14 bytes,
// a chunk runs past the end, or a wanted chunk is missing.
bool tf_DSO_FindWave(const BYTE* bytes, size_t size, const BYTE** format, DWORD* formatLength,
                     const BYTE** samples, DWORD* sampleLength);
