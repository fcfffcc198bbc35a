// The dialog frame: its border, title bar, caption and backgrounds pixel by pixel, the
// picture drawn over it, its own dragging, and the bounded title.
#include <cstring>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/platform/fault_injection.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "widget_fixtures.h"
#include "widgets/dialog_frame.h"

namespace {

const WORD kWhite = Raw(RGB(255, 255, 255));
const WORD kLight = Raw(0xD7D7D7);
const WORD kMid = Raw(0xA0A0A0);
const WORD kDark = Raw(0x505050);
const WORD kTitle = Raw(RGB(100, 100, 200));

class Frame : public WidgetTest {};

TEST_F(Frame, DrawsBorderTitleBarCaptionAndNet) {
    // The 300 x 200 frame at (10, 10) draws its border three pixels outside itself: left 10 - 3 =
    // 7, right 10 + 300 + 3 = 313, bottom 10 + 200 + 3 = 213.
    tf_CDDialog_EFEKT frame(10, 10, 300, 200, "Test");
    frame.ZOBRAZ(back);
    Shot(back, "frame_net");

    // The border spans x = 7 .. 313 and y = 7 .. 213, in four tones.
    struct Pixel {
        int x, y;
        WORD expected;
    } border[] = {
        {6, 100, kBackground}, {7, 100, kLight}, {8, 100, kWhite}, {9, 100, kLight},
        {311, 100, kLight}, {312, 100, kMid}, {313, 100, kDark}, {314, 100, kBackground},
        {100, 6, kBackground}, {100, 7, kLight}, {100, 8, kWhite}, {100, 9, kLight},
        {100, 211, kLight}, {100, 212, kMid}, {100, 213, kDark}, {100, 214, kBackground},
        {7, 7, kLight}, {313, 213, kDark}, {6, 213, kBackground}, {7, 213, kDark},
        // Title bar (10, 10) .. (310, 25).
        {10, 10, kTitle}, {310, 25, kTitle}, {311, 12, kLight}, {300, 26, kBackground},
        // Net over (9, 25, 313, 212): white where (x - 9) + (y - 25) is odd.
        {11, 26, kWhite}, {10, 26, kBackground}, {101, 100, kWhite}, {100, 101, kWhite},
        {100, 100, kBackground}, {310, 210, kBackground}, {309, 210, kWhite},
    };
    // Each failure message names the pixel's coordinates.
    for (const Pixel& p : border) EXPECT_EQ(Px(p.x, p.y), p.expected) << p.x << ", " << p.y;
    EXPECT_GT(CountNear(back, RECT{20, 10, 60, 26}, RGB(255, 255, 255), 30), 10);  // "Test"
    // The caption is inset from the left of the title bar, so its first ten columns hold no white.
    EXPECT_EQ(CountNear(back, RECT{10, 10, 20, 26}, RGB(255, 255, 255), 30), 0);
}

TEST_F(Frame, BackgroundStyles) {
    const COLORREF back_colour = ColorrefFromRgb565(kBackground);
    // Style 3 lightens each channel of the background by 80 and clamps at 255; for example, 100
    // becomes 180 and 200 becomes 255.
    auto milky = [](int c) { return c + 80 > 255 ? 255 : c + 80; };
    struct Case {
        int style;
        WORD body;
    } cases[] = {
        {0, kBackground},
        {2, Raw(0xB4B4B4)},
        {3, Raw(RGB(milky(GetRValue(back_colour)), milky(GetGValue(back_colour)), milky(GetBValue(back_colour))))},
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared surface, so no body from the previous style can leak
        // into this check.
        ClearBack();
        tf_CDDialog_EFEKT frame(10, 10, 300, 200, "");
        frame.background_style = c.style;
        frame.ZOBRAZ(back);
        EXPECT_EQ(Px(100, 100), c.body) << c.style;
        // Under the net, (101, 100) would be white because (101 - 9) + (100 - 25) = 167 is odd.
        // Seeing the body colour here shows that styles 0, 2 and 3 draw no net.
        EXPECT_EQ(Px(101, 100), c.body) << c.style;
        // Under the net, (310, 210) has the even sum 486, so only a filled body gives it the
        // style's colour.
        EXPECT_EQ(Px(310, 210), c.body) << c.style;  // the body reaches R and B
    }
}

class FramePicture : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // 40 x 20 red picture whose pixel (1, 1) is the key colour.
        sheet.reset(NewSheet(dd, 40, 20, Raw(RGB(255, 0, 0)), Raw(RGB(0, 0, 255))));
        FillRaw(sheet->surface, 1, 1, 2, 2, Raw(RGB(0, 255, 0)));
        tf_AUTO_TC = true;
        icon = std::make_unique<tf_CIcon>(sheet.get());
    }
    std::unique_ptr<tf_CDas_Surface> sheet;
    std::unique_ptr<tf_CIcon> icon;
};

