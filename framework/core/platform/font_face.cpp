// Faces loaded with FreeType at the size a font asks for, and their rendered glyphs.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <algorithm>
#include <cmath>
#include <memory>
#include "font_face.h"
#include "gdi_objects.h"

namespace {

// Frequencies per thousand of the letters a..z and the space in running text. The
// average character width that fonts are asked for is the average weighted by them,
// as the classic font tables define it, so that a face and its metric-compatible
// stand-ins give the same figure whatever their own tables say.
const int kLetterWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                56, 17, 4,  49, 56, 71,  31, 10, 18, 3, 18, 2, 166};

const int kDefaultEm = 14;           // a font of height 0 gets the system font's size
const int kLargestEm = 1024;         // beyond this a font would only waste memory
const double kLargestStretch = 16;   // the widest width-to-height stretch accepted
const uint32_t kDirectGlyphs = 0x250;  // Latin, Latin-1 and Latin Extended A and B

// What the size calculations need of a file, read once.
struct FileMetrics {
    FontFile file;
    bool valid = false;
    int unitsPerEm = 0;
    int ascent = 0;   // font units above the baseline of the cell
    int descent = 0;  // font units below it
    double averageWidth = 0;  // weighted average advance in font units
};

struct FontStore {
    FT_Library library = nullptr;
    std::vector<FileMetrics> files;
    std::vector<std::unique_ptr<FontFace>> faces;

    FontStore() {
        if (FT_Init_FreeType(&library)) library = nullptr;
    }
    ~FontStore() {
        faces.clear();
        if (library) FT_Done_FreeType(library);
    }
};

FontStore& Store() {
    static FontStore store;
    return store;
}

void ReadMetrics(FT_Library library, FileMetrics* m) {
    FT_Face ft = nullptr;
    if (FT_New_Face(library, m->file.path.c_str(), m->file.index, &ft)) return;
    if (FT_IS_SCALABLE(ft) && ft->units_per_EM > 0) {
        m->unitsPerEm = ft->units_per_EM;
        // The cell is the one Windows-style fonts declare; other fonts use their line metrics.
        const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
            m->ascent = os2->usWinAscent;
            m->descent = os2->usWinDescent;
        } else {
            m->ascent = ft->ascender;
            m->descent = -ft->descender;
        }
        double sum = 0;
        for (int i = 0; i < 27; ++i) {
            FT_ULong c = i < 26 ? 'a' + i : ' ';
            if (FT_Load_Char(ft, c, FT_LOAD_NO_SCALE) == 0) sum += kLetterWeights[i] * ft->glyph->advance.x;
        }
        m->averageWidth = sum / 1000;
        m->valid = m->ascent + m->descent > 0 && m->averageWidth > 0;
    }
    FT_Done_Face(ft);
}

const FileMetrics* Metrics(FontStore& store, const FontFile& file, int64_t* id) {
    for (size_t i = 0; i < store.files.size(); ++i) {
        const FontFile& f = store.files[i].file;
        if (f.path == file.path && f.index == file.index) {
            *id = static_cast<int64_t>(i);
            return &store.files[i];
        }
    }
    FileMetrics m;
    m.file = file;
    ReadMetrics(store.library, &m);
    store.files.push_back(m);
    *id = static_cast<int64_t>(store.files.size() - 1);
    return &store.files.back();
}

