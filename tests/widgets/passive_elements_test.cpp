// Labels, icon fields and edit boxes: text drawing, icon ownership, key editing and the
// bounded copy of over-long texts.
#include <cstring>
#include <memory>
#include <string>

#include "core/class_ids.h"
#include "core/platform/fault_injection.h"
#include "core/platform/script.h"
#include "core/platform/window.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "widget_fixtures.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/icon_field.h"
#include "widgets/label.h"

namespace {

class Label : public WidgetTest {};

TEST_F(Label, DrawsItsTextInItsColour) {
    tf_CLabel label(nullptr, 0, 0, "Hello");
    label.CHOD_NA(10, 10);
    // In Windows COLORREF order (0x00BBGGRR) this value is red, which the count near RGB(255, 0,
    // 0) checks. The tolerance of 40 lets the anti-aliased edges of the text count.
    label.colour = 0x0000FF;
    label.ZOBRAZ(back);
    EXPECT_GT(CountNear(back, RECT{10, 10, 60, 30}, RGB(255, 0, 0), 40), 10);
    // A label never consumes mouse events.
    EXPECT_FALSE(label.INFORMUJ_SA(12, 12, 0));

    // Source and destination are the same buffer here, and the text must survive.
    label.SetText(label.text);  // replacing it with itself keeps it
    EXPECT_STREQ(label.text, "Hello");
    ClearBack();
    // When no drawing context can be had, the label draws nothing and the cleared back buffer
    // stays free of red.
    Fault_Inject(FAULT_GETDC, 1, DDERR_GENERIC);
    label.ZOBRAZ(back);
    EXPECT_EQ(CountNear(back, RECT{10, 10, 60, 30}, RGB(255, 0, 0), 40), 0);
}

TEST_F(Label, WithoutTextDrawsNothing) {
    tf_CDDialog d;
    tf_CLabel label(&d, 10, 10, nullptr);
    EXPECT_EQ(label.text, nullptr);
    EXPECT_EQ(label.class_id, tf_ID_CLabel);
    // Offset 10 inside the dialog at x 250 gives 260.
    EXPECT_EQ(label.x, 260);
    label.ZOBRAZ(back);
    // All 800 × 600 pixels must still match the background exactly, since the tolerance is 0.
    EXPECT_EQ(CountNear(back, RECT{0, 0, 800, 600}, ColorrefFromRgb565(kBackground), 0), 800 * 600);
}

class EditBox : public WidgetTest {};

TEST_F(EditBox, EditsWithLettersAndBackspace) {
    // Each case starts from an empty box and lists the keys in order, whether each was consumed
    // and the text left. Upper-case letters are appended and backspace drops the last character. A
    // digit (48), a space (32) and lower-case 'a' are refused.
    struct Case {
        std::vector<int> keys;
        std::vector<bool> consumed;
        const char* text;
    } cases[] = {
        {{'A', 'B', VK_BACK, 'C'}, {true, true, true, true}, "AC"},
        {{VK_BACK, VK_DELETE}, {true, true}, ""},
        {{'X', VK_DELETE}, {true, true}, ""},
        {{48, 32, 'a'}, {false, false, false}, ""},  // digit, space, lower-case code
    };
    for (const Case& c : cases) {
        tf_CDEDB box(nullptr, 0, 0);
        for (size_t i = 0; i < c.keys.size(); i++) EXPECT_EQ(box.INFORMUJ_SA_KLAV(c.keys[i]), c.consumed[i]);
        EXPECT_STREQ(box.Get_Text(), c.text);
        EXPECT_EQ(box.length, (int)strlen(c.text));
    }
}

TEST_F(EditBox, LimitLetsTheTextReachOneMoreThanMaxLength) {
    tf_CDEDB box(nullptr, 0, 0);
    // Typing is accepted while the length is at most max_length. With 2, the third K still goes in
    // (length 3), and the fourth and fifth are consumed but dropped.
    box.max_length = 2;
    for (int i = 0; i < 5; i++) EXPECT_TRUE(box.INFORMUJ_SA_KLAV('K'));
    EXPECT_STREQ(box.Get_Text(), "KKK");

    // Get_Text hands out the live buffer, so this pointer sees the later backspace.
    char* live = box.Get_Text();
    box.INFORMUJ_SA_KLAV(VK_BACK);
    EXPECT_STREQ(live, "KK");
}

TEST_F(EditBox, SetTextIgnoresTheLimitButNotTheBuffer) {
    tf_CDEDB box(nullptr, 0, 0);
    // Set_Text ignores max_length, so 60 characters go in; typing stays blocked while the length
    // exceeds the limit.
    box.Set_Text(std::string(60, 'Q').c_str());
    EXPECT_EQ(box.length, 60);
    box.INFORMUJ_SA_KLAV('Z');
    EXPECT_EQ(box.length, 60);
    for (int i = 0; i < 10; i++) box.INFORMUJ_SA_KLAV(VK_BACK);
    box.INFORMUJ_SA_KLAV('Z');
    box.INFORMUJ_SA_KLAV('Z');
    // After ten backspaces the length is 50. The first Z is accepted because 50 is within the
    // limit, the second is not, leaving 51: the default limit behaves as 50.
    EXPECT_EQ(box.length, 51);

    box.Set_Text(std::string(250, 'W').c_str());
    // 250 bytes are cut to 199; the length in characters matches because each W is one byte.
    EXPECT_EQ(strlen(box.Get_Text()), 199u);
    EXPECT_EQ(box.length, 199);

    std::string wide;
    for (int i = 0; i < 150; i++) wide += "č";
    // 150 two-byte characters make 300 bytes. 99 of them fill 198 bytes, and the hundredth would
    // need bytes 199 and 200, so it is left out.
    box.Set_Text(wide.c_str());
    EXPECT_EQ(strlen(box.Get_Text()), 198u);  // 99 characters, none cut in two
    EXPECT_EQ(box.length, 99);
    // Backspace removes a whole character: two bytes and one unit of length.
    box.INFORMUJ_SA_KLAV(VK_BACK);
    EXPECT_EQ(strlen(box.Get_Text()), 196u);
    EXPECT_EQ(box.length, 98);

    // A null text empties the box.
    box.Set_Text(nullptr);
    EXPECT_STREQ(box.Get_Text(), "");
}

TEST_F(EditBox, TypingStopsAtTheBufferWhateverTheLimit) {
    tf_CDEDB box(nullptr, 0, 0);
    box.max_length = 500;
    // Every key is still consumed after the buffer is full; only the text stops growing, at 199
    // bytes.
    for (int i = 0; i < 300; i++) EXPECT_TRUE(box.INFORMUJ_SA_KLAV('M'));
    EXPECT_EQ(strlen(box.Get_Text()), 199u);
    EXPECT_EQ(box.length, 199);
}

TEST_F(EditBox, DrawsASunkenGreyBoxWithItsText) {
    tf_CDEDB box(nullptr, 0, 0);
    box.CHOD_NA(100, 100);
    box.Set_Text("AB");
    box.ZOBRAZ(back);
    Shot(back, "edit_box");
    // The box drawn at x 100 is 150 pixels wide.
    EXPECT_EQ(box.box.right, 250);
    EXPECT_EQ(Px(100, 105), Raw(0x505050));  // dark left and top
    EXPECT_EQ(Px(105, 100), Raw(0x505050));
    EXPECT_EQ(Px(101, 105), Raw(RGB(0, 0, 0)));   // inner black
    EXPECT_EQ(Px(250, 105), Raw(RGB(255, 255, 255)));  // white right and bottom
    EXPECT_EQ(Px(105, 120), Raw(RGB(255, 255, 255)));
    // The inside is light grey, and the text "AB" is counted as near-black pixels just inside the
    // frame.
    EXPECT_EQ(Px(240, 110), Raw(0xC8C8C8));
    EXPECT_GT(CountNear(back, RECT{105, 105, 130, 119}, RGB(0, 0, 0), 60), 5);  // "AB"
}

class IconField : public WidgetTest {};

TEST_F(IconField, SharesAnotherIconsSheetWithoutDeletingIt) {
    std::unique_ptr<tf_CDas_Surface> sheet(NewSheet(dd, 30, 20, Raw(RGB(255, 0, 0)), Raw(RGB(0, 0, 255))));
    FillRaw(sheet->surface, 1, 1, 2, 2, Raw(RGB(0, 255, 0)));  // the key colour icons take
    // The phase from (1, 1) to (29, 19) lies inside the one-pixel blue frame of the 30 × 20 sheet.
    tf_CIcon source(sheet.get(), tf_TFAZA(1, 1, 29, 19));
    tf_CDDialog d;
    {
        tf_CPolIcon field(&d, 10, 20, &source);
        EXPECT_EQ(field.class_id, tf_ID_CPolIcon);
        EXPECT_STREQ(field.name, "noname_policon");
        EXPECT_FALSE(field.ownsSheet);
        // An icon field does not consume mouse events.
        EXPECT_FALSE(field.INFORMUJ_SA(261, 221, 0));
        field.ZOBRAZ(back);
        // The field sits at the dialog's (250, 200) plus (10, 20), and its first pixel is the
        // keyed green one, so the background shows there. (287, 237), 27 right and 17 down, is
        // still red, and (288, 237) lies beyond the 28-pixel-wide phase.
        EXPECT_EQ(Px(260, 220), kBackground);
        EXPECT_EQ(Px(261, 220), Raw(RGB(255, 0, 0)));
        EXPECT_EQ(Px(287, 237), Raw(RGB(255, 0, 0)));
        EXPECT_EQ(Px(288, 237), kBackground);
    }
    // Destroying a field that borrowed the sheet leaves the sheet's surface and pixels intact.
    ASSERT_NE(sheet->surface, nullptr);
    EXPECT_EQ(PixelAt(sheet->surface, 5, 5), Raw(RGB(255, 0, 0)));

    // This constructor takes an absolute position and no parent. Its corner pixel is again the
    // keyed one, so (401, 301) is the pixel checked.
    tf_CPolIcon absolute(400, 300, sheet.get(), tf_TFAZA(1, 1, 29, 19));
    EXPECT_EQ(absolute.parent, nullptr);
    absolute.ZOBRAZ();
    EXPECT_EQ(Px(401, 301), Raw(RGB(255, 0, 0)));
}

TEST_F(IconField, LoadsAPictureFileAsItsOwnSheet) {
    LPDIRECTDRAWSURFACE picture = NewSurface(dd, 12, 10);
    FillRaw(picture, 0, 0, 12, 10, Raw(RGB(0, 0, 255)));
    FillRaw(picture, 1, 1, 2, 2, Raw(RGB(0, 255, 0)));  // becomes the key colour
    // The picture is written to the working folder as a 16-bit BMP and released; the field then
    // loads it by file name.
    ASSERT_TRUE(Platform_WriteBmp565("field.bmp", picture->pixels.data(), picture->pitch, 12, 10));
    picture->Release();

    tf_CDDialog d;
    tf_CPolIcon field(&d, 0, 30, "field.bmp");
    // A field that loads its own picture owns that sheet.
    EXPECT_TRUE(field.ownsSheet);
    EXPECT_TRUE(field.valid);
    field.ZOBRAZ(back);
    EXPECT_EQ(Px(250, 230), kBackground);           // keyed
    EXPECT_EQ(Px(252, 232), Raw(RGB(0, 0, 255)));
}

}  // namespace
