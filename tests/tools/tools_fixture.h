// Shared set-up of the bitmap and folder tool tests: the sprite tests' working folder and
// display context, real folders and bitmaps made in it, the log, and ImageMagick as a BMP
// reader that owes nothing to ours.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/array.h"
#include "sprites/sprite_fixtures.h"

// The colour of pixel (x, y) of the test pictures: every pixel differs from its
// neighbours, and every colour survives the 16-bit surfaces unchanged.
COLORREF PatternPixel(int x, int y);
// Writes a width x height 24-bit BMP of PatternPixel.
void MakeBitmap(const std::string& path, int width, int height);
void MakeFolder(const std::string& path);
void MakeTextFile(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
// The absolute path of a name in the working folder.
std::string Here(const std::string& name);
// path with every '/' turned into '\'.
std::string Backslashed(std::string path);
// Names in a folder, sorted, "." and ".." left out.
std::vector<std::string> FolderNames(const std::string& folder);
// The items of a list of texts; the list keeps them.
std::vector<std::string> Texts(tf_CARRE& list);
// Lines of tf_LOG.txt.
std::vector<std::string> LogLines();

void MakeFifo(const std::string& path);
// Runs call on a thread of its own and answers whether it ended by itself. A call still
// running after a generous deadline is taken to be waiting in an open of one of the FIFOs:
// each is then opened at both ends, which lets a waiting reader or writer go on, until the
// call ends; so code that waits on a FIFO fails the test instead of hanging it.
bool EndsWithoutWaitingOn(const std::vector<std::string>& fifos, const std::function<void()>& call);

// A chain of folders, each named `name`, made below root (which must exist) until the
// path of the last one is longer than the system allows, with the file `bottomFile` in
// the last one; made and removed by steps relative to an open folder, as no single path
// reaches that deep.
class DeepTree {
public:
    DeepTree(const std::string& root, const std::string& name, const std::string& bottomFile);
    ~DeepTree();
    std::string root;
    int depth = 0;          // folders in the chain
    size_t lastLength = 0;  // length of the path of the last one
};

// What ImageMagick reads from a file: its size and its pixels as 0x00RRGGBB, top row
// first. ok is false when it refuses the file.
struct ImageMagickPicture {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
ImageMagickPicture ReadWithImageMagick(const std::string& path);

// While alive, the test runs with the rights of an ordinary user (the tests may run as
// root, who can read any folder), so that a folder without rights is really unreadable.
// The working folder is opened to that user for the log.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    bool ok = false;

private:
    bool switched = false;
};
