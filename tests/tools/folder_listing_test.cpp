// Listing one real folder: masks, modes, both separators, the framework's own pictures left
// out, names with spaces and Slovak letters, bad arguments and unreadable folders.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>

#include "core/platform/files.h"
#include "tools/folder_listing.h"
#include "tools_fixture.h"

namespace {

typedef std::vector<std::string> Names;

class FolderListing : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // A folder name with a space and a Slovak letter checks that the listing passes names
        // through unchanged.
        folder = Here("obrázky s medzerou");
        MakeFolder(folder);
        // No expected list in this file holds davez_logo.bmp, so it checks that the framework's
        // own pictures are left out; notes.txt and README are files outside the *.bmp mask.
        for (const char* name : {"davez_logo.bmp", "tiger.bmp", "Ľadový medveď.bmp", "notes.txt", "README"})
            MakeTextFile(folder + "/" + name, name);
        // A folder named x.bmp must not show up among files matched by *.bmp, and davez_ui is
        // expected in no folder listing either.
        for (const char* name : {"podpriečinok", "x.bmp", "davez_ui"}) MakeFolder(folder + "/" + name);
    }

    // The result code is passed back only when asked for; the names come back as strings, so tests
    // compare whole vectors.
    Names List(const std::string& in, const char* mask, int mode, bool withPath, int* result = nullptr) {
        tf_CARRE list(4, 0, 1);
        const int r = tf_FSI_Zisti_SubAdr(in.c_str(), mask, mode, withPath, &list);
        if (result) *result = r;
        return Texts(list);
    }

    std::string folder;
};

TEST_F(FolderListing, MasksAndModes) {
    const struct {
        const char* mask;
        int mode;
        Names names;
    } cases[] = {
        {"*.bmp", tf_FSI_FILES, {"tiger.bmp", "Ľadový medveď.bmp"}},
        {"*.*", tf_FSI_FILES, {"notes.txt", "README", "tiger.bmp", "Ľadový medveď.bmp"}},
        {"T?GER.bmp", tf_FSI_FILES, {"tiger.bmp"}},
        {"*.png", tf_FSI_FILES, {}},
        {"*", tf_FSI_FOLDERS, {"podpriečinok", "x.bmp"}},
        {"*.bmp", tf_FSI_FOLDERS, {"x.bmp"}},
    };
    for (const auto& c : cases) {
        int result = -2;
        EXPECT_EQ(List(folder, c.mask, c.mode, false, &result), c.names) << c.mask << " mode " << c.mode;
        EXPECT_EQ(result, 0);
    }
}

TEST_F(FolderListing, PathsKeepTheFoldersSeparatorAndGetNoSecondOne) {
    // A path gets the separator the folder was given in, and a folder that already ends in one
    // does not get it twice.
    const std::string windows = Backslashed(folder);
    EXPECT_EQ(List(folder, "*.bmp", tf_FSI_FILES, true), (Names{folder + "/tiger.bmp", folder + "/Ľadový medveď.bmp"}));
    EXPECT_EQ(List(folder + "/", "tiger.bmp", tf_FSI_FILES, true), Names{folder + "/tiger.bmp"});
    EXPECT_EQ(List(windows, "tiger.bmp", tf_FSI_FILES, true), Names{windows + "\\tiger.bmp"});
    EXPECT_EQ(List(windows + "\\", "tiger.bmp", tf_FSI_FILES, true), Names{windows + "\\tiger.bmp"});
}

TEST_F(FolderListing, BadArgumentsAddNothing) {
    tf_CARRE list(4, 0, 1);
    // An entry added in advance shows that a refused call leaves the list as it was rather than
    // clearing it.
    list.PRIDAJ(strdup("already there"));
    // Mode 2 is outside the modes, so the call is refused like an empty folder, an empty mask, a
    // null folder or a null list.
    EXPECT_EQ(tf_FSI_Zisti_SubAdr(folder.c_str(), "*.bmp", 2, false, &list), -1);
    EXPECT_EQ(tf_FSI_Zisti_SubAdr("", "*.bmp", tf_FSI_FILES, false, &list), -1);
    EXPECT_EQ(tf_FSI_Zisti_SubAdr(folder.c_str(), "", tf_FSI_FILES, false, &list), -1);
    EXPECT_EQ(tf_FSI_Zisti_SubAdr(nullptr, "*", tf_FSI_FILES, false, &list), -1);
    EXPECT_EQ(tf_FSI_Zisti_SubAdr(folder.c_str(), "*", tf_FSI_FILES, false, nullptr), -1);
    // A folder that is not there lists as empty, quietly.
    EXPECT_EQ(tf_FSI_Zisti_SubAdr(Here("nie je").c_str(), "*", tf_FSI_FILES, false, &list), 0);
    EXPECT_EQ(Texts(list), Names{"already there"});
    // None of these refusals writes to the log.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(FolderListing, ArrayFormStopsAtItsCapacity) {
    // The third slot lies past the capacity of 2, and its guard string must still be there after
    // the call.
    char* names[3] = {nullptr, nullptr, (char*)"guard"};
    int last = -2;
    EXPECT_EQ(tf_FSI_ListToArray(folder.c_str(), "*.*", tf_FSI_FILES, false, names, 2, &last), 0);
    // last is the index of the last slot filled, here 1; the names are allocated by the call and
    // released by the test with free.
    EXPECT_EQ(last, 1);
    EXPECT_STREQ(names[0], "notes.txt");
    EXPECT_STREQ(names[1], "README");
    EXPECT_STREQ(names[2], "guard");
    EXPECT_EQ(LogLinesWith("Pole mien je plne"), 1);
    std::free(names[0]);
    std::free(names[1]);
    EXPECT_EQ(tf_FSI_ListToArray(folder.c_str(), "*.png", tf_FSI_FILES, false, names, 2, &last), 0);
    // No match leaves last at -1 and the call still succeeds; an unknown mode also gives -1, but
    // as the result.
    EXPECT_EQ(last, -1);
    EXPECT_EQ(tf_FSI_ListToArray(folder.c_str(), "*.png", 5, false, names, 2, &last), -1);
    EXPECT_EQ(last, -1);
}

