/*
 * Writes files atomically so that a reader sees either the old file or the complete new one, never
 * a partial write. Open follows symbolic links to the final name, refuses anything but a regular
 * file, creates an exclusive temporary file beside it and wraps it in a stdio stream whose only
 * writer is WriteOut. Write goes through that stream. Commit and CommitNew both run Finish, which
 * flushes, syncs to the disk, closes and renames. Any failure on the way keeps the first errno in
 * `error`, and Discard unlinks the temporary file. Appends take a separate path, cutting a failed
 * write back off the end.
 */
#include "safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>

#include "fault_injection.h"

namespace {

// Writes every byte unless the file refuses; the count written, with errno set when short.
size_t WriteAll(int descriptor, const char* data, size_t size) {
    // Loops because write may store fewer bytes than asked; EINTR retries the same slice.
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(descriptor, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return for a non-empty slice sets no errno, so it is reported as a full disk
            // to give callers a meaningful code.
            if (n == 0) errno = ENOSPC;
            break;
        }
        done += size_t(n);
    }
    return done;
}

void Note(SafeFile* out, int error) {
    // Only the first failure is kept; a zero errno becomes EIO so that a failure is never recorded
    // as 0.
    if (out->error == 0) out->error = error ? error : EIO;
}

// The one way bytes of a SafeFile reach its temporary file: stdio calls this as it empties
// its buffer. A short count marks the stream as failed.
ssize_t WriteOut(void* cookie, const char* data, size_t size) {
    SafeFile* out = static_cast<SafeFile*>(cookie);
    // Returning 0 makes stdio mark the stream as failed, which Finish's ferror check then catches.
    if (FAILED(Fault_Take(FAULT_FILEWRITE))) {
        Note(out, ENOSPC);
        return 0;
    }
    const size_t done = WriteAll(out->descriptor, data, size);
    if (done < size) Note(out, errno);
    return ssize_t(done);
}

// Six letters that make a temporary name unlikely to be taken; O_EXCL settles the rest.
std::string RandomLetters() {
    // The counter gives two calls within the same clock reading different inputs.
    static std::atomic<uint64_t> counter{0};
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The process id, the clock and the counter are combined so that concurrent processes and
    // quick repeats start from different values.
    uint64_t z = (uint64_t(getpid()) << 32 ^ uint64_t(now.tv_nsec) ^ uint64_t(now.tv_sec) << 20) +
                 counter.fetch_add(1) * 0x9E3779B97F4A7C15ull;
    // The shifts and multiplications spread every input bit over the whole word before letters are
    // taken from it.
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ z >> 27) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string letters(6, ' ');
    for (char& c : letters) {
        // Each letter takes one base-62 digit of z, so six letters use about 36 bits.
        c = kLetters[z % 62];
        z /= 62;
    }
    return letters;
}

// ".name.XXXXXX" beside the final name says whose it is, should a killed program leave it
// behind; a name too long for that takes ".vexa_XXXXXX". -1 with errno set on failure.
int CreateTemporary(const std::string& folder, const std::string& name, mode_t mode, std::string* tempName) {
    const std::string shortPrefix = folder + ".vexa_";
    std::string prefix = folder + "." + name + ".";
    // EEXIST retries with new letters, up to 100 times; ENAMETOOLONG switches once to the short
    // prefix; any other error stops.
    for (int attempt = 0; attempt < 100; attempt++) {
        *tempName = prefix + RandomLetters();
        // O_EXCL makes an existing name fail with EEXIST instead of opening another's file; the
        // mode is reduced by the umask.
        const int descriptor = open(tempName->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0) return descriptor;
        if (errno == ENAMETOOLONG && prefix != shortPrefix)
            prefix = shortPrefix;
        else if (errno != EEXIST)
            break;
    }
    // errno is saved around the clear so the caller sees open's error.
    const int error = errno;
    tempName->clear();
    errno = error;
    return -1;
}

// The file a chain of symbolic links ends at, which need not exist yet.
std::string ThroughLinks(std::string path) {
    // The 40-hop limit ends a loop of links; the last path reached is returned.
    for (int hops = 0; hops < 40; hops++) {
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        // A failing readlink means the path is not a link, or does not exist yet, so it is the
        // final file; a full buffer may hold a cut target, so the walk stops there.
        if (n < 0 || size_t(n) == sizeof target) return path;
        const size_t slash = path.rfind('/');
        const std::string link(target, size_t(n));
        // A relative target is taken from the link's own folder: "d/a" pointing to "b" becomes
        // "d/b".
        path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    return path;
}

// Renames without replacing: where the file system cannot, a hard link does the same.
int RenameNew(const char* from, const char* to) {
    // RENAME_NOREPLACE fails with EEXIST when the name is taken; EINVAL means the file system
    // lacks the flag.
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL || link(from, to) != 0) return -1;
    // link has already put the data under the final name, so a failed unlink of the temporary name
    // is not treated as a failed commit.
    unlink(from);
    return 0;
}

