#include "tools/editor/layout_editor.h"
#include "core/platform/window.h"
#include "tools/editor/editor_input.h"
#include "tools/editor/editor_items.h"

tf_TKM tf_KM;

void KM_ZrusVyber() {
    tf_KM.multiselect = false;
    tf_KM.selection_count = 0;
}

void tf_KM_NASTAV_CIELE(const tf_TKM_CIELE& targets) {
    void* before = KM_Ciel(tf_KM.mode);
    tf_KM.targets = targets;
    void* now = KM_Ciel(tf_KM.mode);
    if (now == before) return;
    // Indices into another object mean nothing: start over on the new one.
    if (!now) tf_KM.mode = tf_KM_MOD_NIC;
    tf_KM.selected = 0;
    KM_ZrusVyber();
}

static bool Drzany(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

LRESULT tf_KM_WindowProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    // Signed words, so that a pointer left of or above the window stays negative.
    int px = (short)LOWORD(lParam), py = (short)HIWORD(lParam);
    switch (message) {
    case WM_KEYDOWN: KM_Klaves((int)wParam, Drzany(VK_CONTROL), Drzany(VK_SHIFT)); break;
    case WM_MOUSEMOVE: KM_Pohyb(px, py); break;
    case WM_LBUTTONDOWN: KM_LavyDole(px, py); break;
    case WM_LBUTTONUP: tf_KM.left_held = false; break;
    case WM_RBUTTONDOWN: KM_PravyDole(px, py); break;
    case WM_RBUTTONUP: tf_KM.right_held = false; break;
    }
    return 0;
}
