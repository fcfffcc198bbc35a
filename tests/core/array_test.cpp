/*
 * Checks the pointer array tf_CARRE through its public fields count, akt_alloc and items. It
 * covers capacity growth, refused growth, bad indexes, slot removal, count changes, which mode
 * frees its items, and the dump. The array reports problems to tf_LOG.txt, so each test runs in a
 * fresh working folder with logging on and compares the log afterwards. The third constructor
 * argument is the mode shown in dumps: 1 frees texts on clearing and destruction, and 2 leaves
 * them to the caller.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <regex>
#include "core/array.h"
#include "core/log.h"
#include "core/platform/fault_injection.h"
#include "core/temp_folder.h"

namespace {

// The array reports to the log; each test reads what it wrote.
class ArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        tf_LOG_SetONOFF(1);
        // Cleared so the first report starts a new file rather than appending to an earlier
        // test's.
        tf_LOG_STARTED = false;
    }
    void TearDown() override { tf_LOG_STARTED = false; }

    // Log lines after the start line, with the unit's line numbers taken out.
    std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        for (const auto& line : ReadLines("tf_LOG.txt"))
            if (line != "===========")
                lines.push_back(std::regex_replace(line, std::regex(R"(^TF_ARRE_w\(\d+\) : )"), "TF_ARRE_w : "));
        return lines;
    }

    // Entered as the working folder, so tf_LOG.txt is written here and removed with it.
    TempFolder folder{true};
    int a = 1, b = 2, c = 3;
};

TEST_F(ArrayTest, GrowthKeepsItemsInOrder) {
    struct Case {
        int capacity, step;
        std::vector<int> capacities;  // after each Add
    };
    // Capacity 0 with step 0 starts at 4 and doubles, so the fifth Add makes 8 and the ninth 16;
    // capacity 3 with step 10 grows to 3 + 10 = 13 on the fourth Add.
    const Case cases[] = {
        {0, 0, {4, 4, 4, 4, 8, 8, 8, 8, 16}},
        {3, 10, {3, 3, 3, 13, 13}},
        {2, -5, {2, 2, 4}},  // a step that would not grow doubles
    };
    for (const Case& k : cases) {
        tf_CARRE array(k.capacity, k.step, 2);
        // Never resized, so the addresses stored in the array stay valid.
        std::vector<int> values(k.capacities.size());
        for (size_t i = 0; i < values.size(); i++) {
            array.Add(&values[i]);
            EXPECT_EQ(array.akt_alloc, k.capacities[i]) << k.capacity << "/" << k.step << " add " << i;
        }
        ASSERT_EQ(array.count, int(values.size()));
        for (int i = 0; i < array.count; i++)
            EXPECT_EQ(array[i], &values[size_t(i)]);
    }
    EXPECT_TRUE(Logged().empty());
}

TEST_F(ArrayTest, RefusedGrowthKeepsWhatIsThereAndSaysSo) {
    tf_CARRE array(0, 0, 2);
    // Fails the next growth, here the first allocation, so the array is left with no storage at
    // all.
    Fault_Inject(FAULT_ARRAYGROW, 1, E_OUTOFMEMORY);
    EXPECT_FALSE(array.Add(&a));  // the first storage
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.items, nullptr);
    for (int* item : {&a, &b, &c, &a}) EXPECT_TRUE(array.PRIDAJ(item));
    Fault_Inject(FAULT_ARRAYGROW, 1, E_OUTOFMEMORY);
    EXPECT_FALSE(array.Add(&b));  // growing from 4 to 8
    EXPECT_EQ(array.count, 4);
    // The four items survive the refused reallocation, and a retry once the fault is spent grows
    // normally.
    EXPECT_EQ(array.akt_alloc, 4);
    EXPECT_EQ(array[3], &a);
    EXPECT_TRUE(array.Add(&b));
    EXPECT_EQ(array.akt_alloc, 8);
    Fault_Reset();
    EXPECT_EQ(Logged(), (std::vector<std::string>(2, "TF_ARRE_w : TVFW ERROR:  [nedostatok pamate]")));
}

TEST_F(ArrayTest, OutOfRangeAccessIsLoggedAndIgnored) {
    tf_CARRE array(0, 0, 2);
    array.PRIDAJ(&a);
    array.PRIDAJ(&b);
    // Out-of-range reads give null, and each report shows the index, then the count.
    EXPECT_EQ(array.GET(2), nullptr);
    EXPECT_EQ(array[-1], nullptr);
    // Out-of-range SET and Blenduj change nothing; slot 2 exists within capacity 4 but stays null.
    array.SET(2, &c);
    array.Blenduj(5);
    EXPECT_EQ(array.count, 2);
    EXPECT_EQ(array.items[2], nullptr);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "TF_ARRE_w : Chyba: Index je mimo rozsah [2] [2]",
                            "TF_ARRE_w : Chyba: Index je mimo rozsah [-1] [2]",
                            "TF_ARRE_w : Chyba: Index je mimo rozsah [2] [2]",
                            "TF_ARRE_w : Chyba: Index je mimo rozsah [5] [2]",
                        }));

    array.SET(1, &c);
    array.Blenduj(0);
    EXPECT_EQ(array.GET(0), nullptr);
    EXPECT_EQ(array.GET(1), &c);
}

TEST_F(ArrayTest, ShiftUpRemovesASlot) {
    tf_CARRE array(0, 0, 2);
    array.Add(&a);
    array.Add(nullptr);
    array.Add(&c);
    // Moves &c down to index 1 and nulls the vacated slot; the removed slot held null, so nothing
    // is reported.
    array.ShiftUp(1);
    ASSERT_EQ(array.count, 2);
    EXPECT_EQ(array[0], &a);
    EXPECT_EQ(array[1], &c);
    EXPECT_EQ(array.items[2], nullptr);
    EXPECT_TRUE(Logged().empty());

    array.ShiftUp(0);  // still holds an item: reported, dropped
    ASSERT_EQ(array.count, 1);
    EXPECT_EQ(array[0], &c);
    array.Blenduj(0);
    array.ShiftUp(0);  // the last slot
    EXPECT_EQ(array.count, 0);
    // On an empty array both 0 and -1 are out of range: each is reported and nothing changes.
    array.ShiftUp(0);
    array.ShiftUp(-1);
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "TF_ARRE_w : TVFW ERROR:  [assert: ocakavana NULL hodnota]",
                            "TF_ARRE_w : TVFW ERROR:  [assert: index mimo rozsah]",
                            "TF_ARRE_w : TVFW ERROR:  [assert: index mimo rozsah]",
                        }));
}

TEST_F(ArrayTest, CountChanges) {
    tf_CARRE array(0, 0, 2);
    array.Del();
    EXPECT_EQ(array.count, 0);
    array.SET_count(1);  // no storage yet
    EXPECT_EQ(array.count, 0);
    array.Add(&a);
    array.Add(&b);
    array.Del();
    EXPECT_EQ(array.count, 1);
    EXPECT_EQ(array.items[1], &b);  // not freed, not cleared
    // Raising the count up to the capacity of 4 is allowed; 5 and -1 are refused.
    array.SET_count(4);
    EXPECT_EQ(array.count, 4);
    array.SET_count(5);
    array.SET_count(-1);
    EXPECT_EQ(array.count, 4);
    array.Zhod_count();
    EXPECT_EQ(array.count, 0);
    EXPECT_EQ(array.akt_alloc, 4);
}

// Leaks and double frees of the owned texts show under the sanitizers.
TEST_F(ArrayTest, OwnershipOnClearing) {
    char* kept = strdup("kept");
    {
        tf_CARRE refers(0, 0, 2);
        refers.Add(kept);
        // Mode 2 only resets the count; the pointer stays in its slot and is not freed.
        refers.Trunc();
        EXPECT_EQ(refers.count, 0);
        EXPECT_EQ(refers.items[0], kept);
    }
    EXPECT_STREQ(kept, "kept");

    tf_CARRE owns(0, 0, 1);
    owns.Add(kept);
    owns.Add(nullptr);
    owns.Add(strdup("second"));
    // Mode 1 frees each non-null item, kept included, and nulls its slot; the null in slot 1 is
    // skipped.
    owns.Trunc();
    EXPECT_EQ(owns.count, 0);
    EXPECT_EQ(owns.items[0], nullptr);
    EXPECT_EQ(owns.items[2], nullptr);
    owns.Add(strdup("freed by the destructor"));

    tf_CARRE texts(0, 0, 2);
    texts.Add(strdup("one"));
    texts.Add(strdup("two"));
    // Frees and nulls the texts even in mode 2; the second call finds nothing left to free.
    texts.UVOLNI_char();
    EXPECT_EQ(texts.count, 0);
    EXPECT_EQ(texts.items[1], nullptr);
    texts.UVOLNI_char();
}

TEST_F(ArrayTest, LogDump) {
    tf_CARRE empty(0, 0, 2);
    empty.VYPIS_LOG();
    tf_CARRE texts(3, 10, 2);
    texts.Add(const_cast<char*>("alfa"));
    texts.Add(nullptr);
    const std::string longText(600, 'q');
    texts.Add(const_cast<char*>(longText.c_str()));
    texts.VYPIS_LOG_char();
    auto lines = Logged();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "TF_ARRE_w : tf_CARRE::VYPIS_LOG(): count[0]; akt_alloc[0]; next_alloc_delta[0]; mode[2]");
    EXPECT_EQ(lines[1], "TF_ARRE_w : tf_CARRE::VYPIS_LOG_char(): count[3]; akt_alloc[3]; next_alloc_delta[10]; mode[2]");
    EXPECT_EQ(lines[2], "TF_ARRE_w :   ARR[0]: [alfa]");
    EXPECT_EQ(lines[3], "TF_ARRE_w :   ARR[1]: [(null)]");
    // The full line, with its unit and line number, is cut at 499 characters.
    const auto raw = ReadLines("tf_LOG.txt");
    EXPECT_EQ(raw.back().size(), 499u);
    // The item text starts right after the unit prefix, so only its end was cut.
    EXPECT_EQ(raw.back().find("  ARR[2]: [qqq"), raw.back().find(" : ") + 3);
}

}  // namespace
