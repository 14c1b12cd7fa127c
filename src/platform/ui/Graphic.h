#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UIDraw.h"

namespace qx {

class RectTransform;

// Base of everything the interface draws. A graphic with raycastTarget set takes touches over its
// rectangle, even when fully transparent (invisible hit areas are plain images with alpha 0).
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by a selectable's colour transition; multiplied into the colour. Not content.
    Color tint{1, 1, 1, 1};

    RectTransform* rectTransform();
    Color DrawColor() const;
    // Appends this graphic's items; `list` carries the clip and the group alpha.
    virtual void Populate(UIDrawList& list) = 0;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
NLOHMANN_JSON_SERIALIZE_ENUM(ImageType, {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FillMethod, {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}})

// A sprite stretched over the rectangle, or a plain colour when no sprite is named. A filled
// image shows fillAmount of itself from the fill origin (0 = left or bottom, 1 = right or top).
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    // Set by a selectable's sprite transition; shown instead of `sprite` when not empty. Not content.
    std::string overrideSprite;

    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    void Populate(UIDrawList& list) override;
};

} // namespace qx
