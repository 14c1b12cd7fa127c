#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
class Text;
} // namespace qx

// Colours a group of images and labels at once: with a colour, or by mode (0 the dimmed interface
// colour, anything else the main one).
class MyUIStuffColorised : public qx::Component {
public:
    std::vector<qx::Ref<qx::Image>> images;
    std::vector<qx::Ref<qx::Text>> texts;

    void SetColor(qx::Color c);
    void SetColor(int mode);
};
