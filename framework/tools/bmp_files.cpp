// The sizing rule and the writing of surfaces into BMP files.
#include "tools/bmp_files.h"

#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/log.h"
#include "core/platform/files.h"
#include "core/platform/gdi.h"
#include "core/platform/safe_file.h"
#include "sprites/bitmap_loading.h"

namespace {

const char kUnit[] = "TF_DBMP_w";
// Larger sides would not fit the file's 32-bit size fields.
constexpr int64_t kMaxSide = 32768;

// Little-endian, as BMP stores every multi-byte field; only the low 16 bits of value are kept.
void Put16(uint8_t* at, uint32_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

void Put32(uint8_t* at, uint32_t value) {
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

// The 14-byte file header and the 40-byte information header. The file-size field is the
// true size: readers refuse a file that claims more bytes than it holds.
void Headers(int width, int height, uint32_t rowBytes, uint8_t* file, uint8_t* info) {
    file[0] = 'B';
    file[1] = 'M';
    // Rows plus both headers: a 10 x 4 picture has 32-byte rows, so 32 x 4 + 54 = 182 bytes.
    Put32(file + 2, rowBytes * uint32_t(height) + 54);
    Put32(file + 6, 0);  // two reserved words
    // Pixel data starts right after both headers.
    Put32(file + 10, 54);
    Put32(info, 40);
    Put32(info + 4, uint32_t(width));
    Put32(info + 8, uint32_t(height));  // positive: rows stored bottom-up
    // One colour plane, 24 bits per pixel.
    Put16(info + 12, 1);
    Put16(info + 14, 24);
    Put32(info + 16, 0);  // no compression
    // Image size 0 is permitted for uncompressed data.
    Put32(info + 20, 0);
    // Resolution fields, in pixels per metre.
    Put32(info + 24, 2880);
    Put32(info + 28, 2880);
    // No palette: zero colours used and zero important.
    Put32(info + 32, 0);
    Put32(info + 36, 0);
}

}  // namespace

void tf_BMP_NOVE_ROZMERY(int width, int height, int koef, int FIXMAX_sir, int FIXMAX_vys, int* newWidth,
                         int* newHeight) {
    // 50 x 50 stands whenever no branch below computes a size.
    int w = 50, h = 50;
    if (koef != 0) {
        // Integer division truncates: 640 x 480 with koef 3 gives 213 x 160.
        w = width / koef;
        h = height / koef;
    } else if (FIXMAX_sir >= 1 && FIXMAX_vys >= 1 && width >= 1 && height >= 1) {
        const double s = double(FIXMAX_sir) / width;
        const double t = float(double(FIXMAX_vys) / height);
        // The smaller factor keeps both sides in the box: 200 x 100 into 50 x 50 gives s = 0.25
        // and t = 0.5, so 50 x 25.
        const double factor = s < t ? s : t;
        w = int(factor * width);
        h = int(factor * height);
    } else {
        tf_LOG_Line_ii(kUnit, __LINE__, "tf_BMP_NOVE_ROZMERY() - Chyba vstupu: koef, FIXMAX_sir, FIXMAX_vys", FIXMAX_sir,
                       FIXMAX_vys);
    }
    if (newWidth) *newWidth = w;
    if (newHeight) *newHeight = h;
}

void tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE(LPDIRECTDRAWSURFACE surface, int left, int top, int right, int bottom,
                                      const char* fileName) {
    // Sizes are computed in 64 bits so that extreme coordinates cannot overflow before the range
    // check.
    const int64_t w = int64_t(right) - left + 1, h = int64_t(bottom) - top + 1;
    if (!surface || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        _tf_LOG_(kUnit, __LINE__, "Chyba: ziadny povrch alebo prazdny obdlznik", fileName ? fileName : "");
        return;
    }
    SafeFile out;
    if (!out.Open(Platform_PosixPath(fileName).c_str())) {
        tf_LOG_Line(kUnit, __LINE__, "Chyba pri otvaraní suboru");
        return;
    }
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16.
    const uint32_t rowBytes = (uint32_t(w) * 3 + 3) & ~3u;
    uint8_t fileHeader[14], infoHeader[40];
    Headers(int(w), int(h), rowBytes, fileHeader, infoHeader);
    // A failed header write is logged and the writing goes on.
    if (!out.Write(fileHeader, sizeof fileHeader)) tf_LOG_Line(kUnit, __LINE__, "PROBLEM pri fHeader zapise");
    if (!out.Write(infoHeader, sizeof infoHeader)) tf_LOG_Line(kUnit, __LINE__, "PROBLEM pri iHeader zapise");
    HDC dc = nullptr;
    if (FAILED(surface->GetDC(&dc))) {
        tf_LOG_Line(kUnit, __LINE__, "Chyba pri GetDC, subor nezapisany");
        return;  // the unfinished file goes with `out`
    }
    std::vector<uint8_t> row(rowBytes, 0);  // the padding stays zero
    // Bottom row first, to match the bottom-up order the header declares.
    for (int y = bottom; y >= top; y--) {
        for (int x = 0; x < int(w); x++) {
            const COLORREF colour = GetPixel(dc, left + x, y);
            // COLORREF keeps red in its low byte; the file stores blue, green, red.
            row[3 * size_t(x)] = GetBValue(colour);
            row[3 * size_t(x) + 1] = GetGValue(colour);
            row[3 * size_t(x) + 2] = GetRValue(colour);
        }
        out.Write(row.data(), row.size());
    }
    // The DC is given back before the commit, whatever the writes returned.
    surface->ReleaseDC(dc);
    if (!out.Commit()) _tf_LOG_(kUnit, __LINE__, "PROBLEM pri zapise suboru", fileName);
}

void tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(LPDIRECTDRAWSURFACE surface, const char* fileName) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    if (!surface || FAILED(surface->GetSurfaceDesc(&desc))) {
        _tf_LOG_(kUnit, __LINE__, "Chyba: ziadny povrch", fileName ? fileName : "");
        return;
    }
    // The whole surface as the inclusive rectangle 0..width - 1 by 0..height - 1.
    tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE(surface, 0, 0, int(desc.dwWidth) - 1, int(desc.dwHeight) - 1, fileName);
}

void tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE__stretch(LPDIRECTDRAW dd, LPDIRECTDRAWSURFACE surface, bool fit, int maxWidth,
                                               int maxHeight, const char* fileName) {
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    if (!surface || FAILED(surface->GetSurfaceDesc(&desc))) {
        _tf_LOG_(kUnit, __LINE__, "Chyba: ziadny povrch", fileName ? fileName : "");
        return;
    }
    int width = maxWidth, height = maxHeight;
    // Without fit the output is exactly maxWidth x maxHeight, whatever the source's proportions.
    if (fit) tf_BMP_NOVE_ROZMERY(int(desc.dwWidth), int(desc.dwHeight), 0, maxWidth, maxHeight, &width, &height);
    LPDIRECTDRAWSURFACE scaled = DDCreateOffscreen(dd ? dd : tf_lpDD, width, height);
    if (!scaled) {
        tf_LOG_Line(kUnit, __LINE__, "tf_BMP_VYTVOR_BMP_5 - Chyba pri CreateSurface");
        return;
    }
    HRESULT result;
    // Retries while the hardware is still busy with an earlier draw.
    do {
        result = scaled->Blt(nullptr, surface, nullptr, 0, nullptr);
    } while (result == DDERR_WASSTILLDRAWING);
    // A lost source gets its memory back for later use, but not its image; this write is then
    // skipped and logged.
    if (result == DDERR_SURFACELOST) surface->Restore();
    if (SUCCEEDED(result))
        tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(scaled, fileName);
    else
        _tf_LOG_(kUnit, __LINE__, "tf_BMP_VYTVOR_BMP_5 - Chyba pri Blt, subor nezapisany", fileName ? fileName : "");
    // Released on both outcomes; the source surface stays with the caller.
    scaled->Release();
}
