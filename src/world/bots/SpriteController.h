#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
}

// A recolourable set of sprites that can go back to the colours they had at creation.
class SpriteController : public qx::Component {
public:
    std::vector<qx::Ref<qx::SpriteRenderer>> sprite;
    std::vector<qx::Color> clrList;

    void Awake() override;
    void SetColor(qx::Color new_color);
    void Refresh();
};
