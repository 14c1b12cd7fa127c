#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class SpriteRenderer;
} // namespace qx

// A breakable tile: whatever smashes into a tile tagged "destroyable" (a dash, a hook) breaks it.
// A plain tile stays broken; its kinds come back.
class TileScr : public qx::Component {
public:
    qx::Ref<qx::Collider2D> cd;
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override { Init(); }
    virtual void Init();
    virtual void act() {}
    virtual void callDestroy();
};
