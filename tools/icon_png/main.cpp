// icon_png IN.bmp SIZE OUT.png: the BMP scaled to SIZE x SIZE and written as a PNG. The picture
// is first enlarged by the smallest whole factor that reaches SIZE (nearest neighbour, so the
// drawn pixels stay sharp), then reduced to SIZE by averaging the area each output pixel covers.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/platform/bmp_decoder.h"

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
    std::vector<uint8_t> data;
    FILE* f = fopen(path, "rb");
    if (!f) return data;
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
    fclose(f);
    return data;
}

// RGB bytes, row after row, of `src` (0x00RRGGBB) scaled to size x size.
std::vector<uint8_t> Scaled(const GdiBitmap& src, int size) {
    const int factor = std::max(1, (size + src.width - 1) / src.width);
    const double upW = double(src.width) * factor, upH = double(src.height) * factor;
    const double stepX = upW / size, stepY = upH / size;
    std::vector<uint8_t> out(size_t(size) * size * 3);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            double sum[3] = {0, 0, 0}, area = 0;
            const double x0 = x * stepX, x1 = x0 + stepX, y0 = y * stepY, y1 = y0 + stepY;
            for (int uy = int(y0); uy < y1; uy++)
                for (int ux = int(x0); ux < x1; ux++) {
                    const double w = (std::min<double>(ux + 1, x1) - std::max<double>(ux, x0)) *
                                     (std::min<double>(uy + 1, y1) - std::max<double>(uy, y0));
                    const uint32_t p = src.pixels[size_t(uy / factor) * src.width + ux / factor];
                    sum[0] += w * (p >> 16 & 255);
                    sum[1] += w * (p >> 8 & 255);
                    sum[2] += w * (p & 255);
                    area += w;
                }
            for (int c = 0; c < 3; c++) out[(size_t(y) * size + x) * 3 + c] = uint8_t(sum[c] / area + 0.5);
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 4 ? atoi(argv[2]) : 0;
    if (size < 1 || size > 1024) {
        fprintf(stderr, "usage: icon_png IN.bmp SIZE OUT.png (SIZE 1 to 1024)\n");
        return 2;
    }
    const std::vector<uint8_t> data = ReadFile(argv[1]);
    const std::unique_ptr<GdiBitmap> bitmap = Bmp_Decode(data.data(), data.size());
    if (!bitmap) {
        fprintf(stderr, "icon_png: %s is not a BMP file that can be read\n", argv[1]);
        return 1;
    }
    const std::vector<uint8_t> rgb = Scaled(*bitmap, size);
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = png_uint_32(size);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, argv[3], 0, rgb.data(), 0, nullptr)) {
        fprintf(stderr, "icon_png: cannot write %s: %s\n", argv[3], image.message);
        return 1;
    }
    return 0;
}
