/*
 * Fills a record menu from the bitmaps of one folder and then fits its rows to their icons. LOAD
 * lists the folder and adds one record per bitmap, each with a thumbnail icon from ThumbnailIcon
 * and its own copy of the path. RELOAD frees those paths before it clears the records. XRELOAD
 * first makes the missing thumbnails so that LOAD can find them, then reloads and calls
 * AUTORESIZE, which reads the icon extremes through GetIconsStatistics. The global tf_AUTO_TC
 * holds autoKey only while LOAD adds records.
 */
#include "tools/thumbnail_menu.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/log.h"
#include "core/platform/utf8.h"
#include "sprites/icon.h"
#include "tools/folder_listing.h"
#include "tools/menu_record_paths.h"
#include "tools/path_names.h"
#include "tools/thumbnails.h"

namespace {

const char kUnit[] = "TF_UTL_w";
constexpr int kPathSize = 500;
constexpr int kMaxTextCharacters = 99;
constexpr int kMaxRowSize = 150;

// The thumbnail of bitmap as an icon; one without a sheet when there is none.
tf_CIcon* ThumbnailIcon(const char* bitmap) {
    char thumbnail[kPathSize];
    // The thumbnail path is the bitmap path with its extension changed to thm. A path too long for
    // kPathSize, or a file that is absent, counts as no thumbnail, and the icon is then made with
    // a null file.
    const bool found = tf_FSI_Zmen_priponu(bitmap, "thm", thumbnail, kPathSize) && tf_FSI_Existuje_sub(thumbnail);
    return new tf_CIcon(tf_lpDD, found ? thumbnail : nullptr);
}

}  // namespace

tf_UTL_CDUIR_THMFILE::tf_UTL_CDUIR_THMFILE() {
    class_id = tf_ID_UTL_CDUIR_THMFILE;
    RecordsDirty = true;
    tf_LOG_Line(kUnit, 23, "  tf_UTL_CDUIR_THMFILE::tf_UTL_CDUIR_THMFILE()");
}

tf_UTL_CDUIR_THMFILE::tf_UTL_CDUIR_THMFILE(const char* meno) : tf_CDUIR(meno ? meno : "noname") {
    class_id = tf_ID_UTL_CDUIR_THMFILE;
    RecordsDirty = true;
    _tf_LOG_(kUnit, 34, "  tf_UTL_CDUIR_THMFILE::tf_UTL_CDUIR_THMFILE(.)", name);
}

tf_UTL_CDUIR_THMFILE::~tf_UTL_CDUIR_THMFILE() {
    _tf_LOG_(kUnit, 52, "  tf_UTL_CDUIR_THMFILE::~tf_UTL_CDUIR_THMFILE", name);
    tf_UTL_UvolniCesty(this);
}

int tf_UTL_CDUIR_THMFILE::LOAD(const char* folder, bool autoKey) {
    tf_CARRE list(16, 0, 1);  // owns the listed paths
    if (tf_FSI_Zisti_SubAdr(folder, "*.bmp", tf_FSI_FILES, true, &list) != 0)
        _tf_LOG_(kUnit, 144, "Doslo k chybe pri nacitani BMP suborov", "X");
    // The caller's global setting is saved and restored after the loop, so it holds autoKey only
    // while these records' icons are made.
    const bool savedKey = tf_AUTO_TC;
    tf_AUTO_TC = autoKey;
    for (int i = 0; i < list.count; i++) {
        const char* path = static_cast<const char*>(list.items[i]);
        char name[kPathSize];
        tf_FSI_Vystrihni_meno(path, name, kPathSize);
        // The text is at most the first 99 characters of the bare name; Utf8Prefix gives their
        // length for the string, so a multibyte character is never split.
        const std::string text(name, Utf8Prefix(name, kMaxTextCharacters));
        // The whole path, however long: a cut one would name another file.
        tf_UTL_PridajCestu(PRIDAJR(i + 1, text.c_str(), ThumbnailIcon(path), true), path);
    }
    tf_AUTO_TC = savedKey;
    return 0;
}

int tf_UTL_CDUIR_THMFILE::RELOAD(const char* folder, bool autoKey) {
    // The paths are freed while the records still exist, because once VYMAZR has removed the
    // records their data can no longer be reached.
    if (CountR() > 0) {
        tf_UTL_UvolniCesty(this);
        VYMAZR();
    }
    return LOAD(folder, autoKey);
}

int tf_UTL_CDUIR_THMFILE::XRELOAD(const char* folder, bool autoKey) {
    // Runs before RELOAD so that ThumbnailIcon finds the new thumbnails; thumbnails that already
    // exist are left as they are.
    tf_BMP_Vytvor__bmp2thm(folder, ThumbnailWidth, ThumbnailHeight, tf_THM_WHOLE);
    RELOAD(folder, autoKey);
    AUTORESIZE();
    return 0;
}

int tf_UTL_CDUIR_THMFILE::GetIconsStatistics(int* minWidth, int* maxWidth, int* minHeight, int* maxHeight) {
    int count = 0, minW = 0, maxW = 0, minH = 0, maxH = 0;
    for (int i = 0; i < VOLR.count; i++) {
        const auto* record = static_cast<const tf_TVOLBAR*>(VOLR.items[i]);
        if (!record || !record->Icon) continue;
        const tf_TFAZA& phase = record->Icon->phase;
        // The first icon counted seeds all four extremes. For example, phases of 40x20 and then
        // 60x10 give widths 40 to 60 and heights 10 to 20.
        minW = count ? std::min(minW, phase.width) : phase.width;
        maxW = count ? std::max(maxW, phase.width) : phase.width;
        minH = count ? std::min(minH, phase.height) : phase.height;
        maxH = count ? std::max(maxH, phase.height) : phase.height;
        count++;
    }
    if (count > 0) {
        if (minWidth) *minWidth = minW;
        if (maxWidth) *maxWidth = maxW;
        if (minHeight) *minHeight = minH;
        if (maxHeight) *maxHeight = maxH;
    }
    return count;
}

int tf_UTL_CDUIR_THMFILE::AUTORESIZE() {
    int widest = 0, highest = 0;
    if (GetIconsStatistics(nullptr, &widest, nullptr, &highest) < 1) return -1;
    // For example, a highest icon of 48 with a at 30 gives a = 49, a with 60 stays 60, and an icon
    // of 200 caps a at 150; b stays 8 above a.
    a = highest > kMaxRowSize ? kMaxRowSize : std::max(a, highest + 1);  // rows never shrink
    b = a + 8;
    IconPadding = 1;
    SetIconMode("LC");
    // The same rule as for the rows: a widest icon of 100 makes TextPadding at least 115, and any
    // value is capped at 150.
    TextPadding = widest > kMaxRowSize ? kMaxRowSize : std::max(TextPadding, widest + 15);
    SetTextMode("LC");
    RecordsDirty = true;
    return 0;
}
