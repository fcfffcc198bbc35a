// tf_CLabel: one line of text in a colour.
#pragma once
#include "core/platform/gdi.h"
#include "widgets/element.h"

class tf_CLabel : public tf_CPol {
public:
    char* text = nullptr;  // owned copy; null when made from null
    COLORREF colour = 0;

    tf_CLabel(tf_CDDialog* parent, int rel_x, int rel_y, const char* text);
    ~tf_CLabel() override;
    tf_CLabel(const tf_CLabel&) = delete;
    tf_CLabel& operator=(const tf_CLabel&) = delete;

    void SetText(const char* text);

    using tf_CPol::ZOBRAZ;
    void ZOBRAZ(IDirectDrawSurface* target) override;
    // Into a device context the caller holds.
    void ZOBRAZ(HDC dc);
};
