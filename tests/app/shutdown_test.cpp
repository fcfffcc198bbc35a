// Shutdown of the whole program, twice, as a failed start does. It releases the program that
// every test of a process shares, so it has a process of its own.
#include "dialogs/dialog_kit.h"
#include "dialogs/sheets.h"
#include "widget_fixture.h"

namespace {

class Shutdown : public Widgets {};

TEST_F(Shutdown, RunsTwiceSafely) {
    ReleaseAll();
    ReleaseAll();
    EXPECT_EQ(dialogIcon, nullptr);
    EXPECT_EQ(soundClick.buffer, nullptr);
    EXPECT_EQ(soundHover.buffer, nullptr);
    EXPECT_EQ(lpDDSPrimary, nullptr);
    for (int i = 0; i < DIALOG_COUNT; i++) EXPECT_EQ(dialogRows[i].dialog->frame.background_icon, nullptr);
    RenderFrame();  // the display is gone: nothing is drawn
}

}  // namespace
