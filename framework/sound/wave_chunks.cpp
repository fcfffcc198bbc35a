// The chunk walk of a RIFF/WAVE file, bounded by the bytes it is given.
#include "sound/wave_chunks.h"

#include <cstring>

namespace {

// Little-endian 32-bit read byte by byte, so alignment and host byte order do not matter: bytes
// 16, 0, 0, 0 give 16.
DWORD ReadDword(const BYTE* at) {
    return (DWORD)at[0] | (DWORD)at[1] << 8 | (DWORD)at[2] << 16 | (DWORD)at[3] << 24;
}

}  // namespace

bool tf_DSO_FindWave(const BYTE* bytes, size_t size, const BYTE** format, DWORD* formatLength,
                     const BYTE** samples, DWORD* sampleLength) {
    if (format) *format = nullptr;
    if (formatLength) *formatLength = 0;
    if (samples) *samples = nullptr;
    if (sampleLength) *sampleLength = 0;
    const bool wantFormat = format || formatLength;
    const bool wantSamples = samples || sampleLength;
    bool haveFormat = false, haveSamples = false;

    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    // The RIFF length may claim more than there is; the walk ends at whichever comes first.
    size_t end = 8 + (size_t)ReadDword(bytes + 4);
    if (end > size) end = size;
    size_t pos = 12;
    while (pos < end) {
        // Fewer than 8 bytes left cannot hold a chunk header, so the file counts as broken.
        if (end - pos < 8) return false;
        const BYTE* id = bytes + pos;
        const size_t length = ReadDword(bytes + pos + 4);
        const size_t data = pos + 8;
        // Compared against the bytes after the header rather than as pos + 8 + length, so the sum
        // cannot overflow.
        if (length > end - data) return false;
        // Only the first chunk of each kind counts; later duplicates are stepped over.
        if (std::memcmp(id, "fmt ", 4) == 0 && wantFormat && !haveFormat) {
            // 14 bytes reach through nBlockAlign, the fields a caller reads.
            if (length < 14) return false;
            if (format) *format = bytes + data;
            if (formatLength) *formatLength = (DWORD)length;
            haveFormat = true;
            if (!wantSamples || haveSamples) return true;
        } else if (std::memcmp(id, "data", 4) == 0 && wantSamples && !haveSamples) {
            if (samples) *samples = bytes + data;
            if (sampleLength) *sampleLength = (DWORD)length;
            haveSamples = true;
            if (!wantFormat || haveFormat) return true;
        }
        // Chunks are padded to an even length: a 5-byte chunk at 12 moves pos to 12 + 8 + 5 + 1 =
        // 26.
        pos = data + length + (length & 1);
    }
    return false;
}
