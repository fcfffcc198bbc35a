/*
 * Lists one folder's files or sub-folders with the platform's find-first / find-next search: List
 * filters and formats each name and hands it to a callback that stores it, so both public listers
 * share one walk and differ only in where the copies go. A callback answering false ends the walk
 * early, yet the call still counts as success, so a listing cut short by memory or capacity
 * returns 0. The existence tests either open the path as a regular file or run one search on it as
 * given.
 */
#include "tools/folder_listing.h"

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/log.h"
#include "core/platform/files.h"
#include "tools/path_names.h"

namespace {

const char kUnit[] = "TF_FSI_w";
const char kError[] = "TVFW ERROR: ";

// Calls add(text) for each listed entry until it answers false; false for bad arguments.
template <typename Add>
bool List(const char* folder, const char* mask, int mode, bool withPath, Add add) {
    if ((mode != tf_FSI_FILES && mode != tf_FSI_FOLDERS) || !folder || !*folder || !mask || !*mask) return false;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(tf_FSI_Spoj(folder, mask).c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        // Nothing matched, or no such folder: an empty list. Anything else deserves a line.
        if (GetLastError() == ERROR_ACCESS_DENIED) _tf_LOG_(kUnit, __LINE__, "Nepristupny adresar", folder);
        // Only access-denied is logged; any failure to start the search still yields an empty,
        // successful listing.
        return true;
    }
    do {
        const char* name = entry.cFileName;
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..") || !std::strncmp(name, "davez", 5)) continue;
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // Keeps folders only in folder mode and files only in file mode.
        if (isFolder != (mode == tf_FSI_FOLDERS)) continue;
        const std::string text = withPath ? tf_FSI_Spoj(folder, name) : std::string(name);
        if (!add(text.c_str())) break;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return true;
}

}  // namespace

bool tf_FSI_Existuje_sub(const char* path) {
    const int file = Platform_OpenRegularFile(path);
    if (file < 0) return false;
    // Only whether it opened matters, so the descriptor is closed at once.
    close(file);
    return true;
}

bool tf_FSI_ExistsFolder(const char* path) {
    WIN32_FIND_DATAA entry;
    HANDLE find = path ? FindFirstFileA(path, &entry) : INVALID_HANDLE_VALUE;
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    return true;
}

int tf_FSI_Zisti_SubAdr(const char* folder, const char* mask, int mode, bool withPath, tf_CARRE* list) {
    if (!list) return -1;
    const bool ok = List(folder, mask, mode, withPath, [&](const char* text) {
        char* copy = strdup(text);
        const int before = list->count;
        if (copy) list->PRIDAJ(copy);
        // Success is judged by the count growing; when it did not, the list has not taken the
        // copy, so it is freed here.
        if (list->count == before) {  // no memory for the copy or for the array (logged there)
            std::free(copy);
            _tf_LOG_(kUnit, __LINE__, kError, "nedostatok pamate");
            return false;
        }
        return true;
    });
    return ok ? 0 : -1;
}

int tf_FSI_ListToArray(const char* folder, const char* mask, int mode, bool withPath, char** names, int capacity,
                       int* lastIndex) {
    int last = -1;
    // With null names List never runs, -1 is returned and *lastIndex still gets -1.
    const bool ok = names && List(folder, mask, mode, withPath, [&](const char* text) {
        // With capacity 3, slots 0 to 2 fill and the fourth match ends the walk; a capacity of 0
        // or less takes nothing.
        if (last + 1 >= capacity) {
            _tf_LOG_(kUnit, __LINE__, "Pole mien je plne, zvysok vynechany", folder);
            return false;
        }
        char* copy = strdup(text);
        if (!copy) {
            _tf_LOG_(kUnit, __LINE__, kError, "nedostatok pamate");
            return false;
        }
        names[++last] = copy;
        return true;
    });
    if (lastIndex) *lastIndex = last;
    return ok ? 0 : -1;
}

void tf_FSI_Vymaz_sub() {}
