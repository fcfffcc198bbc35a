// The report file: its lines read back against where the items now stand, an empty report
// without targets, nothing while the editor is off, and a report that cannot be written.
#include "editor_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "core/platform/fault_injection.h"
#include "core/temp_folder.h"
#include "overlays/decoration_overlay.h"
#include "overlays/icon_overlay.h"
#include "overlays/phase_overlay.h"
#include "widgets/dialog_frame.h"

namespace {

TEST_F(EditorTest, F11WritesWhereEveryItemNowStands) {
    tf_CFoliaFaz phases;
    phases.ALOKUJ(1);
    phases.count = 1;
    phases.entries[0].x = 5;
    tf_CFoliaIcon icons;
    icons.ALOKUJ(2);
    icons.count = 2;
    icons.entries[1].y = -3;
    tf_CFoliaDekor lines;
    lines.ALOKUJ(1);
    lines.PRIDAJ('H', 10, 12, 50);
    tf_CDDialog_EFEKT frame(40, 30, 200, 120, "Ram");
    targets.phases = &phases;
    targets.icons = &icons;
    targets.decorations = &lines;
    targets.frame = &frame;

    Enter(3);
    Press(110, 70);  // entry 1 dragged by (5, -2)
    Move(115, 68);
    Release(115, 68);
    Enter(8);
    Press(400, 240);  // the label, moved with the keys
    Release(400, 240);
    Key(VK_DOWN);
    KeyWith(VK_SHIFT, VK_RIGHT);  // a label's size is the dialog's
    Key(kF11);

    std::vector<std::string> expected = {
        "-------------------",
        "tf_KM_cFT_3: folia textov, prvky",
        "FTX.RESET(0, 0,0);",
        "FTX.RESET(1, 15,18);",
        "FTX.RESET(2, 30,40);",
        "-------------------",
        "tf_KM_cFF_4: folia faz, prvky",
        "FFX.RESET(0, 5,0);",
        "-------------------",
        "tf_KM_cFI_5: folia icon, prvky",
        "FIX.RESET(0, 0,0);",
        "FIX.RESET(1, 0,-3);",
        "-------------------",
        "tf_KM_cFD_6: folia dekor, prvky",
        "FDX.RESET(0, 'H', 10,12, 50,0);",
        "-------------------",
        "tf_KM_cDE_7: dialog efekt - telo (rozmer)",
        " x=40 y=30 sir=200 vys=120",
        "-------------------",
        "tf_KM_cDLG_8: dialog-telo (rozmer)",
        " x=250 y=200 sir=301 vys=200",
        "---",
        "dialog-prvky (CHL)",
        "[0]: [tf_CDEDB] rx=20 ry=40",
        "     sir=150 vys=20 ",
        "[1]: [tf_CTlac] rx=20 ry=100",
        "     void_SIR=80 void_VYS=25 ",
        "[2]: [tf_CLabel] rx=150 ry=41",
        "     text=Meno:",
    };
    EXPECT_EQ(Report(), expected);
    // Each line agrees with the object it describes.
    EXPECT_EQ(texts.entries[1].x, 15);
    EXPECT_EQ(label.rel_y, 41);
    EXPECT_EQ(label.y, 241);
}

TEST_F(EditorTest, WithoutTargetsTheReportIsEmptyAndWhileOffNotWritten) {
    Key(kF11);  // F11 with the editor off
    EXPECT_FALSE(tf_KM_SAVE());
    EXPECT_NE(access("tf_KM_report.txt", F_OK), 0);
    Key(kF12);
    Key(kF11);
    EXPECT_EQ(access("tf_KM_report.txt", F_OK), 0);
    EXPECT_TRUE(Report().empty());
}

TEST_F(EditorTest, AReportThatCannotBeWrittenIsLoggedAndNothingElseChanges) {
    Enter(3);
    Key(VK_TAB);
    // A folder in the report's place cannot be opened as a file, not even by root.
    ASSERT_EQ(mkdir("tf_KM_report.txt", 0755), 0);
    EXPECT_FALSE(tf_KM_SAVE());
    EXPECT_EQ(LogLinesWith("TVFW ERROR:  [tf_KM_SAVE() - tf_KM_report.txt nezapisany"), 1);
    EXPECT_EQ(tf_KM.mode, 3);
    EXPECT_EQ(tf_KM.selected, 1);
    EXPECT_TRUE(tf_KM.on);
    EXPECT_EQ(texts.entries[1].x, 10);
    ASSERT_EQ(rmdir("tf_KM_report.txt"), 0);

    // A device is neither written into nor replaced.
    ASSERT_EQ(symlink("/dev/full", "tf_KM_report.txt"), 0);
    Key(kF11);
    EXPECT_EQ(LogLinesWith(std::string("tf_KM_report.txt nezapisany: ") + strerror(EACCES)), 1);
    unlink("tf_KM_report.txt");

    EXPECT_TRUE(tf_KM_SAVE());  // and once the way is free again
    EXPECT_EQ(Report().size(), 16u);  // the texts' 5 lines and the dialog's 11

    // A write, or the flush to the disk, that fails keeps the report there was.
    const std::vector<std::string> kept = Report();
    texts.entries[1].x = 99;
    for (FaultOp fault : {FAULT_FILEWRITE, FAULT_FILECOMMIT}) {
        Fault_Inject(fault, 1, E_FAIL);
        EXPECT_FALSE(tf_KM_SAVE());
    }
    EXPECT_EQ(LogLinesWith("tf_KM_report.txt nezapisany: chyba zapisu"), 2);
    EXPECT_EQ(Report(), kept);
    for (const auto& [name, bytes] : FolderContents(".")) EXPECT_NE(name[0], '.') << name;  // no temporary
}

}  // namespace
