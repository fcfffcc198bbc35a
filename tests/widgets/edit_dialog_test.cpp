// The design set and the ready-made edit dialog: building and releasing the set, the
// dialog's parts and pictures, its three buttons, typing (also past what the box holds)
// and a design sheet that cannot be loaded.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/fault_injection.h"
#include "core/platform/window.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "widget_fixtures.h"
#include "widgets/button.h"
#include "widgets/design_set.h"
#include "widgets/edit_box.h"
#include "widgets/edit_dialog.h"
#include "widgets/icon_field.h"
#include "widgets/label.h"

namespace {

class DesignSet : public WidgetTest {
protected:
    void TearDown() override {
        tf_DSGN_DONE();
        WidgetTest::TearDown();
    }
};

TEST_F(DesignSet, BuildsOnceAndReleasesOnce) {
    EXPECT_EQ(tf_DSGN_DONE(), 0);
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    tf_TDSGN first = tf_DSGN;
    ASSERT_NE(first.sheet, nullptr);
    ASSERT_NE(first.sheet->surface, nullptr);
    EXPECT_STREQ(first.sheet->label, "tf_DSGN.davez_dll_srf");
    EXPECT_EQ(LogLinesWith("tf_CTlac::tf_CTlac(.) [tf_DSGN.T_x]"), 1);

    EXPECT_EQ(tf_DSGN_INIT(), 0);  // nothing rebuilt
    EXPECT_EQ(tf_DSGN.sheet, first.sheet);
    EXPECT_EQ(tf_DSGN.close_template, first.close_template);
    EXPECT_EQ(tf_DSGN.ok_icon, first.ok_icon);
    EXPECT_EQ(LogLinesWith("tf_DSGN.T_x"), 1);

    EXPECT_EQ(tf_DSGN_DONE(), 1);
    EXPECT_FALSE(tf_DSGN.initialised);
    EXPECT_EQ(tf_DSGN.sheet, nullptr);
    EXPECT_EQ(tf_DSGN.close_template, nullptr);
    EXPECT_EQ(tf_DSGN.dialog_icon, nullptr);
    EXPECT_EQ(tf_DSGN.ok_icon, nullptr);
    EXPECT_EQ(tf_DSGN.cancel_icon, nullptr);
    EXPECT_EQ(tf_DSGN_DONE(), 0);

    EXPECT_EQ(tf_DSGN_INIT(), 1);  // and again after a release
    EXPECT_NE(tf_DSGN.sheet->surface, nullptr);
}

TEST_F(DesignSet, CutsTheCloseButtonAndTheIconsFromTheSheet) {
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    tf_CTlac* close = tf_DSGN.close_template;
    EXPECT_EQ(close->surface, tf_DSGN.sheet);
    EXPECT_FALSE(close->owns_surface);
    ASSERT_EQ(close->phases.count, 3);
    auto phase = [&](int i) { return *static_cast<tf_TFAZA*>(close->phases.items[i]); };
    ExpectPhase(phase(0), 38, 3, 54, 17, 17, 15);  // the 16 x 14 cross, normal and pointer over
    ExpectPhase(phase(1), 38, 3, 54, 17, 17, 15);
    ExpectPhase(phase(2), 38, 18, 54, 32, 17, 15);  // pressed, the picture below it
    ExpectPhase(tf_DSGN.ok_icon->phase, 38, 33, 54, 47, 17, 15);
    ExpectPhase(tf_DSGN.cancel_icon->phase, 38, 48, 54, 62, 17, 15);
    ExpectPhase(tf_DSGN.dialog_icon->phase, 176, 5, 224, 45, 49, 41);
    for (tf_CIcon* icon : {tf_DSGN.dialog_icon, tf_DSGN.ok_icon, tf_DSGN.cancel_icon}) {
        EXPECT_EQ(icon->sheet, tf_DSGN.sheet);
        EXPECT_FALSE(icon->ownsSheet);
    }
    EXPECT_EQ(tf_DSGN.sheet->transparentColour, PixelAt(tf_DSGN.sheet->surface, 1, 1));
    EXPECT_EQ(tf_DSGN.sheet->borderColour, PixelAt(tf_DSGN.sheet->surface, 0, 0));
}

class EditDialog : public DesignSet {
protected:
    void SetUp() override {
        DesignSet::SetUp();
        // A scene under the dialog: vertical stripes, so that keyed pictures show it through.
        for (int x = 0; x < 800; x += 40) FillRaw(back, x, 0, x + 20, 600, Raw(RGB(30, 90, 60)));
    }
    // Move and press at (px, py), ask for a click as a program does, release; the id
    // reported, or -1.
    static int Click(tf_UTL_CDLG_EDIT& d, int px, int py) {
        d.INFORMUJ_SA(px, py, 0);
        d.INFORMUJ_SA(px, py, 1);
        int id = -1;
        bool clicked = d.INFORMUJ_MA(&id);
        d.INFORMUJ_SA(px, py, -1);
        return clicked ? id : -1;
    }
};

TEST_F(EditDialog, PlacesItsPartsRelativeToTheDialog) {
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    tf_UTL_CDLG_EDIT d("Meno", "Zadaj meno:");
    EXPECT_EQ(d.width, 292);
    EXPECT_EQ(d.height, 157);
    EXPECT_EQ(d.x, 250);
    EXPECT_EQ(d.y, 200);
    ASSERT_EQ(d.children.count, 11);
    struct Part {
        tf_CPol* child;
        int index, rel_x, rel_y;
    } parts[] = {
        {d.close_button, 0, 276, 0},        {d.dialog_icon_field, 1, 10, 24}, {d.title_label, 2, 4, 0},
        {d.prompt_label, 3, 69, 38},        {d.edit_box, 4, 51, 69},          {d.ok_button, 5, 50, 108},
        {d.cancel_button, 6, 155, 108},     {d.ok_icon_field, 7, 62, 114},    {d.cancel_icon_field, 8, 165, 114},
        {d.ok_label, 9, 88, 114},           {d.cancel_label, 10, 190, 114},
    };
    for (const Part& p : parts) {
        EXPECT_EQ(d.children.items[p.index], p.child) << p.index;
        EXPECT_EQ(p.child->x, 250 + p.rel_x) << p.index;
        EXPECT_EQ(p.child->y, 200 + p.rel_y) << p.index;
    }
    EXPECT_STREQ(d.title_label->text, "Meno");
    EXPECT_STREQ(d.prompt_label->text, "Zadaj meno:");
    EXPECT_STREQ(d.cancel_label->text, "Zrušiť");
    EXPECT_EQ(d.edit_box->width, 200);
    EXPECT_EQ(d.edit_box->height, 21);
    EXPECT_EQ(d.edit_box->max_length, 20);
    EXPECT_EQ(d.ok_button->phases.count, 0);
    EXPECT_EQ(d.ok_button->AktSIR(), 95);
    EXPECT_EQ(d.cancel_button->AktVYS(), 27);
    EXPECT_EQ(d.close_button->phases.count, 3);
    EXPECT_FALSE(d.close_button->owns_surface);
    EXPECT_EQ(d.dialog_icon_field->sheet, tf_DSGN.sheet);
    EXPECT_FALSE(d.dialog_icon_field->ownsSheet);
}

TEST_F(EditDialog, DrawsOverTheSceneWithTheSheetsPictures) {
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    tf_UTL_CDLG_EDIT d("Nový súbor", "Názov:");
    d.ZOBRAZ(back);
    Shot(back, "edit_dialog");
    // The close button and the dialog icon are the sheet's pictures, keyed.
    auto same_as_sheet = [&](int sx, int sy, int x, int y, int w, int h) {
        int differing = 0;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                WORD s = PixelAt(tf_DSGN.sheet->surface, sx + i, sy + j);
                if (s != tf_DSGN.sheet->transparentColour && s != Px(x + i, y + j)) differing++;
            }
        return differing;
    };
    EXPECT_EQ(same_as_sheet(38, 3, 250 + 276, 200, 16, 14), 0);
    EXPECT_EQ(same_as_sheet(176, 5, 250 + 10, 200 + 24, 48, 40), 0);
    EXPECT_EQ(same_as_sheet(38, 33, 250 + 62, 200 + 114, 16, 14), 0);
    // The edit box's grey, the raised button boxes and the captions on them.
    EXPECT_EQ(Px(250 + 51 + 100, 200 + 69 + 15), Raw(0xC8C8C8));
    EXPECT_EQ(Px(250 + 50, 200 + 110), Raw(RGB(255, 255, 255)));
    EXPECT_GT(CountNear(back, RECT{250 + 190, 200 + 114, 250 + 240, 200 + 130}, RGB(0, 0, 0), 60), 10);
    EXPECT_GT(CountNear(back, RECT{250 + 69, 200 + 38, 250 + 140, 200 + 54}, RGB(0, 0, 0), 60), 10);
}

