/*
 * Writes 5-6-5 or 0x00RRGGBB pixel buffers as 8-bit RGB PNG files through libpng. Each public call
 * checks its arguments, opens a SafeFile and hands WriteRows a lambda that converts one source row
 * into the R, G, B row buffer. WriteRows sets the header, writes the rows top to bottom and ends
 * the stream. The file is committed only after every step before it succeeded.
 */
#include "png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "safe_file.h"

namespace {

// libpng reports a failure by jumping back here; the pointers set before the jump stay valid.
// `fill` writes row y of the picture as 8-bit R, G, B into its second argument.
template <typename Fill>
bool WriteRows(FILE* file, int width, int height, Fill fill) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row((size_t)width * 3);
    // A missing info struct and a libpng failure share this cleanup; setjmp returns nonzero only
    // after such a jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        fill(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The pitch must cover a whole row: 320 pixels of 2 bytes need at least 640. Each side is capped
// at 32768.
bool Acceptable(const char* path, const void* pixels, int pitch, int width, int height, int bytesPerPixel) {
    return path && pixels && width > 0 && height > 0 && pitch >= width * bytesPerPixel && width <= 32768 &&
           height <= 32768;
}

}  // namespace

bool Platform_WritePng565(const char* path, const uint16_t* pixels, int pitch, int width, int height) {
    if (!Acceptable(path, pixels, pitch, width, height, 2)) return false;
    SafeFile out;
    return out.Open(path) && WriteRows(out.file, width, height, [&](int y, png_byte* row) {
               // Row y starts y times pitch bytes in, computed as size_t so the offset does not
               // overflow int.
               const uint16_t* source = (const uint16_t*)((const uint8_t*)pixels + (size_t)y * pitch);
               for (int x = 0; x < width; ++x) {
                   // Widen 5 and 6 bits to 8 by repeating the top bits, so white stays 255.
                   const uint16_t p = source[x];
                   const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
                   // Worked: r = 31 gives 248 | 7 = 255, and r = 16 gives 128 | 4 = 132.
                   row[(size_t)x * 3] = (png_byte)(r << 3 | r >> 2);
                   row[(size_t)x * 3 + 1] = (png_byte)(g << 2 | g >> 4);
                   row[(size_t)x * 3 + 2] = (png_byte)(b << 3 | b >> 2);
               }
           }) && out.Commit();
}

bool Platform_WritePngXrgb(const char* path, const uint32_t* pixels, int pitch, int width, int height) {
    if (!Acceptable(path, pixels, pitch, width, height, 4)) return false;
    SafeFile out;
    return out.Open(path) && WriteRows(out.file, width, height, [&](int y, png_byte* row) {
               const uint32_t* source = (const uint32_t*)((const uint8_t*)pixels + (size_t)y * pitch);
               for (int x = 0; x < width; ++x) {
                   // The shifts pick out R, G and B; the byte cast drops the top byte and
                   // everything above it.
                   row[(size_t)x * 3] = (png_byte)(source[x] >> 16);
                   row[(size_t)x * 3 + 1] = (png_byte)(source[x] >> 8);
                   row[(size_t)x * 3 + 2] = (png_byte)source[x];
               }
           }) && out.Commit();
}
