// The pictures, by the names the layout table gives them.
#pragma once
#include <vector>

#include "image.h"
#include "painter.h"

struct Art {
    const char* name;
    Finish finish;
    void (*draw)(Painter& p);
};

// Each family of pictures adds its own.
void AddPointerArt(std::vector<Art>* arts);
void AddWidgetArt(std::vector<Art>* arts);
void AddCaptionArt(std::vector<Art>* arts);
void AddMenuArt(std::vector<Art>* arts);
void AddExperimentArt(std::vector<Art>* arts);
void AddLogoArt(std::vector<Art>* arts);
void AddDesignArt(std::vector<Art>* arts);

// Null when no picture has that name.
const Art* FindArt(const char* name);

// Finishes shared by the families.
Finish OnMatte(Rgb matte, float threshold = 0.3f);
Finish Silhouette();
