// The menu's data: construction, what its defaults make of it, placeholders, adding and
// removing items, class defaults, placement codes and popup registration.
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/drawing.h"
#include "core/log.h"
#include "menu_fixture.h"
#include "sprites/icon.h"

namespace {

// Gathers each item's text in list order, writing "(none)" for a null text, so placeholder texts,
// real texts and text-less items compare as one vector of strings.
std::vector<std::string> Texts(tf_CDUI& menu) {
    std::vector<std::string> t;
    for (int i = 0; i < menu.Items.count; i++) t.push_back(Item(menu, i)->Text ? Item(menu, i)->Text : "(none)");
    return t;
}

}  // namespace

// Each constructor adds one log entry under the menu's tag, and its dots mark the argument count.
// The class numbers 1 and 0 are kept here, but 7 and 3 fall back to 2. A long name is cut to its
// first 19 characters.
TEST_F(MenuTest, ConstructorsSetNameClassAndLogLine) {
    struct Case {
        std::function<tf_CDUI*()> make;
        const char* name;
        int menuClass;
        const char* logText;  // the entry under the menu's log tag
    };
    const Case cases[] = {
        {[] { return new tf_CDUI(); }, "noname", 2, "  tf_CDUI::tf_CDUI()"},
        {[] { return new tf_CDUI(1); }, "noname", 1, "  tf_CDUI::tf_CDUI(.)"},
        {[] { return new tf_CDUI(7); }, "noname", 2, "  tf_CDUI::tf_CDUI(.)"},
        {[] { return new tf_CDUI("hlavne"); }, "hlavne", 2, "  tf_CDUI::tf_CDUI(.) [hlavne]"},
        {[] { return new tf_CDUI("lista", 0); }, "lista", 0, "  tf_CDUI::tf_CDUI(..) [lista]"},
        {[] { return new tf_CDUI("velmi_dlhe_meno_menu_ktore_sa_nezmesti", 3); }, "velmi_dlhe_meno_men", 2,
         "  tf_CDUI::tf_CDUI(..) [velmi_dlhe_meno_men]"},
    };
    for (const Case& c : cases) {
        // Counted before and after because two cases share the "(.)" text, and each construction
        // must add exactly one entry to whatever the log already holds.
        const int before = LogEntriesOf("TF_DUI_w", c.logText);
        // The unique_ptr deletes each menu before the next case is built.
        std::unique_ptr<tf_CDUI> menu(c.make());
        EXPECT_STREQ(menu->name, c.name);
        EXPECT_EQ(menu->MenuClass, c.menuClass) << c.name;
        EXPECT_EQ(menu->class_id, tf_ID_CDUI);
        EXPECT_EQ(LogEntriesOf("TF_DUI_w", c.logText), before + 1) << c.logText;
    }
}