bool Finish(SafeFile* out, bool keepExisting) {
    // Nothing open (never opened, or already finished) fails without touching `error`.
    if (!out->file) return false;
    // fflush sends stdio's buffer through WriteOut; ferror also catches a flush that failed during
    // an earlier Write.
    bool ok = std::fflush(out->file) == 0 && !std::ferror(out->file);
    if (ok && FAILED(Fault_Take(FAULT_FILECOMMIT))) {
        errno = EIO;
        ok = false;
    }
    // The data reaches the disk before the rename makes the final name point at it.
    ok = ok && fsync(out->descriptor) == 0;
    if (!ok) Note(out, errno);
    // The stream has no close function, so its descriptor is closed separately below.
    std::fclose(out->file);
    out->file = nullptr;
    const bool closed = close(out->descriptor) == 0;
    out->descriptor = -1;
    if (ok && !closed) {
        Note(out, errno);
        ok = false;
    }
    const char *from = out->tempName.c_str(), *to = out->finalName.c_str();
    // std::rename replaces an existing final name in one step; RenameNew refuses to.
    if (ok && (keepExisting ? RenameNew(from, to) : std::rename(from, to)) != 0) {
        Note(out, errno);
        ok = false;
    }
    if (!ok) {
        out->Discard();
        return false;
    }
    // Clearing the name keeps Discard and the destructor from unlinking it later.
    out->tempName.clear();
    return true;
}

}  // namespace

SafeFile::~SafeFile() { Discard(); }

bool SafeFile::Open(const char* path, mode_t newMode) {
    // Reopening abandons any earlier uncommitted temporary file.
    Discard();
    error = 0;
    if (!path || !*path) {
        error = ENOENT;
        return false;
    }
    // Resolving links makes the commit replace the link's target, leaving the link itself in
    // place.
    finalName = ThroughLinks(path);
    struct stat old;
    const bool replacing = stat(finalName.c_str(), &old) == 0;
    // ENOENT means a new file; a missing folder fails later, when the temporary file cannot be
    // created.
    if (!replacing && errno != ENOENT) {
        error = errno;
        return false;
    }
    if (replacing && !S_ISREG(old.st_mode)) {
        error = S_ISDIR(old.st_mode) ? EISDIR : EACCES;
        return false;
    }
    const size_t slash = finalName.rfind('/');
    // The folder keeps its slash, so "/a/b.txt" gives folder "/a/", name "b.txt" and a temporary
    // "/a/.b.txt.XXXXXX"; a bare name uses the current folder.
    const std::string folder = slash == std::string::npos ? "" : finalName.substr(0, slash + 1);
    descriptor = CreateTemporary(folder, finalName.substr(folder.size()), newMode, &tempName);
    if (descriptor < 0) {
        error = errno;
        return false;
    }
    // The old file's permission bits, special bits included, are copied, since open's mode is
    // reduced by the umask.
    if (replacing) fchmod(descriptor, old.st_mode & 07777);
    file = fopencookie(this, "w", {nullptr, WriteOut, nullptr, nullptr});
    if (!file) {
        error = errno;
        // Discard closes the descriptor and unlinks the temporary file.
        Discard();
        return false;
    }
    return true;
}

bool SafeFile::Write(const void* data, size_t size) {
    if (!file) return false;
    // fwrite may only buffer, so a disk failure can show up in a later Write or in Commit.
    if (std::fwrite(data, 1, size, file) == size && !std::ferror(file)) return true;
    Note(this, errno);
    return false;
}

bool SafeFile::Commit() { return Finish(this, false); }

bool SafeFile::CommitNew() { return Finish(this, true); }

void SafeFile::Discard() {
    if (file) std::fclose(file);
    file = nullptr;
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
    if (!tempName.empty()) unlink(tempName.c_str());
    tempName.clear();
}

bool Platform_WriteWholeFile(const char* path, const void* data, size_t size, int* error) {
    SafeFile out;
    // Open, Write and Commit run in order and stop at the first false; the destructor removes a
    // temporary file left behind.
    const bool written = out.Open(path) && out.Write(data, size) && out.Commit();
    if (error) *error = out.error;
    return written;
}

bool Platform_AppendToFile(const char* path, const void* data, size_t size, int* error) {
    // O_APPEND puts each write at the current end of the file.
    const int descriptor = path ? open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666) : -1;
    // A null path is reported as ENOENT.
    int failure = descriptor < 0 ? (path ? errno : ENOENT) : 0;
    if (descriptor >= 0) {
        struct stat before;
        // The size before writing is kept so that a failed write can be cut back; only a regular
        // file can be truncated.
        const bool regular = fstat(descriptor, &before) == 0 && S_ISREG(before.st_mode);
        // An injected failure writes half and then finds the disk full, as a real one would.
        const bool injected = FAILED(Fault_Take(FAULT_FILEWRITE));
        const size_t allowed = injected ? size / 2 : size;
        // With the fault, only half is written yet the count is compared with the full size, so
        // the write counts as short.
        if (WriteAll(descriptor, static_cast<const char*>(data), allowed) != size) failure = injected ? ENOSPC : errno;
        if (failure && regular) ftruncate(descriptor, before.st_size);
        // A failing close only counts when nothing failed before it.
        if (close(descriptor) != 0 && !failure) failure = errno;
    }
    if (error) *error = failure;
    return failure == 0;
}
