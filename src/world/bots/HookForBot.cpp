#include "world/bots/HookForBot.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/VelcroScr.h"
#include "gameplay/WorldContact.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "world/bots/BotMove.h"
#include "world/bots/SharedMoveRules.h"

QX_COMPONENT(HookForBot) {
    r.field("maxLenght", &HookForBot::maxLenght)
        .field("speed", &HookForBot::speed)
        .field("pullSpeed", &HookForBot::pullSpeed)
        .field("claw", &HookForBot::claw)
        .field("sensorSquare", &HookForBot::sensorSquare)
        .field("sensorCd", &HookForBot::sensorCd)
        .field("m_WhatIsGround", &HookForBot::m_WhatIsGround)
        .field("sensorTr", &HookForBot::sensorTr)
        .field("ps", &HookForBot::ps)
        .field("robeSr", &HookForBot::robeSr)
        .field("hookSr", &HookForBot::hookSr)
        .field("velcro", &HookForBot::velcro)
        .field("user", &HookForBot::user)
        .field("launchSound", &HookForBot::launchSound)
        .field("breakSound", &HookForBot::breakSound)
        .field("takeSound", &HookForBot::takeSound)
        .method("launch", &HookForBot::launch)
        .method("hideHook", &HookForBot::hideHook)
        .method("breakHook", &HookForBot::breakHook)
        .method("addLength", &HookForBot::addLength)
        .method("setColor", &HookForBot::setColor)
        .method("DisableColliders", &HookForBot::DisableColliders)
        .method("RecreateVelcro", &HookForBot::RecreateVelcro)
        .method("stopPull", &HookForBot::stopPull);
}

HookForBot::HookForBot()
    : maxLenght(MyConst::HOOK_LENGTH), speed(MyConst::HOOK_SPEED), pullSpeed(MyConst::PULL_SPEED) {}

void HookForBot::Init() {
    if (user) {
        robotGO = user->gameObject();
        trUser = user->transform();
    }
    SharedMoveRules::FindClawParts(claw.get(), clawTr, clawCd, dj2d);
    cf2d = qx::ContactFilter2D(m_WhatIsGround, false);
    RecreateVelcro();
    sqML = SharedMoveRules::ClawReach(maxLenght);
}

void HookForBot::EnsureInit() {
    if (!clawTr) Init();
}

qx::Vector3 HookForBot::BotPos() const {
    return trUser ? trUser->position() : transform()->position();
}

bool HookForBot::BotInView() const {
    return MyFunc::inCamera(BotPos());
}

void HookForBot::Play(qx::AudioSource* sound) const {
    if (sound && MyConst::isSound && BotInView()) sound->Play();
}

void HookForBot::SetJoint(bool on, bool setDistance) {
    if (!dj2d) return;
    if (on) {
        if (user && user->GetRb()) dj2d->SetConnectedBody(user->GetRb());
        if (setDistance) dj2d->SetDistance(dist);
    }
    dj2d->SetEnabled(on);
}

void HookForBot::launch() {
    EnsureInit();
    if (isLaunched) return;
    isLaunched = true;
    Play(launchSound.get());
    SetJoint(false, false);
    const qx::Vector3 at = BotPos();
    transform()->SetPosition(at);
    if (clawTr) clawTr->SetPosition(at);
    gameObject()->SetActive(true);
    state = FLYING;
    const bool right = !user || user->GetIsRight();
    targetPlace = at + qx::Vector3{right ? sqML : -sqML, sqML, 0};
}

void HookForBot::hideHook() {
    EnsureInit();
    isLaunched = false;
    SetJoint(false, false);
    if (BotMove* bot = user.get()) {
        bot->moveMode = BotMove::MOVE_ON_GROUND;
        bot->RestoreGravity();
        bot->isHang = false;
    }
    if (nowVelcro) nowVelcro->Return();
    gameObject()->SetActive(false);
}

void HookForBot::breakHook() {
    Play(breakSound.get());
    hideHook();
}

