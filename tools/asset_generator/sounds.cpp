/*
 * Synthesise builds every sample at the Sound's default rate, and the click and hover sounds only
 * choose its length, voices, noise and fade. WriteWav then writes a 44-byte header followed by the
 * samples, all little-endian.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979;

struct Voice {
    double frequency, level, decayMs;
};

// Decaying sine voices plus a short burst of noise at the start, with a quick attack and a
// raised-cosine fade over the last `fadeMs`, down to an exact zero.
Sound Synthesise(double lengthMs, const std::vector<Voice>& voices, double noiseLevel, double noiseMs, double fadeMs) {
    Sound s;
    // E.g. 48 ms at 22050 Hz gives 1058 samples, with an 11-sample attack and a 12 ms fade of 264
    // samples.
    const int n = static_cast<int>(s.rate * lengthMs / 1000);
    const int fade = static_cast<int>(s.rate * fadeMs / 1000), attack = s.rate / 2000;
    // A fixed seed makes the noise, and so each written file, the same on every run.
    uint32_t seed = 12345;
    for (int i = 0; i < n; i++) {
        const double t = static_cast<double>(i) / s.rate, ms = t * 1000;
        double v = 0;
        for (const Voice& voice : voices) v += voice.level * std::exp(-ms / voice.decayMs) * std::sin(2 * kPi * voice.frequency * t);
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the seed are scaled into [−1, 1).
        const double noise = (static_cast<double>(seed >> 8) / (1 << 24)) * 2 - 1;
        v += noiseLevel * noise * std::exp(-ms / noiseMs);
        if (i < attack) v *= static_cast<double>(i) / attack;
        const int left = n - 1 - i;
        // left counts the samples still to come; the last sample has left 0, so its factor is
        // exactly 0.
        if (left < fade) v *= 0.5 - 0.5 * std::cos(kPi * left / fade);
        // Clamping before scaling keeps loud sums from wrapping around in 16 bits.
        s.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    }
    return s;
}

void Put(FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) std::fputc((v >> (8 * i)) & 255, f);
}

}  // namespace

Sound ClickSound() { return Synthesise(48, {{1750, 0.45, 7}, {3300, 0.22, 4}, {820, 0.18, 12}}, 0.35, 1.2, 12); }

Sound HoverSound() { return Synthesise(32, {{2900, 0.16, 5}, {5200, 0.05, 2.5}}, 0.04, 0.8, 10); }

bool WriteWav(const std::string& path, const Sound& sound) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t data = static_cast<uint32_t>(sound.samples.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size counts everything after its own 8 bytes: "WAVE", the fmt chunk (8 + 16) and
    // the data chunk (8 + data).
    Put(f, 4 + 8 + 16 + 8 + data, 4);
    std::fputs("WAVEfmt ", f);
    Put(f, 16, 4);
    Put(f, 1, 2);  // PCM
    Put(f, 1, 2);  // mono
    Put(f, sound.rate, 4);
    // Byte rate and block align follow from mono 16-bit samples: 2 bytes per sample.
    Put(f, sound.rate * 2, 4);
    Put(f, 2, 2);
    Put(f, 16, 2);
    std::fputs("data", f);
    Put(f, data, 4);
    // The cast keeps the two's-complement bits, so negative samples come out correctly in
    // little-endian order.
    for (int16_t v : sound.samples) Put(f, static_cast<uint16_t>(v), 2);
    const bool ok = !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}
