#pragma once
#include "platform/Ref.h"
#include "world/MySizeScr.h"

namespace qx {
class BoxCollider2D;
class SpriteRenderer;
} // namespace qx

// Keeps an object's sprite and box colliders in step with its size, with small margins per kind of
// object (a hazard's box is a little smaller than its picture, a jumper's lower, a one-way platform
// leaves the top of its height to a second box).
class SynchSRandBC : public MySizeScr {
public:
    enum Mode { Plain = 0, Hazard = 1, Jumper = 2, Conveyor = 3, OneWay = 4, GravityArea = 5, Bumper = 6 };

    qx::Vector2 timeSize{1, 1}; // the size shown, which may differ from `size` during an animation
    qx::Vector3 startPos;
    qx::Vector2 srSize{1, 1};
    qx::Vector2 dSize{1, 1};
    int mode = -1; // -1: still to be detected
    float dxKill = 0.15f;
    bool disab = false;
    qx::Ref<qx::SpriteRenderer> sr;     // set in the template, else the object's own, else a child "sr"
    qx::Ref<qx::BoxCollider2D> bc;      // set in the template, else the object's own
    qx::Ref<qx::BoxCollider2D> secCold; // a one-way platform's second box (template)

    void Awake() override;
    void Start() override;
    // Detects the kind once, from the components beside it (later checks win).
    void DefineMode();
    // The sprite to size (found once when the template names none).
    qx::SpriteRenderer* FindSprite();
    qx::BoxCollider2D* FindBox();
    // Refreshable sizes leave `size`, the one the map language reads, as it was.
    void setSize(qx::Vector2 newSize, bool isRefresheble);
    void setSize(float w, float h, bool isRefresheble) { setSize({w, h}, isRefresheble); }
};
