// Injected failures: counts, names and the environment's list.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/platform/direct_draw.h"
#include "core/platform/fault_injection.h"

// Resetting on both sides, and unsetting VEXA_FAULTS afterwards, keeps one test's armed failures
// and list from reaching the next.
class FaultTest : public ::testing::Test {
protected:
    void SetUp() override { Fault_Reset(); }
    void TearDown() override {
        Fault_Reset();
        unsetenv("VEXA_FAULTS");
    }
};

TEST_F(FaultTest, TheNextCallsFailThenTheOperationRecovers) {
    // Flip is armed for two failures and GetDC for one; each Fault_Take of an armed operation
    // returns its result and spends one count, so the third Flip take is back to S_OK.
    Fault_Inject(FAULT_FLIP, 2, DDERR_WASSTILLDRAWING);
    Fault_Inject(FAULT_GETDC, 1, E_FAIL);
    EXPECT_EQ(Fault_Take(FAULT_FLIP), DDERR_WASSTILLDRAWING);
    EXPECT_EQ(Fault_Take(FAULT_BLT), S_OK);  // other operations are untouched
    EXPECT_EQ(Fault_Take(FAULT_FLIP), DDERR_WASSTILLDRAWING);
    EXPECT_EQ(Fault_Take(FAULT_FLIP), S_OK);
    // The reset also drops GetDC's count, which was never taken.
    Fault_Reset();
    EXPECT_EQ(Fault_Take(FAULT_GETDC), S_OK);
    // A later injection replaces an earlier one; out-of-range operations are ignored.
    Fault_Inject(FAULT_LOCK, 5, E_FAIL);
    Fault_Inject(FAULT_LOCK, 1, DDERR_SURFACELOST);
    EXPECT_EQ(Fault_Take(FAULT_LOCK), DDERR_SURFACELOST);
    EXPECT_EQ(Fault_Take(FAULT_LOCK), S_OK);
    Fault_Inject(FAULT_COUNT, 1, E_FAIL);
    EXPECT_EQ(Fault_Take(FAULT_COUNT), S_OK);
}

TEST_F(FaultTest, NamesAreFoundWhateverTheirCase) {
    EXPECT_EQ(Fault_FromName("Blt"), FAULT_BLT);
    EXPECT_EQ(Fault_FromName("bltfast"), FAULT_BLTFAST);
    EXPECT_EQ(Fault_FromName("SetDisplayMode"), FAULT_SETDISPLAYMODE);
    EXPECT_EQ(Fault_FromName("DirectSoundCreate"), FAULT_DIRECTSOUNDCREATE);
    EXPECT_EQ(Fault_FromName("SoundPlay"), FAULT_SOUNDPLAY);
    EXPECT_EQ(Fault_FromName("CreateWindow"), FAULT_CREATEWINDOW);
    EXPECT_EQ(Fault_FromName("createcompatibledc"), FAULT_CREATECOMPATIBLEDC);
    EXPECT_EQ(Fault_FromName("SoundCooperativeLevel"), FAULT_SOUNDCOOPERATIVELEVEL);
    EXPECT_EQ(Fault_FromName("SoundLock"), FAULT_SOUNDLOCK);
    EXPECT_EQ(Fault_FromName("ArrayGrow"), FAULT_ARRAYGROW);
    // A name must match whole, so the prefix Bl finds nothing; FAULT_COUNT is the not-found
    // answer, also for empty and null names.
    EXPECT_EQ(Fault_FromName("Bl"), FAULT_COUNT);
    EXPECT_EQ(Fault_FromName(""), FAULT_COUNT);
    EXPECT_EQ(Fault_FromName(nullptr), FAULT_COUNT);
}

TEST_F(FaultTest, EnvironmentListWithUsualAndGivenResults) {
    // Entries are Operation:count with an optional hex result, given with or without 0x; Flip,
    // given no result, fails with DDERR_SURFACELOST.
    setenv("VEXA_FAULTS", "Flip:2,GetDC:1:80004005,blt:1:0x8876021C", 1);
    std::string error;
    ASSERT_TRUE(Fault_LoadFromEnvironment(&error)) << error;
    EXPECT_EQ(Fault_Take(FAULT_FLIP), DDERR_SURFACELOST);
    EXPECT_EQ(Fault_Take(FAULT_FLIP), DDERR_SURFACELOST);
    EXPECT_EQ(Fault_Take(FAULT_FLIP), S_OK);
    EXPECT_EQ(Fault_Take(FAULT_GETDC), E_FAIL);
    EXPECT_EQ(Fault_Take(FAULT_BLT), DDERR_WASSTILLDRAWING);
    // With no list in the environment, loading succeeds and arms nothing.
    unsetenv("VEXA_FAULTS");
    EXPECT_TRUE(Fault_LoadFromEnvironment(&error));
}

TEST_F(FaultTest, MalformedEnvironmentListsAreRefused) {
    // Refused: no count, an empty, negative or non-numeric count, an unknown name, an empty or
    // non-hex result, an empty entry at either end, and a result too wide for 32 bits.
    const char* bad[] = {"Flip", "Flip:", "Flip:-1", "Flip:two", "Nothing:1", "Flip:1:", "Flip:1:xyz",
                         "Flip:1,", ",Flip:1", "Flip:1:1FFFFFFFF"};
    for (const char* text : bad) {
        setenv("VEXA_FAULTS", text, 1);
        std::string error;
        EXPECT_FALSE(Fault_LoadFromEnvironment(&error)) << text;
        // rfind from position 0 only looks at the start, so this checks the message's prefix.
        EXPECT_EQ(error.rfind("cannot read \"", 0), 0u) << text << ": " << error;
        EXPECT_NE(error.find("\" in VEXA_FAULTS; expected"), std::string::npos) << text;
    }
}
