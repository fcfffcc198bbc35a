// Whole trees: written to the log and copied, on real folders, with link loops, copies
// into the source itself, unreadable entries and existing targets.
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

#include "tools/folder_tree.h"
#include "tools_fixture.h"

namespace {

typedef std::vector<std::string> Names;

class FolderTree : public SpriteTest {
protected:
    // source: a.txt, "pod priečinok"/b.txt, "pod priečinok"/hlbšie/c.txt
    void SetUp() override {
        SpriteTest::SetUp();
        source = Here("zdroj");
        MakeFolder(source + "/pod priečinok/hlbšie");
        MakeTextFile(source + "/a.txt", "a");
        MakeTextFile(source + "/pod priečinok/b.txt", "b");
        MakeTextFile(source + "/pod priečinok/hlbšie/c.txt", "c");
        target = Here("cieľ");
        MakeFolder(target);
    }

    // The log entries without their unit and line.
    Names LoggedEntries() {
        Names entries;
        for (const std::string& line : LogLines()) {
            const size_t colon = line.find(" : ");
            if (colon != std::string::npos) entries.push_back(line.substr(colon + 3));
        }
        return entries;
    }

    std::string source, target;
};

TEST_F(FolderTree, ListFolderLogsTheTreeDepthFirst) {
    EXPECT_EQ(tf_FSI_ListFolder(source.c_str()), 0);
    EXPECT_EQ(LoggedEntries(), (Names{" ListFolder [" + source + "]", "  -file [a.txt]", "-folder [pod priečinok]",
                                      " ListFolder [" + source + "/pod priečinok]", "  -file [b.txt]",
                                      "-folder [hlbšie]", " ListFolder [" + source + "/pod priečinok/hlbšie]",
                                      "  -file [c.txt]"}));
}

TEST_F(FolderTree, ListFolderOfAMissingFolderLogsTheError) {
    EXPECT_EQ(tf_FSI_ListFolder(Here("nie je").c_str()), 0);
    EXPECT_EQ(LogLinesWith("TVFW ERROR:  [Problem pri ListFolder - FindFirstFile]"), 1);
}

TEST_F(FolderTree, CopyIntoAnEmptyTargetCopiesTheWholeTree) {
    EXPECT_EQ(tf_FSI_SynchroFolders(Backslashed(source).c_str(), Backslashed(target).c_str()), 0);
    EXPECT_EQ(ReadText(target + "/a.txt"), "a");
    EXPECT_EQ(ReadText(target + "/pod priečinok/b.txt"), "b");
    EXPECT_EQ(ReadText(target + "/pod priečinok/hlbšie/c.txt"), "c");
    EXPECT_EQ(LogLinesWith("TVFW ERROR"), 0);
}

// A sub-folder that exists in the target is logged and left as it was; the top-level files
// are copied again, over what is there.
TEST_F(FolderTree, CopyIntoAnExistingTreeLeavesExistingSubFolders) {
    MakeFolder(target + "/pod priečinok");
    MakeTextFile(target + "/pod priečinok/vlastný.txt", "mine");
    MakeTextFile(target + "/a.txt", "old");
    EXPECT_EQ(tf_FSI_SynchroFolders(source.c_str(), (target + "/").c_str()), 0);
    EXPECT_EQ(ReadText(target + "/a.txt"), "a");
    EXPECT_EQ(FolderNames(target + "/pod priečinok"), Names{"vlastný.txt"});
    EXPECT_EQ(LogLinesWith("Problem pri CreateDirectory"), 1);
}

TEST_F(FolderTree, MissingSourceIsRefused) {
    EXPECT_EQ(tf_FSI_SynchroFolders(Here("nie je").c_str(), target.c_str()), -1);
    EXPECT_EQ(LogLinesWith("Problem pri SynchroFolders - FindFirstFile"), 1);
}

TEST_F(FolderTree, CopyIntoTheSourceItselfIsRefused) {
    const Names before = FolderNames(source + "/pod priečinok");
    for (const std::string& into : {source + "/pod priečinok", source + "/pod priečinok/hlbšie/", source,
                                    Backslashed(source + "/./pod priečinok/..")}) {
        EXPECT_EQ(tf_FSI_SynchroFolders(source.c_str(), into.c_str()), -1) << into;
    }
    EXPECT_EQ(FolderNames(source + "/pod priečinok"), before);
    EXPECT_EQ(FolderNames(source + "/pod priečinok/hlbšie"), Names{"c.txt"});
    EXPECT_EQ(LogLinesWith("ciel lezi v zdroji"), 4);
    // A sibling whose name merely begins like the source is no part of it.
    MakeFolder(source + "-kópia");
    EXPECT_EQ(tf_FSI_SynchroFolders(source.c_str(), (source + "-kópia").c_str()), 0);
    EXPECT_EQ(ReadText(source + "-kópia/a.txt"), "a");
}

// Links back up the tree are not followed: the walk and the copy end, and the links are
// logged as files that cannot be copied, which the copy reports.
TEST_F(FolderTree, LinkLoopsEndTheWalkAndTheCopy) {
    ASSERT_EQ(symlink(source.c_str(), (source + "/pod priečinok/slučka").c_str()), 0);
    ASSERT_EQ(symlink("..", (source + "/pod priečinok/hlbšie/hore").c_str()), 0);
    EXPECT_EQ(tf_FSI_ListFolder(source.c_str()), 0);
    EXPECT_EQ(LogLinesWith(" ListFolder ["), 3);
    EXPECT_EQ(LogLinesWith("  -file [slučka]"), 1);
    EXPECT_EQ(tf_FSI_SynchroFolders(source.c_str(), target.c_str()), -1);
    EXPECT_EQ(ReadText(target + "/pod priečinok/hlbšie/c.txt"), "c");
    EXPECT_EQ(FolderNames(target + "/pod priečinok"), (Names{"b.txt", "hlbšie"}));
    EXPECT_EQ(LogLinesWith("Problem pri CopyFile"), 2);
}

// The rest of the tree is copied all the same; the copy reports what stayed behind.
TEST_F(FolderTree, UnreadableEntriesAreSkippedWithALogLine) {
    // A link to nothing is a file that cannot be read; a folder without rights cannot be searched.
    ASSERT_EQ(symlink("nikde", (source + "/zlomený.txt").c_str()), 0);
    ASSERT_EQ(chmod((source + "/pod priečinok/hlbšie").c_str(), 0), 0);
    ASSERT_EQ(chmod(target.c_str(), 0777), 0);
    int result;
    {
        AsOrdinaryUser user;
        ASSERT_TRUE(user.ok);
        result = tf_FSI_SynchroFolders(source.c_str(), target.c_str());
    }
    chmod((source + "/pod priečinok/hlbšie").c_str(), 0755);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadText(target + "/a.txt"), "a");
    EXPECT_EQ(ReadText(target + "/pod priečinok/b.txt"), "b");
    EXPECT_EQ(FolderNames(target + "/pod priečinok/hlbšie"), Names{});
    EXPECT_EQ(LogLinesWith("Problem pri CopyFile"), 1);
    EXPECT_EQ(LogLinesWith("Problem pri SynchroFolders - FindFirstFile"), 1);
}

