// The embedded-resource registry, resource look-ups, the old file-reading calls and the
// debugger output.
#include "resources.h"

#include <strings.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <string>
#include "files.h"

struct PlatformResource {
    std::string name;
    std::string type;
    const BYTE* data;
    size_t size;
};

namespace {

// A BMP file header precedes the bytes of a bitmap resource in the registry; the
// original platform hands out what follows it.
constexpr size_t kBmpFileHeaderSize = 14;

// Function-local: registration runs during static initialisation, in any order.
// A deque keeps handles (element addresses) valid while it grows.
std::deque<PlatformResource>& Registry() {
    static std::deque<PlatformResource> registry;
    return registry;
}

PlatformModule theModule;

// RT_BITMAP is the integer type 2; every other type is named by its string.
const char* TypeName(LPCSTR type) {
    if (type == RT_BITMAP)
        return "BITMAP";
    return IS_INTRESOURCE(type) ? nullptr : type;
}

PlatformResource* Find(LPCSTR name, LPCSTR type) {
    const char* typeName = TypeName(type);
    if (!name || IS_INTRESOURCE(name) || !typeName)
        return nullptr;
    // Later registrations win, so a test can override a resource of the program.
    auto& registry = Registry();
    for (auto it = registry.rbegin(); it != registry.rend(); ++it) {
        if (strcasecmp(it->name.c_str(), name) == 0 && strcasecmp(it->type.c_str(), typeName) == 0)
            return &*it;
    }
    return nullptr;
}

bool IsBitmap(const PlatformResource* resource) { return strcasecmp(resource->type.c_str(), "BITMAP") == 0; }

}  // namespace

void Platform_RegisterResource(const char* name, const char* type, const void* data, size_t size) {
    if (!name || !type || (!data && size > 0))
        return;
    Registry().push_back({name, type, static_cast<const BYTE*>(data), size});
}

bool Platform_FindResourceFile(const char* name, const char* type, const void** data, size_t* size) {
    const PlatformResource* resource = Find(name, type);
    if (!resource)
        return false;
    *data = resource->data;
    *size = resource->size;
    return true;
}

HMODULE GetModuleHandleA(LPCSTR) { return &theModule; }

HRSRC FindResourceA(HMODULE, LPCSTR name, LPCSTR type) {
    PlatformResource* resource = Find(name, type);
    // A bitmap too short to hold its file header has no bytes to hand out.
    if (resource && IsBitmap(resource) && resource->size < kBmpFileHeaderSize)
        return nullptr;
    return resource;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    if (!resource)
        return nullptr;
    return IsBitmap(resource) ? resource->data + kBmpFileHeaderSize : resource->data;
}

LPVOID LockResource(HGLOBAL data) { return const_cast<void*>(data); }

DWORD SizeofResource(HMODULE, HRSRC resource) {
    if (!resource)
        return 0;
    return static_cast<DWORD>(IsBitmap(resource) ? resource->size - kBmpFileHeaderSize : resource->size);
}

HFILE _lopen(LPCSTR path, int mode) {
    if (!path || mode != (int)OF_READ)
        return HFILE_ERROR;
    const int fd = Platform_OpenRegularFile(path);
    return fd < 0 ? HFILE_ERROR : fd;
}

UINT _lread(HFILE file, LPVOID buffer, UINT bytes) {
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < bytes) {
        ssize_t n = read(file, out + done, bytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return (UINT)HFILE_ERROR;
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

HFILE _lclose(HFILE file) { return close(file) == 0 ? 0 : HFILE_ERROR; }

void OutputDebugStringA(LPCSTR text) {
    if (text)
        std::fputs(text, stderr);
}
