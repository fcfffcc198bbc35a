// A file written under a temporary name beside its final one and renamed over it only once
// it is whole, so that a failed write (a full disk, a lost surface) never leaves a
// half-written file under the final name, nor spoils the file that was there.
#pragma once
#include <cstdio>
#include <string>

class tf_CNovySubor {
public:
    FILE* file = nullptr;   // open between OTVOR and ZAVRI
    bool failed = false;    // a write went wrong: ZAVRI will discard
    std::string finalName;  // POSIX form
    std::string tempName;

    tf_CNovySubor() {}
    ~tf_CNovySubor();  // discards a file still open
    tf_CNovySubor(const tf_CNovySubor&) = delete;
    tf_CNovySubor& operator=(const tf_CNovySubor&) = delete;

    // Creates the temporary file for path; false when that is impossible.
    bool OTVOR(const char* path);
    // Writes size bytes; false (and failed) when not all were written.
    bool ZAPIS(const void* data, size_t size);
    // Closes; a whole file takes the final name, anything else is removed. True when the
    // final name now holds the whole file.
    bool ZAVRI();
    // Closes and removes the temporary file.
    void ZAHOD();
};
