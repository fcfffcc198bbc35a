/*
 * Builds BMP files byte by byte in memory, registers them as bitmap resources or writes them to
 * disk, reads and fills 16-bit surface pixels through Lock and Unlock, and counts matching lines
 * of tf_LOG.txt. MakeBmp24 and MakeIndexedBmp both start from Headers and then place pixel or
 * colour-table bytes after the 54-byte header. SpriteTest gives each test a fresh temporary
 * working folder, a DirectDraw object and a back buffer filled with kBackground, installed as the
 * framework context. SetUp must have run before any helper touches back, and TearDown clears the
 * context before it releases the objects the context named.
 */
#include "sprite_fixtures.h"

#include <stdlib.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "core/log.h"
#include "support/offscreen_surface.h"
#include "core/platform/fault_injection.h"
#include "core/platform/resources.h"
#include "core/platform/script.h"

namespace {

// Writes the low two bytes of v little-endian; there is no bounds check, so at + 1 must lie inside
// the buffer.
void Put16(std::vector<uint8_t>* b, size_t at, uint32_t v) {
    (*b)[at] = uint8_t(v);
    (*b)[at + 1] = uint8_t(v >> 8);
}

void Put32(std::vector<uint8_t>* b, size_t at, uint32_t v) {
    // Least significant byte first: v = 0x36 gives 36 00 00 00 at at..at+3.
    for (int i = 0; i < 4; i++) (*b)[at + i] = uint8_t(v >> (8 * i));
}

std::vector<uint8_t> Headers(int width, int height, int bits, uint32_t tableBytes, uint32_t imageBytes,
                             uint32_t coloursUsed) {
    // A 14-byte file header plus a 40-byte info header, then the table and pixels; fields not set
    // below stay zero, so compression is 0 and the image is uncompressed.
    std::vector<uint8_t> b(14 + 40 + tableBytes + imageBytes, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(&b, 2, (uint32_t)b.size());
    Put32(&b, 10, 14 + 40 + tableBytes);
    Put32(&b, 14, 40);
    Put32(&b, 18, (uint32_t)width);
    Put32(&b, 22, (uint32_t)height);
    Put16(&b, 26, 1);
    Put16(&b, 28, (uint32_t)bits);
    Put32(&b, 34, imageBytes);
    Put32(&b, 46, coloursUsed);
    return b;
}

}  // namespace

std::vector<uint8_t> MakeBmp24(int width, int height, const PixelFunction& pixel) {
    // Each row is rounded up to a multiple of 4 bytes: width 5 gives 15, then 18 & ~3 = 16.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<uint8_t> b = Headers(width, height, 24, 0, (uint32_t)(stride * height), 0);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            COLORREF c = pixel(x, y);
            // Rows are stored bottom-up, so y = 0 lands in the last row; 54 is the header size
            // because there is no table. For 5 x 5, (0, 0) starts at 54 + 4 * 16 = 118.
            size_t at = 54 + (size_t)(height - 1 - y) * stride + 3 * x;
            // BMP stores blue, green, red in that order.
            b[at] = GetBValue(c);
            b[at + 1] = GetGValue(c);
            b[at + 2] = GetRValue(c);
        }
    return b;
}

std::vector<uint8_t> MakeIndexedBmp(int width, int height, int bits, const std::vector<uint32_t>& table,
                                    uint32_t coloursUsed) {
    // Row length in bits rounded up to 32 bits: width 5 at 4 bits is 20 bits, so (20 + 31) / 32 =
    // 1 word of 4 bytes. The pixel bytes are never written, so every index stays 0.
    const int stride = ((width * bits + 31) / 32) * 4;
    std::vector<uint8_t> b =
        Headers(width, height, bits, (uint32_t)(4 * table.size()), (uint32_t)(stride * height), coloursUsed);
    // The table starts right after the 54 header bytes, one 4-byte entry each.
    for (size_t i = 0; i < table.size(); i++) Put32(&b, 54 + 4 * i, table[i]);
    return b;
}

