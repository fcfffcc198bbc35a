// Text drawn by the tests needs the fonts the screen layouts were made for. Without them
// every text test would fail on some pixel; instead the whole binary stops at once with the
// layer's own message, which names the package to install.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/platform/gdi_objects.h"

struct FontsNeeded : ::testing::Environment {
    void SetUp() override {
        // A death test's child runs one statement, which may be about missing fonts itself.
        if (!GTEST_FLAG_GET(internal_run_death_test).empty()) return;
        std::string error;
        ASSERT_TRUE(Gdi_FontsReady(&error)) << error;
    }
};

// Registered once per test binary, however many of its files include this.
inline ::testing::Environment* const g_fontsNeeded = ::testing::AddGlobalTestEnvironment(new FontsNeeded());
