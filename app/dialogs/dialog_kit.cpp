/*
 * Shared dialog parts. BuildDialogKit measures the caption and menu pictures from the UI sheet,
 * builds the two button templates, and creates the icon, brush and pens, each only once. The
 * placement helpers copy those templates and read the brush and icon, so BuildDialogKit must run
 * before any dialog is set up. The drawing helpers lay captions, title pictures and slider tracks
 * over the back buffer once a dialog has drawn itself.
 */
#include "dialogs/log_off.h"
#include "dialogs/dialog_kit.h"

#include "core/drawing.h"
#include "core/globals.h"
#include "dialogs/sheets.h"
#include "scene/gdi_delete.h"

tf_CTlac textButtonTemplate;
tf_CTlac closeButtonTemplate;
tf_CIcon* dialogIcon = nullptr;
HBRUSH dialogBrush = nullptr;
tf_TFAZA menuPictures[kMenuDialogs];

namespace {

// Indices into captionPictures. The words come first and the marks after them, and the measuring
// split in BuildDialogKit relies on that order.
enum CaptionPicture {
    WORD_OK,
    WORD_CANCEL,
    WORD_RESET,
    WORD_YES,
    WORD_NO,
    MARK_TICK,
    MARK_CROSS,
    MARK_ARROWS,
    CAPTION_PICTURES
};
tf_TFAZA captionPictures[CAPTION_PICTURES];

// Where each caption is measured; the marks are framed in the sheet's second border colour.
constexpr SheetPoint kCaptionPoints[CAPTION_PICTURES] = {{205, 5}, {230, 5}, {250, 5}, {210, 20},
                                                         {230, 20}, {405, 5}, {425, 5}, {440, 5}};
constexpr int kFirstMark = MARK_TICK;

// Pens of the slider grooves and etched lines.
HPEN darkPen = nullptr, greyPen = nullptr, whitePen = nullptr;

struct ButtonCaptions {
    CaptionPicture word;
    SheetPoint wordAt;
    CaptionPicture mark;
    SheetPoint markAt;
};

// Indexed by ButtonKind, so its rows must keep that enum's order. The offsets are from the
// button's top-left corner.
constexpr ButtonCaptions kButtonCaptions[] = {
    {WORD_OK, {30, 5}, MARK_TICK, {5, 4}},      // BUTTON_OK
    {WORD_CANCEL, {25, 5}, MARK_CROSS, {5, 4}},  // BUTTON_CANCEL
    {WORD_RESET, {24, 5}, MARK_ARROWS, {5, 3}},  // BUTTON_DEFAULT
    {WORD_YES, {30, 5}, MARK_TICK, {5, 4}},      // BUTTON_YES
    {WORD_NO, {30, 5}, MARK_CROSS, {5, 4}},      // BUTTON_NO
};

}  // namespace

void BuildDialogKit() {
    for (int i = 0; i < kFirstMark; ++i)
        captionPictures[i] = sheetUi.ZAMERAJ_FAZU(kCaptionPoints[i].x, kCaptionPoints[i].y);
    // The marks, from kFirstMark on, are measured as framed symbols; the words before it are
    // measured as plain phases.
    for (int i = kFirstMark; i < CAPTION_PICTURES; ++i) captionPictures[i] = MeasureUiSymbol(kCaptionPoints[i]);
    for (int i = 0; i < kMenuDialogs; ++i)
        menuPictures[i] = sheetUi.ZAMERAJ_FAZU(dialogRows[i].menuPicture.x, dialogRows[i].menuPicture.y);

    BuildSprite(&textButtonTemplate, &sheetUi, {{80, 10}, {80, 10}, {150, 10}});
    BuildSprite(&closeButtonTemplate, &sheetUi, {{170, 30}, {185, 30}, {205, 30}});
    // Each object is made only while its pointer is null, so a second call reuses what already
    // exists.
    if (!dialogIcon) dialogIcon = new tf_CIcon(&sheetUi, 10, 50);
    if (!dialogBrush) dialogBrush = CreateSolidBrush(0xB4B4B4);
    if (!darkPen) darkPen = CreatePen(PS_SOLID, 1, 0x505050);
    if (!greyPen) greyPen = CreatePen(PS_SOLID, 1, 0xA0A0A0);
    if (!whitePen) whitePen = CreatePen(PS_SOLID, 1, 0xFFFFFF);
}

