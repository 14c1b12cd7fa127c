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
#include "world/bots/SharedMoveRules.h"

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

namespace {
// Squared distance under which the claw counts as arrived.
constexpr float kArrived = 1e-10f;
} // namespace

HookScr::HookScr()
    : maxLenght(MyConst::HOOK_LENGTH), speed(MyConst::HOOK_SPEED), pullSpeed(MyConst::PULL_SPEED) {}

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
    SharedMoveRules::FindClawParts(claw.get(), clawTr, clawCd, dj2d);
    filter = qx::ContactFilter2D(m_WhatIsGround, false);
    RecreateVelcro();
    minDistanse = MIN_DIST;
    // Reach along each axis, to one decimal (halves to even: 7.4 for 10.5).
    sqML = std::nearbyint(maxLenght / 1.4142f * 10.f) / 10.f;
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
    const qx::Vector3 at = HeroPos();
    transform()->SetPosition(at);
    if (clawTr) clawTr->SetPosition(at);
    gameObject()->SetActive(true);
    state = 1;
    const float facing = hms && hms->GetTurn().x < 0 ? -1.f : 1.f;
    const float g = hms && hms->gravity < 0 ? -1.f : 1.f;
    targetPlace = at + qx::Vector3{facing * sqML, g * sqML, 0};
}

bool HookScr::FlyClaw(qx::Vector3 target) {
    if (!clawTr) return true;
    const qx::Vector3 next = qx::Vector3::MoveTowards(clawTr->position(), target, speed * qx::Time::fixedDeltaTime);
    clawTr->SetPosition(next);
    return (next - target).sqrMagnitude() < kArrived;
}

void HookScr::FixedUpdate() {
    if (state == -1) {
        if (clawTr) {
            const qx::Vector3 p = clawTr->position();
            clawTr->SetPosition(p + (onvec - p) * 0.08f);
        }
        return;
    }
    if (!initialised) Init();
    cols.clear();
    if (clawCd) clawCd->OverlapCollider(filter, cols);
    if (cols.empty()) {
        // The surface it held has gone.
        if (state == 2) {
            breakHook();
            return;
        }
    } else {
        bool broke = false;
        for (qx::Collider2D* c : cols) {
            if (WorldContact::BreakDestroyable(c)) broke = true;
            if (WorldContact::IsRotor(c)) {
                if (clawTr) clawTr->SetPosition(c->transform()->position());
                state = WorldContact::RotorClockwise(c->gameObject()) ? 4 : 5;
            }
        }
        if (!broke) {
            if (state != 4 && state != 5) state = 2;
            for (qx::Collider2D* c : cols)
                if (c->gameObject()->CompareTag("break")) {
                    breakHook();
                    return;
                }
            stuck(cols.front());
            return;
        }
    }
    // Arriving ends the outward flight; the claw turns back on the next step, after it has felt for
    // ground at its farthest point (sensing comes before moving, so a claw sent back in the same step
    // would never touch anything in its last stretch).
    if (state == 1) {
        if (FlyClaw(targetPlace)) state = 3;
    } else if (state == 3 && FlyClaw(HeroPos())) {
        hideHook();
    }
}

void HookScr::stuck(qx::Collider2D* col) {
    HeroMoveScr* m = hms.get();
    if (!m) return;
    if (!m->isHang) Sound(4);
    m->isHang = true;
    m->SetMaxDash();
    pull();
    if (!isLaunched || flagSend || state == -1) return;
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
    m->moveMode = state;
    const qx::Vector3 hero = HeroPos();
    const qx::Vector2 toClaw = qx::Vector2(getPos()) - qx::Vector2(hero);
    dist = toClaw.magnitude();
    if (dist > 1.3f * maxLenght) {
        breakHook();
        return;
    }
    const bool spinning = state == 4 || state == 5;
    if (m->arrowPress.x == 0 && m->arrowPress.y == 0 && !spinning) {
        SetJoint(false);
        const float v = dist < 0.3f ? pullSpeed / 3.f : pullSpeed;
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
    if (state == -1 && clawTr) onvec = clawTr->position();
}

void HookScr::OnDisable() {
    if (state == -1) return;
    flagSend = false;
    qx::Engine* e = gameObject()->engine();
    if (e->UnloadingScene() || e->ShuttingDown() || !player || !player->iOnlinePlayer) return;
    // The marker goes on the others' screens; it is sent through the local player's figure.
    PlayerGOscr* local = PlayerGOscr::instance.get();
    if (local && local->animCS) local->animCS->SetFormOther(AnimatorControllerScr::FORM_HOOK, {}, false);
}

qx::NetValue HookScr::WriteStream() const {
    if (!gameObject()->activeInHierarchy()) return {};
    return getPos();
}

void HookScr::ReadStream(const qx::NetValue& data) {
    if (state != -1) return;
    if (!data.is(qx::NetValue::Kind::Vec3)) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    const qx::Vector3 at = data.asVec3();
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return;
    if (!gameObject()->activeSelf()) {
        // A hook that appears starts at its claw rather than gliding in from where it last was.
        if (clawTr) clawTr->SetPosition(at);
        gameObject()->SetActive(true);
    }
    onvec = at;
}

qx::Vector3 HookScr::getPos() const {
    return clawTr ? clawTr->position() : transform()->position();
}

void HookScr::setColor(qx::Color ropeColour, qx::Color clawColour) {
    if (robeSr) robeSr->color = ropeColour;
    if (hookSr) hookSr->color = clawColour;
}

void HookScr::DisableColliders() {
    state = -1;
    Init();
    if (clawCd) clawCd->SetEnabled(false);
    if (dj2d) dj2d->SetEnabled(false);
    if (clawTr) onvec = clawTr->position();
}

void HookScr::RecreateVelcro() {
    SharedMoveRules::RemakeAnchor(*this, nowVelcro, velcro, clawTr.get());
}

void HookScr::addLength(float value) {
    if (dj2d) dj2d->SetDistance(dj2d->distance() + value);
}