TEST_F(FramePicture, PictureReplacesTheTitleBarAndIsDrawnLast) {
    tf_CDDialog_EFEKT frame(10, 10, 300, 200, "Test title");
    frame.background_icon = icon.get();
    frame.ZOBRAZ(back);
    Shot(back, "frame_picture");
    EXPECT_EQ(Px(10, 10), kBackground);            // keyed pixel of the picture
    EXPECT_EQ(Px(12, 12), Raw(RGB(255, 0, 0)));    // the picture
    EXPECT_EQ(Px(100, 12), kBackground);           // no title bar
    // The 40 x 20 picture covers x 10 to 49 from the top of the frame. The caption's start under
    // it is hidden while its end still shows, so the caption is drawn before the picture.
    EXPECT_EQ(CountNear(back, RECT{20, 10, 48, 28}, RGB(255, 255, 255), 30), 0);  // caption covered
    EXPECT_GT(CountNear(back, RECT{48, 10, 100, 26}, RGB(255, 255, 255), 30), 0);  // its rest shows
}

TEST_F(FramePicture, WithoutADeviceContextOnlyTheNetAndThePictureAreDrawn) {
    FillRaw(back, 0, 0, 1, 1, Raw(RGB(255, 255, 255)));  // what the colour lookup reads without GDI
    tf_CDDialog_EFEKT frame(10, 10, 300, 200, "Test");
    frame.background_icon = icon.get();
    // GetDC fails throughout the draw. The border, title bar and caption are missing, while the
    // net and the picture still appear.
    Fault_Inject(FAULT_GETDC, 1000, DDERR_GENERIC);
    frame.ZOBRAZ(back);
    // Later tests need working device contexts.
    Fault_Reset();
    // The sum (101 - 9) + (100 - 25) = 167 is odd, so the net puts white here.
    EXPECT_EQ(Px(101, 100), kWhite);               // net
    EXPECT_EQ(Px(12, 12), Raw(RGB(255, 0, 0)));    // picture
    EXPECT_EQ(Px(7, 100), kBackground);            // no border
}

TEST_F(Frame, HoverAndDragByTheTitleBar) {
    tf_CDDialog_EFEKT frame(10, 10, 120, 120, "Experiment");
    EXPECT_TRUE(frame.INFORMUJ_SA(50, 26, 0));
    EXPECT_TRUE(frame.INFORMUJ_SA(50, 26, 1));  // py - y = 16
    // State 2 is held and state 1 is hovered.
    EXPECT_EQ(frame.mouse_state, 2);
    // A move of (10, 10) while held carries the frame from (10, 10) to (20, 20).
    frame.INFORMUJ_SA(60, 36, 0);
    EXPECT_EQ(frame.x, 20);
    EXPECT_EQ(frame.y, 20);
    frame.INFORMUJ_SA(60, 36, -1);
    // With the frame now at y = 20, the press at y = 37 falls one row below the drag zone, so the
    // frame is only hovered.
    frame.INFORMUJ_SA(60, 37, 1);  // py - y = 17
    EXPECT_EQ(frame.mouse_state, 1);

    // When title dragging is off, a press anywhere in the frame holds it.
    frame.drag_by_title = false;
    frame.INFORMUJ_SA(60, 100, 1);
    EXPECT_EQ(frame.mouse_state, 2);
    // The hit test includes x + width, so 20 + 120 = 140 is inside and 141 is outside.
    EXPECT_TRUE(frame.Test_mys_v_rect(140, 140));
    EXPECT_FALSE(frame.Test_mys_v_rect(141, 140));
}