void HookForBot::FixedUpdate() {
    if (state == PARKED) {
        if (clawTr) {
            const qx::Vector3 p = clawTr->position();
            clawTr->SetPosition(p + (onvec - p) * 0.08f);
        }
        return;
    }
    EnsureInit();
    cols.clear();
    if (clawCd) clawCd->OverlapCollider(cf2d, cols);
    if (cols.empty()) {
        if (state == HOLDING) {
            breakHook(); // the surface it held has gone
            return;
        }
    } else {
        bool passed = false;
        for (qx::Collider2D* c : cols) {
            if (robotGO && c->gameObject() == robotGO.get()) passed = true;
            if (WorldContact::BreakDestroyable(c)) passed = true;
            if (WorldContact::IsRotor(c)) {
                if (clawTr) clawTr->SetPosition(c->transform()->position());
                state = WorldContact::RotorClockwise(c->gameObject()) ? ON_CLOCK : ON_COUNTER_CLOCK;
            }
        }
        if (!passed) {
            if (state != ON_CLOCK && state != ON_COUNTER_CLOCK) state = HOLDING;
            for (qx::Collider2D* c : cols)
                if (c->gameObject()->CompareTag("break")) {
                    breakHook();
                    return;
                }
            stuck(cols.front());
            return;
        }
    }
    if (state == FLYING) {
        if (!SharedMoveRules::FlyClaw(clawTr.get(), targetPlace, speed)) return;
        state = RETURNING;
    }
    if (state == RETURNING && SharedMoveRules::FlyClaw(clawTr.get(), BotPos(), speed)) hideHook();
}

void HookForBot::stuck(qx::Collider2D* col_f) {
    BotMove* bot = user.get();
    if (!bot) return;
    if (!bot->isHang) Play(takeSound.get());
    bot->isHang = true;
    pull();
    if (state < 0) return;
    if (flagSend) return;
    flagSend = true;
    if (ps && MyConst::QUALITY_LEVEL == 0 && BotInView()) ps->Play();
    if (nowVelcro && col_f) nowVelcro->Stick(col_f->transform());
}

void HookForBot::pull() {
    BotMove* bot = user.get();
    if (!bot) return;
    bot->moveMode = state;
    dist = (qx::Vector2(GetPos()) - qx::Vector2(BotPos())).magnitude();
    if (dist > 1.3f * maxLenght) breakHook();
    ReelOrHang(true);
}

void HookForBot::ReelOrHang(bool setDistance) {
    BotMove* bot = user.get();
    if (!bot) return;
    const bool spinning = state == ON_CLOCK || state == ON_COUNTER_CLOCK;
    if (bot->arrowPress.x == 0 && bot->arrowPress.y == 0 && !spinning) {
        if (dj2d && dj2d->enabled()) SetJoint(false, false);
        const qx::Vector2 dir = SharedMoveRules::UnitToward(BotPos(), GetPos());
        bot->setSpeed(dir * (dist < 0.3f ? pullSpeed / 3.f : pullSpeed));
    } else if (dj2d && !dj2d->enabled()) {
        SetJoint(true, setDistance); // the rope keeps the length it has now
    }
}

qx::Routine HookForBot::FlyTo() {
    ReelOrHang(false);
    co_await qx::NextStep{};
}

bool HookForBot::sensorInSquare() {
    qx::Vector2 d = qx::Vector2(GetPos()) - qx::Vector2(BotPos());
    if (std::fabs(d.x) > sensorSquare)
        d = d * (sensorSquare / std::fabs(d.x));
    else if (std::fabs(d.y) > sensorSquare)
        d = d * (sensorSquare / std::fabs(d.y));
    else
        d = {};
    if (!sensorTr || !sensorCd) return false;
    sensorTr->SetPosition(BotPos() + qx::Vector3(d));
    std::vector<qx::Collider2D*> hits;
    return sensorCd->OverlapCollider(cf2d, hits) > 0;
}

qx::Vector3 HookForBot::GetPos() {
    return clawTr ? clawTr->position() : transform()->position();
}

void HookForBot::OnEnable() {
    if (state < 0 && clawTr) onvec = clawTr->position();
}

void HookForBot::OnDisable() {
    if (state >= 0) flagSend = false;
}

void HookForBot::OnDestroy() {
    if (VelcroScr* anchor = nowVelcro.get()) {
        qx::Engine* engine = gameObject()->engine();
        if (!engine->ShuttingDown()) engine->Destroy(anchor->gameObject());
    }
}

void HookForBot::RecreateVelcro() {
    SharedMoveRules::RemakeAnchor(*this, nowVelcro, velcro, clawTr.get());
}

void HookForBot::addLength(float lng_f) {
    if (dj2d) dj2d->SetDistance(dj2d->distance() + lng_f);
}

void HookForBot::setColor(qx::Color robeClr, qx::Color hookClr) {
    if (robeSr) robeSr->color = robeClr;
    if (hookSr) hookSr->color = hookClr;
}

void HookForBot::DisableColliders() {
    state = PARKED;
    Init();
    if (clawCd) clawCd->SetEnabled(false);
    if (dj2d) dj2d->SetEnabled(false);
}
