/*
 * Compares each frame's contact with the remembered pressed state and acts only when they differ.
 * Awake collects the relays and both cap positions, Start takes over a button that is already
 * loaded, and Update handles the changes from then on. A change moves the cap first and then runs
 * the press or the release actions, swapped when revert is set.
 */
#include "world/GameButtonScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "logic/SetterFiring.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"

QX_COMPONENT(GameButtonScr) {
    r.field("go2", &GameButtonScr::go2)
        .field("layerMask", &GameButtonScr::layerMask)
        .field("dson_obj", &GameButtonScr::dson_obj)
        .field("OnEnter", &GameButtonScr::OnEnter)
        .field("OnExit", &GameButtonScr::OnExit)
        .field("revert", &GameButtonScr::revert)
        .field("id", &GameButtonScr::id);
}

void GameButtonScr::Awake() {
    dson.clear();
    // Empty entries and objects without a relay component are left out.
    for (const auto& o : dson_obj)
        if (o)
            if (auto* d = o->GetComponent<DoSmthOnScr>()) dson.emplace_back(d);
    bc = GetComponent<qx::BoxCollider2D>();
    if (go2) restPos = go2->transform()->localPosition();
    // Local space, so the cap still travels correctly when the whole button is moved: a rest
    // height of 0.5 gives 0.4 when pressed.
    pressedPos = restPos - qx::Vector3{0, PRESS_DEPTH, 0};
    aus = GetComponent<qx::AudioSource>();
}

void GameButtonScr::Start() {
    // Whatever lies on the button when the level begins holds it down without pressing it.
    if (!bc) return;
    std::vector<qx::Collider2D*> found;
    bc->OverlapCollider(qx::ContactFilter2D(), found);
    // Colliders on the button's own object do not count as a load.
    for (qx::Collider2D* c : found)
        if (c->gameObject() != gameObject()) isPressed = true;
    if (isPressed && go2) go2->transform()->SetLocalPosition(pressedPos);
}

void GameButtonScr::Update() {
    const bool touching = bc && bc->IsTouchingLayers(layerMask);
    // The state is updated within each branch, so a lasting contact or a lasting gap runs nothing
    // further.
    if (isPressed && !touching) {
        if (go2) go2->transform()->SetLocalPosition(restPos);
        isPressed = false;
        if (revert) PressActions();
        else ReleaseActions();
    } else if (!isPressed && touching) {
        if (go2) go2->transform()->SetLocalPosition(pressedPos);
        isPressed = true;
        // Only pressing makes a sound, and only with the cap in the camera's view.
        if (aus && MyConst::isSound && go2 && MyFunc::inCamera(go2->transform()->position())) aus->Play();
        if (revert) ReleaseActions();
        else PressActions();
    }
}

// Relays run before setters, here and on release, and each receives this button's id. A relay may
// have gone since Awake, hence the check.
void GameButtonScr::PressActions() {
    for (const auto& d : dson)
        if (d) d->doThis(id);
    SetterFiring::FireList(OnEnter, *this);
}

void GameButtonScr::ReleaseActions() {
    for (const auto& d : dson)
        if (d) d->undoThis(id);
    SetterFiring::FireList(OnExit, *this);
}
