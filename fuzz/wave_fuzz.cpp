// Fuzz target: the chunk walk over a wave file's bytes. What it finds must lie inside them.
#include <cstdint>
#include <cstdlib>

#include "sound/wave_chunks.h"

namespace {

void ExpectInside(const uint8_t* data, size_t size, const BYTE* at, DWORD length) {
    if (!at) return;
    if (at < data || at > data + size || length > size_t(data + size - at)) std::abort();
    volatile unsigned sink = 0;
    for (DWORD i = 0; i < length; i++) sink = sink + at[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const BYTE *format = nullptr, *samples = nullptr;
    DWORD formatLength = 0, sampleLength = 0;
    if (tf_DSO_FindWave(data, size, &format, &formatLength, &samples, &sampleLength)) {
        if (!format || !samples || formatLength < 14) std::abort();
        ExpectInside(data, size, format, formatLength);
        ExpectInside(data, size, samples, sampleLength);
    }
    // A refill asks for the samples alone.
    if (tf_DSO_FindWave(data, size, nullptr, nullptr, &samples, &sampleLength))
        ExpectInside(data, size, samples, sampleLength);
    return 0;
}
