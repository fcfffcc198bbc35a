// Draws every sheet, the window icon and the two sounds into a folder (resources/ unless
// told otherwise). Run by hand from the repository's root; its output is committed and
// embedded into the binaries:
//   cmake --build BUILD --target asset_generator && BUILD/tools/asset_generator/asset_generator
// then run test_assets, which measures the new sheets, and look at them enlarged with
//   cmake --build BUILD --target contact_sheet && BUILD/tests/assets/contact_sheet
#include <cstdio>
#include <string>

#include "core/platform/gdi_objects.h"
#include "layout.h"
#include "raster.h"
#include "sheet_builder.h"
#include "sounds.h"

namespace {
int Fail(const std::string& what) {
    std::fprintf(stderr, "asset_generator: %s\n", what.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "resources";
    std::string error;
    if (!Gdi_FontsReady(&error)) return Fail(error);
    for (int i = 0; i < layout::kSheetCount; i++) {
        const layout::Sheet& sheet = layout::kSheets[i];
        Raster raster;
        if (!BuildSheet(sheet, &raster, &error)) return Fail(error);
        if (!WriteBmp24(folder + "/" + sheet.file, raster)) return Fail(std::string("cannot write ") + sheet.file);
    }
    Raster icon(48, 48, layout::kTransparent);
    if (!RenderArt("app_icon", 48, 48, &icon, 0, 0, &error)) return Fail(error);
    if (!WriteBmp24(folder + "/VEXA_ICON.bmp", icon)) return Fail("cannot write VEXA_ICON.bmp");
    if (!WriteWav(folder + "/MDOWN.wav", ClickSound()) || !WriteWav(folder + "/MOVER.wav", HoverSound()))
        return Fail("cannot write the sounds");
    std::printf("asset_generator: %d sheets, the icon and two sounds written to %s\n", layout::kSheetCount,
                folder.c_str());
    return 0;
}
