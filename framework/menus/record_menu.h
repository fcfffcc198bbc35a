// tf_CDUIR: a vertical list menu whose entries are records (tf_TVOLBAR) kept apart from
// the rows that are drawn. It shows a window of VisibleRows rows and, when there are more
// records, a scroll bar (a slider between an up and a down button over a tiled track) with
// which the window scrolls pixel by pixel; rows at the window's edges are cut. The rows are
// ordinary items of the base menu refilled from the records at every layout, so drawing,
// choosing and popups are the base menu's, and the chosen value is the record's.
#pragma once
#include "core/array.h"
#include "menus/menu.h"
#include "menus/record.h"
#include "sprites/icon.h"
#include "widgets/button.h"
#include "widgets/slider.h"

inline constexpr int tf_DUIR_MIN_RIADKOV = 3;
inline constexpr int tf_DUIR_MAX_RIADKOV = 25;

class tf_CDUIR : public tf_CDUI {
public:
    bool RecordsDirty = true;  // the rows must be rebuilt before drawing or centring
    int RecordPlaceholdersReplaced = 0;
    tf_CPosuv ScrollSlider;  // its value is the scroll offset
    tf_CTlac ScrollUpButton;
    tf_CTlac ScrollDownButton;
    tf_CIcon TrackIcon;  // tiled down the scroll bar's track
    bool Scrolling = false;  // more records than rows: the scroll bar shows
    int VisibleRows = 7;     // whole rows in the window; brought into 3 to 25 at every layout
    int ScrollOffset = 0;    // first shown pixel of the record list, 0 to ScrollRange
    int ScrollRange = 100;   // (record count - VisibleRows) * b
    tf_CARRE VOLR{0, 0, 2};  // tf_TVOLBAR*, owned by the menu (deleted by it, not by the array)

    tf_CDUIR();
    explicit tf_CDUIR(const char* meno);
    ~tf_CDUIR() override;

    void CHOD_NA(int x, int y) override;
    void ZOBRAZ() override;
    void ZOBRAZ(IDirectDrawSurface* surface) override;
    // Scroll bar first, then the rows.
    bool INFORMUJ_SA(int x, int y, int event) override;
    int Count() override;
    void CHOD_NA_CENTER(int x, int y) override;
    void PRIDAJ(int value, const char* text) override;
    void PRIDAJ(int value, const char* text, const char* iconFile) override;
    void PRIDAJ(int value, const char* text, tf_CIcon* icon) override;
    void PRIDAJ(int value, const char* text, tf_CIcon* icon, bool ownsIcon) override;
    void Eviduj_Master_Detail_popup(int value, tf_CDUI* popup) override;

    // Adds a record; the caller may set its data. Null when it was dropped.
    tf_TVOLBAR* PRIDAJR(int value, const char* text, tf_CIcon* icon, bool ownsIcon);
    void ODOBERR();
    void ODOBER();
    // Deletes every record and switches placeholders off for all menus.
    void VYMAZR();
    void VYMAZ();
    int CountR();

    // The record at index; outside, the array logs it and gives null.
    tf_TVOLBAR* operator[](int index);
    // The record at index; outside, the menu logs it and gives null.
    tf_TVOLBAR* VratVolbu__indexovo(int index);
    // The first record with that value, or null.
    tf_TVOLBAR* VratVolbu__hodnotovo(int value);
    // The first record whose text equals text byte for byte, or null.
    tf_TVOLBAR* VratVolbu__podla_textu(const char* text);

    void Eviduj_Master_Detail_popupR(int value, tf_CDUI* popup);
    void Eviduj_Master_Detail_popupR__indexovo(int index, tf_CDUI* popup);

    // Rebuilds the rows from the records and places the scroll bar.
    void RESET_GEOMETRIER();
    void RESET_GEOMETRIE();
    void CHOD_NAR(int x, int y);
    void CHOD_NA_CENTERR(int x, int y);
    void ZOBRAZR(IDirectDrawSurface* surface);

private:
    void Konstrukcia();
    void NASTAV_RIADKY(int m);
    void VYPLN_RIADOK(int row, int record, const RECT* rect, const RECT* full, int cut);
    void ROZLOZ_S_POSUVNIKOM();
    void ZOBRAZ_DRAHU(IDirectDrawSurface* surface);
};
