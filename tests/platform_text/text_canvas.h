// A device context to draw text into, on a 16-bit surface or a 32-bit memory bitmap,
// and ways to look at what was drawn.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "core/platform/gdi_objects.h"
#include "core/platform/platform.h"
#include "support/fonts_needed.h"

enum class CanvasKind { Surface16, Bitmap32 };

inline std::string CanvasName(const testing::TestParamInfo<CanvasKind>& info) {
    return info.param == CanvasKind::Surface16 ? "Surface16" : "Bitmap32";
}

class Canvas {
  public:
    HDC dc = nullptr;
    int width = 0;
    int height = 0;

    Canvas(CanvasKind kind, int w, int h) : width(w), height(h) {
        if (kind == CanvasKind::Surface16) {
            if (DirectDrawCreate(nullptr, &dd_, nullptr) != DD_OK) return;
            DDSURFACEDESC desc = {};
            desc.dwSize = sizeof desc;
            desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
            desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
            desc.dwWidth = w;
            desc.dwHeight = h;
            if (dd_->CreateSurface(&desc, &surface_, nullptr) != DD_OK || surface_->GetDC(&dc) != DD_OK) dc = nullptr;
        } else {
            dc = CreateCompatibleDC(nullptr);
            bitmap_ = CreateCompatibleBitmap(dc, w, h);
            SelectObject(dc, bitmap_);
        }
    }
    ~Canvas() {
        if (surface_) {
            if (dc) surface_->ReleaseDC(dc);
            surface_->Release();
        } else if (dc) {
            DeleteDC(dc);
            DeleteObject(bitmap_);
        }
        if (dd_) dd_->Release();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Fills everything and answers the colour as the target stores it.
    COLORREF Fill(COLORREF colour) {
        HBRUSH brush = CreateSolidBrush(colour);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        return At(0, 0);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }

    // Pixels that differ from `background`, as a mask of width x height.
    std::vector<bool> Ink(COLORREF background) const {
        std::vector<bool> ink(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) ink[static_cast<size_t>(y) * width + x] = At(x, y) != background;
        return ink;
    }
    // The smallest rectangle holding every pixel that differs from `background`
    // (right and bottom exclusive); all zero when there is none.
    RECT InkBox(COLORREF background) const {
        RECT box = {width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != background) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        if (box.right == 0) box = {0, 0, 0, 0};
        return box;
    }

  private:
    IDirectDraw* dd_ = nullptr;
    IDirectDrawSurface* surface_ = nullptr;
    HBITMAP bitmap_ = nullptr;
};

inline SIZE Extent(HDC dc, const char* text) {
    SIZE size = {-1, -1};
    GetTextExtentPoint32A(dc, text, -1, &size);
    return size;
}

inline HFONT ArialFont(int height, int width, int weight = FW_NORMAL, bool italic = false) {
    return CreateFontA(height, width, 0, 0, weight, italic, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
}
