#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
}

// A short-lived glitch block: put somewhere for a moment, solid or not, then gone.
class GlitchWall : public qx::Component {
public:
    qx::Ref<qx::SpriteRenderer> sr;
    bool destrOnAwake = false;

    void Awake() override;
    void StartPos(qx::Vector3 pos, float time, bool isCollider, bool isLocal);
    // The same, drawn upside down and mirrored.
    void StartPosRevert(qx::Vector3 pos, float time, bool isCollider);
    void SetSize(float w, float h);
    void Set(qx::Vector3 pos, qx::Vector2 size, float time, bool isCollider, bool isLocal);
    void Destr();

private:
    void SetCollider(bool on);
};
