// The texts a pupil reads in the menu bar and the dialogs: written as Slovak is written,
// each menu item named as the title of its dialog, and each text fitting its place.
#include <iterator>
#include <string>

#include "dialogs/controls_dialog.h"
#include "dialogs/display_dialog.h"
#include "dialogs/experiment_dialog.h"
#include "dialogs/main_menu.h"
#include "dialogs/text_dialogs.h"
#include "widget_fixture.h"

namespace {

tf_CFoliaText* const kDialogTexts[] = {&experimentTexts, &controlsTexts, &displayTexts,
                                       &infoTexts,       &helpTexts,     &quitTexts};
static_assert(std::size(kDialogTexts) == kMenuDialogs);

std::string MenuItemText(int index) {
    std::string text = mainMenu.VOLBA(index)->Text;
    return text.substr(text.find_first_not_of(' '));
}

// The text of the overlay at (x, y), empty when there is none.
std::string TextAt(const tf_CFoliaText& texts, int x, int y) {
    for (int i = 0; i < texts.count; ++i)
        if (texts.entries[i].x == x && texts.entries[i].y == y) return texts.entries[i].text;
    return "";
}

SIZE Extent(HDC dc, const std::string& text) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    return size;
}

TEST_F(Widgets, MenuItemsAreNamedAsTheTitlesOfTheirDialogs) {
    ASSERT_EQ(mainMenu.Count(), kMenuDialogs);
    for (int i = 0; i < kMenuDialogs; ++i) EXPECT_EQ(MenuItemText(i), kDialogTexts[i]->entries[0].text) << i;
}

TEST_F(Widgets, TextsAreSpelledAsSlovakIsWritten) {
    struct Case {
        const tf_CFoliaText* texts;
        int x, y;
        const char* text;
    } cases[] = {
        {&controlsTexts, 13, 31, "Veľkosť:"},
        {&helpTexts, 15, 100, "Ak nestačia symboly označujúce sily, program môže"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextAt(*c.texts, c.x, c.y), c.text);
    EXPECT_EQ(MenuItemText(DIALOG_CONTROLS), "Ovládač");
    EXPECT_EQ(MenuItemText(DIALOG_DISPLAY), "Zobraziť");
    // The library's names are the program's business, never the pupil's.
    for (const tf_CFoliaText* texts : kDialogTexts)
        for (int i = 0; i < texts->count; ++i)
            EXPECT_EQ(texts->entries[i].text.find("tf_"), std::string::npos) << texts->entries[i].text;
}

TEST_F(Widgets, EveryTextFitsItsPlace) {
    HDC dc = nullptr;
    ASSERT_EQ(lpDDSBack->GetDC(&dc), DD_OK);
    // A menu item's text within the item, which the bar sizes by counting characters when it
    // is first drawn.
    if (mainMenu.GeometryDirty) mainMenu.RESET_GEOMETRIE();
    SelectObject(dc, mainMenu.Font);
    for (int i = 0; i < mainMenu.Count(); ++i) {
        const tf_TVOLBA* item = mainMenu.VOLBA(i);
        const SIZE size = Extent(dc, item->Text);
        EXPECT_LE(size.cx, item->Rect.right - item->Rect.left) << item->Text;
        EXPECT_LE(size.cy, item->Rect.bottom - item->Rect.top) << item->Text;
    }
    // A dialog's text within the dialog's width (the experiment dialog takes its chooser's).
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (int d = DIALOG_CONTROLS; d < kMenuDialogs; ++d) {
        const tf_CFoliaText& texts = *kDialogTexts[d];
        for (int i = 0; i < texts.count; ++i) {
            const tf_TFOLIA_TEXT& t = texts.entries[i];
            EXPECT_LE(t.x + Extent(dc, t.text).cx, dialogRows[d].dialog->width) << t.text;
        }
    }
    lpDDSBack->ReleaseDC(dc);
}

}  // namespace