TEST_F(Frame, TitleHeightZeroLeavesOnlyTheTopRowAsDragZone) {
    // The drag zone covers the rows from y to y + title_height inclusive, so a height of 0 leaves
    // only row y.
    for (int row : {0, 1}) {
        tf_CDDialog_EFEKT frame(10, 10, 120, 120, "");
        frame.title_height = 0;
        frame.INFORMUJ_SA(50, 10 + row, 0);
        frame.INFORMUJ_SA(50, 10 + row, 1);
        EXPECT_EQ(frame.mouse_state, row == 0 ? 2 : 1) << row;
    }
}

TEST_F(Frame, LockedFrameIgnoresTheMouseAndKeepsItsState) {
    tf_CDDialog_EFEKT frame(10, 10, 120, 120, "");
    // Hovering first sets the state to 1, which the lock must then leave unchanged, even for a
    // move far outside.
    frame.INFORMUJ_SA(50, 20, 0);
    frame.locked = true;
    for (int event : {0, 1, -1}) EXPECT_FALSE(frame.INFORMUJ_SA(50, 20, event));
    EXPECT_FALSE(frame.INFORMUJ_SA(500, 500, 0));
    EXPECT_EQ(frame.mouse_state, 1);
}

TEST_F(Frame, CentresOnTheScreenAndOnAPoint) {
    tf_CDDialog_EFEKT frame;
    frame.width = 301;
    // (800 - 301) / 2 rounds down to 249. The default height of 200 gives (600 - 200) / 2 = 200.
    frame.Center();
    EXPECT_EQ(frame.x, 249);
    EXPECT_EQ(frame.y, 200);
    // The point becomes the centre without clamping: 100 - 301 / 2 = -50 and 100 - 200 / 2 = 0.
    frame.CHOD_NA_CENTER(100, 100);
    EXPECT_EQ(frame.x, -50);
    EXPECT_EQ(frame.y, 0);
}

TEST_F(Frame, ResetRestoresTheDefaults) {
    tf_CDDialog_EFEKT frame(50, 60, 70, 80, "Title");
    frame.background_style = 3;
    frame.locked = true;
    frame.Vytvor_Inic();
    EXPECT_EQ(frame.x, 10);
    EXPECT_EQ(frame.width, 300);
    EXPECT_EQ(frame.background_style, 1);
    EXPECT_FALSE(frame.locked);
    EXPECT_STREQ(frame.title, "");
    EXPECT_NE(frame.fill_brush, nullptr);
}

TEST_F(Frame, ABrushThePlaceSharesOutlivesTheFrames) {
    HBRUSH shared = CreateSolidBrush(RGB(10, 200, 30));
    {
        tf_CDDialog_EFEKT a, b;
        a.fill_brush = shared;
        b.fill_brush = shared;
        b.Vytvor_Inic();  // takes a fresh brush of its own; the shared one stays
        EXPECT_NE(b.fill_brush, shared);
    }
    tf_CDDialog_EFEKT c(10, 10, 100, 100, "");
    c.background_style = 2;
    c.fill_brush = shared;
    c.ZOBRAZ(back);
    EXPECT_EQ(Px(50, 50), Raw(RGB(10, 200, 30)));
    // The test created the brush, so it deletes it.
    DeleteObject(shared);
}

TEST_F(Frame, OverlongTitlesKeepTheCharactersThatFit) {
    std::string ascii(60, 'x');
    tf_CDDialog_EFEKT a(10, 10, 100, 100, ascii.c_str());
    // The title keeps at most 40 bytes of text.
    EXPECT_EQ(std::string(a.title), std::string(40, 'x'));

    std::string wide;
    // There are 25 letters of two bytes each, which makes 50 bytes; the cut at 40 keeps 20 whole
    // letters.
    for (int i = 0; i < 25; i++) wide += "č";  // two bytes each
    tf_CDDialog_EFEKT b(10, 10, 100, 100, wide.c_str());
    EXPECT_EQ(strlen(b.title), 40u);
    EXPECT_EQ(std::string(b.title), wide.substr(0, 40));
    tf_CDDialog_EFEKT c(10, 10, 100, 100, ("a" + wide).c_str());
    // One byte plus 19 letters gives 1 + 38 = 39 bytes. The next letter would need bytes 40 and
    // 41, so it is dropped whole.
    EXPECT_EQ(strlen(c.title), 39u);  // the twentieth 'č' would be cut in two
}

}  // namespace
