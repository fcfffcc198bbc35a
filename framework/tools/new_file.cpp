#include "tools/new_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "core/platform/files.h"

tf_CNovySubor::~tf_CNovySubor() { ZAHOD(); }

bool tf_CNovySubor::OTVOR(const char* path) {
    ZAHOD();
    if (!path || !*path) return false;
    finalName = Platform_PosixPath(path);
    failed = false;
    // A short hidden name in the same folder (so that rename stays within one file system
    // and a final name near the length limit still works); O_EXCL: never write through a
    // name somebody else put there.
    const size_t slash = finalName.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : finalName.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100 && !file; attempt++) {
        tempName = folder + ".tf_novy_" + std::to_string(getpid()) + "_" + std::to_string(attempt) + ".tmp";
        const int fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST) break;
            continue;
        }
        file = fdopen(fd, "wb");
        if (!file) {
            close(fd);
            unlink(tempName.c_str());
            break;
        }
    }
    if (!file) tempName.clear();
    return file != nullptr;
}

bool tf_CNovySubor::ZAPIS(const void* data, size_t size) {
    if (!file || failed) return false;
    if (std::fwrite(data, 1, size, file) != size) failed = true;
    return !failed;
}

bool tf_CNovySubor::ZAVRI() {
    if (!file) return false;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    if (!closed || failed || std::rename(tempName.c_str(), finalName.c_str()) != 0) {
        unlink(tempName.c_str());
        tempName.clear();
        return false;
    }
    tempName.clear();
    return true;
}

void tf_CNovySubor::ZAHOD() {
    if (!file) return;
    std::fclose(file);
    file = nullptr;
    unlink(tempName.c_str());
    tempName.clear();
}
