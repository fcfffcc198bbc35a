/*
 * Holds the scene's shared GDI handles, colours, display switches and force texts.
 * CreateSceneTools reads the palette choice in teacherSettings and the body colours in
 * initialSettings once, so both must be settled before it runs, and a later change shows only
 * after the tools are deleted and made again. The title font is made by its own call, yet
 * DeleteSceneTools releases it together with the others through DeleteGdiObject.
 */
#include "scene/scene_tools.h"

#include "core/platform/gdi.h"
#include "physics/initial_settings.h"
#include "scene/gdi_delete.h"
#include "scene/teacher_settings.h"

SceneTools sceneTools = {};
COLORREF labelColour = 0xFFFFFF;
// Zero makes the incline's outline and the velocity arrow use the white stock pen.
BYTE darkLabels = 0;
// All three switches start on, so every active force, the resultant and the velocity are drawn
// until something clears them.
BYTE showAllForces = 1;
BYTE showResultant = 1;
BYTE showVelocity = 1;
std::string forceLabels[FORCE_SLOTS];
std::string forceNames[FORCE_SLOTS];

namespace {

// There is one entry per force slot, in slot order: DrawBody labels the arrow of slot i with
// forceLabels[i].
const char* const kForceLabels[FORCE_SLOTS] = {"Fg", "Fex", "Fre", "Ftr", "Frep", "Frez", "Fvzt"};
const char* const kForceNames[FORCE_SLOTS] = {
    "Gravitačná sila", "Externá sila",   "Tlaková sila podložky", "Trecia sila (trenie)",
    "Reakcia pružiny", "Reakcia závesu ", "Vztlaková sila",
};

// The colours that differ between the palettes. The projector's keep every arrow, label and
// title at 4.5:1 or more against the white background and the light surroundings.
struct ScenePalette {
    // The palettes below fill these fields by position, so the field order here decides which
    // value colours what.
    COLORREF force, resultant, environment, incline, liquid, title, stop, velocityHead;
};
constexpr ScenePalette kStandardPalette = {0xA00000, 0x0000FF, 0x00A0A0, 0x606090, 0xFF8080,
                                           0xFF0000, 0x0000FF, 0x808080};
constexpr ScenePalette kProjectorPalette = {0xA00000, 0x000096, 0xB4E1EB, 0xA5C3D7, 0xFFD7B9,
                                            0xC80000, 0x000096, 0x503C28};

}  // namespace

void CreateSceneTools() {
    // The palette is read only here; its colours are fixed into the handles made below.
    const ScenePalette& palette = teacherSettings.projectorPalette ? kProjectorPalette : kStandardPalette;
    sceneTools.bodyBrush = CreateSolidBrush(initialSettings.fillColour);
    sceneTools.bodyPen = CreatePen(PS_SOLID, 1, initialSettings.outlineColour);
    sceneTools.forcePen = CreatePen(PS_SOLID, 3, palette.force);
    sceneTools.forceBrush = CreateSolidBrush(palette.force);
    sceneTools.resultantPen = CreatePen(PS_SOLID, 3, palette.resultant);
    sceneTools.resultantBrush = CreateSolidBrush(palette.resultant);
    sceneTools.wheelBrush = CreateSolidBrush(0x00FFFF);
    sceneTools.handlePen = CreatePen(PS_SOLID, 3, 0x000000);
    sceneTools.environmentPen = CreatePen(PS_SOLID, 3, 0x007070);
    sceneTools.environmentBrush = CreateSolidBrush(palette.environment);
    sceneTools.inclineBrush = CreateSolidBrush(palette.incline);
    sceneTools.liquidBrush = CreateSolidBrush(palette.liquid);
    sceneTools.vesselPen = CreatePen(PS_SOLID, 3, 0x808080);
    sceneTools.liquidSurfacePen = CreatePen(PS_SOLID, 3, 0xFF3030);
    sceneTools.springPen = CreatePen(PS_SOLID, 5, 0x008080);
    sceneTools.backgroundBrush = CreateSolidBrush(0x1E1E1E);
    sceneTools.velocityBrush = CreateSolidBrush(palette.velocityHead);
    // These are plain colours, not GDI objects, so DeleteSceneTools has nothing to release for
    // them.
    sceneTools.titleColour = palette.title;
    sceneTools.stopColour = palette.stop;
}

void CreateTitleFont() {
    sceneTools.titleFont = CreateFontA(15, 10, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 34, "Arial");
}

void CopyForceTexts() {
    for (int i = 0; i < FORCE_SLOTS; ++i) {
        forceLabels[i] = kForceLabels[i];
        forceNames[i] = kForceNames[i];
    }
}

// Releases the eighteen handles of SceneTools one by one, the title font included.
void DeleteSceneTools() {
    DeleteGdiObject(sceneTools.bodyBrush);
    DeleteGdiObject(sceneTools.bodyPen);
    DeleteGdiObject(sceneTools.forcePen);
    DeleteGdiObject(sceneTools.forceBrush);
    DeleteGdiObject(sceneTools.resultantPen);
    DeleteGdiObject(sceneTools.resultantBrush);
    DeleteGdiObject(sceneTools.wheelBrush);
    DeleteGdiObject(sceneTools.handlePen);
    DeleteGdiObject(sceneTools.environmentPen);
    DeleteGdiObject(sceneTools.environmentBrush);
    DeleteGdiObject(sceneTools.inclineBrush);
    DeleteGdiObject(sceneTools.liquidBrush);
    DeleteGdiObject(sceneTools.vesselPen);
    DeleteGdiObject(sceneTools.liquidSurfacePen);
    DeleteGdiObject(sceneTools.springPen);
    DeleteGdiObject(sceneTools.backgroundBrush);
    DeleteGdiObject(sceneTools.titleFont);
    DeleteGdiObject(sceneTools.velocityBrush);
}
