// RIFF/WAVE files built in memory for the sound tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Chunk {
    std::string id;  // four characters
    std::vector<uint8_t> data;
};

// "fmt " data of `length` bytes (16 for a plain PCM record): mono, 8-bit, 8000 Hz.
Chunk FormatChunk(size_t length = 16);
Chunk DataChunk(const std::vector<uint8_t>& samples);
// "RIFF", the length of the rest, "WAVE", then the chunks, each padded to an even length.
std::vector<uint8_t> MakeWave(const std::vector<Chunk>& chunks);
// Sets the 32-bit little-endian value at `at`.
void SetDword(std::vector<uint8_t>* bytes, size_t at, uint32_t value);
// Registers bytes as the "WAV" resource `name`, kept for the whole process.
void RegisterWave(const char* name, const std::vector<uint8_t>& bytes);