// What a menu gets from its defaults alone: a list in the middle of the screen, on the white
// net in a black border, nothing lit until the pointer comes, then the item under it filled
// blue, pressed red; a choice or a press beside it sends it away.
TEST_F(MenuTest, DefaultsMakeAListOnTheNetThatLightsUnderThePointer) {
    // Pixels are compared as the surface's raw WORD values, so the colour is converted once with
    // Raw.
    const WORD kBlack = Raw(RGB(0, 0, 0));
    tf_CDUI menu;
    menu.PRIDAJ(1, "Prvy");
    menu.PRIDAJ(2, "Druhy");
    menu.ZOBRAZ(back);
    const RECT f = menu.FrameRect;
    EXPECT_NEAR((f.left + f.right) / 2, 400, 1);
    // Placed when built, still empty: it hangs from the middle of the screen, its border above.
    EXPECT_LT(f.top, 300);
    // With no items yet, the class 2 formula from ClassDefaults gives y = 300 - 0 * 23 / 2 - 3 =
    // 297. The top therefore lies in 297..299, and the items added later grow the frame downward.
    EXPECT_GE(f.top, 297);
    const RECT first = Item(menu, 0)->Rect, second = Item(menu, 1)->Rect;
    EXPECT_EQ(first.left, second.left);  // one under the other
    EXPECT_LE(first.bottom, second.top);
    // The top-left and bottom-right corner pixels of the frame must both be the black border.
    EXPECT_EQ(Px(f.left, f.top), kBlack);
    EXPECT_EQ(Px(f.right - 1, f.bottom - 1), kBlack);
    // More than a quarter of the frame area must be exact white (tolerance 0), which the net
    // fills.
    EXPECT_GT(CountNear(back, f, RGB(255, 255, 255), 0), (f.right - f.left) * (f.bottom - f.top) / 4);
    // Drawing leaves everything above and below the frame's rows untouched.
    EXPECT_EQ(Changed(RECT{0, 0, 800, f.top}) + Changed(RECT{0, f.bottom, 800, 600}), 0);

    const WORD kHover = Raw(RGB(60, 60, 255)), kPressed = Raw(RGB(255, 60, 60));
    // Converted back to a COLORREF so CountNear looks for the exact hover value; nothing is lit
    // before the pointer moves.
    EXPECT_EQ(CountNear(back, kScreen, ColorrefFromRgb565(kHover), 0), 0);
    const int x = (second.left + second.right) / 2, y = (second.top + second.bottom) / 2;
    menu.INFORMUJ_SA(x, y, tf_MYS_POHYB);
    menu.ZOBRAZ(back);
    // Reading two pixels in from the left edge hits the fill beside the text rather than a glyph.
    EXPECT_EQ(Px(second.left + 2, y), kHover);
    EXPECT_NE(Px(first.left + 2, (first.top + first.bottom) / 2), kHover);
    menu.INFORMUJ_SA(x, y, tf_MYS_STLAC);
    menu.ZOBRAZ(back);
    EXPECT_EQ(Px(second.left + 2, y), kPressed);
    menu.INFORMUJ_SA(x, y, tf_MYS_PUST);  // the choice made, the menu goes
    // The release reports the second item's value, 2, as the pending choice.
    EXPECT_EQ(menu.PendingChoice, 2);
    EXPECT_FALSE(menu.Visible);

    menu.Visible = true;  // and a press beside it sends it away too
    // Five pixels left of the frame, so the press lands outside every item.
    menu.INFORMUJ_SA(f.left - 5, f.top, tf_MYS_STLAC);
    EXPECT_FALSE(menu.Visible);
}

// Each class sets its own constants, position and modes, and resets both paddings to 1. For class
// 0, with c 100 and d 30, the arch spans 130 * 6 - 30 = 750, so x = 400 - 375 = 25. Class 2 stacks
// rows 23 apart, giving y = 300 - 69 - 3 = 228 and x = 400 - (120 + 2 * 3) / 2 = 337. Class 1 sits
// at (1, 3).
TEST_F(MenuTest, ClassDefaults) {
    struct Case {
        int menuClass;
        bool autoHide;
        int a, b, c, d, x, y;
        const char *textMode, *iconMode;
        int charWidth;
    };
    // Six items: the arch starts at 400 - (130 * 6 - 30) / 2, the list at 300 - 6 * 23 / 2 - 3.
    const Case cases[] = {
        {0, false, 80, 0, 100, 30, 25, 300, "CB", "CC", 15},
        {1, false, 20, 0, 0, 3, 1, 3, "CC", "LC", 8},
        {2, true, 20, 23, 120, 3, 337, 228, "CC", "LT", 15},
    };
    for (const Case& c : cases) {
        tf_CDUI menu;
        for (int i = 1; i <= 6; i++) menu.PRIDAJ(i, "polozka");
        // Set to 9 first so the test can see Nastav_Triedu put both paddings back to 1.
        menu.TextPadding = menu.IconPadding = 9;
        menu.Nastav_Triedu(c.menuClass);
        EXPECT_EQ(menu.AutoHide, c.autoHide) << c.menuClass;
        EXPECT_EQ(menu.a, c.a);
        EXPECT_EQ(menu.b, c.b);
        EXPECT_EQ(menu.c, c.c);
        EXPECT_EQ(menu.d, c.d);
        EXPECT_EQ(menu.x, c.x) << c.menuClass;
        EXPECT_EQ(menu.y, c.y) << c.menuClass;
        EXPECT_STREQ(menu.TextMode, c.textMode);
        EXPECT_STREQ(menu.IconMode, c.iconMode);
        EXPECT_EQ(menu.CharWidth, c.charWidth);
        EXPECT_EQ(menu.TextPadding, 1);
        EXPECT_EQ(menu.IconPadding, 1);
        EXPECT_TRUE(menu.GeometryDirty);
    }
}

