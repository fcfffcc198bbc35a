// The safe writer: a file is replaced whole or not at all, and a failure leaves the old file
// byte for byte and no temporary file beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "core/platform/fault_injection.h"
#include "core/platform/safe_file.h"
#include "core/temp_folder.h"

namespace {

// umask can only be read by setting it, so it is set to 0 and the old mask put back at once.
mode_t Umask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

mode_t ModeOf(const std::string& path) {
    struct stat info;
    // Keeps the permission bits along with setuid, setgid and sticky; gives 0 when the path cannot
    // be stat'ed.
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// lstat looks at the link itself, not at its target.
bool IsLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A disk that takes no file larger than `bytes`, for the test's duration.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        // Only the soft limit changes, so the destructor can raise it back to the saved value.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_;
};

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears injected faults so that none carries over from one test to the next.
        Fault_Reset();
        ASSERT_FALSE(folder.path.empty());
    }
    void TearDown() override { Fault_Reset(); }

    // Writes the text as the whole of a file in the temporary folder; error, when given, receives
    // the reason for a failure.
    bool WriteWhole(const std::string& name, const std::string& text, int* error = nullptr) {
        return Platform_WriteWholeFile((folder / name).c_str(), text.data(), text.size(), error);
    }
    std::string Text(const std::string& name) {
        const std::vector<uint8_t> bytes = ReadBytes(folder / name);
        return std::string(bytes.begin(), bytes.end());
    }

    TempFolder folder;
};

TEST_F(SafeFileTest, NewFilesTakeTheUmaskReplacedOnesKeepTheirModeAndLinksStayLinks) {
    ASSERT_TRUE(WriteWhole("new.txt", "first"));
    EXPECT_EQ(Text("new.txt"), "first");
    // A new file gets 0666 less the umask.
    EXPECT_EQ(ModeOf(folder / "new.txt"), 0666 & ~Umask());

    WriteBytes(folder / "old.txt", {'o', 'l', 'd'});
    ASSERT_EQ(chmod((folder / "old.txt").c_str(), 0640), 0);
    ASSERT_TRUE(WriteWhole("old.txt", "replaced"));
    EXPECT_EQ(Text("old.txt"), "replaced");
    // A replaced file keeps its earlier mode of 0640.
    EXPECT_EQ(ModeOf(folder / "old.txt"), 0640u);

    // Written through a link, and through a link to a file not there yet.
    ASSERT_EQ(symlink("old.txt", (folder / "link.txt").c_str()), 0);
    ASSERT_EQ(symlink("made.txt", (folder / "dangling.txt").c_str()), 0);
    // Writing through the links reaches their targets, and the links themselves stay links.
    ASSERT_TRUE(WriteWhole("link.txt", "through"));
    ASSERT_TRUE(WriteWhole("dangling.txt", "made"));
    EXPECT_TRUE(IsLink(folder / "link.txt"));
    EXPECT_TRUE(IsLink(folder / "dangling.txt"));
    EXPECT_EQ(Text("old.txt"), "through");
    EXPECT_EQ(Text("made.txt"), "made");

    // A new file's mode can be asked for, less the umask.
    SafeFile out;
    // Opens with 0600 and commits with nothing written, which gives an empty file with that mode.
    ASSERT_TRUE(out.Open((folder / "private.txt").c_str(), 0600));
    ASSERT_TRUE(out.CommitNew());
    EXPECT_EQ(ModeOf(folder / "private.txt"), 0600u);

    std::vector<std::string> names;
    for (const auto& [name, bytes] : FolderContents(folder.path)) names.push_back(name);
    // The folder holds exactly these names, so no write left a temporary file behind.
    EXPECT_EQ(names, (std::vector<std::string>{"dangling.txt", "link.txt", "made.txt", "new.txt", "old.txt",
                                               "private.txt"}));
}

