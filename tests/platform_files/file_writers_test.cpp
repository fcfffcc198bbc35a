// Every file the platform layer writes goes through the safe writer: a write or a commit that
// fails leaves the old file byte for byte and no temporary file, and success replaces it whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/platform/fault_injection.h"
#include "core/platform/files.h"
#include "core/platform/png_writer.h"
#include "core/platform/script.h"
#include "core/platform/backends/sdl/window_size_file.h"
#include "core/temp_folder.h"

namespace {

// The old contents that each writer must leave in place when it fails.
const std::vector<uint8_t> kOld = {'o', 'l', 'd'};
// The same four colours, red, green, blue and white, once as 5-6-5 values and once as 0xRRGGBB.
const uint16_t kPixels[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
const uint32_t kScaledPixels[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// What a writer puts in a file of its own, to compare the replaced file with.
std::vector<uint8_t> Fresh(const std::function<bool(const char*)>& write) {
    // A folder of its own keeps the reference file out of the folder under test.
    TempFolder elsewhere;
    const std::string path = elsewhere / "fresh";
    EXPECT_TRUE(write(path.c_str()));
    return ReadBytes(path);
}

class FileWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fault_Reset();
        // Points XDG_CONFIG_HOME at the temporary folder so that WindowSize_Save writes there, and
        // keeps the previous value for TearDown.
        const char* config = std::getenv("XDG_CONFIG_HOME");
        if (config) savedConfig = config;
        setenv("XDG_CONFIG_HOME", folder.path.c_str(), 1);
    }
    void TearDown() override {
        Fault_Reset();
        // An empty saved value is restored as unset, which also happens when the variable had been
        // set to an empty string.
        if (savedConfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    }

    TempFolder folder;
    std::string savedConfig;
};

TEST_F(FileWritersTest, AFailedWriteOrCommitKeepsTheOldFileAndSuccessReplacesItWhole) {
    // The arguments 4 and 8 equal one row of two pixels at 2 and 4 bytes each.
    auto bmp = [](const char* path) { return Platform_WriteBmp565(path, kPixels, 4, 2, 2); };
    auto png = [](const char* path) { return Platform_WritePng565(path, kPixels, 4, 2, 2); };
    auto scaledPng = [](const char* path) { return Platform_WritePngXrgb(path, kScaledPixels, 8, 2, 2); };
    // The same colours in either form make the same file.
    EXPECT_EQ(Fresh(scaledPng), Fresh(png));
    const std::string source = folder / "source.bin";
    WriteBytes(source, {1, 2, 3, 4, 5});
    auto copy = [&](const char* path) { return CopyFileA(source.c_str(), path, FALSE) == TRUE; };
    // The window size file is expected at vexa/window-size under the config folder. The folder is
    // made here so that the old file can be placed in it first.
    const std::string sizeFolder = folder / "vexa";
    ASSERT_EQ(mkdir(sizeFolder.c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string path;
        std::function<bool()> write;
        std::vector<uint8_t> whole;
    } writers[] = {
        {"script shot", folder / "shot.bmp", [&] { return bmp((folder / "shot.bmp").c_str()); }, Fresh(bmp)},
        {"screen picture", folder / "picture.png", [&] { return png((folder / "picture.png").c_str()); }, Fresh(png)},
        {"scaled screen picture", folder / "scaled.png", [&] { return scaledPng((folder / "scaled.png").c_str()); },
         Fresh(scaledPng)},
        {"copy", folder / "copy.bin", [&] { return copy((folder / "copy.bin").c_str()); }, {1, 2, 3, 4, 5}},
        {"window size", sizeFolder + "/window-size", [] { return WindowSize_Save(640, 480); },
         {'6', '4', '0', ' ', '4', '8', '0', '\n'}},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        // The folder that holds the target; its whole listing must stay the same after a failure.
        const std::string place = w.path.substr(0, w.path.rfind('/'));
        WriteBytes(w.path, kOld);
        const auto before = FolderContents(place);
        for (FaultOp fault : {FAULT_FILEWRITE, FAULT_FILECOMMIT}) {
            // Arms a failure of the given operation before each attempt, so both faults run in
            // turn against the same old file.
            Fault_Inject(fault, 1, E_FAIL);
            // Captures standard error so the messages printed on failure stay out of the test
            // output.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(w.write()) << fault;
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(FolderContents(place), before) << fault;
        }
        ASSERT_TRUE(w.write());
        EXPECT_EQ(ReadBytes(w.path), w.whole);
        // The same number of entries after success means the file was replaced in place and no
        // temporary file stayed.
        EXPECT_EQ(FolderContents(place).size(), before.size());
    }
}

}  // namespace
