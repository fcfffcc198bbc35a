// Thumbnail files: beside every ".bmp" file of a folder, a small 24-bit BMP picture of it
// in a file of the same name with the extension "thm". A thumbnail that exists is never
// made again. Bitmaps that cannot be read are skipped with a log line.
#pragma once
#include "core/platform/direct_draw.h"

// Thumbnail modes.
inline constexpr int tf_THM_WHOLE = 1;  // the whole picture scaled to the thumbnail size
inline constexpr int tf_THM_BAND = 2;   // scaled, then only the rows from 1/4 to 3/4 of it kept

// Makes the missing thumbnails of folder at width x height in mode (framework context's
// DirectDraw object); any other mode logs "Nekorektny mod" per bitmap. Always 0.
int tf_BMP_Vytvor__bmp2thm(const char* folder, int width, int height, int mode);
// Lists the folder's bitmaps (with their folder) into names[0 .. capacity - 1] (malloc'd,
// the caller frees them), makes the missing whole-picture thumbnails, and gives the last
// index used, -1 when none; without keepPaths every entry becomes the bare name. Always 0.
int tf_BMP_Zisti_Vytvor__bmp2thm(const char* folder, bool keepPaths, LPDIRECTDRAW dd, int width, int height,
                                 char** names, int capacity, int* lastIndex);
// The same with band thumbnails.
int tf_BMP_Zisti_Vytvor__bmp2thm_s3C(const char* folder, bool keepPaths, LPDIRECTDRAW dd, int width, int height,
                                     char** names, int capacity, int* lastIndex);