void DeleteDialogKitTools() {
    DeleteGdiObject(dialogBrush);
    DeleteGdiObject(darkPen);
    DeleteGdiObject(greyPen);
    DeleteGdiObject(whitePen);
}

void SetUpDialog(tf_CDDialog* dialog, const char* name, int x, int y, int width, int height, bool framePicture) {
    dialog->NASTAV_MENO(name);
    dialog->x = x;
    dialog->y = y;
    dialog->width = width;
    dialog->height = height;
    dialog->frame.background_style = tf_EFEKT_SEDY;
    // The brush and icon are read at this point, so a dialog set up before BuildDialogKit keeps
    // null ones.
    dialog->frame.fill_brush = dialogBrush;
    dialog->frame.background_icon = framePicture ? dialogIcon : nullptr;
}

void AddMember(tf_CDDialog* dialog, tf_CPol* member, int relX, int relY) {
    dialog->PRIDAJ(member);
    member->rel_x = relX;
    member->rel_y = relY;
    // Called after rel_x and rel_y are set, so the member is placed from them.
    member->Rodic_reset();
}

void AddTextButton(tf_CDDialog* dialog, tf_CTlac* button, int relX, int relY) {
    button->EVID_PREBER(&textButtonTemplate);
    AddMember(dialog, button, relX, relY);
}

void AddCloseButton(tf_CDDialog* dialog, tf_CTlac* button) {
    button->EVID_PREBER(&closeButtonTemplate);
    // Uses the width that SetUpDialog stored, so the cross sits 18 pixels in from the right edge.
    AddMember(dialog, button, dialog->width - 18, 2);
}

void AddSlider(tf_CDDialog* dialog, tf_CPosuv* slider, int min, int max, int value, int trackMinRel,
               int trackMaxRel, int trackCross) {
    slider->orientation = 'H';
    slider->value_min = min;
    slider->value_max = max;
    slider->value = value;
    slider->track_min_rel = trackMinRel;
    slider->track_max_rel = trackMaxRel;
    slider->track_cross_rel = trackCross;
    dialog->PRIDAJ(slider);
    slider->Rodic_reset();  // places the track and the knob
}

void DrawUiPhase(const tf_TFAZA& phase, int x, int y) { sheetUi.ZOBRAZ_FAZU(tf_lpDDSBack, x, y, phase, 1); }

void DrawButtonCaptions(const tf_CTlac& button, ButtonKind kind) {
    if (!button.visible) return;
    const ButtonCaptions& c = kButtonCaptions[kind];
    // While held, the captions shift with the pressed look: a held of 1 moves them 2 pixels right
    // and 1 down.
    const int x = button.x + 2 * button.held, y = button.y + button.held;
    DrawUiPhase(captionPictures[c.word], x + c.wordAt.x, y + c.wordAt.y);
    DrawUiPhase(captionPictures[c.mark], x + c.markAt.x, y + c.markAt.y);
}

void DrawTitlePicture(const tf_CDDialog& dialog, int menuRow) {
    DrawUiPhase(menuPictures[menuRow], dialog.x + 1, dialog.y);
}

void DrawSliderTrack(HDC dc, int x1, int x2, int y, int style) {
    struct Line {
        int dy;
        HPEN pen;
    };
    const Line groove[] = {{0, darkPen}, {-1, greyPen}, {1, greyPen}};
    const Line etched[] = {{0, greyPen}, {1, whitePen}};
    const Line* lines = style == 0 ? groove : etched;
    // Any style other than 0 or 1 draws no line, even though lines points at the etched set.
    const int count = style == 0 ? 3 : style == 1 ? 2 : 0;
    for (int i = 0; i < count; ++i) {
        SelectObject(dc, lines[i].pen);
        MoveToEx(dc, x1, y + lines[i].dy, nullptr);
        LineTo(dc, x2, y + lines[i].dy);
    }
}

bool ReleasedOn(tf_CTlac& button, int x, int y) {
    if (!button.visible || !button.JE_DRZANY()) return false;
    // Only a visible button still held by its press counts, and only when the release point lies
    // inside its current rectangle.
    return tf_glob_test_v_rect(button.x, button.y, button.x + button.AktSIR(), button.y + button.AktVYS(), x, y);
}

// A synthetic move at (0, 0) lets the element recompute its look from fields the program has
// changed.
void RefreshElement(tf_CPol* element) { element->INFORMUJ_SA(0, 0, tf_MYS_POHYB); }
