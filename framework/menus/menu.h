// tf_CDUI: the framework's menu. An element that owns a list of items (tf_TVOLBA), lays
// them out in one of four classes (an arch of tiles, a menu bar, a vertical list, a free
// layout), draws them with the state of the item under the pointer, reports the chosen
// item's value once, and opens other menus as popups from its items (master and detail).
//
// The layout is lazy: operations that change it only mark it dirty; drawing and
// CHOD_NA_CENTER recompute it. Setting fields directly does not mark it.
#pragma once
#include "core/array.h"
#include "core/platform/direct_draw.h"
#include "core/platform/gdi.h"
#include "menus/menu_item.h"
#include "menus/placement.h"
#include "widgets/element.h"

class tf_CIcon;

// Layout classes (MenuClass).
inline constexpr int tf_DUI_OBLUK = 0;   // an arch of tiles
inline constexpr int tf_DUI_LISTA = 1;   // a menu bar along the top of the screen
inline constexpr int tf_DUI_ZOZNAM = 2;  // a vertical list
inline constexpr int tf_DUI_VOLNE = 3;   // free layout: items keep the rectangles given

// Background modes (BackgroundMode).
inline constexpr int tf_DUI_PODKLAD_ZIADNY = 0;
inline constexpr int tf_DUI_PODKLAD_SIET = 1;     // white net with a black border
inline constexpr int tf_DUI_PODKLAD_STETEC = 2;   // FrameRect filled with BackgroundBrush
inline constexpr int tf_DUI_PODKLAD_MLIECNY = 3;  // milky brightening

// Bits of HighlightStyle (without Rounded).
inline constexpr int tf_DUI_ZVYRAZNI_VYPLN = 1;  // fill with the state's brush
inline constexpr int tf_DUI_ZVYRAZNI_3D = 2;     // raised frame when hovered, sunken when pressed

// A second kind of press, reported as the item's value plus 100.
inline constexpr int tf_MYS_STLAC_2 = 2;
inline constexpr int tf_DUI_POSUN_STLAC_2 = 100;

class tf_CDUI : public tf_CPol {
public:
    int PendingChoice = 0;  // the chosen value until INFORMUJ_MA fetches it; < 1 nothing
    int MenuClass = tf_DUI_ZOZNAM;
    bool GeometryDirty = true;
    int PlaceholdersReplaced = 0;  // placeholder items replaced by real ones, 0 to 3
    int HoverIndex = -1;           // item under the pointer after the last event
    int PrevHoverIndex = -1;       // HoverIndex before the last event
    int NewHoverIndex = -1;        // the item just entered by the last event, else -1
    bool Visible = true;
    bool Locked = false;  // ignores the mouse; not shown when its master opens it
    IDirectDrawSurface* TargetSurface = nullptr;  // where ZOBRAZ() draws; not owned
    int BackgroundMode = tf_DUI_PODKLAD_SIET;
    RECT FrameRect = {1, 1, 100, 100};  // hit area of the menu and area of its background
    RECT InnerRect = {0, 0, 0, 0};      // the rows of a class 2 menu
    // The menu deletes what is stored in HoverBrush, PressedBrush, BackgroundBrush and Font
    // (the shared defaults and stock objects excepted): give each menu objects of its own.
    HBRUSH HoverBrush = nullptr;
    HBRUSH PressedBrush = nullptr;
    HBRUSH OpenBrush = nullptr;
    HBRUSH BackgroundBrush = nullptr;
    HPEN ShadowPen = nullptr;   // created by the menu
    HPEN OutlinePen = nullptr;  // created by the menu
    HFONT Font = nullptr;
    int CharWidth = 15;   // pixels per character in a menu bar
    int CharHeight = 15;  // kept for the program; the layout does not read it
    tf_CARRE Items{0, 0, 2};  // tf_TVOLBA*, owned by the menu (deleted by it, not by the array)
    int a = 0;  // item height
    int b = 0;  // row pitch of a list
    int c = 0;  // item width (arch and list)
    int d = 0;  // gap between items, margin to FrameRect
    int ShowOutlines = 0;  // 1 or more: items in state 0 get an outline
    char TextMode[tf_DUI_KOD_SIZE] = "CC";
    int TextPadding = 1;
    char IconMode[tf_DUI_KOD_SIZE] = "LT";
    int IconPadding = 1;
    int ShiftOn = 0;  // exactly 1: ShiftX and ShiftY move the hit test and the highlight
    int ShiftX = 0;
    int ShiftY = 0;
    int InflateX = 0;  // growth of the highlight on each side
    int InflateY = 0;
    bool Rounded = false;
    int RoundWidth = 5;
    int RoundHeight = 5;
    int HighlightStyle = tf_DUI_ZVYRAZNI_VYPLN;
    tf_CDUI* Master = nullptr;  // the menu whose item opens this one; not owned
    bool AutoHide = false;      // hides after a choice and after a press outside it
    int MaxRows = 0;  // 1 .. count - 1: only that many leading items are laid out, drawn and hit