TEST_F(FolderListing, ExistenceOfFilesAndFolders) {
    EXPECT_TRUE(tf_FSI_Existuje_sub((folder + "/Ľadový medveď.bmp").c_str()));
    EXPECT_TRUE(tf_FSI_Existuje_sub(Backslashed(folder + "/tiger.bmp").c_str()));
    EXPECT_FALSE(tf_FSI_Existuje_sub((folder + "/podpriečinok").c_str()));  // a folder is no file
    EXPECT_FALSE(tf_FSI_Existuje_sub((folder + "/tiger.thm").c_str()));
    EXPECT_FALSE(tf_FSI_Existuje_sub(nullptr));
    EXPECT_TRUE(tf_FSI_ExistsFolder(folder.c_str()));
    EXPECT_TRUE(tf_FSI_ExistsFolder(Backslashed(folder + "/podpriečinok").c_str()));
    EXPECT_FALSE(tf_FSI_ExistsFolder((folder + "/chýba").c_str()));
    EXPECT_FALSE(tf_FSI_ExistsFolder(nullptr));
}

// Only a regular file exists for the tools; a FIFO is not waited on.
TEST_F(FolderListing, OnlyRegularFilesExist) {
    MakeFifo(folder + "/rúra.bmp");
    // Both start true, so false shows the calls ran and answered that neither is a file.
    bool fifo = true, device = true;
    EXPECT_TRUE(EndsWithoutWaitingOn({folder + "/rúra.bmp"}, [&] {
        fifo = tf_FSI_Existuje_sub((folder + "/rúra.bmp").c_str());
        device = tf_FSI_Existuje_sub("/dev/null");
    }));
    EXPECT_FALSE(fifo);
    EXPECT_FALSE(device);
}

// A '\' in a listed name is part of the name: with the folder in front, the path still
// names that entry of that folder.
TEST_F(FolderListing, NamesWithABackslashStayInTheirFolder) {
    // If the '\' were taken as a separator, this name would point outside the folder.
    MakeTextFile(folder + "/..\\von.bmp", "von");
    MakeTextFile(folder + "/a\\b.bmp", "ab");
    MakeFolder(folder + "/c\\d");
    const Names files = List(folder, "*.bmp", tf_FSI_FILES, true);
    ASSERT_EQ(files.size(), 4u);
    // Names starting with ".." and "a" sort ahead of tiger.bmp and the Slovak name, so they are
    // the first two entries.
    EXPECT_EQ(Platform_PosixPath(files[0].c_str()), folder + "/..\\von.bmp");
    EXPECT_EQ(Platform_PosixPath(files[1].c_str()), folder + "/a\\b.bmp");
    for (const std::string& path : files) EXPECT_TRUE(tf_FSI_Existuje_sub(path.c_str())) << path;
    const Names folders = List(Backslashed(folder), "c*", tf_FSI_FOLDERS, true);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(Platform_PosixPath(folders[0].c_str()), folder + "/c\\d");
    EXPECT_TRUE(tf_FSI_ExistsFolder(folders[0].c_str()));
}

TEST_F(FolderListing, UnreadableFolderListsAsEmptyWithALogLine) {
    // With no rights the folder cannot be read; the call runs as an ordinary user, since a
    // privileged process could read it regardless.
    ASSERT_EQ(chmod(folder.c_str(), 0), 0);
    Names names;
    {
        AsOrdinaryUser user;
        ASSERT_TRUE(user.ok);
        names = List(folder, "*", tf_FSI_FILES, false);
    }
    // Rights are given back once the ordinary-user scope has ended.
    chmod(folder.c_str(), 0755);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(LogLinesWith("Nepristupny adresar"), 1);
}

}  // namespace
