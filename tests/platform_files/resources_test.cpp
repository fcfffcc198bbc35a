/*
 * Checks the emulated resource functions against fixture files the build embedded. FindResourceA,
 * LoadResource, LockResource and SizeofResource are exercised through ResourceBytes. The tests
 * then cover LoadImageA choosing between an embedded bitmap and a file of the same name, the old
 * _lopen, _lread and _lclose reader, and OutputDebugStringA. Bitmap resources are compared with
 * their file less the 14-byte file header, and other types with the whole file.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "core/platform/gdi.h"
#include "core/platform/gdi_objects.h"
#include "core/platform/resources.h"
#include "core/temp_folder.h"
#include "platform_files/bmp_builder.h"

namespace {

// The files that the build embedded, to compare with what the look-ups hand out.
std::string Fixture(const char* name) { return std::string(FIXTURE_DIR "/") + name; }

// Returns the bytes a resource look-up hands out, or an empty vector when FindResourceA finds
// nothing.
std::vector<uint8_t> ResourceBytes(LPCSTR name, LPCSTR type) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, name, type);
    if (!found)
        return {};
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
    return std::vector<uint8_t>(bytes, bytes + SizeofResource(module, found));
}

TEST(Resources, BitmapsStartAfterTheFileHeader) {
    const auto file = ReadBytes(Fixture("pattern.bmp"));
    // 78 bytes are 14 + 40 header bytes plus two rows of three 24-bit pixels, each row 9 bytes
    // padded to 12.
    ASSERT_EQ(file.size(), 78u);
    const std::vector<uint8_t> expected(file.begin() + 14, file.end());
    EXPECT_EQ(ResourceBytes("PATTERN", RT_BITMAP), expected);
    EXPECT_EQ(ResourceBytes("pattern", "Bitmap"), expected);  // names and types without regard to case
    BITMAPINFOHEADER header;
    // The resource starts with the info header, and its size, width and bit count match the 3-wide
    // 24-bit file.
    std::memcpy(&header, expected.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 3);
    EXPECT_EQ(header.biBitCount, 24);
}

TEST(Resources, OtherTypesByTheirString) {
    const auto file = ReadBytes(Fixture("chime.wav"));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(ResourceBytes("CHIME", "WAV"), file);
    EXPECT_EQ(ResourceBytes("Chime", "wav"), file);
}

TEST(Resources, LookUpsThatFindNothing) {
    HMODULE module = GetModuleHandleA(nullptr);
    EXPECT_NE(module, nullptr);
    const std::pair<LPCSTR, LPCSTR> misses[] = {
        {"CHIME", RT_BITMAP},      {"PATTERN", "WAV"}, {"NOPE", "WAV"},     {"STUB", RT_BITMAP},  // too short
        {MAKEINTRESOURCEA(5), "WAV"}, {nullptr, "WAV"}, {"CHIME", MAKEINTRESOURCEA(10)}, {"CHIME", nullptr},
    };
    for (const auto& [name, type] : misses)
        EXPECT_EQ(FindResourceA(module, name, type), nullptr);
    EXPECT_EQ(LoadResource(module, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(module, nullptr), 0u);
}

TEST(Resources, LoadImageTakesTheResourceUnlessAskedForTheFile) {
    TempFolder folder(true);
    BmpBuilder blue;
    blue.width = 2, blue.height = 2;
    blue.rows = {{0xFF, 0, 0, 0xFF, 0, 0}, {0xFF, 0, 0, 0xFF, 0, 0}};
    // Written by bare name, so the files land in the working directory.
    WriteBytes("both.bmp", blue.Build());
    WriteBytes("only_file.bmp", blue.Build());

    auto load = [](const char* name, UINT flags) { return static_cast<GdiBitmap*>(LoadImageA(nullptr, name, IMAGE_BITMAP, 0, 0, flags)); };
    // Without LR_LOADFROMFILE the name is looked up among the resources, which give red. The file
    // holds blue: bytes FF 00 00 are blue, green, red, so 0x0000FF.
    GdiBitmap* resource = load("both.bmp", LR_CREATEDIBSECTION);
    GdiBitmap* file = load("both.bmp", LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    ASSERT_TRUE(resource);
    ASSERT_TRUE(file);
    EXPECT_EQ(resource->pixels, std::vector<uint32_t>(4, 0xFF0000));
    EXPECT_EQ(file->pixels, std::vector<uint32_t>(4, 0x0000FF));
    DeleteObject(resource);
    DeleteObject(file);

    // LR_DEFAULTCOLOR also loads the resource.
    GdiBitmap* pattern = load("PATTERN", LR_DEFAULTCOLOR);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->width, 3);
    EXPECT_EQ(pattern->height, 2);
    EXPECT_EQ(pattern->pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}));
    DeleteObject(pattern);

    EXPECT_FALSE(load("PATTERN", LR_LOADFROMFILE));   // no such file
    EXPECT_FALSE(load("only_file.bmp", 0));           // no such resource
    EXPECT_FALSE(load("STUB", 0));                    // a resource that is no image
    EXPECT_FALSE(load("CHIME", 0));                   // not a bitmap
    // Only IMAGE_BITMAP is loaded.
    EXPECT_FALSE(LoadImageA(nullptr, "PATTERN", IMAGE_ICON, 0, 0, 0));
}

TEST(Resources, OldFileReading) {
    TempFolder folder(true);
    std::filesystem::create_directory("sub");
    WriteBytes("sub/data.bin", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

    // The '\' path reaches the file written as sub/data.bin.
    HFILE file = _lopen("sub\\data.bin", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    uint8_t buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, 4), 4u);
    EXPECT_EQ(buffer[3], 3);
    EXPECT_EQ(_lread(file, buffer, 16), 6u);  // what is left
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[5], 9);
    // A read at the end returns 0.
    EXPECT_EQ(_lread(file, buffer, 16), 0u);
    EXPECT_EQ(_lclose(file), 0);

    EXPECT_EQ(_lopen("sub\\missing.bin", OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen("sub/data.bin", 1), HFILE_ERROR);  // only reading is offered
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);
}

TEST(Resources, DebuggerOutputGoesToStandardError) {
    testing::internal::CaptureStderr();
    OutputDebugStringA("handle is null\n");
    // A null string writes nothing.
    OutputDebugStringA(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "handle is null\n");
}

}  // namespace