TEST_F(EditDialog, ButtonsReportOkAndCancel) {
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    tf_UTL_CDLG_EDIT d("Meno", "Zadaj meno:");
    int id = -1;
    EXPECT_FALSE(d.INFORMUJ_MA(&id));
    EXPECT_EQ(Click(d, 250 + 60, 200 + 110), tf_CDLG_EDIT_OK);       // OK
    EXPECT_EQ(Click(d, 250 + 240, 200 + 130), tf_CDLG_EDIT_ZRUS);    // cancel
    EXPECT_EQ(Click(d, 250 + 283, 200 + 6), tf_CDLG_EDIT_ZRUS);      // the cross
    EXPECT_EQ(Click(d, 250 + 20, 200 + 140), -1);                    // the body: nothing
    EXPECT_FALSE(d.INFORMUJ_MA(&id));                                // each click reported once

    // The cross shows one picture normally and under the pointer, the lower one while held.
    d.INFORMUJ_SA(0, 0, 0);
    EXPECT_EQ(d.close_button->phase, 0);
    d.INFORMUJ_SA(250 + 283, 200 + 6, 0);
    EXPECT_EQ(d.close_button->phase, 1);
    d.INFORMUJ_SA(250 + 283, 200 + 6, 1);
    EXPECT_EQ(d.close_button->phase, 2);
    d.ZOBRAZ(back);
    EXPECT_EQ(Px(250 + 276 + 7, 200 + 6), PixelAt(tf_DSGN.sheet->surface, 38 + 7, 18 + 6));
}

