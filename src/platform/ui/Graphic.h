#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIDraw.h"

namespace qx {

class RectTransform;

// Base of everything the interface draws. A graphic with raycastTarget set takes touches over its
// rectangle, even when fully transparent (invisible hit areas are plain images with alpha 0).
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by a selectable's colour transition and multiplied in. Not content.
    Color stateTint{1, 1, 1, 1};

    // Every graphic has a rectangle; made here so drawing and touches never add one mid-walk.
    void Awake() override;
    RectTransform* rectTransform();
    Color DrawColor() const;
    // Adds this graphic's drawing; `paint` carries the list and the group alpha.
    virtual void Populate(UIPaint& paint) = 0;
};

enum class ImageType { Simple, Sliced, Filled };
inline constexpr std::pair<ImageType, const char*> kImageTypeNames[] = {
    {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
inline void to_json(nlohmann::json& j, ImageType e) { EnumToJson(j, e, kImageTypeNames); }
inline void from_json(const nlohmann::json& j, ImageType& e) { EnumFromJson(j, e, kImageTypeNames); }

enum class FillMethod { Horizontal, Vertical };
inline constexpr std::pair<FillMethod, const char*> kFillMethodNames[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                          {FillMethod::Vertical, "Vertical"}};
inline void to_json(nlohmann::json& j, FillMethod e) { EnumToJson(j, e, kFillMethodNames); }
inline void from_json(const nlohmann::json& j, FillMethod& e) { EnumFromJson(j, e, kFillMethodNames); }

// A sprite stretched over the rectangle, or a plain colour without one. Sliced keeps the sprite's
// borders at their size (one texture pixel per canvas unit); Filled shows fillAmount of the image
// from the fill origin (0 = left or bottom, 1 = right or top).
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    // Set by a selectable's sprite transition and shown instead of `sprite`. Not content.
    std::shared_ptr<Sprite> overrideSprite;

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void Populate(UIPaint& paint) override;
};

} // namespace qx
