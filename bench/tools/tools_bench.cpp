// Thumbnails for a folder of 200 photographs of 640 x 480, one thumbnail alone, and the
// listing of a folder of 10 000 files. The files are made at start in a temporary folder
// and removed at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/platform/script.h"
#include "tools/folder_listing.h"
#include "tools/thumbnails.h"

namespace {

// A working folder of its own (the log goes there too) and the framework context.
class Scratch {
public:
    Scratch() {
        char pattern[] = "/tmp/vexa-bench-tools-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        folder = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        tf_LOG_SetONOFF(0);
        if (FAILED(DirectDrawCreate(nullptr, &dd, nullptr))) std::abort();
        tf_SET_CONTEXT(dd, nullptr, nullptr);
    }
    ~Scratch() {
        tf_SET_CONTEXT(nullptr, nullptr, nullptr);
        dd->Release();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    LPDIRECTDRAW dd = nullptr;

private:
    std::filesystem::path previous;
};

// count 640 x 480 24-bit bitmaps with a gradient, in folder.
void MakePhotographs(const std::string& folder, int count) {
    std::filesystem::create_directories(folder);
    std::vector<uint16_t> pixels(640 * 480);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) pixels[size_t(y) * 640 + x] = uint16_t((x / 20) << 11 | (y / 8) << 5 | ((x + y) & 31));
    for (int i = 0; i < count; i++) {
        const std::string path = folder + "/foto " + std::to_string(i) + ".bmp";
        if (!Platform_WriteBmp565(path.c_str(), pixels.data(), 640 * 2, 640, 480)) std::abort();
    }
}

void RemoveThumbnails(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".thm") std::filesystem::remove(entry.path());
}

void BM_ThumbnailsOfAFolder(benchmark::State& state) {
    Scratch scratch;
    const std::string folder = scratch.folder + "/fotky";
    const int count = int(state.range(0));
    MakePhotographs(folder, count);
    for (auto _ : state) {
        tf_BMP_Vytvor__bmp2thm(folder.c_str(), 100, 50, tf_THM_WHOLE);
        state.PauseTiming();
        RemoveThumbnails(folder);
        state.ResumeTiming();
    }
    state.counters["per_thumbnail"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThumbnailsOfAFolder)->Arg(200)->Unit(benchmark::kMillisecond);

// What a thumbnail costs at the least: reading the bitmap and writing a file of the
// thumbnail's size (100 x 50 at 24 bits and the headers).
void BM_ReadAndWriteOnly(benchmark::State& state) {
    const std::streamsize kThumbnailBytes = 100 * 3 * 50 + 54;
    Scratch scratch;
    MakePhotographs(scratch.folder, 1);
    const std::string path = scratch.folder + "/foto 0.bmp";
    std::vector<char> bytes(size_t(std::filesystem::file_size(path)));
    for (auto _ : state) {
        std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()));
        std::ofstream(scratch.folder + "/kopia", std::ios::binary).write(bytes.data(), kThumbnailBytes);
    }
}
BENCHMARK(BM_ReadAndWriteOnly)->Unit(benchmark::kMicrosecond);

void BM_ListFolder(benchmark::State& state) {
    Scratch scratch;
    const int count = int(state.range(0));
    for (int i = 0; i < count; i++) std::ofstream(scratch.folder + "/subor " + std::to_string(i) + ".bmp");
    for (auto _ : state) {
        tf_CARRE list(16, 0, 1);
        tf_FSI_Zisti_SubAdr(scratch.folder.c_str(), "*.bmp", tf_FSI_FILES, true, &list);
        if (list.count != count) state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_ListFolder)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
