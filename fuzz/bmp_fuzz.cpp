// Fuzz target: the BMP decoder behind LoadImageA, then a scaled copy of what it decoded.
#include <cstdint>
#include <cstdlib>

#include "core/platform/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<GdiBitmap> bitmap = Bmp_Decode(data, size);
    if (!bitmap) return 0;
    if (bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->pixels.size() != size_t(bitmap->width) * size_t(bitmap->height))
        std::abort();
    std::unique_ptr<GdiBitmap> scaled = Bmp_Scale(*bitmap, 7, 5);
    if (!scaled || scaled->pixels.size() != 35) std::abort();
    return 0;
}
