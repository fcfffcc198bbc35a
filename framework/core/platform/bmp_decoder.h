// BMP decoding for LoadImageA (resources and files alike) and the fuzz target.
// Internal to the platform layer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include "gdi_objects.h"

// Largest image either decoded or scaled to: each side and the whole pixel count.
inline constexpr int kBmpMaxSide = 16384;
inline constexpr int64_t kBmpMaxPixels = int64_t(8192) * 8192;

// Decodes a whole BMP file (file header first): uncompressed 1, 4, 8, 16 (5-5-5 or bit
// fields), 24 and 32 bits, bottom-up or top-down. Null for anything else, and for headers
// that promise more than the data holds; never reads outside data.
std::unique_ptr<GdiBitmap> Bmp_Decode(const uint8_t* data, size_t size);

// Nearest-neighbour copy of src at width x height; null for sizes outside the limits.
std::unique_ptr<GdiBitmap> Bmp_Scale(const GdiBitmap& src, int width, int height);
