#include "layout.h"

#include <cstring>

namespace layout {

namespace {
constexpr const char* kMain = "davez_vexa.bmp";
constexpr const char* kUi = "davez_vexa_2.bmp";
constexpr const char* kExperiments = "davez_vexa_3.bmp";
constexpr const char* kLogo = "davez_logo.bmp";
constexpr const char* kDesign = "davez_dll.bmp";
}  // namespace

// The program samples the transparent colour at (5, 5) of the main and logo sheets and at
// (5, 35) of the UI sheet; every icon built on a sheet samples (1, 1) again. Both lie on
// a swatch or on a transparent corner of the first picture.
const Sheet kSheets[] = {
    {kMain, 229, 66, 5, 5, {0, 0, 0, 0}, -1, -1},
    {kUi, 502, 67, 5, 35, {1, 1, 11, 47}, 352, 0},
    {kExperiments, 74, 379, 0, 0, {0, 0, 0, 0}, -1, -1},
    {kLogo, 195, 102, 5, 5, {1, 1, 12, 12}, -1, -1},
    {kDesign, 225, 63, 1, 1, {1, 1, 8, 8}, -1, -1},
};
const int kSheetCount = sizeof(kSheets) / sizeof(kSheets[0]);

const Phase kPhases[] = {
    // Experiment arrows (37 x 37; next at the right, previous at the left) and the pointer.
    {kMain, "next_idle", 10, 10, {1, 1, 37, 37}, FRAME_BORDER},
    {kMain, "next_hover", 50, 10, {39, 1, 37, 37}, FRAME_BORDER},
    {kMain, "next_pressed", 90, 10, {77, 1, 37, 37}, FRAME_BORDER},
    {kMain, "prev_pressed", 130, 10, {115, 1, 37, 37}, FRAME_BORDER},
    {kMain, "prev_hover", 160, 10, {153, 1, 37, 37}, FRAME_BORDER},
    {kMain, "prev_idle", 200, 10, {191, 1, 37, 37}, FRAME_BORDER},
    {kMain, "pointer_hand", 10, 50, {1, 39, 26, 26}, FRAME_BORDER},
    {kMain, "pointer_grab", 40, 50, {28, 39, 26, 26}, FRAME_BORDER},
    {kMain, "pointer_arrow", 80, 50, {55, 39, 26, 26}, FRAME_BORDER},

    // Slider knob: normal, pointer over, held.
    {kUi, "knob", 20, 10, {13, 1, 9, 15}, FRAME_BORDER},
    {kUi, "knob_hover", 30, 10, {23, 1, 9, 15}, FRAME_BORDER},
    {kUi, "knob_held", 40, 10, {33, 1, 9, 15}, FRAME_BORDER},
    // Wide text button of the dialogs.
    {kUi, "button", 80, 10, {43, 1, 72, 24}, FRAME_BORDER},
    {kUi, "button_pressed", 150, 10, {116, 1, 72, 24}, FRAME_BORDER},
    // Caption words of the text buttons.
    {kUi, "caption_ok", 205, 5, {189, 1, 17, 14}, FRAME_BORDER},
    {kUi, "caption_cancel", 230, 5, {207, 1, 31, 14}, FRAME_BORDER},
    {kUi, "caption_reset", 250, 5, {239, 1, 29, 14}, FRAME_BORDER},
    {kUi, "caption_yes", 210, 20, {207, 16, 21, 13}, FRAME_BORDER},
    {kUi, "caption_no", 230, 20, {229, 16, 17, 13}, FRAME_BORDER},
    // Words of the time-control buttons; "Štart" is two rows taller for its caron.
    {kUi, "word_describe", 280, 7, {269, 1, 24, 13}, FRAME_BORDER},
    {kUi, "word_stop", 300, 7, {294, 1, 20, 13}, FRAME_BORDER},
    {kUi, "word_start", 320, 7, {315, 1, 20, 15}, FRAME_BORDER},
    {kUi, "word_step", 340, 7, {336, 1, 21, 13}, FRAME_BORDER},
    // Symbols framed in the second border colour.
    {kUi, "symbol_bubble", 360, 5, {360, 1, 9, 13}, FRAME_SECOND},
    {kUi, "symbol_stop", 370, 5, {370, 1, 9, 13}, FRAME_SECOND},
    {kUi, "symbol_start", 380, 5, {380, 1, 9, 13}, FRAME_SECOND},
    {kUi, "symbol_step", 390, 5, {390, 1, 9, 13}, FRAME_SECOND},
    {kUi, "symbol_ok", 405, 5, {400, 1, 17, 16}, FRAME_SECOND},
    {kUi, "symbol_cancel", 425, 5, {418, 1, 15, 15}, FRAME_SECOND},
    {kUi, "symbol_reset", 440, 5, {434, 1, 17, 17}, FRAME_SECOND},
    {kUi, "tree", 460, 20, {454, 1, 46, 46}, FRAME_BORDER},
    // Check and radio marks: off, off under the pointer, on, on under the pointer.
    {kUi, "check_off", 50, 30, {44, 26, 13, 13}, FRAME_BORDER},
    {kUi, "check_off_hover", 65, 30, {58, 26, 13, 13}, FRAME_BORDER},
    {kUi, "check_on", 80, 30, {72, 26, 13, 13}, FRAME_BORDER},
    {kUi, "check_on_hover", 95, 30, {86, 26, 13, 13}, FRAME_BORDER},
    {kUi, "radio_off", 105, 30, {100, 26, 13, 13}, FRAME_BORDER},
    {kUi, "radio_off_hover", 120, 30, {114, 26, 13, 13}, FRAME_BORDER},
    {kUi, "radio_on", 135, 30, {128, 26, 13, 13}, FRAME_BORDER},
    {kUi, "radio_on_hover", 150, 30, {142, 26, 13, 13}, FRAME_BORDER},
    // Close cross of the dialogs: idle, pointer over, pressed.
    {kUi, "close", 170, 30, {159, 26, 14, 14}, FRAME_BORDER},
    {kUi, "close_hover", 185, 30, {175, 26, 14, 14}, FRAME_BORDER},
    {kUi, "close_pressed", 205, 30, {192, 26, 14, 14}, FRAME_BORDER},
    // Time-control buttons, flat and pressed (four side by side fill the dialog).
    {kUi, "time_button", 260, 30, {247, 27, 40, 21}, FRAME_BORDER},
    {kUi, "time_button_pressed", 300, 30, {288, 27, 40, 21}, FRAME_BORDER},
    // Pictures of the main menu items and the dialog titles.
    {kUi, "menu_experiment", 330, 30, {329, 27, 18, 16}, FRAME_BORDER},
    {kUi, "menu_controls", 350, 30, {348, 27, 18, 16}, FRAME_BORDER},
    {kUi, "menu_display", 380, 30, {367, 27, 18, 16}, FRAME_BORDER},
    {kUi, "menu_info", 400, 30, {386, 27, 16, 16}, FRAME_BORDER},
    {kUi, "menu_help", 415, 30, {403, 27, 16, 16}, FRAME_BORDER},
    {kUi, "menu_quit", 430, 30, {420, 27, 18, 16}, FRAME_BORDER},
    // Title bar laid over every dialog's top edge, cut to the dialog's width.
    {kUi, "dialog_title", 10, 50, {1, 50, 500, 16}, FRAME_BORDER},

    // The nine experiments, as tiles of the chooser.
    {kExperiments, "experiment_1", 30, 20, {1, 1, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_2", 30, 65, {1, 47, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_3", 30, 105, {1, 88, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_4", 30, 150, {1, 132, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_5", 30, 190, {1, 172, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_6", 30, 235, {1, 214, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_7", 30, 270, {1, 251, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_8", 30, 310, {1, 292, 72, 36}, FRAME_BORDER},
    {kExperiments, "experiment_9", 30, 360, {1, 342, 72, 36}, FRAME_BORDER},

    {kLogo, "logo", 100, 100, {1, 39, 193, 62}, FRAME_BORDER},

    // The library's design sheet: close button (normal, pressed), dialog, OK and cancel icons.
    {kDesign, "design_close", 45, 10, {38, 3, 16, 14}, FRAME_BORDER},
    {kDesign, "design_close_pressed", 45, 25, {38, 18, 16, 14}, FRAME_BORDER},
    {kDesign, "design_ok", 45, 40, {38, 33, 16, 14}, FRAME_BORDER},
    {kDesign, "design_cancel", 45, 55, {38, 48, 16, 14}, FRAME_BORDER},
    {kDesign, "design_dialog", 200, 25, {176, 5, 48, 40}, FRAME_BORDER},
};
const int kPhaseCount = sizeof(kPhases) / sizeof(kPhases[0]);

const Sheet* FindSheet(const char* file) {
    for (const Sheet& s : kSheets)
        if (std::strcmp(s.file, file) == 0) return &s;
    return nullptr;
}

}  // namespace layout
