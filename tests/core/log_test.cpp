/*
 * Tests the text log written to tf_LOG.txt in the working folder. It covers the on/off switch, how
 * the first entry starts a fresh file headed by a line of '=' signs, the line formats, the
 * 499-character cut, and what a failed open or write leaves. The global tf_LOG_STARTED decides
 * whether the next ordinary entry appends or starts the file again, so the fixture clears it for
 * each test. A last test checks the table of class names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstring>
#include <string>
#include "core/class_ids.h"
#include "core/log.h"
#include "core/platform/fault_injection.h"
#include "core/platform/utf8.h"
#include "core/temp_folder.h"

namespace {

const char kLog[] = "tf_LOG.txt";
const std::string kStart = "===========";

bool LogExists() {
    struct stat info;
    return stat(kLog, &info) == 0;
}

// Every test starts in an empty folder with the log switched on and not yet started.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        // Clears leftover faults, switches logging on and clears the started flag, so the first
        // entry opens a new file.
        Fault_Reset();
        tf_LOG_SetONOFF(1);
        tf_LOG_STARTED = false;
    }
    void TearDown() override {
        Fault_Reset();
        tf_LOG_SetONOFF(1);
        tf_LOG_STARTED = false;
    }
    TempFolder folder{true};
};

TEST_F(LogTest, SwitchedOffWritesNothingButZapisF) {
    EXPECT_EQ(tf_LOG_SetONOFF(0), 0);
    tf_LOG_Reset("reset");
    tf_LOG_Zapis("zapis");
    tf_LOG_Line("U", 1, "a");
    tf_LOG_Line_i("U", 1, "a", 2);
    tf_LOG_Line_ii("U", 1, "a", 2, 3);
    _tf_LOG_("U", 1, "a", "b");
    EXPECT_FALSE(LogExists());
    EXPECT_FALSE(tf_LOG_STARTED);

    // Zapis_F writes even while the log is off: with 0 it appends, here creating a file with no
    // start line, and with 1 it starts over.
    tf_LOG_Zapis_F("forced", 0);
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{"forced"}));
    tf_LOG_Zapis_F("fresh", 1);
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{kStart, "fresh"}));
}

TEST_F(LogTest, FirstEntryStartsTheFileThenAppends) {
    WriteBytes(kLog, {'o', 'l', 'd', '\n'});
    tf_LOG_Zapis("first");
    tf_LOG_Zapis("second");
    EXPECT_TRUE(tf_LOG_STARTED);
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{kStart, "first", "second"}));

    // Reset replaces the whole file with one entry and no start line.
    tf_LOG_Reset("again");
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{"again"}));
}

TEST_F(LogTest, ZapisFDoesNotStartTheLog) {
    tf_LOG_Zapis_F("text", 1);
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{kStart, "text"}));
    // Zapis_F with 1 writes the start line but leaves the flag clear, so the next ordinary entry
    // starts the file again and drops "text".
    EXPECT_FALSE(tf_LOG_STARTED);
    tf_LOG_Zapis("later");
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{kStart, "later"}));
}

TEST_F(LogTest, LineFormats) {
    // Each line reads "unit(line) : text"; the _i form adds one bracketed number, the _ii form
    // adds two, _tf_LOG_ adds its fourth argument in brackets, and null texts print as empty.
    tf_LOG_Line("TF_DSRFC_w", 12, "  tf_CDas_Surface::tf_CDas_Surface()");
    tf_LOG_Line_i("TF_DAS_w", 7, "faza", -3);
    tf_LOG_Line_ii("TF_ARRE_w", 99, "Chyba: Index je mimo rozsah", 5, 5);
    _tf_LOG_("TF_ARRE_w", 252, "TVFW ERROR: ", "assert: ocakavana NULL hodnota");
    _tf_LOG_(nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{
                                   kStart,
                                   "TF_DSRFC_w(12) :   tf_CDas_Surface::tf_CDas_Surface()",
                                   "TF_DAS_w(7) : faza [-3]",
                                   "TF_ARRE_w(99) : Chyba: Index je mimo rozsah [5] [5]",
                                   "TF_ARRE_w(252) : TVFW ERROR:  [assert: ocakavana NULL hodnota]",
                                   "(0) :  []",
                               }));
}

TEST_F(LogTest, LongEntriesAreCutAt499Characters) {
    const std::string ascii(3000, 'x');
    std::string accented;
    for (int i = 0; i < 600; i++)
        accented += "\xC5\xA1";  // "š", two bytes
    // The cut applies to the whole line, so the 7-character prefix "U(1) : " leaves 499 - 7 = 492
    // characters of text; for the 2-byte characters that is 492 * 2 = 984 bytes.
    tf_LOG_Zapis(ascii.c_str());
    tf_LOG_Line("U", 1, ascii.c_str());
    _tf_LOG_(ascii.c_str(), 1, ascii.c_str(), ascii.c_str());
    tf_LOG_Line("U", 1, accented.c_str());

    auto lines = ReadLines(kLog);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], ascii.substr(0, 499));
    EXPECT_EQ(lines[2], "U(1) : " + ascii.substr(0, 499 - 7));
    EXPECT_EQ(lines[3], ascii.substr(0, 499));
    // Characters, not bytes, and never half of one.
    EXPECT_EQ(Utf8Length(lines[4].c_str()), 499);
    EXPECT_EQ(lines[4], "U(1) : " + accented.substr(0, (499 - 7) * 2));
}

TEST_F(LogTest, UnopenableFileDropsTheEntry) {
    // Opening fails because a folder holds the name, so both writers drop their entry and the
    // folder stays as it is.
    ASSERT_EQ(mkdir(kLog, 0755), 0);  // a folder in the log file's place
    tf_LOG_Zapis("lost");
    tf_LOG_Zapis_F("lost", 1);
    struct stat info;
    ASSERT_EQ(stat(kLog, &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// An entry that cannot be written whole leaves no part of itself, and a fresh log that cannot
// be written leaves the old one.
TEST_F(LogTest, AFailedWriteKeepsTheLogAsItWas) {
    tf_LOG_Zapis("kept");
    const std::vector<uint8_t> before = ReadBytes(kLog);
    Fault_Inject(FAULT_FILEWRITE, 1, E_FAIL);  // the disk fills half way through the line
    tf_LOG_Zapis("a line that does not fit");
    EXPECT_EQ(ReadBytes(kLog), before);
    // A fresh log whose write or final commit fails leaves the previous file byte for byte.
    for (FaultOp fault : {FAULT_FILEWRITE, FAULT_FILECOMMIT}) {
        Fault_Inject(fault, 1, E_FAIL);
        tf_LOG_Reset("fresh");
        EXPECT_EQ(ReadBytes(kLog), before) << fault;
    }
    // Only the log remains, so nothing written along the way is left in the folder.
    EXPECT_EQ(FolderContents(".").size(), 1u);
    // The failures did not clear the started flag, so this entry appends after "kept".
    tf_LOG_Zapis("after");
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{kStart, "kept", "after"}));
}

TEST_F(LogTest, SetStructSwitchesTheLog) {
    tf_LOG_Set_struct off(0);
    EXPECT_EQ(tf_LOG_ONOFF, 0);
    tf_LOG_Zapis("dropped");
    EXPECT_FALSE(LogExists());
    EXPECT_EQ(tf_LOG_SetONOFF(7), 7);
    tf_LOG_Zapis("kept");
    EXPECT_EQ(ReadLines(kLog), (std::vector<std::string>{kStart, "kept"}));
}

TEST(ClassIds, NamesByIdAndOutsideTheTable) {
    EXPECT_STREQ(tf_ClassName(tf_ID_CPol), "tf_CPol");
    EXPECT_STREQ(tf_ClassName(tf_ID_CLabel), "tf_CLabel");
    EXPECT_STREQ(tf_ClassName(10), "C???");
    EXPECT_STREQ(tf_ClassName(tf_ID_CDDialog_EFEKT), "tf_CDDialog_EFEKT");
    EXPECT_STREQ(tf_ClassName(tf_ID_CFoliaFaz), "tf_CFoliaFaz");
    EXPECT_STREQ(tf_ClassName(-1), "C???");
    EXPECT_STREQ(tf_ClassName(tf_CLASS_COUNT), "C???");
    // Every table entry is passed to strlen, so none may be null, and none may be longer than 20
    // characters.
    for (int id = 0; id < tf_CLASS_COUNT; id++)
        EXPECT_LE(std::strlen(tf_CLASS_NAMES[id]), 20u) << id;
}

}  // namespace
