#pragma once
#include "platform/Ref.h"
#include "world/MySizeScr.h"

namespace qx {
class SpriteRenderer;
}

// Keeps an object's sprite and box colliders in step with its size, with small margins per kind of
// object. So far it sizes the sprite; the colliders follow with the physics components.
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
    qx::Ref<qx::SpriteRenderer> sr; // set in the template, else the object's own, else a child "sr"

    void Awake() override;
    void Start() override;
    // Detects the kind once, from the components beside it (later checks win).
    void DefineMode();
    // The sprite to size (found once when the template names none).
    qx::SpriteRenderer* FindSprite();
    // Refreshable sizes leave `size`, the one the map language reads, as it was.
    void setSize(qx::Vector2 newSize, bool isRefresheble);
    void setSize(float w, float h, bool isRefresheble) { setSize({w, h}, isRefresheble); }
};
