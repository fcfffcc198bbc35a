// A demonstration screen: one dialog with every widget over a scene, a framed panel beside
// it, dragged, hovered, pressed and typed into, as a program would drive it. Each step is
// checked, and with VEXA_SHOTS set the frames are written there as BMP files to look at.
#include <cstdio>
#include <memory>

#include "core/drawing.h"
#include "core/platform/window.h"
#include "overlays/decoration_overlay.h"
#include "overlays/icon_overlay.h"
#include "overlays/phase_overlay.h"
#include "overlays/text_overlay.h"
#include "sprites/icon.h"
#include "sprites/surface.h"
#include "widget_fixtures.h"
#include "widgets/button.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/icon_field.h"
#include "widgets/label.h"
#include "widgets/slider.h"
#include "widgets/switch.h"

namespace {

// Magenta marks cell frames, and cyan fills each cell before its picture is drawn, so bare cyan
// becomes transparent.
const COLORREF kBorderRgb = RGB(255, 0, 255);
const COLORREF kKeyRgb = RGB(0, 255, 255);

// Draws on a sheet through GDI: framed cells whose inside is the picture of one phase.
class SheetPainter {
public:
    // One DC stays open for the painter's whole life. Every drawing call goes through it until the
    // destructor releases it.
    explicit SheetPainter(tf_CDas_Surface* s) : sheet(s) { sheet->surface->GetDC(&dc); }
    ~SheetPainter() {
        // Stock objects are selected first, so the painter's own pen and brush are no longer
        // selected when they are deleted.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
        sheet->surface->ReleaseDC(dc);
    }

