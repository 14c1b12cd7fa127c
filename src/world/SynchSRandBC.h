#pragma once
#include <vector>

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
    qx::Ref<qx::SpriteRenderer> sr;     // set in the template; else FindSprite looks one up
    qx::Ref<qx::BoxCollider2D> bc;      // set in the template; else FindBox looks one up
    qx::Ref<qx::BoxCollider2D> secCold; // a one-way platform's second box (template)
    qx::Vector2 cord_d;                 // authoring snap offset
    std::vector<qx::Ref<qx::SpriteRenderer>> dopSr; // further sprites the authoring rule sizes

    void Awake() override;
    void Start() override;
    // Detects the kind once, from the components beside it (later checks win).
    void DefineMode();
    // The sprite to size: the template's, else the object's own, else a child "sr"'s.
    qx::SpriteRenderer* FindSprite();
    // The box to size: the template's, else the object's own.
    qx::BoxCollider2D* FindBox();
    // Refreshable sizes leave `size`, the one the map language reads, as it was.
    void setSize(qx::Vector2 newSize, bool isRefresheble);
    void setSize(float w, float h, bool isRefresheble) { setSize({w, h}, isRefresheble); }
    // Grows (or shrinks) the shown size by (left, right) and (lower, upper) amounts; with
    // rechangeCord the edges move by those amounts instead of the object growing about its centre.
    void AddToSize(qx::Vector2 addToWidth, qx::Vector2 addToHeight, bool rechangeCord);
    // Back to the size the map gave, where the object started.
    void RefreshSize();
    // The plain sizing, for objects sized before their kind is known: a hazard's margin or none.
    void SetSize2(float w, float h);
    // Authoring: snaps the position to the half-unit grid plus the snap offset.
    void ChangeCord();
    // Authoring: the snap offset from the size, then the kind table, also on the further sprites.
    void OnValidate();

private:
    // Applies the kind table for a size to the colliders and returns the sprite size it wants;
    // a one-way platform's second box gets secondHeight.
    qx::Vector2 ApplyKind(qx::Vector2 d, float secondHeight);
};
