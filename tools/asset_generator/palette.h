// The one set of colours every picture is drawn from.
#pragma once
#include "image.h"

namespace palette {

inline constexpr Rgb kInk = {28, 32, 44};         // outlines and caption text
inline constexpr Rgb kWhite = {255, 255, 255};
inline constexpr Rgb kDialog = {180, 180, 180};   // dialog body and menu bar, as the program fills them
inline constexpr Rgb kMenuDark = {64, 64, 64};    // the experiment chooser's items
inline constexpr Rgb kFaceTop = {250, 250, 252};  // raised button face, top to bottom
inline constexpr Rgb kFaceBottom = {214, 215, 222};
inline constexpr Rgb kFace = {230, 231, 236};     // what captions lie on
inline constexpr Rgb kSunkTop = {178, 180, 190};  // pressed face
inline constexpr Rgb kSunkBottom = {212, 214, 222};
inline constexpr Rgb kEdge = {96, 100, 114};      // button and box borders
inline constexpr Rgb kShade = {150, 152, 162};

inline constexpr Rgb kBlue = {52, 98, 206};
inline constexpr Rgb kBlueLight = {112, 158, 240};
inline constexpr Rgb kBlueDark = {28, 54, 142};
inline constexpr Rgb kTitleTop = {108, 120, 226};  // title bar, around the frames' own (100, 100, 200)
inline constexpr Rgb kTitleBottom = {66, 74, 180};
inline constexpr Rgb kGreen = {44, 164, 72};
inline constexpr Rgb kGreenLight = {110, 210, 120};
inline constexpr Rgb kGreenDark = {22, 110, 44};
inline constexpr Rgb kRed = {214, 54, 46};
inline constexpr Rgb kRedLight = {244, 110, 96};
inline constexpr Rgb kRedDark = {146, 28, 24};
inline constexpr Rgb kYellow = {246, 200, 64};
inline constexpr Rgb kYellowLight = {255, 228, 130};
inline constexpr Rgb kYellowDark = {186, 134, 18};
inline constexpr Rgb kBrown = {134, 88, 50};
inline constexpr Rgb kBrownDark = {88, 56, 30};

// The scene's own colours, so that the experiment pictures look like the experiments.
inline constexpr Rgb kSkyTop = {176, 212, 244};
inline constexpr Rgb kSkyBottom = {232, 242, 252};
inline constexpr Rgb kSpaceTop = {14, 20, 52};
inline constexpr Rgb kSpaceBottom = {40, 52, 104};
inline constexpr Rgb kGround = {160, 160, 0};
inline constexpr Rgb kGroundEdge = {112, 112, 0};
inline constexpr Rgb kIncline = {144, 96, 96};
inline constexpr Rgb kLiquid = {128, 128, 255};
inline constexpr Rgb kLiquidSurface = {48, 48, 255};
inline constexpr Rgb kVessel = {128, 128, 128};
inline constexpr Rgb kSpring = {128, 128, 0};
inline constexpr Rgb kBodyFill = {40, 200, 80};
inline constexpr Rgb kBodyEdge = {24, 60, 200};
inline constexpr Rgb kWheel = {255, 255, 0};

}  // namespace palette
