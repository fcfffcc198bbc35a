// Shared set-up of the bitmap and folder tool tests: the sprite tests' working folder and
// display context, real folders and bitmaps made in it, the log, and ImageMagick as a BMP
// reader that owes nothing to ours.
#pragma once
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
