// tf_CDEDB: a one-line edit box that takes upper-case letters from the keyboard. Text is
// only appended at the end and removed from the end; there is no caret.
#pragma once
#include "core/platform/gdi.h"
#include "widgets/element.h"

inline constexpr int tf_EDB_TEXT_SIZE = 200;

class tf_CDEDB : public tf_CPol {
public:
    int width = 150;
    int height = 20;
    RECT box = {0, 0, 150, 20};  // recomputed on every draw
    char text[tf_EDB_TEXT_SIZE] = "";
    int length = 0;        // characters in text
    int max_length = 50;   // checked before a typed letter is appended
    HBRUSH fill_brush = nullptr;
    HPEN dark_pen = nullptr;
    HFONT font = nullptr;

    tf_CDEDB(tf_CDDialog* parent, int rel_x, int rel_y);
    ~tf_CDEDB() override;
    tf_CDEDB(const tf_CDEDB&) = delete;
    tf_CDEDB& operator=(const tf_CDEDB&) = delete;

    // Fills box and draws a raised (1) or sunken (2) edge.
    void Level_efekt(HDC dc, int mode);
    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
    // Backspace/Delete remove the last character, A..Z append; whether the key was used.
    bool INFORMUJ_SA_KLAV(int key);
    // Replaces the text, keeping the first characters that fit the buffer.
    void Set_Text(const char* s);
    // The live buffer, not a copy.
    char* Get_Text();
};
