// Folder listing, copying and creating over POSIX, with the original platform's results:
// a search lists "." and "..", "*.*" matches names without a dot, names match without
// regard to case, and the last error tells why a call failed.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "safe_file.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

DWORD ErrorFromErrno(int error, DWORD notFound) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return notFound;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

// Moves past one UTF-8 character.
const char* NextCharacter(const char* text) {
    text++;
    while ((static_cast<unsigned char>(*text) & 0xC0) == 0x80)
        text++;
    return text;
}

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '*' matches any run, '?' one character; letters match without regard to case. On a
// mismatch the last '*' takes one more character, so the time stays proportional to
// pattern length times name length.
bool Match(const char* pattern, const char* name) {
    const char* star = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = ++pattern;
            starName = name;
        } else if (*pattern == '?') {
            pattern++;
            name = NextCharacter(name);
        } else if (*pattern && SameLetter(*pattern, *name)) {
            pattern++;
            name++;
        } else if (star) {
            pattern = star;
            name = starName = NextCharacter(starName);
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        pattern++;
    return *pattern == 0;
}

// A trailing ".*" also matches names without an extension, so "*.*" matches every name.
bool MatchMask(const std::string& mask, const char* name) {
    if (Match(mask.c_str(), name))
        return true;
    if (mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ".*") == 0 && !std::strchr(name, '.'))
        return Match(mask.substr(0, mask.size() - 2).c_str(), name);
    return false;
}

FILETIME FileTimeOf(const struct timespec& t) {
    // 100-nanosecond steps since 1601-01-01.
    const uint64_t ticks = (uint64_t(t.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(t.tv_nsec) / 100;
    return {DWORD(ticks), DWORD(ticks >> 32)};
}

// Symbolic links are described by their target, except that a link to a folder counts
// as a plain entry, so that walks down the tree do not follow it. The entry is looked at
// relative to its open folder, so that a folder near the path length limit still lists
// every entry it holds.
bool Describe(int folder, const char* name, WIN32_FIND_DATAA* data) {
    struct stat info;
    if (fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const bool link = S_ISLNK(info.st_mode);
    struct stat target;
    if (link && fstatat(folder, name, &target, 0) == 0 && !S_ISDIR(target.st_mode))
        info = target;
    std::memset(data, 0, sizeof *data);
    if (S_ISDIR(info.st_mode) && !link)
        data->dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
    if (!(info.st_mode & S_IWUSR))
        data->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (data->dwFileAttributes == 0)
        data->dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    data->ftCreationTime = FileTimeOf(info.st_ctim);
    data->ftLastAccessTime = FileTimeOf(info.st_atim);
    data->ftLastWriteTime = FileTimeOf(info.st_mtim);
    const uint64_t size = S_ISREG(info.st_mode) ? uint64_t(info.st_size) : 0;
    data->nFileSizeHigh = DWORD(size >> 32);
    data->nFileSizeLow = DWORD(size);
    std::strcpy(data->cFileName, name);
    return true;
}

// A search is the sorted list of its matches, taken when it starts.
struct Search {
    std::vector<WIN32_FIND_DATAA> entries;
    size_t next = 0;
};

bool ListedFirst(const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
    auto rank = [](const char* n) { return std::strcmp(n, ".") == 0 ? 0 : std::strcmp(n, "..") == 0 ? 1 : 2; };
    const int ra = rank(a.cFileName), rb = rank(b.cFileName);
    if (ra != rb)
        return ra < rb;
    const int folded = strcasecmp(a.cFileName, b.cFileName);
    return folded != 0 ? folded < 0 : std::strcmp(a.cFileName, b.cFileName) < 0;
}

// Copies every byte of in to out; false on a read or write error, whose errno out keeps.
bool CopyBytes(int in, SafeFile* out) {
    char buffer[65536];
    for (;;) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && out->error == 0)
            out->error = errno;
        if (n <= 0)
            return n == 0;
        if (!out->Write(buffer, size_t(n)))
            return false;
    }
}

// The last error for a copy that failed with errno error.
BOOL CopyFailed(int error, DWORD notFound) {
    SetLastError(error == EEXIST ? ERROR_FILE_EXISTS : ErrorFromErrno(error, notFound));
    return FALSE;
}

// Opens a POSIX path with flags and keeps it only when it is a regular file, whose status
// goes to info; else -1 with errno set. Opening does not wait: a FIFO would otherwise wait
// for its other end, which may never come. The file then waits again as files do.
int OpenRegular(const std::string& path, int flags, mode_t mode, struct stat* info) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0)
        return -1;
    if (fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        close(fd);
        errno = EACCES;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

bool Platform_IsVerbatim(LPCSTR path) {
    return path && std::strncmp(path, kPlatformVerbatim, sizeof kPlatformVerbatim - 1) == 0;
}

std::string Platform_PosixPath(LPCSTR path) {
    if (Platform_IsVerbatim(path))
        return path + sizeof kPlatformVerbatim - 1;
    std::string result = path ? path : "";
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

int Platform_OpenRegularFile(LPCSTR path) {
    if (!path) {
        errno = ENOENT;
        return -1;
    }
    struct stat info;
    return OpenRegular(Platform_PosixPath(path), O_RDONLY, 0, &info);
}

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD code) { lastError = code; }

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data) {
    const std::string path = Platform_PosixPath(pattern);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string mask = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!data || mask.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        SetLastError(ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
        return INVALID_HANDLE_VALUE;
    }
    auto* search = new Search;
    WIN32_FIND_DATAA entry;
    while (const dirent* d = readdir(dir)) {
        // Names that do not fit the record cannot be handed out whole.
        if (std::strlen(d->d_name) < MAX_PATH && MatchMask(mask, d->d_name) && Describe(dirfd(dir), d->d_name, &entry))
            search->entries.push_back(entry);
    }
    closedir(dir);
    if (search->entries.empty()) {
        delete search;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(search->entries.begin(), search->entries.end(), ListedFirst);
    *data = search->entries[search->next++];
    SetLastError(ERROR_SUCCESS);
    return search;
}

BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATAA* data) {
    auto* search = static_cast<Search*>(find);
    if (!search || find == INVALID_HANDLE_VALUE || !data) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->entries[search->next++];
    return TRUE;
}

