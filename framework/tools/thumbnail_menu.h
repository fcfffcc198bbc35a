// tf_UTL_CDUIR_THMFILE: a record menu of the bitmaps of one folder, one record per ".bmp"
// file: the file's bare name as text, its thumbnail (the ".thm" file beside it) as icon,
// and its full path as data, which the menu owns. Choosing a row reports the file's
// 1-based number.
#pragma once
#include "menus/record_menu.h"

inline constexpr int tf_ID_UTL_CDUIR_THMFILE = 121;

class tf_UTL_CDUIR_THMFILE : public tf_CDUIR {
public:
    int ThumbnailWidth = 100;  // the size XRELOAD makes thumbnails at
    int ThumbnailHeight = 50;

    tf_UTL_CDUIR_THMFILE();
    explicit tf_UTL_CDUIR_THMFILE(const char* meno);
    ~tf_UTL_CDUIR_THMFILE() override;

    // Appends a record per bitmap of folder, in listing order, numbered on from 1. With
    // autoKey the thumbnails take pixel (1, 1) as their transparent colour. A bitmap without
    // a thumbnail gets an icon without a sheet. 0.
    int LOAD(const char* folder, bool autoKey);
    // Removes every record and its path, then LOAD. 0.
    int RELOAD(const char* folder, bool autoKey);
    // Makes the folder's missing thumbnails, then RELOAD and AUTORESIZE. 0.
    int XRELOAD(const char* folder, bool autoKey);
    // The number of records with an icon; when there is one at least, the extremes of
    // their phase sizes go through the pointers given.
    int GetIconsStatistics(int* minWidth, int* maxWidth, int* minHeight, int* maxHeight);
    // Rows as high as the highest icon and the text right of the widest (both up to 150);
    // -1, changing nothing, when no record has an icon, else 0.
    int AUTORESIZE();
};
