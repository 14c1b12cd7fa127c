#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Renderer;
}

// Puts its object's renderer (a textured quad) on a sorting layer and order at creation.
class QuadCtrl : public qx::Component {
public:
    qx::Ref<qx::Renderer> rend;
    int sortId = 0;
    std::string layerName = "Background";
    bool skipAwake = false;

    void Awake() override;
};