    // A w x h picture at (x, y), framed by border lines one pixel outside it.
    RECT Cell(int x, int y, int w, int h) {
        // The frame is the cell grown by one pixel on each side. Filling the inside over it leaves
        // a one-pixel border ring.
        Fill(RECT{x - 1, y - 1, x + w + 1, y + h + 1}, kBorderRgb);
        RECT inside = {x, y, x + w, y + h};
        Fill(inside, kKeyRgb);
        return inside;
    }
    void Fill(RECT r, COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    // The painter's own pen and brush: a new one replaces (and deletes) the previous one.
    void Pen(COLORREF c, int width) { Replace(&pen, CreatePen(PS_SOLID, width, c)); }
    void Brush(COLORREF c) { Replace(&brush, CreateSolidBrush(c)); }
    void Line(int x1, int y1, int x2, int y2) {
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
    }
    void Button(RECT r, COLORREF face, int level) {
        Fill(r, face);
        // The pressed phase gets level 2 and the others level 1.
        tf_glob_Level_efekt(dc, &r, level);
    }

    // Borrowed; the painter never owns the sheet.
    tf_CDas_Surface* sheet;
    HDC dc = nullptr;

private:
    void Replace(HGDIOBJ* mine, HGDIOBJ fresh) {
        // The new object is selected before the old one is deleted, so the one deleted is never
        // still in the DC. The first call has nothing to delete.
        SelectObject(dc, fresh);
        if (*mine) DeleteObject(*mine);
        *mine = fresh;
    }
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
};

// The widget sheet of the demonstration, 282 x 130. Phases are measured at the first
// pixel of each cell.
std::unique_ptr<tf_CDas_Surface> BuildSheet(LPDIRECTDRAW dd) {
    // 282 = the last button cell at 190 + 90 + 1 border + 1. 130 = the sun cell at 88 + 40 + 1
    // border + 1.
    std::unique_ptr<tf_CDas_Surface> sheet(NewSheet(dd, 282, 130, Raw(kKeyRgb), Raw(kBorderRgb)));
    {
        SheetPainter p(sheet.get());
        p.Cell(1, 1, 6, 6);  // key swatch: icons take the sheet's (1, 1) as transparent colour
        const COLORREF faces[3] = {RGB(200, 200, 200), RGB(225, 225, 240), RGB(175, 175, 175)};
        // Button cells at x 8, 99 and 190 on row 1; the ok phases are measured at (9, 2), (100, 2)
        // and (191, 2).
        for (int i = 0; i < 3; i++) p.Button(p.Cell(8 + 91 * i, 1, 90, 24), faces[i], i == 2 ? 2 : 1);
        const COLORREF cross[3] = {RGB(0, 0, 0), RGB(0, 160, 0), RGB(220, 0, 0)};
        for (int i = 0; i < 3; i++) {
            // Cross cells at x 1, 16 and 31 on row 26 give the close button's three phases.
            RECT r = p.Cell(1 + 15 * i, 26, 14, 14);
            p.Pen(cross[i], 2);
            p.Line(r.left + 3, r.top + 3, r.right - 3, r.bottom - 3);
            p.Line(r.right - 4, r.top + 3, r.left + 2, r.bottom - 3);
        }
        for (int i = 0; i < 4; i++) {  // check boxes: off, off over, on, on over
            RECT r = p.Cell(1 + 15 * i, 41, 14, 14);
            p.Pen(i % 2 ? RGB(0, 90, 255) : RGB(60, 60, 60), 1);
            p.Brush(RGB(255, 255, 255));
            Rectangle(p.dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
            if (i >= 2) {
                p.Pen(RGB(0, 0, 0), 2);
                p.Line(r.left + 3, r.top + 7, r.left + 6, r.top + 10);
                p.Line(r.left + 6, r.top + 10, r.left + 11, r.top + 3);
            }
        }
        for (int i = 0; i < 4; i++) {  // radio switches
            RECT r = p.Cell(1 + 15 * i, 56, 14, 14);
            p.Pen(i % 2 ? RGB(0, 90, 255) : RGB(60, 60, 60), 1);
            p.Brush(RGB(255, 255, 255));
            Ellipse(p.dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
            if (i >= 2) {
                p.Pen(RGB(0, 0, 0), 1);
                p.Brush(RGB(0, 0, 0));
                Ellipse(p.dc, r.left + 4, r.top + 4, r.right - 4, r.bottom - 4);
            }
        }
        const COLORREF knob[3] = {RGB(190, 190, 210), RGB(215, 215, 255), RGB(150, 150, 200)};
        // Three knob cells at x 1, 12 and 23 on row 71, 10 x 16, give the slider's phases.
        for (int i = 0; i < 3; i++) p.Button(p.Cell(1 + 11 * i, 71, 10, 16), knob[i], i == 2 ? 2 : 1);
        RECT arrow = p.Cell(35, 71, 12, 16);  // the pointer
        const POINT tip[] = {{arrow.left, arrow.top},
                             {arrow.left, arrow.top + 14},
                             {arrow.left + 4, arrow.top + 10},
                             {arrow.left + 10, arrow.top + 10}};
        p.Pen(RGB(0, 0, 0), 1);
        p.Brush(RGB(255, 255, 255));
        Polygon(p.dc, tip, 4);
        // The sun cell at (1, 88) is what the icon and the picture overlay show.
        RECT sun = p.Cell(1, 88, 40, 40);
        p.Pen(RGB(230, 120, 0), 2);
        p.Brush(RGB(255, 220, 0));
        Ellipse(p.dc, sun.left + 6, sun.top + 6, sun.right - 6, sun.bottom - 6);
    }
    // (3, 3) lies in the key swatch, so the sheet's transparent colour becomes the cyan fill.
    sheet->TC_NASTAV(3, 3);
    return sheet;
}

// A scene in the manner of the program: sky, ground, a body with two force arrows.
void DrawScene(LPDIRECTDRAWSURFACE target) {
    HDC dc;
    ASSERT_TRUE(SUCCEEDED(target->GetDC(&dc)));
    // Four-pixel bands whose colour follows y: (60, 110, 200) at the top, (134, 169, 200) at y
    // 592.
    for (int y = 0; y < 600; y += 4) {
        HBRUSH b = CreateSolidBrush(RGB(60 + y / 8, 110 + y / 10, 200));
        RECT r = {0, y, 800, y + 4};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    HBRUSH ground = CreateSolidBrush(RGB(90, 140, 60));
    RECT g = {0, 520, 800, 600};
    FillRect(dc, &g, ground);
    DeleteObject(ground);
    HBRUSH body = CreateSolidBrush(RGB(200, 40, 40));
    // The old brush is selected back before the new one is deleted, and the same is done for the
    // pen below.
    HGDIOBJ old_brush = SelectObject(dc, body);
    Ellipse(dc, 660, 440, 740, 520);
    SelectObject(dc, old_brush);
    DeleteObject(body);
    HPEN arrow = CreatePen(PS_SOLID, 3, RGB(255, 255, 0));
    HGDIOBJ old_pen = SelectObject(dc, arrow);
    MoveToEx(dc, 700, 480, nullptr);
    LineTo(dc, 700, 580);
    MoveToEx(dc, 700, 480, nullptr);
    LineTo(dc, 780, 420);
    SelectObject(dc, old_pen);
    DeleteObject(arrow);
    tf_glob_Text(dc, 20, 570, RGB(255, 255, 255), "3. Homogénne gravitačné pole");
    target->ReleaseDC(dc);
}

class DemoScreen : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        sheet = BuildSheet(dd);
        Build();
    }

    void Build() {
        dialog.x = 180;
        dialog.y = 110;
        dialog.width = 440;
        dialog.height = 320;
        dialog.frame.background_style = 2;

        // The last argument is what INFORMUJ_MA reports for a click. The checks show 101 for ok
        // and 102 for both close and cancel.
        close = std::make_unique<tf_CTlac>(&dialog, dialog.width - 18, 2, 102);
        ok = std::make_unique<tf_CTlac>(&dialog, 100, 275, 101);
        cancel = std::make_unique<tf_CTlac>(&dialog, 250, 275, 102);
        Phases(*close, {{2, 27}, {17, 27}, {32, 27}});
        Phases(*ok, {{9, 2}, {100, 2}, {191, 2}});
        // Cancel gets copies of ok's three phase records instead of measuring them again.
        cancel->EVID_PREBER(ok.get());
        ok_label = std::make_unique<tf_CLabel>(&dialog, 137, 279, "OK");
        cancel_label = std::make_unique<tf_CLabel>(&dialog, 271, 279, "Zrušiť");

        name_label = std::make_unique<tf_CLabel>(&dialog, 16, 32, "Meno:");
        name_label->colour = RGB(20, 20, 80);
        name = std::make_unique<tf_CDEDB>(&dialog, 80, 28);
        name->width = 200;
        name->height = 24;

        for (int i = 0; i < 2; i++) {
            toggles[i] = std::make_unique<tf_CDPrep>();
            Place(*toggles[i], 16, 70 + 22 * i);
            Phases(*toggles[i], {{2, 42}, {17, 42}, {32, 42}, {47, 42}});
        }
        // Switch states are set directly. The (0, 0, 0) events below refresh each switch so its
        // phase shows that state.
        toggles[0]->on = true;
        for (int i = 0; i < 3; i++) {
            radios[i] = std::make_unique<tf_CDPrep>();
            // A radio switch only turns on. Mouse turns the others in the group off.
            radios[i]->radio = 1;
            Place(*radios[i], 240, 70 + 22 * i);
            Phases(*radios[i], {{2, 57}, {17, 57}, {32, 57}, {47, 57}});
        }
        radios[0]->on = true;
        for (auto& s : toggles) s->INFORMUJ_SA(0, 0, 0);
        for (auto& s : radios) s->INFORMUJ_SA(0, 0, 0);

        slider = std::make_unique<tf_CPosuv>();
        dialog.PRIDAJ(slider.get());
        Phases(*slider, {{2, 72}, {13, 72}, {24, 72}});
        slider->track_min_rel = 30;
        slider->track_max_rel = 230;
        slider->track_cross_rel = 170;
        // Called after the track fields are set. After the drag, track_min equals dialog.x + 30.
        slider->Rodic_reset();
        slider->SR(1, 20);
        slider->SP(5);
        mass_label = std::make_unique<tf_CLabel>(&dialog, 250, 170, "");
        // Called once at build so the label shows the starting value, 5.
        UpdateMassLabel();

        // No phases are registered, so this button draws as a named placeholder.
        placeholder = std::make_unique<tf_CTlac>(&dialog, 310, 196, 0);
        placeholder->NASTAV_MENO("bez_listu");
        icon = std::make_unique<tf_CIcon>(sheet.get(), 2, 89);
        picture = std::make_unique<tf_CPolIcon>(&dialog, 380, 26, icon.get());

        // Each ALOKUJ count matches the number of PRIDAJ calls that follow it.
        captions.ALOKUJ(6);
        captions.PRIDAJ("Nastavenia ukážky", 21, 1);
        captions.PRIDAJ("zobraziť vektory", 38, 71);
        captions.PRIDAJ("zobraziť rýchlosť", 38, 93);
        captions.PRIDAJ("čierna", 262, 71);
        captions.PRIDAJ("sivá", 262, 93);
        captions.PRIDAJ("biela", 262, 115);
        captions.OtherColour = RGB(20, 20, 80);
        separators.ALOKUJ(2);
        separators.PRIDAJ('H', 8, 145, 424);
        separators.PRIDAJ('H', 8, 260, 424);
        legend.Sheet = sheet.get();
        legend.ALOKUJ(3);
        // The three cross cells appear as a legend at dialog-relative (20, 220), (40, 220) and
        // (60, 220).
        for (int i = 0; i < 3; i++) legend.PRIDAJ(2 + 15 * i, 27, 20 + 20 * i, 220);
        pictures.ALOKUJ(1);
        pictures.PRIDAJ(sheet.get(), 2, 89, 240, 200);

        panel.x = 20;
        panel.y = 40;
        panel.width = 120;
        panel.height = 120;
        panel.background_style = 3;
        panel.NASTAV_TITULOK("Experiment");

        // The arrow cell. The pointer is moved on every mouse event and drawn last.
        pointer.surface = sheet.get();
        pointer.EVIDUJ(36, 72);
    }

    void Place(tf_CDAS& e, int rx, int ry) {
        dialog.PRIDAJ(&e);
        e.rel_x = rx;
        e.rel_y = ry;
        // rel_x and rel_y must be set before Rodic_reset. The dialog's drag then keeps each
        // child's offset, as the test checks.
        e.Rodic_reset();
    }
    void Phases(tf_CDAS& e, std::initializer_list<POINT> points) {
        e.surface = sheet.get();
        // Point order fixes the phase indexes.
        for (const POINT& p : points) e.EVIDUJ(p.x, p.y);
    }
    void UpdateMassLabel() {
        // snprintf stops at the 40-byte buffer.
        snprintf(mass_text, sizeof mass_text, "Hmotnosť: %d kg", slider->GP());
        mass_label->SetText(mass_text);
    }

    void Render() {
        DrawScene(back);
        panel.ZOBRAZ(back);
        // The overlays and the groove are drawn between the dialog's two passes. The pointer comes
        // last, on top of everything.
        dialog.ZOBRAZ(back, 1);
        HDC dc;
        ASSERT_TRUE(SUCCEEDED(back->GetDC(&dc)));
        // Uses the absolute track values, so the groove follows the dialog when it is dragged.
        separators.FD_H_ciara(dc, slider->track_min, slider->track_max + 10, slider->track_cross + 8, 0);  // groove
        back->ReleaseDC(dc);
        separators.ZOBRAZ_NA(back, dialog.x, dialog.y);
        legend.ZOBRAZ_NA(back, dialog.x, dialog.y);
        pictures.ZOBRAZ_NA(back, dialog.x, dialog.y);
        captions.ZOBRAZ_NA(back, dialog.x, dialog.y);
        dialog.ZOBRAZ(back, 2);
        pointer.ZOBRAZ(back);
    }

    // The program's handling of one mouse event: the dialog first, then the owner's rules.
    void Mouse(int x, int y, int event) {
        pointer.CHOD_NA(x, y);
        // The click registered at the press is read when the release arrives, before the dialog
        // handles that release.
        if (event == -1) {
            int id;
            if (dialog.INFORMUJ_MA(&id)) clicked = id;
        }
        panel.INFORMUJ_SA(x, y, event);
        dialog.INFORMUJ_SA(x, y, event);
        // After a press, the radio in mouse state 2 turns every other radio off and refreshes it,
        // so only one stays on.
        if (event == 1)
            for (auto& r : radios)
                if (r->mouse_state == 2)
                    for (auto& other : radios)
                        if (other != r) {
                            other->on = false;
                            other->INFORMUJ_SA(0, 0, 0);
                        }
        // Refreshed after each event so the label follows the slider's value.
        UpdateMassLabel();
    }
    void Click(int x, int y) {
        Mouse(x, y, 0);
        Mouse(x, y, 1);
        Mouse(x, y, -1);
    }
    void Frame(const char* shot) {
        Render();
        Shot(back, shot);
    }

    // Members are destroyed in reverse order: the widgets go before the dialog that lists them,
    // and the sheet they point at goes last.
    std::unique_ptr<tf_CDas_Surface> sheet;
    tf_CDDialog dialog;
    std::unique_ptr<tf_CTlac> close, ok, cancel, placeholder;
    std::unique_ptr<tf_CLabel> ok_label, cancel_label, name_label, mass_label;
    std::unique_ptr<tf_CDEDB> name;
    std::unique_ptr<tf_CDPrep> toggles[2], radios[3];
    std::unique_ptr<tf_CPosuv> slider;
    std::unique_ptr<tf_CIcon> icon;
    std::unique_ptr<tf_CPolIcon> picture;
    tf_CFoliaText captions;
    tf_CFoliaDekor separators;
    tf_CFoliaFaz legend;
    tf_CFoliaIcon pictures;
    tf_CDDialog_EFEKT panel;
    tf_CDAS pointer;
    char mass_text[40] = "";
    // -1 until a click is reported.
    int clicked = -1;
};

TEST_F(DemoScreen, DragPressTypeAndClick) {
    Frame("demo_1_open");
    // Phase 0 of ok shows the first button face.
    EXPECT_EQ(Px(ok->x + 3, ok->y + 3), Raw(RGB(200, 200, 200)));

    Mouse(ok->x + 20, ok->y + 10, 0);
    Frame("demo_2_hover");
    EXPECT_EQ(ok->phase, 1);
    EXPECT_EQ(Px(ok->x + 3, ok->y + 3), Raw(RGB(225, 225, 240)));

    // Drag by the title bar in a few steps; everything on the dialog follows.
    const int ok_dx = ok->x - dialog.x, knob_dx = slider->x - dialog.x;
    Mouse(dialog.x + 200, dialog.y + 8, 0);
    Mouse(dialog.x + 200, dialog.y + 8, 1);
    for (int step = 1; step <= 4; step++) Mouse(380 - 30 * step, 118 + 15 * step, 0);
    // The drag from (380, 118) to (260, 178) moves the dialog 120 left and 60 down: from (180,
    // 110) to (60, 170).
    Mouse(260, 178, -1);
    EXPECT_EQ(dialog.x, 60);
    EXPECT_EQ(dialog.y, 170);
    EXPECT_EQ(ok->x - dialog.x, ok_dx);
    EXPECT_EQ(slider->x - dialog.x, knob_dx);
    EXPECT_EQ(slider->track_min, dialog.x + 30);
    Frame("demo_3_dragged");

    Click(toggles[1]->x + 5, toggles[1]->y + 5);
    Click(toggles[0]->x + 5, toggles[0]->y + 5);
    Click(radios[1]->x + 5, radios[1]->y + 5);
    EXPECT_FALSE(toggles[0]->on);
    EXPECT_TRUE(toggles[1]->on);
    EXPECT_FALSE(radios[0]->on);
    EXPECT_TRUE(radios[1]->on);
    EXPECT_EQ(radios[0]->phase, 0);
    // The knob to three quarters of the track.
    Mouse(slider->x + 2, slider->y + 2, 0);
    Mouse(slider->x + 2, slider->y + 2, 1);
    Mouse(slider->track_min + 150 + 2, slider->y + 40, 0);
    Mouse(slider->track_min + 150 + 2, slider->y + 40, -1);
    EXPECT_EQ(slider->GP(), 15);  // 1 + trunc(19 * 0.75)
    // On release the knob's y snaps to the track's cross position.
    EXPECT_EQ(slider->y, slider->track_cross);
    for (int key : {(int)'V', (int)'E', (int)'X', (int)'A', VK_SPACE, (int)'7'}) dialog.INFORMUJ_SA_KLAV(key);
    // Only the four letters reach the edit box; the space and '7' do not appear.
    EXPECT_STREQ(name->Get_Text(), "VEXA");
    Frame("demo_4_controls");
    EXPECT_STREQ(mass_label->text, "Hmotnosť: 15 kg");

    Mouse(ok->x + 20, ok->y + 10, 0);
    Mouse(ok->x + 20, ok->y + 10, 1);
    Frame("demo_5_pressed");
    EXPECT_EQ(ok->phase, 2);
    // The pressed phase shows the third, darker face.
    EXPECT_EQ(Px(ok->x + 3, ok->y + 3), Raw(RGB(175, 175, 175)));
    Mouse(ok->x + 20, ok->y + 10, -1);
    EXPECT_EQ(clicked, 101);
    EXPECT_EQ(ok->phase, 1);

    Click(close->x + 7, close->y + 7);
    EXPECT_EQ(clicked, 102);
    EXPECT_EQ(dialog.x, 60);  // a click on a child never drags the dialog
}

}  // namespace
