#include "tools/path_names.h"

#include <cstring>

#include "core/platform/files.h"
#include "core/platform/utf8.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The first character after the last separator (the path itself when there is none). In a
// verbatim path only '/' separates.
const char* NameStart(const char* path) {
    const bool verbatim = Platform_IsVerbatim(path);
    const char* start = verbatim ? path + sizeof kPlatformVerbatim - 1 : path;
    for (const char* p = start; *p; p++)
        if (verbatim ? *p == '/' : IsSeparator(*p)) start = p + 1;
    return start;
}

// Copies the first `length` bytes of text, cut at a character boundary when out is smaller.
bool CopyPart(const char* text, size_t length, char* out, int outSize) {
    if (!out || outSize < 1) return false;
    std::string part(text, length);
    Utf8CopyBounded(out, size_t(outSize), part.c_str());
    return length < size_t(outSize);
}

}  // namespace

bool tf_FSI_Vystrihni_meno(const char* path, char* out, int outSize) {
    if (!path) path = "";
    const char* name = NameStart(path);
    const char* dot = std::strrchr(name, '.');
    return CopyPart(name, dot ? size_t(dot - name) : std::strlen(name), out, outSize);
}

bool tf_FSI_Odstrihni_meno(const char* path, char* out, int outSize) {
    if (!path) path = "";
    const char* name = NameStart(path);
    return CopyPart(name, std::strlen(name), out, outSize);
}

bool tf_FSI_Zmen_priponu(const char* path, const char* extension, char* out, int outSize) {
    if (!out || outSize < 1) return false;
    if (!path) path = "";
    if (!extension) extension = "";
    std::string result = path;
    // Only a dot of the file name counts: one in a folder's name is not an extension.
    const char* dot = std::strrchr(NameStart(path), '.');
    if (dot) result.replace(size_t(dot - path) + 1, std::string::npos, extension);
    if (result.size() >= size_t(outSize)) {
        out[0] = 0;
        return false;
    }
    std::memcpy(out, result.c_str(), result.size() + 1);
    return true;
}

std::string tf_FSI_Spoj(const char* folder, const char* name) {
    if (!name) name = "";
    // A name here may hold a backslash, which must not turn into a separator: the name would
    // then reach into another folder, or above this one.
    if (Platform_IsVerbatim(folder) || std::strchr(name, '\\')) {
        std::string path = Platform_PosixPath(folder);
        if (!path.empty() && path.back() != '/') path += '/';
        return kPlatformVerbatim + path + name;
    }
    std::string path = folder ? folder : "";
    if (!path.empty() && !IsSeparator(path.back())) {
        const size_t last = path.find_last_of("\\/");
        path += last == std::string::npos ? '/' : path[last];
    }
    return path + name;
}