std::unique_ptr<FontFace> MakeFace(FontStore& store, const FileMetrics& m, int64_t em64, int64_t stretch16,
                                   int cellHeight) {
    FT_Face ft = nullptr;
    if (FT_New_Face(store.library, m.file.path.c_str(), m.file.index, &ft)) return nullptr;
    FT_Size_RequestRec request = {FT_SIZE_REQUEST_TYPE_NOMINAL, static_cast<FT_Long>(em64 * stretch16 >> 16),
                                  static_cast<FT_Long>(em64), 0, 0};
    if (FT_Request_Size(ft, &request)) {
        FT_Done_Face(ft);
        return nullptr;
    }
    auto face = std::make_unique<FontFace>();
    face->ft = ft;
    face->family = m.file.family;
    // Pixels per font unit as FreeType really scales the outlines.
    const double xScale = ft->size->metrics.x_scale / 65536.0 / 64.0;
    const double yScale = ft->size->metrics.y_scale / 65536.0 / 64.0;
    face->ascent = static_cast<int>(std::lround(m.ascent * yScale));
    face->descent = cellHeight > 0 ? std::max(0, cellHeight - face->ascent)
                                   : static_cast<int>(std::lround(m.descent * yScale));
    face->aveCharWidth = static_cast<int>(std::lround(m.averageWidth * xScale));
    face->maxCharWidth = static_cast<int>(std::lround(ft->max_advance_width * xScale));
    return face;
}

}  // namespace

FontFace::~FontFace() {
    if (ft) FT_Done_Face(ft);
}

const FontGlyph& FontFace::Glyph(uint32_t character) {
    FontGlyph* glyph;
    if (character < kDirectGlyphs) {
        if (latin_.empty()) latin_.resize(kDirectGlyphs);
        glyph = &latin_[character];
    } else {
        glyph = &others_[character];
    }
    if (!glyph->loaded) Render(character, glyph);
    return *glyph;
}

void FontFace::Render(uint32_t character, FontGlyph* glyph) {
    glyph->loaded = true;
    // Light hinting snaps heights to the pixel grid but keeps the shapes' widths, which
    // keeps small text crisp without squeezing its spacing.
    FT_UInt index = FT_Get_Char_Index(ft, character);
    if (FT_Load_Glyph(ft, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER)) return;
    const FT_GlyphSlot slot = ft->glyph;
    glyph->advance = static_cast<int32_t>((slot->linearHoriAdvance + 512) >> 10);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return;
    glyph->left = slot->bitmap_left;
    glyph->top = -slot->bitmap_top;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->height = static_cast<int>(bitmap.rows);
    glyph->coverage.resize(static_cast<size_t>(glyph->width) * glyph->height);
    for (int row = 0; row < glyph->height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + glyph->width, glyph->coverage.begin() + static_cast<ptrdiff_t>(row) * glyph->width);
    }
}

FontFace* Font_Face(GdiFont* font) {
    if (font->resolved) return font->resolved;
    FontStore& store = Store();
    FontFile file;
    if (!store.library || !Font_Match(font->face, font->weight >= 600, font->italic, &file)) return nullptr;
    int64_t fileId = 0;
    const FileMetrics* m = Metrics(store, file, &fileId);
    if (!m->valid) return nullptr;

    // Height > 0 asks for the cell (ascent + descent), < 0 for the em, 0 for the default.
    double em = font->height > 0   ? static_cast<double>(font->height) * m->unitsPerEm / (m->ascent + m->descent)
                : font->height < 0 ? -static_cast<double>(font->height)
                                   : kDefaultEm;
    em = std::clamp(em, 1.0, static_cast<double>(kLargestEm));
    // A width asks for the average character width: stretch the face horizontally to it.
    double stretch = 1;
    if (font->width > 0)
        stretch = std::clamp(font->width / (m->averageWidth * em / m->unitsPerEm), 1 / kLargestStretch,
                             kLargestStretch);
    const int cellHeight = font->height > 0 && font->height <= kLargestEm ? font->height : 0;
    const int64_t key[4] = {fileId, std::llround(em * 64), std::llround(stretch * 65536), cellHeight};

    for (const auto& face : store.faces)
        if (std::equal(key, key + 4, face->key)) return font->resolved = face.get();
    std::unique_ptr<FontFace> face = MakeFace(store, *m, key[1], key[2], cellHeight);
    if (!face) return nullptr;
    std::copy(key, key + 4, face->key);
    store.faces.push_back(std::move(face));
    return font->resolved = store.faces.back().get();
}
