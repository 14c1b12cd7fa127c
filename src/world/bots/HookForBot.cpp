/*
 * Turns a thrown claw into movement of the bot. launch() sends the claw out, FixedUpdate() steps
 * it, and a catch arrives in stuck(), which marks the bot as hanging and calls pull(). From there
 * ReelOrHang() either sets the bot's speed toward the claw or leaves the bot on a distance joint.
 * hideHook() ends the throw: it undoes what was set on the bot, returns the velcro and deactivates
 * the object, and breakHook() does the same after a sound.
 */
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

void HookForBot::Init() {
    if (user) {
        robotGO = user->gameObject();
        trUser = user->transform();
    }
    FindParts();
}

// Compares game objects, so a collider on another object attached to the bot does not count as the
// owner. Without a robotGO nothing does.
bool HookForBot::IsOwner(const qx::Collider2D* c) const {
    return robotGO && c->gameObject() == robotGO.get();
}

void HookForBot::EnsureInit() {
    // clawTr serves as the mark that the setup is done: while it is empty, each call runs Init()
    // again.
    if (!clawTr) Init();
}

qx::Vector3 HookForBot::BotPos() const {
    // Without a user the hook's own place stands in, so the distance and camera checks still have
    // a point to work from.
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
        // Body and length are set before the joint is enabled, so it does not start pulling with
        // old values. With setDistance false it keeps its previous length.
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
    // The claw goes right when there is no user to ask for a facing.
    Launch(!user || user->GetIsRight() ? 1.f : -1.f, 1.f);
}

void HookForBot::hideHook() {
    EnsureInit();
    isLaunched = false;
    SetJoint(false, false);
    // pull() changed the bot's move mode and stuck() set isHang; left as they are, the bot would
    // go on moving as if on a rope that is gone.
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
    if (state != PARKED) EnsureInit();
    StepClaw();
}

void HookForBot::stuck(qx::Collider2D* col_f) {
    BotMove* bot = user.get();
    if (!bot) return;
    // isHang is still false only on the first contact, so repeated calls during one catch do not
    // replay the sound.
    if (!bot->isHang) Play(takeSound.get());
    bot->isHang = true;
    pull();
    if (state < 0) return;
    // Particles and the velcro attachment run once per catch; OnDisable() clears the flag again
    // when state is not negative.
    if (flagSend) return;
    flagSend = true;
    if (ps && MyConst::QUALITY_LEVEL == 0 && BotInView()) ps->Play();
    if (nowVelcro && col_f) nowVelcro->Stick(col_f->transform());
}

void HookForBot::pull() {
    BotMove* bot = user.get();
    if (!bot) return;
    // The claw's state numbers are used directly as the bot's move modes, so the two sets of
    // values must stay aligned.
    bot->moveMode = state;
    dist = (qx::Vector2(GetPos()) - qx::Vector2(BotPos())).magnitude();
    // The rope may stretch 30 percent past maxLenght: with a maxLenght of 10, a distance of 12.9
    // holds and 13.1 breaks it.
    if (dist > 1.3f * maxLenght) breakHook();
    ReelOrHang(true);
}

void HookForBot::ReelOrHang(bool setDistance) {
    BotMove* bot = user.get();
    if (!bot) return;
    // A bot turning on a rotor stays on the joint even with no arrow pressed.
    const bool spinning = state == ON_CLOCK || state == ON_COUNTER_CLOCK;
    if (bot->arrowPress.x == 0 && bot->arrowPress.y == 0 && !spinning) {
        // The joint would hold the bot at a fixed distance, so it has to be off before the bot is
        // reeled in.
        if (dj2d && dj2d->enabled()) SetJoint(false, false);
        const qx::Vector2 dir = SharedMoveRules::UnitToward(BotPos(), GetPos());
        // Closer than 0.3 the pull drops to a third, so a pullSpeed of 9 becomes 3. At the claw
        // itself the direction is zero and the bot stops.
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
    // The sensor is shifted along the line to the claw. With sensorSquare 0.5, an offset of (2, 1)
    // is scaled by 0.25 to (0.5, 0.25); a claw within 0.5 on both axes leaves the sensor on the
    // bot.
    if (std::fabs(d.x) > sensorSquare)
        d = d * (sensorSquare / std::fabs(d.x));
    else if (std::fabs(d.y) > sensorSquare)
        d = d * (sensorSquare / std::fabs(d.y));
    else
        d = {};
    if (!sensorTr || !sensorCd) return false;
    sensorTr->SetPosition(BotPos() + qx::Vector3(d));
    std::vector<qx::Collider2D*> hits;
    return sensorCd->OverlapCollider(filter, hits) > 0;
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

void HookForBot::DisableColliders() {
    // Init() runs even when the parts are known, so robotGO and trUser follow a user that has been
    // replaced.
    Init();
    Park();
}
