#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class Transform;
} // namespace qx

// One rectangle of a shift tile's movement area, centred on the antenna. Registers with the level's
// shared stuff when it is created; its marker shows the area while a tile asks.
class AntenaForShift : public qx::Component {
public:
    bool isShow = false;
    int zoneId = 0;
    qx::Vector2 zone{1, 1}; // full width and height
    float dx = 0.2f;
    qx::Ref<qx::SpriteRenderer> zoneSpr;
    qx::Ref<qx::Transform> zoneTr;

    void Awake() override;
    void ShowArea(bool show);
};
