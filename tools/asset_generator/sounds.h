// The two sounds, synthesised: a click for presses and a soft tick for the pointer
// entering a new item. Mono, 16-bit, both ending in silence so that they never click off.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Sound {
    int rate = 22050;
    std::vector<int16_t> samples;
};

Sound ClickSound();
Sound HoverSound();

// A RIFF/WAVE file with one "fmt " (PCM) and one "data" chunk; false when it cannot be written.
bool WriteWav(const std::string& path, const Sound& sound);