TEST_F(EditDialog, HandsBackWhatWasTypedWithinTheBox) {
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    tf_UTL_CDLG_EDIT d("Meno", "Zadaj meno:");
    for (int key : {'A', 'B', 'C'}) EXPECT_TRUE(d.INFORMUJ_SA_KLAV(key));
    EXPECT_STREQ(d.Get_Text(), "ABC");
    EXPECT_EQ(d.Get_Text(), d.edit_box->Get_Text());

    // Digits, space and the keys of Slovak letters (OEM keys) are not taken.
    for (int key : {int('0'), int(' '), 0xBA, 0xBF, 0xDB, 0xDE}) EXPECT_FALSE(d.INFORMUJ_SA_KLAV(key)) << key;
    EXPECT_STREQ(d.Get_Text(), "ABC");

    // Far more letters than the box holds: 21 of them (one past the limit of 20).
    for (int i = 0; i < 300; i++) d.INFORMUJ_SA_KLAV('W');
    EXPECT_EQ(std::string(d.Get_Text()), "ABC" + std::string(18, 'W'));
    EXPECT_EQ(d.edit_box->length, 21);
    d.ZOBRAZ(back);
    Shot(back, "edit_dialog_full");
    // Wider than the box: its end shows, and nothing is drawn past the box.
    EXPECT_GT(CountNear(back, RECT{250 + 51 + 150, 200 + 72, 250 + 51 + 198, 200 + 89}, RGB(0, 0, 0), 60), 20);
    auto right_of_box = [&] {
        std::vector<WORD> pixels;
        for (int y = 200 + 69; y < 200 + 90; y++)
            for (int x = 250 + 51 + 201; x < 250 + 292; x++) pixels.push_back(Px(x, y));
        return pixels;
    };
    std::vector<WORD> with_text = right_of_box();
    std::string typed = d.Get_Text();
    d.edit_box->Set_Text("");
    d.ZOBRAZ(back);
    EXPECT_EQ(right_of_box(), with_text);
    d.edit_box->Set_Text(typed.c_str());

    // A preset Slovak text: counted in characters, shortened a whole letter at a time.
    d.edit_box->Set_Text("ŽĽUŤOUČKÝ KÔŇ");
    EXPECT_EQ(d.edit_box->length, 13);
    d.INFORMUJ_SA_KLAV(VK_BACK);
    d.INFORMUJ_SA_KLAV('A');
    EXPECT_STREQ(d.Get_Text(), "ŽĽUŤOUČKÝ KÔA");
    d.ZOBRAZ(back);

    // A preset text longer than the buffer, then typing and erasing past it.
    std::string many;
    for (int i = 0; i < 150; i++) many += "š";
    d.edit_box->Set_Text(many.c_str());
    for (int i = 0; i < 50; i++) d.INFORMUJ_SA_KLAV('Z');
    EXPECT_LT(strlen(d.Get_Text()), (size_t)tf_EDB_TEXT_SIZE);
    for (int i = 0; i < 250; i++) d.INFORMUJ_SA_KLAV(VK_BACK);
    EXPECT_STREQ(d.Get_Text(), "");
}