BOOL FindClose(HANDLE find) {
    if (!find || find == INVALID_HANDLE_VALUE)
        return FALSE;
    delete static_cast<Search*>(find);
    return TRUE;
}

BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists) {
    if (!existing || !target) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const std::string from = Platform_PosixPath(existing), to = Platform_PosixPath(target);
    struct stat source, existingTarget;
    const int in = OpenRegular(from, O_RDONLY, 0, &source);
    if (in < 0) {
        SetLastError(ErrorFromErrno(errno, ERROR_FILE_NOT_FOUND));
        return FALSE;
    }
    // Copying a file onto itself would truncate it before reading it.
    if (stat(to.c_str(), &existingTarget) == 0 && existingTarget.st_dev == source.st_dev &&
        existingTarget.st_ino == source.st_ino) {
        close(in);
        SetLastError(failIfExists ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A FIFO or a device of the target's name is neither written into nor replaced, and a
    // copy that fails leaves the target as it was.
    SafeFile out;
    if (failIfExists && lstat(to.c_str(), &existingTarget) == 0)
        out.error = EEXIST;
    else
        out.Open(to.c_str(), source.st_mode & 0777);
    if (!out.file) {
        close(in);
        return CopyFailed(out.error, ERROR_PATH_NOT_FOUND);
    }
    const bool copied = CopyBytes(in, &out);
    close(in);
    if (copied && std::fflush(out.file) == 0) {
        // The copy keeps the original's time of last change.
        const struct timespec times[2] = {source.st_atim, source.st_mtim};
        futimens(out.descriptor, times);
    }
    if (!copied || !(failIfExists ? out.CommitNew() : out.Commit()))
        return CopyFailed(out.error, ERROR_ACCESS_DENIED);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, LPVOID) {
    if (!path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (mkdir(Platform_PosixPath(path).c_str(), 0777) != 0) {
        SetLastError(ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND));
        return FALSE;
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

std::string Platform_ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return config;
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) + "/.config" : std::string();
}

bool Platform_MakeConfigFolder(const std::string& folder) {
    const size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0) mkdir(folder.substr(0, slash).c_str(), 0700);
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}
