/*
 * Turns one size into collider and sprite dimensions. setSize, AddToSize, RefreshSize and
 * OnValidate settle the mode first and then go through ApplyKind, which sizes the boxes and
 * returns what the sprite should get; SetSize2 bypasses that table. The inherited size is the
 * lasting value and timeSize the one shown at the moment, so RefreshSize can undo an animation.
 * Awake must have copied size into timeSize before AddToSize adds to it.
 */
#include "world/SynchSRandBC.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MyPartilesScr.h"

QX_COMPONENT(SynchSRandBC) {
    r.base<MySizeScr>()
        .field("mode", &SynchSRandBC::mode)
        .field("dxKill", &SynchSRandBC::dxKill)
        .field("disab", &SynchSRandBC::disab)
        .field("sr", &SynchSRandBC::sr)
        .field("bc", &SynchSRandBC::bc)
        .field("secCold", &SynchSRandBC::secCold)
        .field("cord_d", &SynchSRandBC::cord_d)
        .field("dopSr", &SynchSRandBC::dopSr)
        .method("AddToSize", &SynchSRandBC::AddToSize)
        .method("RefreshSize", &SynchSRandBC::RefreshSize)
        .method("SetSize2", &SynchSRandBC::SetSize2)
        .method("ChangeCord", &SynchSRandBC::ChangeCord)
        .method("OnValidate", &SynchSRandBC::OnValidate);
}

void SynchSRandBC::Awake() {
    if (disab) return;
    DefineMode();
    timeSize = size;
}

// Found ones are looked up each time rather than kept: a handle would give the box and the sprite
// of every sized object a life token, made at load and freed at teardown.
qx::BoxCollider2D* SynchSRandBC::FindBox() {
    if (qx::BoxCollider2D* set = bc.get()) return set;
    return GetComponent<qx::BoxCollider2D>();
}

// Can return null, also when the child "sr" carries no renderer, so callers check the result.
qx::SpriteRenderer* SynchSRandBC::FindSprite() {
    if (qx::SpriteRenderer* set = sr.get()) return set;
    if (auto* own = GetComponent<qx::SpriteRenderer>()) return own;
    if (qx::Transform* child = transform()->Find("sr"))
        return child->gameObject()->GetComponent<qx::SpriteRenderer>();
    return nullptr;
}

void SynchSRandBC::Start() {
    if (disab) return;
    // RefreshSize puts the object back here, so it relies on Start having run.
    startPos = transform()->localPosition();
}

void SynchSRandBC::DefineMode() {
    // A mode set in the template or found earlier stays; components added afterwards do not change
    // it.
    if (mode >= 0) return;
    mode = Plain;
    // By class name: the kinds are components of later subsystems.
    static constexpr std::pair<const char*, Mode> kinds[] = {{"KillScr", Hazard},
                                                             {"JumperScr", Jumper},
                                                             {"TravelatorScr", Conveyor},
                                                             {"OneSidePlatformScr", OneWay},
                                                             {"MyPartilesScr", GravityArea},
                                                             {"SpurnScr", Bumper}};
    // There is no break, so the order of the table is the priority: an object with both KillScr
    // and SpurnScr ends up as Bumper.
    for (const auto& [name, kind] : kinds)
        if (gameObject()->GetComponentByName(name)) mode = kind;
}

qx::Vector2 SynchSRandBC::ApplyKind(qx::Vector2 d, float secondHeight) {
    if (qx::BoxCollider2D* box = FindBox()) {
        switch (mode) {
        case Hazard:
            // The margin is split over both sides: a 1 by 1 hazard with dxKill 0.15 gets a 0.85
            // box, 0.075 in from each edge.
            box->SetSize({d.x - dxKill, d.y - dxKill});
            break;
        case Jumper:
            // For a 1 by 1 jumper the box is 0.8 by 0.5 and spans -0.35 to 0.15 in height, leaving
            // more room above than below.
            box->SetSize({d.x - 0.2f, d.y - 0.5f});
            box->SetOffset({0, -0.1f});
            break;
        case OneWay:
            // The offset is half of the 0.8 taken off the height, which keeps the box flush with
            // the top at any height. At height 1 it spans 0.3 to 0.5.
            box->SetOffset({0, 0.4f});
            box->SetSize({d.x, d.y - 0.8f});
            if (secCold) secCold->SetSize({d.x, secondHeight});
            break;
        case Bumper:
            break; // the bumper keeps its box
        default:
            box->SetSize(d);
            break;
        }
    }
    // Outside the box block, so an area without a box collider still updates its specks.
    if (mode == GravityArea)
        if (auto* specks = GetComponent<MyPartilesScr>()) specks->SetSize();
    qx::Vector2 want = d;
    if (mode == Conveyor) {
        // A thin belt is drawn at half scale so its pattern keeps its pixel size.
        const bool thin = d.y < 1;
        // A 3 by 0.5 belt asks for a 6 by 1 sprite, which at half scale covers 3 by 0.5 again. The
        // full scale is written back once the belt is thick enough.
        if (thin) want = d * 2;
        if (qx::SpriteRenderer* sprite = FindSprite())
            sprite->transform()->SetLocalScale(thin ? qx::Vector3{0.5f, 0.5f, 0.5f} : qx::Vector3{1, 1, 1});
    }
    return want;
}

