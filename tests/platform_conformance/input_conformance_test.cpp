// Input reaches the program's window as the messages it knows: the pointer in picture
// coordinates with the buttons it holds, keys as virtual keys.
#include "harness.h"

namespace {

TEST_P(Conformance, ThePointerAndItsButtonArriveInPictureCoordinates) {
    OpenDisplay();
    harness->Pointer(400, 300, false);
    EXPECT_TRUE(PumpUntil([] { return Got(WM_MOUSEMOVE, 0, MAKELPARAM(400, 300)); }));
    harness->Pointer(0, 0, false);
    EXPECT_TRUE(PumpUntil([] { return Got(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0)); }));
    harness->Pointer(799, 599, true);
    EXPECT_TRUE(PumpUntil([] { return Got(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(799, 599)); }));
    EXPECT_TRUE(PumpUntil([] { return Got(WM_LBUTTONUP, 0, MAKELPARAM(799, 599)); }));
}

TEST_P(Conformance, KeysArriveAsVirtualKeys) {
    OpenDisplay();
    for (int vk : {VK_ESCAPE, VK_SPACE, (int)'A', VK_F1}) {
        harness->Key(vk);
        EXPECT_TRUE(PumpUntil([=] { return Got(WM_KEYDOWN, (WPARAM)vk, 1); })) << vk;
        EXPECT_TRUE(PumpUntil([=] { return Got(WM_KEYUP, (WPARAM)vk, (LPARAM)0xC0000001u); })) << vk;
    }
}

}  // namespace
