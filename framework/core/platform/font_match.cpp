// Finding font files by family name with fontconfig, and the start-up check that the
// faces the layouts were measured for are there.
#include <fontconfig/fontconfig.h>
#include <strings.h>
#include "font_face.h"
#include "gdi_objects.h"

namespace {

struct MatchEntry {
    std::string family;
    bool bold;
    bool italic;
    bool found;
    FontFile file;
};

// Families whose widths and heights match the ones the layouts were drawn with.
const char* const kMetricCompatible[] = {"Liberation Sans", "Arial", "Arimo"};

const char* const kPackageHint = "install the Debian package fonts-liberation";

FcConfig* Config() {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    return config;
}

bool Ask(const std::string& family, bool bold, bool italic, FontFile* out) {
    FcConfig* config = Config();
    if (!config) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* path = nullptr;
    FcChar8* name = nullptr;
    FcBool scalable = FcFalse;
    int index = 0;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
              FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
    if (ok) {
        out->path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out->index = index;
        out->family = FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch
                          ? reinterpret_cast<const char*>(name)
                          : "";
    }
    FcPatternDestroy(match);
    return ok;
}

bool IsMetricCompatible(const std::string& family) {
    for (const char* name : kMetricCompatible)
        if (strcasecmp(family.c_str(), name) == 0) return true;
    return false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes for good while it parses its configuration files, and the
// D-Bus library that SDL's video code opens keeps some until the process ends; the leak
// checker of sanitized builds is told so rather than failing every test that draws text
// or opens a window. (The one list of the platform layer: the hook can exist only once.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif

bool Font_Match(const std::string& family, bool bold, bool italic, FontFile* out) {
    static std::vector<MatchEntry> answers;
    for (const MatchEntry& e : answers) {
        if (e.bold == bold && e.italic == italic && strcasecmp(e.family.c_str(), family.c_str()) == 0) {
            if (e.found) *out = e.file;
            return e.found;
        }
    }
    MatchEntry entry{family, bold, italic, false, {}};
    entry.found = Ask(family, bold, italic, &entry.file);
    answers.push_back(entry);
    if (entry.found) *out = entry.file;
    return entry.found;
}

bool Gdi_FontsReady(std::string* error) {
    GdiFont arial;
    arial.face = "Arial";
    struct Need {
        GdiFont* font;
        const char* what;
    } needs[] = {{Gdi_SystemFont(), "the system font (bold sans)"}, {&arial, "\"Arial\""}};
    for (const Need& need : needs) {
        FontFace* face = Font_Face(need.font);
        std::string problem;
        if (!face)
            problem = "no font file could be found or loaded for " + std::string(need.what);
        else if (!IsMetricCompatible(face->family))
            problem = std::string(need.what) + " resolves to \"" + face->family +
                      "\", whose character widths do not fit the screen layouts";
        if (!problem.empty()) {
            if (error) *error = problem + "; " + kPackageHint + ".";
            return false;
        }
    }
    if (error) error->clear();
    return true;
}
