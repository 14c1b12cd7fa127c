#pragma once
#include <string>

#include "presentation/SpriteLine.h"

// The plain polyline: editor move paths and links, a bot's path. Its plain rebuild also puts every
// piece on `layerName` (when set) at order `layer`.
class MyLine : public SpriteLine {
public:
    std::string layerName;
    int layer = 0;

    void CreateLine();
    void CreateLine(bool world);
    // Appends a copy of the last point.
    void addDot();
};