// A dialog keeps drawing the set's pictures after tf_DSGN_DONE, alone or beside a dialog of
// a set built again, and the old sheet goes with the last dialog that drew from it.
TEST_F(EditDialog, OutlivesTheDesignSetItWasBuiltFrom) {
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    auto old = std::make_unique<tf_UTL_CDLG_EDIT>("Meno", "Zadaj meno:");
    LPDIRECTDRAWSURFACE before = NewSurface(dd, 800, 600), after = NewSurface(dd, 800, 600);
    Fill(before, kBackground);
    Fill(after, kBackground);
    old->ZOBRAZ(before);

    EXPECT_EQ(tf_DSGN_DONE(), 1);
    EXPECT_EQ(tf_DSGN.sheet, nullptr);
    old->ZOBRAZ(after);
    EXPECT_TRUE(SamePixels(before, after));
    old->INFORMUJ_SA(250 + 283, 200 + 6, 0);  // the cross's pressed picture, from the same sheet
    old->INFORMUJ_SA(250 + 283, 200 + 6, 1);
    old->ZOBRAZ(back);
    EXPECT_EQ(Px(250 + 276 + 7, 200 + 6), PixelAt(old->close_button->surface->surface, 38 + 7, 18 + 6));

    ASSERT_EQ(tf_DSGN_INIT(), 1);
    {
        tf_UTL_CDLG_EDIT fresh("Meno", "Zadaj meno:");
        EXPECT_EQ(fresh.dialog_icon_field->sheet, tf_DSGN.sheet);
        EXPECT_NE(old->dialog_icon_field->sheet, tf_DSGN.sheet);
        old.reset();  // the old sheet goes now; the new set and its dialog are untouched
        Fill(after, kBackground);
        fresh.ZOBRAZ(after);
        EXPECT_TRUE(SamePixels(before, after));
    }
    EXPECT_EQ(tf_DSGN_DONE(), 1);  // the last holder of the new sheet
    before->Release();
    after->Release();
}

TEST_F(EditDialog, WorksWithPlaceholdersWhenTheSheetCannotBeLoaded) {
    Fault_Inject(FAULT_CREATESURFACE, 1, DDERR_OUTOFMEMORY);
    ASSERT_EQ(tf_DSGN_INIT(), 1);
    EXPECT_EQ(tf_DSGN.sheet->surface, nullptr);
    EXPECT_EQ(LogLinesWith("davez_dll.bmp nenahraty"), 1);
    EXPECT_EQ(tf_DSGN.close_template->phases.count, 0);

    tf_UTL_CDLG_EDIT d("Meno", "Zadaj meno:");
    d.ZOBRAZ(back);
    Shot(back, "edit_dialog_placeholders");
    // The cross is a small raised box inside the dialog, the icons draw nothing.
    EXPECT_EQ(d.close_button->AktSIR(), 16);
    EXPECT_EQ(Px(250 + 276, 200 + 1), Raw(RGB(255, 255, 255)));
    EXPECT_EQ(Click(d, 250 + 283, 200 + 6), tf_CDLG_EDIT_ZRUS);
    EXPECT_EQ(Click(d, 250 + 60, 200 + 110), tf_CDLG_EDIT_OK);
    d.INFORMUJ_SA_KLAV('Q');
    EXPECT_STREQ(d.Get_Text(), "Q");
    EXPECT_EQ(tf_DSGN_DONE(), 1);
}

TEST_F(EditDialog, WorksWithoutTheDesignSet) {
    tf_UTL_CDLG_EDIT d("Meno", nullptr);
    d.ZOBRAZ(back);
    EXPECT_EQ(d.close_button->phases.count, 0);
    EXPECT_EQ(d.dialog_icon_field->sheet, nullptr);
    EXPECT_EQ(Click(d, 250 + 240, 200 + 130), tf_CDLG_EDIT_ZRUS);
}

}  // namespace