    // While false, a new menu starts with three placeholder items ("void_0" .. "void_2")
    // that its first three real items replace. VYMAZ of any menu sets it for good.
    static bool PlaceholdersDisabled;

    tf_CDUI();
    explicit tf_CDUI(int trieda);  // 0, 1 or 2; anything else is class 2
    explicit tf_CDUI(const char* meno);
    tf_CDUI(const char* meno, int trieda);
    ~tf_CDUI() override;
    tf_CDUI(const tf_CDUI&) = delete;
    tf_CDUI& operator=(const tf_CDUI&) = delete;

    void CHOD_NA(int x, int y) override;
    void ZOBRAZ() override;
    void ZOBRAZ(IDirectDrawSurface* surface) override;
    // Follows one mouse event; true when the menu is visible, not locked and the point lies
    // in FrameRect.
    bool INFORMUJ_SA(int x, int y, int event) override;
    virtual int Count();
    virtual void CHOD_NA_CENTER(int x, int y);
    virtual void PRIDAJ(int value, const char* text);
    // The item gets an icon of its own loaded from iconFile.
    virtual void PRIDAJ(int value, const char* text, const char* iconFile);
    // The icon stays the caller's.
    virtual void PRIDAJ(int value, const char* text, tf_CIcon* icon);
    virtual void PRIDAJ(int value, const char* text, tf_CIcon* icon, bool ownsIcon);
    // The first item with that value opens popup; popup's Master becomes this menu.
    virtual void Eviduj_Master_Detail_popup(int value, tf_CDUI* popup);

    // Adds an item; without a rectangle the item gets a cascade that classes 0 to 2
    // overwrite. The first three real items of a menu with placeholders replace them.
    void PRIDAJ(const RECT* rect, int value, const char* text, tf_CIcon* icon, bool ownsIcon);
    // Deletes the last item.
    void ODOBER();
    // Deletes every item and switches placeholders off for all menus.
    void VYMAZ();

    void Nastav_Triedu(int trieda);
    // 0 to 3: that class and its defaults; other values are logged and change nothing.
    void RESET_DEFAULT(int trieda);
    void RESET_DEFAULT();
    // The defaults of the current class.
    void Inic_KP();
    void Nastav_Konstanty(int a, int b, int c, int d);
    void SetTextMode(const char* code);
    void SetTextMode(int number);
    void SetTextMode_NEXT();
    void SetIconMode(const char* code);
    void SetIconMode(int number);
    void SetIconMode_NEXT();

    void RESET_GEOMETRIE();
    // r.left <= x <= r.right and r.top <= y <= r.bottom.
    static bool test_v_rect(RECT r, int x, int y);

    // The chosen value, once: true and *value when one is pending, which is then cleared.
    bool INFORMUJ_MA(int* value);
    // The item just entered and its value (NewHoverIndex is not cleared).
    bool INFORMUJ_MA_3(int* index, int* value);

    // The item at index; outside the list the array logs it and gives null.
    tf_TVOLBA* VOLBA(int index);
    // Items laid out, drawn and hit-tested: MaxRows when 1 <= MaxRows < count, else count.
    int Riadky();

protected:
    // Every field at its default, the drawing tools created or taken; origin (0, 0).
    void Inic_Polia();
    // Origin such that FrameRect, as laid out now, is centred on (cx, cy).
    void STRED_NA(int cx, int cy);

private:
    void Konstrukcia(int trieda);
    void ZOBRAZ_ZVYRAZNENIE(HDC dc, const tf_TVOLBA& item);
    void ZOBRAZ_IKONY(IDirectDrawSurface* surface, int rows);
    void ZOBRAZ_TEXTY(IDirectDrawSurface* surface, int rows);
    void OTVOR_POPUP(tf_TVOLBA* item);
    void SKRY_POPUPY(int except);
    bool MA_VIDITELNY_POPUP();
};