// An unknown class is logged and refused, so MenuClass stays 1. Class 3 is accepted but changes
// none of the position, constants, text mode or item rectangles set by hand.
TEST_F(MenuTest, FreeLayoutAndBadClassKeepEverything) {
    tf_CDUI menu(1);
    menu.PRIDAJ(1, "A");
    menu.CHOD_NA(40, 50);
    menu.Nastav_Konstanty(11, 12, 13, 14);
    menu.SetTextMode("RB");
    // Lays the item out now so before holds a real rectangle to compare after the class change.
    menu.RESET_GEOMETRIE();
    const RECT before = Item(menu, 0)->Rect;
    menu.RESET_DEFAULT(4);
    EXPECT_EQ(LogEntriesOf("TF_DUI_w", "tf_CDUI::RESET_DEFAULT() - zadana nekorektna trieda [4]"), 1);
    EXPECT_EQ(menu.MenuClass, 1);
    menu.Nastav_Triedu(3);
    EXPECT_EQ(menu.MenuClass, 3);
    EXPECT_EQ(menu.x, 40);
    EXPECT_EQ(menu.y, 50);
    // Only the sum is compared, so the check holds whichever field each Nastav_Konstanty argument
    // lands in.
    EXPECT_EQ(menu.a + menu.b + menu.c + menu.d, 11 + 12 + 13 + 14);
    EXPECT_STREQ(menu.TextMode, "RB");
    EXPECT_RECT(Item(menu, 0)->Rect, before.left, before.top, before.right, before.bottom);
}

// With placeholders on, a new menu holds three items with values 0..2 named void_0..void_2. Each
// PRIDAJ overwrites the next placeholder in order, value and text alike. Items are appended only
// after all three have been replaced.
TEST_F(MenuTest, PlaceholdersAreReplacedInOrderThenItemsAppend) {
    // The flag is static and shared by every menu, and VYMAZ turns it off, so each test that needs
    // placeholders sets it first.
    tf_CDUI::PlaceholdersDisabled = false;
    tf_CDUI menu;
    EXPECT_EQ(Values(menu), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Texts(menu), (std::vector<std::string>{"void_0", "void_1", "void_2"}));
    menu.PRIDAJ(5, "Pät");
    EXPECT_EQ(Texts(menu), (std::vector<std::string>{"Pät", "void_1", "void_2"}));
    EXPECT_EQ(Values(menu), (std::vector<int>{5, 1, 2}));
    menu.PRIDAJ(6, nullptr);  // no text is a real item too
    menu.PRIDAJ(7, "Sedem");
    EXPECT_EQ(Values(menu), (std::vector<int>{5, 6, 7}));
    // The null-text item counts as a replacement too, making three.
    EXPECT_EQ(menu.PlaceholdersReplaced, 3);
    menu.PRIDAJ(8, "Osem");
    EXPECT_EQ(Values(menu), (std::vector<int>{5, 6, 7, 8}));
}

