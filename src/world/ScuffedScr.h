#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Scatters decoration over a hand-made surface, about one cell in `ch_create`, never two side by side.
class ScuffedScr : public qx::Component {
public:
    qx::Vector2 size;
    std::string scuff; // the decoration's template
    float ch_create = 0.13f;
    qx::Ref<qx::GameObject> go;
    qx::Vector3 vec;
    qx::Vector2 tileSize{1, 1};

    void Awake() override;
    void Decorate();
};
