// Files written whole or not at all. A file is written under a temporary name in its final
// folder, flushed to the disk and only then renamed over the final name, so that until the
// commit succeeds the old file stays exactly as it was, and a failure leaves no temporary
// file behind. Every byte goes through one write, where FAULT_FILEWRITE can make it fail.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>

struct SafeFile {
    FILE* file = nullptr;   // open between Open and Commit: any stdio call may write to it
    int error = 0;          // errno of the first failure, for messages
    std::string finalName;  // through symbolic links: a link stays a link, its file is replaced
    std::string tempName;
    int descriptor = -1;

    SafeFile() = default;
    ~SafeFile();  // discards a file not committed
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Makes the temporary file for a POSIX path. A new file gets newMode less the umask, a
    // replaced one keeps its mode. A folder, a FIFO or a device under the final name is
    // refused, as is a missing folder.
    bool Open(const char* path, mode_t newMode = 0666);
    // Writes size bytes; false once anything written to this file has failed.
    bool Write(const void* data, size_t size);
    // Flushes to the disk and renames over the final name. False, with the temporary file
    // removed and the final name untouched, when any write or this commit fails.
    bool Commit();
    // The same, but fails (EEXIST) when the final name has meanwhile been taken.
    bool CommitNew();
    // Closes and removes the temporary file.
    void Discard();
};

// Writes a whole file through a SafeFile; on failure *error (when given) holds the errno.
bool Platform_WriteWholeFile(const char* path, const void* data, size_t size, int* error);
// Appends with one write at the end of the file, for logs and lines of results: a write that
// fails part way is cut back off, so the file only ever grows by whole records. No flush to
// the disk: an append keeps what was there whatever happens to it.
bool Platform_AppendToFile(const char* path, const void* data, size_t size, int* error);
