#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class ConstructorObjScr;
namespace qx {
class SpriteRenderer;
}

// The half-transparent copy of a placed object that stands at its selected path point, so the
// level maker sees where the object will be when it gets there. It shows only while one of its own
// object's points is selected: a ghost left on by an earlier selection does not jump to another
// object's point.
class GhostScr : public qx::Component {
public:
    static constexpr float ALPHA = 0.5f;

    // Takes the look of `main`: its sprite, draw mode and size, its colour at half alpha.
    void Init(qx::GameObject* main);
    void Update() override;

private:
    qx::SpriteRenderer* Renderer();
    qx::Ref<ConstructorObjScr> owner;
};
