// trace_plot TRACE.csv PLOT.png: draws a lesson trace (VEXA_TRACE) with the framework's own
// drawing on an off-screen surface and saves it as a PNG.
#include <cstdio>
#include <cstdlib>

#include "core/platform/direct_draw.h"
#include "core/platform/png_writer.h"
#include "plot_drawing.h"

namespace {

// Prints the message after the tool's name and returns 1, so main can return the call's result as
// its exit status.
int Fail(const std::string& message) {
    std::fprintf(stderr, "trace_plot: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: trace_plot TRACE.csv PLOT.png");
    setenv("VEXA_HEADLESS", "1", 1);  // no window: the surface lives in memory
    TraceTable table;
    std::string error;
    // ReadTraceTable fills error with the file name, line and reason, which is printed as it
    // stands.
    if (!ReadTraceTable(argv[1], &table, &error)) return Fail(error);

    IDirectDraw* dd = nullptr;
    IDirectDrawSurface* surface = nullptr;
    if (FAILED(DirectDrawCreate(nullptr, &dd, nullptr))) return Fail("cannot create the drawing context");
    DDSURFACEDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = kPlotWidth;
    desc.dwHeight = kPlotHeight;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    HDC dc = nullptr;
    // GetDC is only tried once CreateSurface has succeeded, because of the short-circuit.
    if (FAILED(dd->CreateSurface(&desc, &surface, nullptr)) || FAILED(surface->GetDC(&dc))) {
        dd->Release();
        return Fail("cannot create the drawing surface");
    }
    bool drawn = DrawTracePlot(dc, table, &error);
    // The DC goes back to the surface before its pixels are read for the PNG.
    surface->ReleaseDC(dc);
    // Nothing is written when drawing failed, so a trace without a needed column leaves no output
    // file.
    bool written = drawn && Platform_WritePng565(argv[2], surface->pixels.data(), surface->pitch, surface->width,
                                                 surface->height);
    surface->Release();
    dd->Release();
    // Failures are reported only after the surface and context are released, so both are freed on
    // every path from here.
    if (!drawn) return Fail(error);
    if (!written) return Fail(std::string("cannot write \"") + argv[2] + "\"");
    return 0;
}
