#include "tools/folder_tree.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/log.h"
#include "core/platform/files.h"
#include "tools/path_names.h"

namespace {

const char kUnit[] = "TF_FSI_w";
const char kError[] = "TVFW ERROR: ";

bool IsDots(const char* name) { return !std::strcmp(name, ".") || !std::strcmp(name, ".."); }

bool IsFolder(const WIN32_FIND_DATAA& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// Whether the search ended because the folder was read to its end; message is logged if not.
bool CheckSearchEnd(const char* message) {
    if (GetLastError() == ERROR_NO_MORE_FILES) return true;
    _tf_LOG_(kUnit, __LINE__, kError, message);
    return false;
}

// The canonical form of an existing path; empty when it does not exist.
std::string Resolved(const char* path) {
    char* real = realpath(Platform_PosixPath(path).c_str(), nullptr);
    std::string result = real ? real : "";
    std::free(real);
    return result;
}

// A copy into the source itself or below it would find its own copies and never end.
bool InsideSource(const char* source, const char* target) {
    const std::string from = Resolved(source), to = Resolved(target);
    if (from.empty() || to.empty()) return false;
    return to == from || (to.compare(0, from.size(), from) == 0 && (from == "/" || to[from.size()] == '/'));
}

// -1 when any part of the tree stayed behind: a folder that could not be searched, a file
// that could not be copied, or a folder that could not be made (one that is there already is
// skipped on purpose and is no failure).
int CopyTree(const char* source, const char* target) {
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(tf_FSI_Spoj(source, "*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        _tf_LOG_(kUnit, __LINE__, kError, "Problem pri SynchroFolders - FindFirstFile");
        return -1;
    }
    int result = 0;
    do {
        if (IsDots(entry.cFileName)) continue;
        const std::string from = tf_FSI_Spoj(source, entry.cFileName);
        const std::string to = tf_FSI_Spoj(target, entry.cFileName);
        if (!IsFolder(entry)) {
            if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) {
                _tf_LOG_(kUnit, __LINE__, kError, "Problem pri CopyFile");
                result = -1;
            }
        } else if (CreateDirectoryA(to.c_str(), nullptr)) {
            if (CopyTree(from.c_str(), to.c_str()) != 0) result = -1;
        } else {
            if (GetLastError() != ERROR_ALREADY_EXISTS) result = -1;
            _tf_LOG_(kUnit, __LINE__, kError, "Problem pri CreateDirectory");
        }
    } while (FindNextFileA(find, &entry));
    if (!CheckSearchEnd("Problem pri SynchroFolders - FindNextFile")) result = -1;
    FindClose(find);
    return result;
}

}  // namespace

int tf_FSI_ListFolder(const char* folder) {
    if (!folder) folder = "";
    _tf_LOG_(kUnit, __LINE__, " ListFolder", folder);
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(tf_FSI_Spoj(folder, "*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        _tf_LOG_(kUnit, __LINE__, kError, "Problem pri ListFolder - FindFirstFile");
        return 0;
    }
    do {
        if (!IsFolder(entry)) {
            _tf_LOG_(kUnit, __LINE__, "  -file", entry.cFileName);
        } else if (!IsDots(entry.cFileName)) {
            _tf_LOG_(kUnit, __LINE__, "-folder", entry.cFileName);
            tf_FSI_ListFolder(tf_FSI_Spoj(folder, entry.cFileName).c_str());
        }
    } while (FindNextFileA(find, &entry));
    CheckSearchEnd("Problem pri ListFolder - FindNextFile");
    FindClose(find);
    return 0;
}

int tf_FSI_SynchroFolders(const char* source, const char* target) {
    if (!source || !target) return -1;
    if (InsideSource(source, target)) {
        _tf_LOG_(kUnit, __LINE__, kError, "Problem pri SynchroFolders - ciel lezi v zdroji");
        return -1;
    }
    return CopyTree(source, target);
}
