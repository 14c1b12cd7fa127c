/*
 * Runs the grappling hook on its owner's side and mirrors it on copies. launch sends the claw out;
 * once it holds, stuck and pull reel the hero in or hang it on a joint of fixed length, and
 * hideHook lets go again. These steps write straight into the hero's moveMode, isHang and gravity,
 * so both classes share that state. A parked hook flies nowhere itself: ReadStream gives it the
 * claw position that WriteStream sent, and an empty value hides it.
 */
#include "gameplay/HookScr.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/PlayerSoundScr.h"
#include "gameplay/VelcroScr.h"
#include "gameplay/WorldContact.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/net/NetValue.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(HookScr) {
    r.field("player", &HookScr::player)
        .field("maxLenght", &HookScr::maxLenght)
        .field("speed", &HookScr::speed)
        .field("pullSpeed", &HookScr::pullSpeed)
        .field("claw", &HookScr::claw)
        .field("robe", &HookScr::robe)
        .field("m_WhatIsGround", &HookScr::m_WhatIsGround)
        .field("robeSr", &HookScr::robeSr)
        .field("hookSr", &HookScr::hookSr)
        .field("velcro", &HookScr::velcro)
        .field("MIN_DIST", &HookScr::MIN_DIST)
        .field("ps", &HookScr::ps)
        .method("launch", &HookScr::launch)
        .method("hideHook", &HookScr::hideHook)
        .method("breakHook", &HookScr::breakHook)
        .method("DisableColliders", &HookScr::DisableColliders)
        .method("RecreateVelcro", &HookScr::RecreateVelcro)
        .method("addLength", &HookScr::addLength);
}

HeroMoveScr* HookScr::Mover() const {
    if (hms) return hms.get();
    if (player && player->hms) return player->hms.get();
    qx::Transform* up = transform()->parent();
    return up ? up->gameObject()->GetComponentInChildren<HeroMoveScr>(true) : nullptr;
}

qx::Vector3 HookScr::HeroPos() const {
    HeroMoveScr* m = Mover();
    return m ? m->transform()->position() : transform()->position();
}

void HookScr::Init() {
    initialised = true;
    if (!player)
        if (qx::Transform* up = transform()->parent()) player = up->gameObject()->GetComponent<PlayerGOscr>();
    hms = Mover();
    FindParts();
    minDistanse = MIN_DIST;
}

void HookScr::SetJoint(bool on) {
    if (!dj2d) return;
    if (on && hms && hms->body()) dj2d->SetConnectedBody(hms->body());
    dj2d->SetEnabled(on);
}

void HookScr::launch() {
    if (!initialised) Init();
    isLaunched = true;
    Sound(5);
    SetJoint(false);
    Launch(hms && hms->GetTurn().x < 0 ? -1.f : 1.f, hms && hms->gravity < 0 ? -1.f : 1.f);
}

void HookScr::FixedUpdate() {
    if (state != PARKED && !initialised) Init();
    StepClaw();
}

void HookScr::stuck(qx::Collider2D* col) {
    HeroMoveScr* m = hms.get();
    if (!m) return;
    // Only the first catch sounds; later calls find isHang set.
    if (!m->isHang) Sound(4);
    m->isHang = true;
    m->SetMaxDash();
    pull();
    // pull may have broken the rope, and hideHook then cleared isLaunched. flagSend lets the
    // marker go out once until the hook is hidden.
    if (!isLaunched || flagSend || state == PARKED) return;
    flagSend = true;
    // The others see a marker where the claw holds; this screen shows the real hook.
    if (m->animCS) m->animCS->SetFormOther(AnimatorControllerScr::FORM_HOOK, getPos(), true);
    if (ps && MyConst::QUALITY_LEVEL <= 0) {
        ps->Stop();
        ps->Play();
    }
    if (nowVelcro && col) nowVelcro->Stick(col->transform());
}

void HookScr::pull() {
    HeroMoveScr* m = hms.get();
    if (!m) return;
    // The hook's state numbers are used as the hero's move modes, so the two sets of values have
    // to agree.
    m->moveMode = state;
    const qx::Vector3 hero = HeroPos();
    const qx::Vector2 toClaw = qx::Vector2(getPos()) - qx::Vector2(hero);
    dist = toClaw.magnitude();
    // The rope bears 30% more than maxLenght: at 10 it breaks beyond 13.
    if (dist > 1.3f * maxLenght) {
        breakHook();
        return;
    }
    const bool spinning = state == ON_CLOCK || state == ON_COUNTER_CLOCK;
    // With no key held and no spin the hero is pulled in, at a third of the speed within 0.3 of
    // the claw; a held key or a spin swings on the joint instead.
    if (m->arrowPress.x == 0 && m->arrowPress.y == 0 && !spinning) {
        SetJoint(false);
        const float v = dist < 0.3f ? pullSpeed / 3.f : pullSpeed;
        // A distance near zero has no direction, and dividing by it would blow up the speed.
        m->setSpeed(dist < 1e-5f ? qx::Vector2{} : toClaw / dist * v);
    } else if (dj2d && !dj2d->enabled()) {
        // The rope keeps the length it has at this moment.
        dj2d->SetDistance(dist);
        SetJoint(true);
    }
}

void HookScr::hideHook() {
    if (!initialised) Init();
    isLaunched = false;
    SetJoint(false);
    if (HeroMoveScr* m = hms.get()) {
        m->moveMode = HeroMoveScr::MOVE_ON_GROUND;
        m->RestoreGravity();
        m->isHang = false;
    }
    if (nowVelcro) nowVelcro->Return();
    // Also triggers OnDisable, which resets flagSend and takes the marker down for the others.
    gameObject()->SetActive(false);
}

void HookScr::breakHook() {
    Sound(6);
    hideHook();
}

void HookScr::Sound(int n) const {
    if (player && player->pss) player->pss->playSound(n, false);
}

void HookScr::OnEnable() {
    // A parked hook starts with its target at the claw, so it does not glide to an old one.
    if (state == PARKED && clawTr) onvec = clawTr->position();
}

void HookScr::OnDisable() {
    if (state == PARKED) return;
    flagSend = false;
    qx::Engine* e = gameObject()->engine();
    if (e->UnloadingScene() || e->ShuttingDown() || !player || !player->iOnlinePlayer) return;
    // The marker goes on the others' screens; it is sent through the local player's figure.
    PlayerGOscr* local = PlayerGOscr::instance.get();
    if (local && local->animCS) local->animCS->SetFormOther(AnimatorControllerScr::FORM_HOOK, {}, false);
}

qx::NetValue HookScr::WriteStream() const {
    // ReadStream takes the empty value as the sign to hide.
    if (!gameObject()->activeInHierarchy()) return {};
    return getPos();
}

void HookScr::ReadStream(const qx::NetValue& data) {
    if (state != PARKED) return;
    if (!data.is(qx::NetValue::Kind::Vec3)) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    const qx::Vector3 at = data.asVec3();
    // One NaN or infinite coordinate drops the whole update, and the last target stays.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return;
    if (!gameObject()->activeSelf()) {
        // A hook that appears starts at its claw rather than gliding in from where it last was.
        if (clawTr) clawTr->SetPosition(at);
        gameObject()->SetActive(true);
    }
    onvec = at;
}

void HookScr::DisableColliders() {
    Init();
    // From here on ReadStream accepts positions, since it refuses them in other states.
    Park();
    if (clawTr) onvec = clawTr->position();
}
