// Writing bitmap files: a rectangle of a surface as a 24-bit uncompressed BMP file, the
// sizing rule that fits a picture into a box, and conversions of one bitmap file into
// another (copied, scaled, one phase cut out and scaled). A null DirectDraw object means
// the framework context's one. Failures are logged (unit "TF_DBMP_w") and write nothing.
#pragma once
#include "core/platform/direct_draw.h"

// The size of a width x height picture: divided by koef when koef is not 0, else the
// largest size of the same proportions that fits FIXMAX_sir x FIXMAX_vys (growing or
// shrinking). 50 x 50 and a log line when neither applies or the picture has no size.
void tf_BMP_NOVE_ROZMERY(int width, int height, int koef, int FIXMAX_sir, int FIXMAX_vys, int* newWidth,
                         int* newHeight);

// The rectangle left..right x top..bottom (inclusive) of surface as a BMP file.
void tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE(LPDIRECTDRAWSURFACE surface, int left, int top, int right, int bottom,
                                      const char* fileName);
void tf_BMP_VYTVOR_BMP_0_celySRF_doFILE(LPDIRECTDRAWSURFACE surface, const char* fileName);
// The surface scaled into maxWidth x maxHeight by the sizing rule when fit, else to exactly that size.
void tf_BMP_VYTVOR_BMP_0_zoSRF_doFILE__stretch(LPDIRECTDRAW dd, LPDIRECTDRAWSURFACE surface, bool fit, int maxWidth,
                                               int maxHeight, const char* fileName);

// The bitmap source (a resource or a file) as a 24-bit BMP file of the same size.
void tf_BMP_VYTVOR_BMP_2_zFILE_doFILE__copy_cezSRF(LPDIRECTDRAW dd, const char* source, const char* target);
// The bitmap resized by the sizing rule.
void tf_BMP_VYTVOR_BMP_3_zFILE_doFILE__stretch_cezSRF(LPDIRECTDRAW dd, const char* source, int koef, int maxWidth,
                                                      int maxHeight, const char* target);
// The bitmap scaled to width x height.
void tf_BMP_VYTVOR_BMP_3B_zFILE_doFILE__stretch_cezSRF(LPDIRECTDRAW dd, const char* source, int width, int height,
                                                       const char* target);
// The bitmap scaled to width x height, keeping the rows from height x from to
// (height - 1) x to (both truncated).
void tf_BMP_VYTVOR_BMP_3C_zFILE_doFILE__stretch_cezSRF(LPDIRECTDRAW dd, const char* source, int width, int height,
                                                       double from, double to, const char* target);
// The phase around (x, y) of the source sheet (border colour from pixel (0, 0)), resized
// by the sizing rule into maxWidth x maxHeight.
void tf_BMP_VYTVOR_BMP_4_zFILE_doFILE__stretch_FAZA_cezSRF(LPDIRECTDRAW dd, const char* source, int maxWidth,
                                                           int maxHeight, const char* target, int x, int y);
