// Every phase the program measures comes back as the rectangle the generator drew, framed
// on all sides, and the colours the program samples are the ones the pictures expect.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "core/globals.h"
#include "loaded_sheet.h"
#include "sprites/icon.h"

namespace {

// Each file is loaded once and kept for the whole test program, keyed by name; a failed load is
// kept too, as a sheet whose surface is null, and is not retried. Sharing works because
// MeasurePhase restores the border colour.
tf_CDas_Surface& Sheet(const char* file) {
    static std::map<std::string, std::unique_ptr<tf_CDas_Surface>> sheets;
    auto& slot = sheets[file];
    if (!slot) slot = LoadSheet(file);
    return *slot;
}

// For each program point, the table must hold a phase drawn at exactly that point with the same
// frame colour, and the measurement must match its rectangle: right and bottom equal left + width
// and top + height, while the measured width and height are one larger, so a rectangle at left 20
// with width 8 must give right 28 and width 9.
TEST(Phases, EveryProgramPointMeasuresTheDrawnRectangle) {
    for (int i = 0; i < kProgramMeasureCount; i++) {
        const ProgramMeasure& m = kProgramMeasures[i];
        SCOPED_TRACE(std::string(m.sheet) + " at " + std::to_string(m.x) + ", " + std::to_string(m.y));
        tf_CDas_Surface& sheet = Sheet(m.sheet);
        ASSERT_NE(sheet.surface, nullptr);
        const layout::Phase* drawn = PhaseAt(m.sheet, m.x, m.y);
        ASSERT_NE(drawn, nullptr) << "no picture drawn at the point";
        EXPECT_EQ(drawn->frame == layout::FRAME_SECOND, m.secondBorder) << drawn->art;
        EXPECT_EQ(drawn->x, m.x) << drawn->art;
        EXPECT_EQ(drawn->y, m.y) << drawn->art;

        // Checked first, since for a sheet missing from the table MeasurePhase falls back to the
        // first border colour without a sign.
        ASSERT_NE(layout::FindSheet(m.sheet), nullptr);
        const tf_TFAZA got = MeasurePhase(sheet, m.sheet, m.x, m.y, m.secondBorder);

        const layout::Rect& r = drawn->rect;
        EXPECT_EQ(got.left, r.left) << drawn->art;
        EXPECT_EQ(got.top, r.top) << drawn->art;
        EXPECT_EQ(got.right, r.left + r.width) << drawn->art;
        EXPECT_EQ(got.bottom, r.top + r.height) << drawn->art;
        EXPECT_EQ(got.width, r.width + 1) << drawn->art;
        EXPECT_EQ(got.height, r.height + 1) << drawn->art;
    }
}

// The converse check: every phase must be the one PhaseAt returns for some program point on its
// sheet; comparing addresses means a phase lying under an earlier overlapping rectangle can never
// count as measured.
TEST(Phases, EveryDrawnPictureIsOneTheProgramMeasures) {
    for (int i = 0; i < layout::kPhaseCount; i++) {
        const layout::Phase& p = layout::kPhases[i];
        bool measured = false;
        for (int j = 0; j < kProgramMeasureCount; j++)
            measured |= std::strcmp(kProgramMeasures[j].sheet, p.sheet) == 0 && PhaseAt(p.sheet, kProgramMeasures[j].x,
                                                                                         kProgramMeasures[j].y) == &p;
        EXPECT_TRUE(measured) << p.art;
    }
}

// Walks the rectangle grown by one pixel on each side: every ring pixel must be the phase's frame
// colour, no inside pixel may be, and more than an eighth of the inside must differ from the
// transparent colour.
TEST(Phases, FramesAreClosedAndPicturesAreNotEmpty) {
    const uint16_t transparent = Rgb565(layout::kTransparent);
    for (int i = 0; i < layout::kPhaseCount; i++) {
        const layout::Phase& p = layout::kPhases[i];
        SCOPED_TRACE(p.art);
        tf_CDas_Surface& sheet = Sheet(p.sheet);
        ASSERT_NE(sheet.surface, nullptr);
        const uint16_t frame = Rgb565(p.frame == layout::FRAME_SECOND ? layout::kSecondBorder : layout::kBorder);
        const layout::Rect& r = p.rect;
        int wrongFrame = 0, frameInside = 0, opaque = 0;
        for (int y = r.top - 1; y <= r.top + r.height; y++) {
            for (int x = r.left - 1; x <= r.left + r.width; x++) {
                const bool ring = y == r.top - 1 || y == r.top + r.height || x == r.left - 1 || x == r.left + r.width;
                const uint16_t v = SheetPixel(sheet, x, y);
                if (ring) wrongFrame += v != frame;
                else {
                    frameInside += v == frame;
                    opaque += v != transparent;
                }
            }
        }
        // The one marker pixel the program samples the second colour from sits on a frame line.
        const layout::Sheet* found = layout::FindSheet(p.sheet);
        ASSERT_NE(found, nullptr);
        const layout::Sheet& spec = *found;
        // When the marker lies on the top frame line of a first-colour phase, its one differing
        // ring pixel is forgiven; second-colour phases get no such allowance.
        if (spec.secondBorderY == r.top - 1 && spec.secondBorderX >= r.left && spec.secondBorderX < r.left + r.width &&
            p.frame == layout::FRAME_BORDER)
            wrongFrame--;
        EXPECT_EQ(wrongFrame, 0);
        EXPECT_EQ(frameInside, 0);
        // Integer division: an inside of 10 by 8 pixels needs more than 10 opaque pixels.
        EXPECT_GT(opaque, r.width * r.height / 8);
    }
}

// For each keyed sheet: its size matches the layout table, its border colour is kBorder, its
// starting key is as the sampled pixel gives, and a negative secondBorderX means no marker pixel
// is checked.
TEST(Phases, ColourSamplesAreTheOnesThePicturesExpect) {
    const uint16_t transparent = Rgb565(layout::kTransparent), border = Rgb565(layout::kBorder);
    for (int i = 0; i < kProgramKeyCount; i++) {
        const ProgramKey& k = kProgramKeys[i];
        SCOPED_TRACE(k.sheet);
        // A copy of its own: building the icon below changes the sheet's key.
        const std::unique_ptr<tf_CDas_Surface> loaded = LoadSheet(k.sheet);
        tf_CDas_Surface& sheet = *loaded;
        ASSERT_NE(sheet.surface, nullptr);
        const layout::Sheet* found = layout::FindSheet(k.sheet);
        ASSERT_NE(found, nullptr);
        const layout::Sheet& spec = *found;
        EXPECT_EQ(sheet.width, spec.width);
        EXPECT_EQ(sheet.height, spec.height);
        EXPECT_EQ(sheet.borderColour, border);
        // The experiment sheet starts keyed on its border colour, as the program samples (0, 0).
        EXPECT_EQ(sheet.transparentColour, k.x == 0 && k.y == 0 ? border : transparent);
        if (spec.secondBorderX >= 0) {
            EXPECT_EQ(SheetPixel(sheet, spec.secondBorderX, spec.secondBorderY), Rgb565(layout::kSecondBorder));
        }
        // Every icon built on a sheet samples (1, 1) again; it must stay the transparent colour.
        const bool autoKey = tf_AUTO_TC;
        // Forced on so that building the icon resamples the key, then restored so other tests see
        // the flag unchanged; the icon exists only within its block.
        tf_AUTO_TC = true;
        { tf_CIcon icon(&sheet, 0, 0); }
        tf_AUTO_TC = autoKey;
        EXPECT_EQ(sheet.transparentColour, transparent);
    }
}

}  // namespace
