/*
 * Helpers of the tool tests: they make real folders, files, bitmaps, FIFOs and folder chains
 * deeper than any path may be, and read results back through the log and through ImageMagick's
 * identify and convert, run in a shell. EndsWithoutWaitingOn runs a call on its own thread and
 * opens the FIFOs it may be blocked on, so a hang turns into a failed check. DeepTree builds its
 * chain by descriptors relative to an open folder and, when destroyed, clears everything below its
 * root through the recursive EmptyFolder. AsOrdinaryUser lowers the effective user for its
 * lifetime and restores it when destroyed.
 */
#include "tools_fixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

// Runs a command and gives everything it printed; false when it did not exit with 0.
bool Run(const std::string& command, std::string* output) {
    // Only standard output is captured, and it is appended to output; a nonzero exit status, or
    // ending by a signal, gives false.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output->append(buffer, n);
    return pclose(pipe) == 0;
}

std::string Quoted(const std::string& path) {
    // Single quotes keep spaces and shell characters in the path literal; a path holding a quote
    // would end the quoting, so it is reported as a failure.
    EXPECT_EQ(path.find('\''), std::string::npos) << path;
    return "'" + path + "'";
}

// Far longer than any of these calls takes, even on a loaded machine under the sanitizers.
constexpr auto kCallDeadline = std::chrono::seconds(20);

// Removes everything in the open folder `folder`, then closes it.
void EmptyFolder(int folder) {
    // fdopendir takes over the descriptor and closedir closes it; when fdopendir fails, the
    // descriptor is closed by hand.
    DIR* dir = fdopendir(folder);
    if (!dir) {
        close(folder);
        return;
    }
    // All names are read before anything is removed, so the listing is not changed while it is
    // being read.
    std::vector<std::string> names;
    while (const dirent* d = readdir(dir))
        if (std::strcmp(d->d_name, ".") && std::strcmp(d->d_name, "..")) names.push_back(d->d_name);
    for (const std::string& name : names) {
        // Files, links and FIFOs go at once; only a folder fails here, and it is emptied by its
        // descriptor, not followed as a link, before it is removed.
        if (unlinkat(folder, name.c_str(), 0) == 0) continue;
        const int below = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below >= 0) EmptyFolder(below);
        EXPECT_EQ(unlinkat(folder, name.c_str(), AT_REMOVEDIR), 0) << name;
    }
    closedir(dir);
}

}  // namespace

void MakeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0) << path; }

// worker captures these locals by reference; the join below keeps them alive until it ends.
bool EndsWithoutWaitingOn(const std::vector<std::string>& fifos, const std::function<void()>& call) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread worker([&] {
        call();
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ended.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    const bool byItself = ended.wait_for(lock, kCallDeadline, [&] { return done; });
    // Read ends stay open until the call ends, so that a writer let go does not meet a pipe
    // without readers.
    std::vector<int> readEnds;
    while (!done) {
        lock.unlock();
        for (const std::string& fifo : fifos) {
            // A nonblocking read open of a FIFO succeeds at once and lets a writer blocked in its
            // open go on; with that reader present, the write open succeeds too and lets a blocked
            // reader go on.
            const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0) readEnds.push_back(reader);
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) close(writer);
        }
        lock.lock();
        ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; });
    }
    lock.unlock();
    worker.join();
    for (int fd : readEnds) close(fd);
    // false whenever the FIFOs had to be opened for the call to end.
    return byItself;
}

DeepTree::DeepTree(const std::string& root, const std::string& name, const std::string& bottomFile) : root(root) {
    int folder = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(folder, 0) << root;
    // With PATH_MAX 4096, a root of 30 characters and a name of 60, each step adds 61: after 66
    // folders the length is 4056, the 67th makes 4117, and the loop stops with depth 67.
    for (lastLength = root.size(); folder >= 0 && lastLength < PATH_MAX; depth++) {
        EXPECT_EQ(mkdirat(folder, name.c_str(), 0755), 0);
        const int below = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Only the newest folder stays open, so descriptors never pile up.
        close(folder);
        folder = below;
        lastLength += 1 + name.size();
    }
    if (folder < 0) return;
    // O_EXCL makes the open fail if the file is already there.
    const int file = openat(folder, bottomFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_GE(file, 0);
    if (file >= 0) {
        EXPECT_EQ(write(file, "dno", 3), 3);
        close(file);
    }
    close(folder);
}

DeepTree::~DeepTree() {
    const int folder = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Removes everything inside root, not only the chain; root itself stays.
    if (folder >= 0) EmptyFolder(folder);
}

// The sum wraps to 16 bits as an RGB565 value; pixel (0, 0) is 5.
COLORREF PatternPixel(int x, int y) { return ColorrefFromRgb565(WORD(x * 37 + y * 1031 + 5)); }

void MakeBitmap(const std::string& path, int width, int height) { WriteFile(path, MakeBmp24(width, height, PatternPixel)); }

// create_directories gives false when the folder already exists, so an existing folder fails the
// test.
void MakeFolder(const std::string& path) { ASSERT_TRUE(std::filesystem::create_directories(path)) << path; }

void MakeTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Here(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

std::string Backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Through the error_code form, a missing or unreadable folder gives an empty list instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Texts(tf_CARRE& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count; i++) texts.push_back(static_cast<const char*>(list.items[i]));
    return texts;
}

std::vector<std::string> LogLines() {
    std::ifstream in("tf_LOG.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

ImageMagickPicture ReadWithImageMagick(const std::string& path) {
    ImageMagickPicture picture;
    std::string size, rgb;
    // A picture counts only if convert gives exactly 3 bytes a pixel; 32 x 16 needs 1536.
    if (!Run("/usr/bin/identify -format '%w %h' " + Quoted(path), &size) ||
        std::sscanf(size.c_str(), "%d %d", &picture.width, &picture.height) != 2 ||
        !Run("/usr/bin/convert " + Quoted(path) + " -depth 8 rgb:-", &rgb) ||
        rgb.size() != size_t(picture.width) * size_t(picture.height) * 3)
        return picture;
    for (size_t i = 0; i < rgb.size(); i += 3)
        picture.pixels.push_back(uint32_t(uint8_t(rgb[i])) << 16 | uint32_t(uint8_t(rgb[i + 1])) << 8 |
                                 uint8_t(rgb[i + 2]));
    picture.ok = true;
    return picture;
}

AsOrdinaryUser::AsOrdinaryUser() {
    // The log and the test's folders must stay writable for the other user.
    MakeTextFile("tf_LOG.txt", ReadText("tf_LOG.txt"));
    chmod("tf_LOG.txt", 0666);
    chmod(".", 0777);
    if (geteuid() == 0) {
        // Only the effective user changes, so seteuid(0) can restore root later; ok is false when
        // the switch fails.
        switched = seteuid(65534) == 0;  // nobody
        ok = switched;
    } else {
        ok = true;
    }
}

AsOrdinaryUser::~AsOrdinaryUser() {
    if (switched) {
        // Only a user that was switched is switched back.
        EXPECT_EQ(seteuid(0), 0);
    }
}
