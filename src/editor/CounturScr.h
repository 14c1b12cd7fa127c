#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class ConstructorObjScr;
namespace qx {
class SpriteRenderer;
}

// An outline plate of a placed object: while it shows, it frames the object a little wider than its
// tap area, whatever size the object takes.
class CounturScr : public qx::Component {
public:
    static constexpr float MARGIN = 0.2f;
    qx::Ref<ConstructorObjScr> target; // the object above it when not set
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override;
    void Update() override;
    // The plate's size for the target's now.
    void Fit();
    void Disable();
};
