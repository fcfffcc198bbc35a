// LoadImageA for bitmaps: the embedded bitmap resource `name`, or with LR_LOADFROMFILE
// the BMP file `name`, decoded and optionally scaled.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <vector>
#include "bmp_decoder.h"
#include "files.h"
#include "resources.h"

namespace {

// Larger files cannot hold an image within the decoder's limits.
constexpr off_t kMaxFileSize = off_t(kBmpMaxPixels) * 4 + 65536;

// Reads the whole regular file into bytes; false when it cannot be opened or stat'ed, is larger
// than kMaxFileSize, or reads short.
bool ReadFile(const char* name, std::vector<uint8_t>* bytes) {
    const int fd = Platform_OpenRegularFile(name);
    FILE* file = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!file) {
        // fdopen failed, so the descriptor is still ours to close; once fdopen succeeds, the
        // fclose below closes it.
        if (fd >= 0)
            close(fd);
        return false;
    }
    struct stat info;
    // The size is checked before resize, so an oversized file is refused without allocating for
    // it.
    bool ok = fstat(fd, &info) == 0 && info.st_size <= kMaxFileSize;
    if (ok) {
        bytes->resize(size_t(info.st_size));
        ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    }
    std::fclose(file);
    return ok;
}

}  // namespace

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (type != IMAGE_BITMAP || !name || IS_INTRESOURCE(name) || cx < 0 || cy < 0)
        return nullptr;
    std::unique_ptr<GdiBitmap> bitmap;
    if (flags & LR_LOADFROMFILE) {
        std::vector<uint8_t> bytes;
        if (ReadFile(name, &bytes))
            bitmap = Bmp_Decode(bytes.data(), bytes.size());
    } else {
        const void* data = nullptr;
        size_t size = 0;
        if (Platform_FindResourceFile(name, "BITMAP", &data, &size))
            bitmap = Bmp_Decode(static_cast<const uint8_t*>(data), size);
    }
    if (!bitmap)
        return nullptr;
    // A zero cx or cy keeps that side of the decoded image: cx 0, cy 50 on a 100 x 80 bitmap gives
    // 100 x 50, which is then scaled.
    const int width = cx ? cx : bitmap->width;
    const int height = cy ? cy : bitmap->height;
    if (width != bitmap->width || height != bitmap->height)
        bitmap = Bmp_Scale(*bitmap, width, height);
    // The caller owns the bitmap handed back.
    return bitmap.release();
}