// Names holding a '\' are the names they are: copied under them, into the target and
// nowhere else, and listed. A FIFO in the source, or one in the target under a file's name,
// is not waited on: each is a file that cannot be copied.
TEST_F(FolderTree, NamesStayNamesAndFifosAreNotWaitedOn) {
    MakeTextFile(source + "/a\\b.txt", "ab");
    MakeTextFile(source + "/..\\von.txt", "von");
    MakeFolder(source + "/x\\y");
    MakeTextFile(source + "/x\\y/z.txt", "z");
    MakeFifo(source + "/rúra");
    MakeTextFile(source + "/do rúry.txt", "r");
    MakeFifo(target + "/do rúry.txt");
    int result = 0;
    EXPECT_TRUE(EndsWithoutWaitingOn({source + "/rúra", target + "/do rúry.txt"},
                                     [&] { result = tf_FSI_SynchroFolders(source.c_str(), target.c_str()); }));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(FolderNames(target), (Names{"..\\von.txt", "a.txt", "a\\b.txt", "do rúry.txt", "pod priečinok", "x\\y"}));
    EXPECT_EQ(ReadText(target + "/a\\b.txt"), "ab");
    EXPECT_EQ(ReadText(target + "/..\\von.txt"), "von");
    EXPECT_EQ(ReadText(target + "/x\\y/z.txt"), "z");
    EXPECT_EQ(FolderNames(std::filesystem::current_path()), (Names{"cieľ", "tf_LOG.txt", "zdroj"}));
    EXPECT_EQ(LogLinesWith("Problem pri CopyFile"), 2);
    EXPECT_EQ(LogLinesWith("TVFW ERROR"), 2);

    EXPECT_EQ(tf_FSI_ListFolder(source.c_str()), 0);
    EXPECT_EQ(LogLinesWith("-folder [x\\y]"), 1);
    EXPECT_EQ(LogLinesWith("  -file [z.txt]"), 1);
    EXPECT_EQ(LogLinesWith("TVFW ERROR"), 2);
}

// In a tree deeper than the system's path length limit nothing is left out quietly: the
// folder that cannot be searched is logged, and the copy reports that its file stayed behind.
TEST_F(FolderTree, TreeDeeperThanThePathLimit) {
    // The copy's paths are shorter than the source's by more than one folder name, so that
    // the copy can make every folder that can be searched.
    const std::string name(200, 'h');
    const std::string deepSource = source + "/" + std::string(220, 'z');
    const std::string shortTarget = Here("c");
    ASSERT_GT(deepSource.size(), shortTarget.size() + 1 + name.size());
    MakeFolder(deepSource);
    MakeFolder(shortTarget);
    const DeepTree deep(deepSource, name, "dno.txt");
    ASSERT_GE(deep.lastLength, size_t(PATH_MAX));

    EXPECT_EQ(tf_FSI_ListFolder(deepSource.c_str()), 0);
    EXPECT_EQ(LogLinesWith("-folder [hhh"), deep.depth);
    EXPECT_EQ(LogLinesWith("Problem pri ListFolder - FindFirstFile"), 1);

    EXPECT_EQ(tf_FSI_SynchroFolders(deepSource.c_str(), shortTarget.c_str()), -1);
    EXPECT_EQ(LogLinesWith("Problem pri SynchroFolders - FindFirstFile"), 1);
    EXPECT_EQ(LogLinesWith("TVFW ERROR"), 2);
}

}  // namespace
