#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class Sprite;
} // namespace qx

// Switches its renderer between a list of sprites by index, and sets its colour and angle.
class SRsprite : public qx::Component {
public:
    std::vector<std::shared_ptr<qx::Sprite>> sprite;

    // An index outside the list leaves the picture as it is.
    void SetSprite(int id);
    void SetColor(qx::Color c);
    void SetAngle(float degrees);
    qx::SpriteRenderer* GetSR();

private:
    qx::Ref<qx::SpriteRenderer> sr;
};
