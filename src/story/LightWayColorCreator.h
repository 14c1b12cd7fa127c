#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MyPixelLine;
namespace qx {
class SpriteRenderer;
}

// A scene-building aid for the lit paths: colours a pixel line and its running lights after one of
// four palettes and lays the lights' route along the line's points. Nothing of it runs in play; a
// scene maker calls its methods while building a scene.
class LightWayColorCreator : public qx::Component {
public:
    int type = 0;  // palette 0 to 3; other values leave the colours alone
    bool isFast = false, enableDots = false;
    qx::Ref<qx::GameObject> fastLight, slowLight, dots;
    std::vector<qx::Ref<qx::SpriteRenderer>> fastLightSprite, slowLightSprite;
    qx::Ref<MyPixelLine> mpl;
    std::vector<qx::Vector3> points;
    std::vector<qx::Color> colors;  // path colour, light colour, for each palette in turn
    qx::Color wayColor, lightColor;

    // The palette table and the colours of the chosen one applied to the line and the lights.
    void Colorize();
    // The line's points read from its markers, then rebuilt and coloured.
    void CreateByDots();
    // The line rebuilt from its current points and coloured.
    void CreateByList();
    // What a change of the component's values does: lights, route, colours and markers follow them.
    void Rebuild();
};