void SynchSRandBC::setSize(qx::Vector2 newSize, bool isRefresheble) {
    timeSize = newSize;
    if (!isRefresheble) size = newSize;
    dSize = newSize;
    DefineMode();
    const qx::Vector2 want = ApplyKind(dSize, 0.8f);
    qx::SpriteRenderer* sprite = FindSprite();
    // The colliders are already sized by now; only srSize keeps its old value when there is no
    // sprite.
    if (!sprite) return;
    srSize = want;
    sprite->size = srSize;
}

void SynchSRandBC::AddToSize(qx::Vector2 addToWidth, qx::Vector2 addToHeight, bool rechangeCord) {
    // Both parts of a pair add to the same side length, and shrinking stops at zero.
    timeSize.x = std::max(0.f, timeSize.x + addToWidth.x + addToWidth.y);
    timeSize.y = std::max(0.f, timeSize.y + addToHeight.x + addToHeight.y);
    setSize(timeSize, true);
    if (rechangeCord && timeSize.x != 0 && timeSize.y != 0) {
        const qx::Vector3 p = transform()->position();
        // Half the difference holds the opposite edge still: growing the width by (0, 1) moves the
        // centre 0.5 right, so the left edge stays. z is written as 0.
        transform()->SetPosition({p.x + (addToWidth.y - addToWidth.x) / 2, p.y + (addToHeight.y - addToHeight.x) / 2, 0});
    }
}

void SynchSRandBC::RefreshSize() {
    if (disab) return;
    timeSize = size;
    DefineMode();
    const qx::Vector2 want = ApplyKind(size, 0.8f);
    if (qx::SpriteRenderer* sprite = FindSprite()) {
        srSize = want;
        sprite->size = srSize;
    }
    transform()->SetLocalPosition(startPos);
}

void SynchSRandBC::SetSize2(float w, float h) {
    size = {w, h};
    // Only the hazard is checked here. Otherwise an undetected mode stays -1, and a later
    // DefineMode can still find the kind.
    if (gameObject()->GetComponentByName("KillScr")) mode = Hazard;
    const float margin = mode == Hazard ? dxKill : 0;
    if (qx::BoxCollider2D* box = FindBox()) box->SetSize({w - margin, h - margin});
    // A switched-off sizer never looked for its sprite: only its own one is sized.
    if (!disab) {
        if (qx::SpriteRenderer* sprite = FindSprite()) sprite->size = size;
        return;
    }
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    if (sr) sr->size = size;
}

void SynchSRandBC::ChangeCord() {
    const qx::Vector3 p = transform()->position();
    // fmod cuts towards zero: x 3.7 with a snap offset of 0.25 becomes 3.5 + 0.25 = 3.75, and -3.7
    // becomes -3.25.
    transform()->SetPosition({p.x - std::fmod(p.x, 0.5f) + cord_d.x, p.y - std::fmod(p.y, 0.5f) + cord_d.y, p.z});
}

namespace {
// A half size (1.5, 2.5 …) puts the centre off the grid by a quarter.
float SnapOffset(float side) {
    // Side 2 is whole and gives 0, 1.5 gives 0.25, and 1.25 is neither and gives 0.
    const bool whole = side == std::floor(side);
    const bool half = side * 2 == std::floor(side * 2);
    return !whole && half ? 0.25f : 0.f;
}
} // namespace

void SynchSRandBC::OnValidate() {
    if (disab) return;
    cord_d = {SnapOffset(size.x), SnapOffset(size.y)};
    DefineMode();
    // Authoring gives a one-way platform's second box a height of 0.5, while the runtime paths
    // pass 0.8.
    const qx::Vector2 want = ApplyKind(size, 0.5f);
    if (qx::SpriteRenderer* sprite = FindSprite()) sprite->size = want;
    for (auto& extra : dopSr)
        if (extra) extra->size = want;
}
