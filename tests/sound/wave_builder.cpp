/*
 * Builds RIFF/WAVE byte images in memory from lists of chunks and registers them as resources.
 * MakeWave writes each chunk's id, then its little-endian length through SetDword, then its data.
 * It fills in the RIFF length only after every chunk is in place.
 */
#include "wave_builder.h"

#include <deque>

#include "core/platform/resources.h"

Chunk FormatChunk(size_t length) {
    Chunk c{"fmt ", std::vector<uint8_t>(length, 0)};
    const uint8_t pcm[16] = {1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0};
    // At most 16 bytes come from the fixed record. FormatChunk(18) ends in two zero bytes, and
    // FormatChunk(12) drops the record's last four.
    for (size_t i = 0; i < length && i < sizeof pcm; i++) c.data[i] = pcm[i];
    return c;
}

Chunk DataChunk(const std::vector<uint8_t>& samples) {
    return Chunk{"data", samples};
}

void SetDword(std::vector<uint8_t>* bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; i++) (*bytes)[at + i] = uint8_t(value >> (8 * i));
}

std::vector<uint8_t> MakeWave(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        b.insert(b.end(), c.id.begin(), c.id.end());
        b.resize(b.size() + 4);
        SetDword(&b, b.size() - 4, (uint32_t)c.data.size());
        b.insert(b.end(), c.data.begin(), c.data.end());
        // The pad byte is not counted in the stored length: a 3-byte chunk records 3 but takes 4.
        if (c.data.size() % 2) b.push_back(0);
    }
    SetDword(&b, 4, (uint32_t)(b.size() - 8));
    return b;
}

void RegisterWave(const char* name, const std::vector<uint8_t>& bytes) {
    // A deque keeps earlier buffers in place as it grows, so the pointers already given to the
    // platform stay valid.
    static std::deque<std::vector<uint8_t>> kept;
    kept.push_back(bytes);
    Platform_RegisterResource(name, "WAV", kept.back().data(), kept.back().size());
}
