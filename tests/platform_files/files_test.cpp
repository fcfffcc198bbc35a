/*
 * Exercises the platform's Win32 file functions on a real temporary folder: searches through
 * FindFirstFileA, FindNextFileA and FindClose, gathered by List, plus CopyFileA and
 * CreateDirectoryA. The fixture fills the folder with files of known sizes, a subfolder, a
 * non-ASCII name and symbolic links to a file and a folder. Windows() turns names into
 * '\'-separated paths, the form callers pass. Results are compared as name, folder flag and low
 * size word, and failures through GetLastError.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include "core/platform/files.h"
#include "core/temp_folder.h"

namespace {

// One search result, reduced to the fields the tests compare.
struct Listed {
    std::string name;
    bool folder;
    uint32_t size;
    bool operator==(const Listed&) const = default;
};

// Prints folders with a trailing '/' so that gtest shows mismatches readably.
std::ostream& operator<<(std::ostream& out, const Listed& e) {
    return out << e.name << (e.folder ? "/" : "") << ":" << e.size;
}

// Everything one search hands out, and the last error when it ended.
std::vector<Listed> List(const std::string& pattern, DWORD* endError = nullptr) {
    std::vector<Listed> entries;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        if (endError)
            *endError = GetLastError();
        return entries;
    }
    // The first entry arrives with FindFirstFileA, so it is recorded before FindNextFileA is asked
    // for more.
    do {
        // Only nFileSizeLow is kept, enough for the few bytes each test file holds.
        entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, data.nFileSizeLow});
    } while (FindNextFileA(find, &data));
    // The error is read right after FindNextFileA reports the end, before FindClose can set a
    // different one.
    if (endError)
        *endError = GetLastError();
    EXPECT_TRUE(FindClose(find));
    return entries;
}

// A folder holding files, a subfolder and symbolic links to both kinds.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        WriteBytes(folder / "a.bmp", {1, 2, 3});
        WriteBytes(folder / "B.BMP", {1});
        WriteBytes(folder / "c.txt", {1, 2});
        WriteBytes(folder / "noext", {});
        WriteBytes(folder / "\xC4\x8D.txt", {9});  // "č.txt"
        ASSERT_EQ(mkdir((folder / "sub").c_str(), 0755), 0);
        WriteBytes(folder / "sub/inner.bmp", {5});
        // The link targets are relative, so the links resolve inside the temporary folder.
        ASSERT_EQ(symlink("sub", (folder / "link_sub").c_str()), 0);
        ASSERT_EQ(symlink("c.txt", (folder / "link_file").c_str()), 0);
    }

    // The folder's path written with '\' as the original platform writes paths.
    std::string Windows(const std::string& name) const {
        std::string path = folder / name;
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }

    TempFolder folder;
};

TEST_F(FilesTest, ListsEveryEntryWithDotsFirst) {
    DWORD end = 0;
    // The pattern *.* also matches names without a dot, so every entry comes back.
    const auto entries = List(Windows("*.*"), &end);
    EXPECT_EQ(end, DWORD(ERROR_NO_MORE_FILES));
    // After the dot entries, names are sorted without regard to case, a.bmp before B.BMP, and the
    // UTF-8 name's high bytes put it last.
    EXPECT_EQ(entries, (std::vector<Listed>{
                           {".", true, 0},
                           {"..", true, 0},
                           {"a.bmp", false, 3},
                           {"B.BMP", false, 1},
                           {"c.txt", false, 2},
                           {"link_file", false, 2},  // described by its target
                           {"link_sub", false, 0},   // not followed as a folder
                           {"noext", false, 0},
                           {"sub", true, 0},
                           {"\xC4\x8D.txt", false, 1},
                       }));
    // Forward slashes and a bare * give a listing of the same length.
    EXPECT_EQ(List(folder / "*").size(), entries.size());
}

TEST_F(FilesTest, PatternsMatchLikeTheOriginalPlatform) {
    auto names = [&](const std::string& mask) {
        std::vector<std::string> out;
        for (const auto& e : List(Windows(mask)))
            out.push_back(e.name);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names("*.bmp"), (Names{"a.bmp", "B.BMP"}));
    EXPECT_EQ(names("?.bmp"), (Names{"a.bmp", "B.BMP"}));
    EXPECT_EQ(names("?.txt"), (Names{"c.txt", "\xC4\x8D.txt"}));  // '?' is one character, not one byte
    // A name without a dot still matches a pattern that ends in ".*".
    EXPECT_EQ(names("noext.*"), (Names{"noext"}));
    EXPECT_EQ(names("*x*"), (Names{"c.txt", "noext", "\xC4\x8D.txt"}));
    // Matching ignores case, so SUB finds sub.
    EXPECT_EQ(names("SUB"), (Names{"sub"}));
    // Many stars followed by a final z match nothing, and the search must still come to an end.
    EXPECT_EQ(names("*.*.*.*.*.*.*.*z"), Names{});
    // A folder part in the pattern moves the search into that folder.
    EXPECT_EQ(names("sub\\*.bmp"), (Names{"inner.bmp"}));
}

TEST_F(FilesTest, SearchesThatFindNothing) {
    struct Case {
        std::string pattern;
        DWORD error;
    };
    const Case cases[] = {
        {Windows("*.wav"), ERROR_FILE_NOT_FOUND},
        {Windows("missing\\*.*"), ERROR_PATH_NOT_FOUND},
        {Windows("c.txt\\*"), ERROR_PATH_NOT_FOUND},  // a file is no folder
        {Windows("sub\\"), ERROR_FILE_NOT_FOUND},
    };
    for (const Case& k : cases) {
        WIN32_FIND_DATAA data;
        // Clearing the error first means a stale code cannot pass the check.
        SetLastError(0);
        EXPECT_EQ(FindFirstFileA(k.pattern.c_str(), &data), INVALID_HANDLE_VALUE) << k.pattern;
        EXPECT_EQ(GetLastError(), k.error) << k.pattern;
    }
    // Closing the invalid handle reports failure instead of being ignored.
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST_F(FilesTest, ListingRelativeToTheWorkingDirectory) {
    const auto previous = std::filesystem::current_path();
    // Patterns here are relative to the working directory. It is put back before any ASSERT, so an
    // early return cannot leave it changed.
    std::filesystem::current_path(folder.path);
    const auto here = List("*.bmp");
    const auto below = List("sub\\*");
    std::filesystem::current_path(previous);
    EXPECT_EQ(here.size(), 2u);
    // Three entries in sub: the two dot entries and inner.bmp, which comes third.
    ASSERT_EQ(below.size(), 3u);
    EXPECT_EQ(below[2].name, "inner.bmp");
}

TEST_F(FilesTest, CopyFile) {
    const std::string source = Windows("a.bmp"), target = Windows("copy.bmp");
    // TRUE asks the copy to fail if the target already exists.
    EXPECT_TRUE(CopyFileA(source.c_str(), target.c_str(), TRUE));
    EXPECT_EQ(ReadBytes(folder / "copy.bmp"), (std::vector<uint8_t>{1, 2, 3}));

    // A refused copy leaves the existing target's bytes as they were.
    EXPECT_FALSE(CopyFileA(Windows("c.txt").c_str(), target.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
    EXPECT_EQ(ReadBytes(folder / "copy.bmp"), (std::vector<uint8_t>{1, 2, 3}));
    // FALSE lets the copy overwrite the target.
    EXPECT_TRUE(CopyFileA(Windows("c.txt").c_str(), target.c_str(), FALSE));
    EXPECT_EQ(ReadBytes(folder / "copy.bmp"), (std::vector<uint8_t>{1, 2}));

    // Onto itself, under its own name or through a link: refused, the file intact.
    EXPECT_FALSE(CopyFileA(source.c_str(), source.c_str(), FALSE));
    // link_file points at c.txt, so this copies a file onto itself.
    EXPECT_FALSE(CopyFileA(Windows("link_file").c_str(), Windows("c.txt").c_str(), FALSE));
    EXPECT_EQ(ReadBytes(folder / "a.bmp"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(folder / "c.txt"), (std::vector<uint8_t>{1, 2}));

    struct Failure {
        std::string from, to;
        DWORD error;
    };
    const Failure failures[] = {
        {Windows("missing.bmp"), Windows("x.bmp"), ERROR_FILE_NOT_FOUND},
        {source, Windows("missing\\x.bmp"), ERROR_PATH_NOT_FOUND},
        {Windows("sub"), Windows("x.bmp"), ERROR_ACCESS_DENIED},  // a folder is not copied
        {source, Windows("sub"), ERROR_ACCESS_DENIED},
    };
    for (const Failure& f : failures) {
        EXPECT_FALSE(CopyFileA(f.from.c_str(), f.to.c_str(), FALSE)) << f.from << " -> " << f.to;
        EXPECT_EQ(GetLastError(), f.error) << f.from << " -> " << f.to;
    }
    struct stat info;
    // None of the failed copies created x.bmp.
    EXPECT_NE(stat((folder / "x.bmp").c_str(), &info), 0);
}

TEST_F(FilesTest, CreateDirectory) {
    EXPECT_TRUE(CreateDirectoryA(Windows("new").c_str(), nullptr));
    // A pattern without wildcards lists just the named entry, here the new folder.
    const auto listed = List(Windows("new"));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].folder);
    EXPECT_FALSE(CreateDirectoryA(Windows("new").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryA(Windows("missing\\new").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

}  // namespace