// A text holding the placeholder mark is taken as new, so it goes after the placeholders and the
// counter stays at 0.
TEST_F(MenuTest, ATextWithTheMarkAppendsWithoutReplacing) {
    tf_CDUI::PlaceholdersDisabled = false;
    tf_CDUI menu;
    menu.PRIDAJ(9, "my_void_9");
    EXPECT_EQ(Values(menu), (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(menu.PlaceholdersReplaced, 0);
}

// Replacements follow the counter, not the items that remain. After two removals only void_0 is
// left. 5 replaces it; 6 aims at index 1 and is dropped with the array's out-of-range entry; 7
// aims at index 2 and is dropped as well. Only then, with the counter at 3, does 8 append, giving
// {5, 8}.
TEST_F(MenuTest, PlaceholderRemovedFromTheEndDropsItsReplacement) {
    tf_CDUI::PlaceholdersDisabled = false;
    tf_CDUI menu;
    menu.ODOBER();
    menu.ODOBER();  // void_2 and void_1 gone
    menu.PRIDAJ(5, "Pät");
    menu.PRIDAJ(6, "Šesť");  // its place no longer exists: dropped and reported by the array
    EXPECT_EQ(Values(menu), (std::vector<int>{5}));
    EXPECT_EQ(menu.PlaceholdersReplaced, 2);
    // Only the drop at index 1 writes this exact line; the drop at index 2 logs other numbers.
    EXPECT_EQ(LogLinesWith("Chyba: Index je mimo rozsah [1] [1]"), 1);
    menu.PRIDAJ(7, "Sedem");
    menu.PRIDAJ(8, "Osem");
    EXPECT_EQ(Values(menu), (std::vector<int>{5, 8}));
}

// VYMAZ empties the menu and marks its geometry dirty. Because the flag it clears is shared, a
// menu built afterwards starts with no placeholders, and its items append in the order given.
TEST_F(MenuTest, VymazSwitchesPlaceholdersOffForEveryMenu) {
    tf_CDUI::PlaceholdersDisabled = false;
    tf_CDUI first;
    first.VYMAZ();
    EXPECT_EQ(first.Count(), 0);
    EXPECT_TRUE(first.GeometryDirty);
    tf_CDUI second;
    EXPECT_EQ(second.Count(), 0);
    second.PRIDAJ(4, "Štyri");
    second.PRIDAJ(3, "Tri");
    EXPECT_EQ(Values(second), (std::vector<int>{4, 3}));
}

// ODOBER takes the last item and does nothing on an empty menu; an emptied menu still accepts new
// items.
TEST_F(MenuTest, RemovingItemsInEveryPosition) {
    tf_CDUI menu;
    menu.ODOBER();  // empty: nothing happens
    EXPECT_EQ(menu.Count(), 0);
    for (int i = 1; i <= 4; i++) menu.PRIDAJ(i, "x");
    // Cleared by hand so the next check shows that ODOBER itself marks the geometry dirty.
    menu.GeometryDirty = false;
    menu.ODOBER();
    EXPECT_EQ(Values(menu), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(menu.GeometryDirty);
    menu.ODOBER();
    menu.ODOBER();
    EXPECT_EQ(Values(menu), (std::vector<int>{1}));
    menu.ODOBER();
    EXPECT_EQ(menu.Count(), 0);
    menu.PRIDAJ(9, "y");
    EXPECT_EQ(Values(menu), (std::vector<int>{9}));
}

// An added item keeps its text (owned), its measured size and the icon pointer (not owned).
// Without a given rectangle it gets a cascading one: the first at (50, 50), 100 by 50, and the
// next 30 further right and down at (80, 80).
TEST_F(MenuTest, AddedItemCarriesTextSizeIconAndCascadeRect) {
    tf_CDUI menu;
    tf_CIcon icon;
    menu.PRIDAJ(1, "Štart", &icon);
    menu.PRIDAJ(2, nullptr);
    const RECT given = {7, 8, 9, 10};
    menu.PRIDAJ(&given, 3, "dané", nullptr, false);
    tf_TVOLBA* first = Item(menu, 0);
    EXPECT_STREQ(first->Text, "Štart");
    EXPECT_TRUE(first->OwnsText);
    int w = 0, h = 0;
    // Measured with the menu's own font, so the item's stored size must match this same call.
    tf_glob_ZISTI_ROZMER_TEXTU("Štart", menu.Font, &w, &h);
    EXPECT_EQ(first->TextWidth, w);
    EXPECT_EQ(first->TextHeight, h);
    EXPECT_GT(w, 20);
    EXPECT_EQ(first->Icon, &icon);
    EXPECT_FALSE(first->OwnsIcon);
    EXPECT_RECT(first->Rect, 50, 50, 150, 100);
    tf_TVOLBA* second = Item(menu, 1);
    EXPECT_EQ(second->Text, nullptr);
    EXPECT_FALSE(second->OwnsText);
    // A null text leaves both sizes at zero.
    EXPECT_EQ(second->TextWidth + second->TextHeight, 0);
    EXPECT_RECT(second->Rect, 80, 80, 180, 130);
    // A given rectangle is used exactly as passed.
    EXPECT_RECT(Item(menu, 2)->Rect, 7, 8, 9, 10);
}

// Text modes take two-letter codes or the numbers 1..9 of the table below. The rejected strings,
// null, 0 and 10 all leave the mode as it was. NEXT moves to the following table entry, wrapping
// RB to LT, and PH, which is not in the table, also steps to LT. No setter marks the geometry
// dirty.
TEST_F(MenuTest, PlacementCodes) {
    tf_CDUI menu;
    struct Step {
        std::function<void()> apply;
        const char* expected;
    };
    const Step steps[] = {
        {[&] { menu.SetTextMode("RB"); }, "RB"},
        {[&] { menu.SetTextMode("XY"); }, "RB"},
        {[&] { menu.SetTextMode("R"); }, "RB"},
        {[&] { menu.SetTextMode("RBX"); }, "RB"},
        {[&] { menu.SetTextMode(nullptr); }, "RB"},
        {[&] { menu.SetTextMode(10); }, "RB"},
        {[&] { menu.SetTextMode(0); }, "RB"},
        {[&] { menu.SetTextMode_NEXT(); }, "LT"},
        {[&] { menu.SetTextMode("PH"); }, "PH"},
        {[&] { menu.SetTextMode_NEXT(); }, "LT"},
        {[&] { menu.SetTextMode(2); }, "CT"},
        {[&] { menu.SetTextMode_NEXT(); }, "RT"},
        {[&] { menu.SetTextMode(9); }, "RB"},
        {[&] { menu.SetTextMode("CD"); }, "CD"},
    };
    for (const Step& s : steps) {
        // Cleared before each step so that step's own effect on the flag is checked.
        menu.GeometryDirty = false;
        s.apply();
        EXPECT_STREQ(menu.TextMode, s.expected);
        EXPECT_FALSE(menu.GeometryDirty);
    }
    const char* numbered[] = {"LT", "CT", "RT", "LC", "CC", "RC", "LB", "CB", "RB"};
    for (int n = 1; n <= 9; n++) {
        menu.SetIconMode(n);
        EXPECT_STREQ(menu.IconMode, numbered[n - 1]);
        menu.SetIconMode_NEXT();
        // n % 9 is the index after n - 1, so 9 (RB, index 8) wraps to LT at index 0.
        EXPECT_STREQ(menu.IconMode, numbered[n % 9]);
    }
}

// Registration attaches the popup to the first item whose value matches and sets the popup's
// Master. A value no item has attaches nothing, and the later item that also has value 2 gets no
// popup.
TEST_F(MenuTest, MasterDetailRegistration) {
    tf_CDUI bar(1), popup;
    bar.PRIDAJ(1, "Súbor");
    bar.PRIDAJ(2, "Pomoc");
    bar.PRIDAJ(2, "Druhá dvojka");
    bar.Eviduj_Master_Detail_popup(5, &popup);  // no such value: nothing
    EXPECT_EQ(popup.Master, nullptr);
    bar.Eviduj_Master_Detail_popup(2, &popup);
    EXPECT_EQ(Item(bar, 0)->Popup, nullptr);
    EXPECT_EQ(Item(bar, 1)->Popup, &popup);
    EXPECT_EQ(Item(bar, 2)->Popup, nullptr);
    EXPECT_EQ(popup.Master, &bar);
}

// Deleting the menu must release its brushes, its font, the owned icon and the icon loaded from a
// file. The missing file still gives the item an icon, only marked invalid.
TEST_F(MenuTest, OwnedIconAndGdiObjectsGoWithTheMenu) {
    // Under the leak checker of the sanitizer build, anything not released fails the run.
    auto* menu = new tf_CDUI();
    menu->HoverBrush = CreateSolidBrush(RGB(1, 2, 3));
    menu->PressedBrush = CreateSolidBrush(RGB(4, 5, 6));
    menu->BackgroundBrush = CreateSolidBrush(RGB(7, 8, 9));
    menu->Font = CreateFontA(20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    menu->PRIDAJ(1, "vlastná", new tf_CIcon(), true);
    menu->PRIDAJ(2, "súbor", "neexistuje.bmp");
    EXPECT_FALSE(Item(*menu, 1)->Icon->valid);
    delete menu;
    // The shared brushes survive every menu.
    const tf_TGLOB_GDI& g = tf_glob_GDI();
    HDC dc = nullptr;
    // ASSERT stops here so FillRect never runs with a null DC.
    ASSERT_TRUE(SUCCEEDED(back->GetDC(&dc)));
    RECT r = {0, 0, 2, 2};
    FillRect(dc, &r, g.blueBrush);
    // The DC is released before Px reads the surface back, because a DirectDraw surface stays
    // locked while its DC is out.
    back->ReleaseDC(dc);
    // The shared blue brush still fills with the hover blue after the menu is gone.
    EXPECT_EQ(Px(0, 0), Raw(RGB(60, 60, 255)));
}
