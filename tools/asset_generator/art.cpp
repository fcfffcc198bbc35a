/*
 * Gathers every family's pictures into one list, built once on first use, and finds a picture by
 * name; it also builds the two shared finishes.
 */
#include "art.h"

#include <cstring>

namespace {
const std::vector<Art>& AllArt() {
    static const std::vector<Art> arts = [] {
        std::vector<Art> a;
        AddPointerArt(&a);
        AddWidgetArt(&a);
        AddCaptionArt(&a);
        AddMenuArt(&a);
        AddExperimentArt(&a);
        AddLogoArt(&a);
        AddDesignArt(&a);
        return a;
    }();
    return arts;
}
}  // namespace

const Art* FindArt(const char* name) {
    // Linear search: for a duplicate name, the entry added earlier wins.
    for (const Art& a : AllArt())
        if (std::strcmp(a.name, name) == 0) return &a;
    return nullptr;
}

Finish OnMatte(Rgb matte, float threshold) {
    Finish f;
    f.hasMatte = true;
    f.matte = matte;
    f.threshold = threshold;
    return f;
}

Finish Silhouette() { return Finish(); }
