/*
 * Makes thm thumbnails for the bmp files of a folder. Each entry point lists the folder and passes
 * each bitmap path to MakeThumbnail, which derives the thumbnail name, skips a thumbnail that
 * exists and picks the stretch routine by mode. tf_BMP_Vytvor__bmp2thm lists into a self-owning
 * array and draws with the global DirectDraw object. The two Zisti variants share ListAndMake,
 * which fills the caller's name array, uses the caller's DirectDraw object and can shorten each
 * entry to a bare name after its thumbnail is made.
 */
#include "tools/thumbnails.h"

#include <cstring>

#include "core/array.h"
#include "core/globals.h"
#include "core/log.h"
#include "tools/bmp_files.h"
#include "tools/folder_listing.h"
#include "tools/path_names.h"

namespace {

const char kUnit[] = "TF_DBMP_w";
constexpr int kPathSize = 500;

void LogListingError() { _tf_LOG_(kUnit, __LINE__, "Doslo k chybe pri nacitani BMP suborov", "X"); }

// Makes the thumbnail of one bitmap unless it exists.
void MakeThumbnail(LPDIRECTDRAW dd, const char* bitmap, int width, int height, int mode) {
    char thumbnail[kPathSize];
    // A path too long for the buffer is not cut, since a cut path would name another file; this
    // bitmap gets no thumbnail.
    if (!tf_FSI_Zmen_priponu(bitmap, "thm", thumbnail, kPathSize)) {
        _tf_LOG_(kUnit, __LINE__, "Prilis dlha cesta, nahlad nevytvoreny", bitmap);
        return;
    }
    if (tf_FSI_Existuje_sub(thumbnail)) return;
    if (mode == tf_THM_WHOLE)
        tf_BMP_VYTVOR_BMP_3B_zFILE_doFILE__stretch_cezSRF(dd, bitmap, width, height, thumbnail);
    else if (mode == tf_THM_BAND)
        tf_BMP_VYTVOR_BMP_3C_zFILE_doFILE__stretch_cezSRF(dd, bitmap, width, height, 0.25, 0.75, thumbnail);
    else
        tf_LOG_Line_i(kUnit, __LINE__, "Nekorektny mod", mode);
}

int ListAndMake(const char* folder, bool keepPaths, LPDIRECTDRAW dd, int width, int height, char** names,
                int capacity, int* lastIndex, int mode) {
    int last = -1;
    // A listing failure is only logged. The loop still runs over the entries up to last, and a
    // last of -1 runs it zero times.
    if (tf_FSI_ListToArray(folder, "*.bmp", tf_FSI_FILES, true, names, capacity, &last) != 0) LogListingError();
    for (int i = 0; i <= last; i++) {
        MakeThumbnail(dd, names[i], width, height, mode);
        // A name is shortened only after MakeThumbnail has used it, because the thumbnail needs
        // the full path.
        if (!keepPaths) {
            char bare[kPathSize];
            tf_FSI_Vystrihni_meno(names[i], bare, kPathSize);
            std::strcpy(names[i], bare);  // never longer than the path it comes from
        }
    }
    if (lastIndex) *lastIndex = last;
    return 0;
}

}  // namespace

int tf_BMP_Vytvor__bmp2thm(const char* folder, int width, int height, int mode) {
    tf_CARRE list(16, 0, 1);  // owns the listed copies
    if (tf_FSI_Zisti_SubAdr(folder, "*.bmp", tf_FSI_FILES, true, &list) != 0) LogListingError();
    for (int i = 0; i < list.count; i++)
        MakeThumbnail(tf_lpDD, static_cast<const char*>(list.items[i]), width, height, mode);
    return 0;
}

int tf_BMP_Zisti_Vytvor__bmp2thm(const char* folder, bool keepPaths, LPDIRECTDRAW dd, int width, int height,
                                 char** names, int capacity, int* lastIndex) {
    return ListAndMake(folder, keepPaths, dd, width, height, names, capacity, lastIndex, tf_THM_WHOLE);
}

int tf_BMP_Zisti_Vytvor__bmp2thm_s3C(const char* folder, bool keepPaths, LPDIRECTDRAW dd, int width, int height,
                                     char** names, int capacity, int* lastIndex) {
    return ListAndMake(folder, keepPaths, dd, width, height, names, capacity, lastIndex, tf_THM_BAND);
}
