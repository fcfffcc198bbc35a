// The layout editor: a developer's tool for placing a menu, a record menu, four overlays, a
// dialog frame and a dialog by hand while the program runs. It draws help and markers over
// the screen, moves items with the mouse and the arrow keys, adjusts a few sizes and writes
// the coordinates into "tf_KM_report.txt" as lines to paste back into the program.
//
// A program hands it its targets with tf_KM_NASTAV_CIELE, forwards its window messages to
// tf_KM_WindowProc and calls tf_KM_ZOBRAZ with its back buffer after drawing each frame.
#pragma once
#include "core/platform/direct_draw.h"
#include "core/platform/win_types.h"

class tf_CDUI;
class tf_CDUIR;
class tf_CFoliaText;
class tf_CFoliaFaz;
class tf_CFoliaIcon;
class tf_CFoliaDekor;
class tf_CDDialog_EFEKT;
class tf_CDDialog;

// Modes: 0 nothing, then one per target.
inline constexpr int tf_KM_MOD_NIC = 0;
inline constexpr int tf_KM_MOD_DUI = 1;
inline constexpr int tf_KM_MOD_DUIR = 2;
inline constexpr int tf_KM_MOD_FT = 3;
inline constexpr int tf_KM_MOD_FF = 4;
inline constexpr int tf_KM_MOD_FI = 5;
inline constexpr int tf_KM_MOD_FD = 6;
inline constexpr int tf_KM_MOD_DE = 7;
inline constexpr int tf_KM_MOD_DLG = 8;
inline constexpr int tf_KM_MOD_COUNT = 9;

inline constexpr int tf_KM_VYBER_MAX = 50;  // items a selection rectangle holds

// What the editor works on, one object per mode; none is owned.
struct tf_TKM_CIELE {
    tf_CDUI* menu = nullptr;
    tf_CDUIR* record_menu = nullptr;
    tf_CFoliaText* texts = nullptr;
    tf_CFoliaFaz* phases = nullptr;
    tf_CFoliaIcon* icons = nullptr;
    tf_CFoliaDekor* decorations = nullptr;
    tf_CDDialog_EFEKT* frame = nullptr;
    tf_CDDialog* dialog = nullptr;
};

struct tf_TKM {
    tf_TKM_CIELE targets;
    bool on = false;
    int mode = tf_KM_MOD_NIC;
    int selected = 0;  // overlay entry or dialog child
    int grab_x = 0;    // pointer minus the selected item's stored position at the last left press
    int grab_y = 0;
    bool left_held = false;
    bool right_held = false;
    bool multiselect = false;
    int selection[tf_KM_VYBER_MAX] = {};
    int selection_count = 0;
    RECT rect = {100, 100, 150, 150};  // as dragged: left may lie right of right
};

extern tf_TKM tf_KM;

// Sets all eight targets at once (null for none); may be called every frame. When the
// current mode's target changes, the selection starts over; when it goes away, the mode
// falls back to 0.
void tf_KM_NASTAV_CIELE(const tf_TKM_CIELE& targets);

// Key-down, mouse-move and the left and right button messages; other messages are ignored.
LRESULT tf_KM_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Help and markers over target, when the editor is on.
void tf_KM_ZOBRAZ(IDirectDrawSurface* target);
// Writes the report file when the editor is on; false when it could not be written.
bool tf_KM_SAVE();