void RegisterBitmap(const char* name, const std::vector<uint8_t>& bytes) {
    // A deque never moves its earlier elements on push_back, and it is static, so each pointer
    // handed to Platform_RegisterResource stays valid for the rest of the process; every call
    // keeps a new copy, even for a name already used.
    static std::deque<std::vector<uint8_t>> kept;
    kept.push_back(bytes);
    Platform_RegisterResource(name, "BITMAP", kept.back().data(), kept.back().size());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

WORD PixelAt(LPDIRECTDRAWSURFACE surface, int x, int y) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // A null surface, a failed lock and a point outside the surface all give the same 0xDEAD, so
    // callers cannot tell them apart; pixels are read as 2 bytes each, with rows lPitch bytes
    // apart.
    if (!surface || FAILED(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) return 0xDEAD;
    WORD value = 0xDEAD;
    if (x >= 0 && y >= 0 && x < (int)desc.dwWidth && y < (int)desc.dwHeight)
        value = *(const WORD*)((const uint8_t*)desc.lpSurface + (size_t)y * desc.lPitch + 2 * (size_t)x);
    surface->Unlock(nullptr);
    return value;
}

void Fill(LPDIRECTDRAWSURFACE surface, WORD value) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    // ASSERT_TRUE in a void helper only returns from Fill, not from the test that called it.
    ASSERT_TRUE(SUCCEEDED(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr)));
    for (DWORD y = 0; y < desc.dwHeight; y++)
        for (DWORD x = 0; x < desc.dwWidth; x++)
            *(WORD*)((uint8_t*)desc.lpSurface + (size_t)y * desc.lPitch + 2 * (size_t)x) = value;
    surface->Unlock(nullptr);
}

LPDIRECTDRAWSURFACE NewSurface(LPDIRECTDRAW dd, int width, int height) {
    return NewOffscreenSurface(dd, width, height);
}

void ExpectPhase(const tf_TFAZA& p, int left, int top, int right, int bottom, int width, int height) {
    EXPECT_EQ(p.left, left);
    EXPECT_EQ(p.top, top);
    EXPECT_EQ(p.right, right);
    EXPECT_EQ(p.bottom, bottom);
    EXPECT_EQ(p.width, width);
    EXPECT_EQ(p.height, height);
}

// Opens the file in the current folder, which SetUp has made the test's own; a line holding text
// several times counts once.
int LogLinesWith(const std::string& text) {
    std::ifstream in("tf_LOG.txt");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) count++;
    return count;
}

int LogEntriesOf(const std::string& unit, const std::string& text) {
    std::ifstream in("tf_LOG.txt");
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        // A line counts only if it starts with "unit(", has at least one digit, and then ") : " +
        // text up to its end: for unit "A", "A(42) : go" counts for "go", while "A() : go" and
        // "A(42) : go!" do not.
        if (line.compare(0, unit.size() + 1, unit + "(") != 0) continue;
        size_t end = line.find_first_not_of("0123456789", unit.size() + 1);
        if (end > unit.size() + 1 && end != std::string::npos && line.compare(end, std::string::npos, ") : " + text) == 0)
            count++;
    }
    return count;
}

void Shot(LPDIRECTDRAWSURFACE surface, const char* name) {
    // Without VEXA_SHOTS set, nothing is locked or written.
    const char* folder = std::getenv("VEXA_SHOTS");
    if (!folder || !surface) return;
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    if (FAILED(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr))) return;
    std::string path = std::string(folder) + "/" + name + ".bmp";
    // The pitch is passed along so padded rows are read correctly; the pixels are taken as RGB565.
    Platform_WriteBmp565(path.c_str(), (const uint16_t*)desc.lpSurface, desc.lPitch, (int)desc.dwWidth,
                         (int)desc.dwHeight);
    surface->Unlock(nullptr);
}

void SpriteTest::SetUp() {
    // Each test process gets a folder of its own: tests run in parallel and the log and
    // fixture files live in the working folder.
    previous = std::filesystem::current_path().string();
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a string
    // literal.
    char pattern[] = "/tmp/vexa-sprites-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // Clears faults left by an earlier test before any DirectDraw call here.
    Fault_Reset();
    tf_LOG_SetONOFF(1);
    tf_LOG_STARTED = false;
    ASSERT_TRUE(SUCCEEDED(DirectDrawCreate(nullptr, &dd, nullptr)));
    back = NewSurface(dd, tf_SCREEN_W, tf_SCREEN_H);
    ASSERT_NE(back, nullptr);
    // A known fill lets tests tell pixels that were drawn from pixels left alone.
    Fill(back, kBackground);
    tf_SET_CONTEXT(dd, nullptr, back);
}

void SpriteTest::TearDown() {
    Fault_Reset();
    // The context is cleared before the Release calls below, so it never refers to released
    // objects.
    tf_SET_CONTEXT(nullptr, nullptr, nullptr);
    if (back) back->Release();
    if (dd) dd->Release();
    // Goes back to the starting folder before the temporary one is removed.
    if (!previous.empty()) {
        EXPECT_EQ(chdir(previous.c_str()), 0);
    }
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing during teardown.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}