// Every way a write can fail, each over the same old file.
TEST_F(SafeFileTest, AFailedWriteOrCommitLeavesTheOldFileWholeAndNoTemporary) {
    const std::string big(300000, 'x');  // larger than any stdio buffer: written on the way
    const struct {
        const char* name;
        std::function<bool(const std::string& path)> write;
    } cases[] = {
        {"write fails", [&](const std::string& path) {
             Fault_Inject(FAULT_FILEWRITE, 1, E_FAIL);
             return Platform_WriteWholeFile(path.c_str(), "new", 3, nullptr);
         }},
        {"commit fails", [&](const std::string& path) {
             Fault_Inject(FAULT_FILECOMMIT, 1, E_FAIL);
             return Platform_WriteWholeFile(path.c_str(), "new", 3, nullptr);
         }},
        {"a later write of a stream fails", [&](const std::string& path) {
             SafeFile out;
             EXPECT_TRUE(out.Open(path.c_str()));
             // The first write succeeds and, being larger than any buffer, reaches the temporary
             // file before the fault is armed.
             EXPECT_TRUE(out.Write(big.data(), big.size()));
             Fault_Inject(FAULT_FILEWRITE, 1, E_FAIL);
             // After one failed write, later writes fail too, and the commit that follows must
             // fail.
             EXPECT_FALSE(out.Write(big.data(), big.size()));
             EXPECT_FALSE(out.Write("more", 4));
             return out.Commit();
         }},
        {"the disk is full", [&](const std::string& path) {
             // The 4096-byte limit stops the 300000-byte write part way.
             FullDisk full(4096);
             return Platform_WriteWholeFile(path.c_str(), big.data(), big.size(), nullptr);
         }},
        {"the name was taken meanwhile", [&](const std::string& path) {
             SafeFile out;
             // Writes under a new name, which another writer then takes before the commit.
             EXPECT_TRUE(out.Open((path + ".new").c_str()));
             EXPECT_TRUE(out.Write("new", 3));
             WriteBytes(path + ".new", {'t', 'a', 'k', 'e', 'n'});
             // CommitNew refuses to replace the file that appeared, reports EEXIST and leaves its
             // 5 bytes in place.
             const bool committed = out.CommitNew();
             EXPECT_EQ(out.error, EEXIST);
             EXPECT_EQ(ReadBytes(path + ".new").size(), 5u);
             // Removing the other file brings the folder back to the listing it had before the
             // case.
             std::remove((path + ".new").c_str());
             return committed;
         }},
        {"dropped before the commit", [&](const std::string& path) {
             SafeFile out;
             EXPECT_TRUE(out.Open(path.c_str()));
             EXPECT_TRUE(out.Write(big.data(), big.size()));
             // The SafeFile is destroyed without a commit, and its temporary file must go with it.
             return false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "kept.bin";
        WriteBytes(path, {'o', 'l', 'd'});
        // The listing pairs each name with its bytes, so one comparison checks that the old file
        // is unchanged and that no temporary file stayed.
        const auto before = FolderContents(folder.path);
        EXPECT_FALSE(c.write(path));
        EXPECT_EQ(FolderContents(folder.path), before);
    }
}

TEST_F(SafeFileTest, ErrorsSayWhy) {
    int error = 0;
    // An injected write fault is reported as ENOSPC, and a commit fault as EIO.
    Fault_Inject(FAULT_FILEWRITE, 1, E_FAIL);
    EXPECT_FALSE(WriteWhole("a.txt", "new", &error));
    EXPECT_EQ(error, ENOSPC);
    Fault_Inject(FAULT_FILECOMMIT, 1, E_FAIL);
    EXPECT_FALSE(WriteWhole("a.txt", "new", &error));
    EXPECT_EQ(error, EIO);
    {
        // The 10-byte limit admits only part of the 100 bytes; error is checked after the block,
        // once the limit is lifted.
        FullDisk full(10);
        EXPECT_FALSE(WriteWhole("a.txt", std::string(100, 'x'), &error));
    }
    EXPECT_EQ(error, EFBIG);
    // No attempt created a.txt.
    EXPECT_TRUE(FolderContents(folder.path).empty());
}

// What is not a plain file is neither written into nor replaced, and nothing is left; a FIFO
// is refused at once rather than waited on.
TEST_F(SafeFileTest, RefusesFoldersDevicesAndMissingFolders) {
    ASSERT_EQ(mkdir((folder / "folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
    // The link to a device is followed, and the device is refused as not a plain file.
    ASSERT_EQ(symlink("/dev/full", (folder / "device").c_str()), 0);
    const auto before = FolderContents(folder.path);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder / "folder", EISDIR},
        {folder / "fifo", EACCES},
        {folder / "device", EACCES},
        {folder / "missing/x.txt", ENOENT},
        {"", ENOENT},
    };
    for (const auto& c : cases) {
        SafeFile out;
        EXPECT_FALSE(out.Open(c.path.c_str())) << c.path;
        EXPECT_EQ(out.error, c.error) << c.path;
        // A SafeFile whose Open failed refuses both writes and commits.
        EXPECT_FALSE(out.Write("x", 1));
        EXPECT_FALSE(out.Commit());
    }
    EXPECT_EQ(FolderContents(folder.path), before);
}

// A name as long as the folder takes still finds room for its temporary file.
TEST_F(SafeFileTest, LongestNameIsWritten) {
    // 255 bytes is the common NAME_MAX, so the temporary name cannot just add a suffix to it.
    const std::string name(255, 'n');
    ASSERT_TRUE(WriteWhole(name, "whole"));
    EXPECT_EQ(Text(name), "whole");
    // Only the written file remains.
    EXPECT_EQ(FolderContents(folder.path).size(), 1u);
}

// An append keeps only whole records: one that fails part way is cut back off.
TEST_F(SafeFileTest, AppendsWholeRecordsOrNothing) {
    const std::string path = folder / "lines.txt";
    // Starts at -1 so the check below shows that a success sets it to 0.
    int error = -1;
    ASSERT_TRUE(Platform_AppendToFile(path.c_str(), "one\n", 4, &error));
    ASSERT_TRUE(Platform_AppendToFile(path.c_str(), "two\n", 4, &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Text("lines.txt"), "one\ntwo\n");

    Fault_Inject(FAULT_FILEWRITE, 1, E_FAIL);
    // The failed record is not appended at all.
    EXPECT_FALSE(Platform_AppendToFile(path.c_str(), "three\n", 6, &error));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(Text("lines.txt"), "one\ntwo\n");
    {
        // The file already holds 8 bytes, so a 12-byte limit admits 4 of the 6 new ones, and those
        // 4 must be cut back off.
        FullDisk full(12);
        EXPECT_FALSE(Platform_AppendToFile(path.c_str(), "three\n", 6, &error));
    }
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(Text("lines.txt"), "one\ntwo\n");
    // A missing folder gives ENOENT and creates nothing, so the folder still holds only lines.txt.
    EXPECT_FALSE(Platform_AppendToFile((folder / "missing/x.txt").c_str(), "x", 1, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(FolderContents(folder.path).size(), 1u);
}

}  // namespace
