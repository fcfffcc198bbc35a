// The scene's GDI tools, colours, display switches and force texts: created at start-up,
// kept for the whole run, deleted at shutdown.
#pragma once
#include <string>

#include "core/platform/win_types.h"
#include "physics/body.h"

struct SceneTools {
    HBRUSH bodyBrush;
    HPEN bodyPen;
    HPEN forcePen;
    HBRUSH forceBrush;
    HPEN resultantPen;
    HBRUSH resultantBrush;
    HBRUSH wheelBrush;
    HPEN handlePen;
    HPEN environmentPen;
    HBRUSH environmentBrush;
    HBRUSH inclineBrush;
    HBRUSH liquidBrush;
    HPEN vesselPen;
    HPEN liquidSurfacePen;
    HPEN springPen;
    HBRUSH backgroundBrush;
    HFONT titleFont;
    HBRUSH velocityBrush;  // the velocity arrow's head
    COLORREF titleColour;
    COLORREF stopColour;
};
extern SceneTools sceneTools;

extern COLORREF labelColour;  // force labels: white, black on light backgrounds
extern BYTE darkLabels;       // set together with black labels
extern BYTE showAllForces;
extern BYTE showResultant;
extern BYTE showVelocity;

// Short labels ("Fg", ...) and long names of the force slots, filled at start-up.
extern std::string forceLabels[FORCE_SLOTS];
extern std::string forceNames[FORCE_SLOTS];

// Pens and brushes of the scene, the background brush among them, in the palette the
// teacher chose.
void CreateSceneTools();
void CreateTitleFont();
void CopyForceTexts();
// Deletes what CreateSceneTools and CreateTitleFont made; safe to call twice.
void DeleteSceneTools();
