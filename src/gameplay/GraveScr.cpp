/*
 * Runs a grave from its showing to its breaking. SetTo places it and Show resets the countdown;
 * Update then drains timer while a living hero stands near, and at zero revGo asks for the
 * revival. Hide breaks the grave and hands its position to the shatter effect. In mode 1 a player
 * with lives below zero gets a final grave, which does not count down and turns passable after a
 * delay.
 */
#include "gameplay/GraveScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GameScr.h"
#include "gameplay/GraveDisapear.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/PlayerSoundScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(GraveScr) {
    r.field("graveSR", &GraveScr::graveSR)
        .field("_circleBack", &GraveScr::_circleBack)
        .field("_circle", &GraveScr::_circle)
        .field("_spriteMask", &GraveScr::_spriteMask)
        .field("col", &GraveScr::col)
        .field("pgs", &GraveScr::pgs)
        .method("Disapear", &GraveScr::Disapear);
}

namespace {
// A final grave turns passable this long after it is shown.
constexpr float FINAL_GRAVE_TIME = 7.f;

qx::Color WithAlpha(qx::Color c, float a) {
    c.a = a;
    return c;
}
} // namespace

void GraveScr::Awake() {
    // The full-strength colours are taken once. Show writes changed alphas into the live ones, so
    // a repeated Awake must not read them again.
    if (!recorded) {
        if (_circle) clrC = _circle->color;
        if (_circleBack) clrCB = _circleBack->color;
        recorded = true;
    }
    if (!_circleBack)
        if (qx::Transform* back = transform()->Find("circleBack"))
            _circleBack = back->gameObject()->GetComponent<qx::SpriteRenderer>();
    if (col) col->SetIsTrigger(false);
}

bool GraveScr::IsShown() const {
    return gameObject()->activeSelf();
}

bool GraveScr::Near(qx::Vector3 position) const {
    return MyFunc::dist(position, transform()->position()) < MyConst::RESPAWN_DIST;
}

void GraveScr::SetTo(qx::Vector3 position) {
    // Without a GameParameter the grave is still placed; it takes a present one with SetGrave off
    // to prevent it.
    if (GameParameter::instance && !GameParameter::instance->SetGrave) return;
    transform()->SetPosition(position);
    gameObject()->SetActive(true);
    Show();
}

void GraveScr::Show() {
    // A Disapear left over from a final grave would otherwise make this one passable.
    CancelInvoke();
    isResp = false;
    timer = MyConst::RESPAWN_TIME;
    if (_spriteMask) _spriteMask->alphaCutoff = 1;
    // A second team death before a checkpoint leaves a grave nobody can use.
    isFinal = GameScr::mode == 1 && pgs && pgs->lives < 0;
    if (isFinal) {
        if (_circle) _circle->color = WithAlpha(clrC, 0);
        if (_circleBack) _circleBack->color = WithAlpha(clrCB, 0);
        if (graveSR) graveSR->color = qx::Color::black();
        Invoke("Disapear", FINAL_GRAVE_TIME);
        return;
    }
    // Undoes Disapear, which leaves the collider a trigger.
    if (col) col->SetIsTrigger(false);
    if (graveSR) graveSR->color = qx::Color::white();
    if (_circle) _circle->color = WithAlpha(clrC, 1);
    if (_circleBack) _circleBack->color = WithAlpha(clrCB, 1);
}

void GraveScr::Count(float dt) {
    timer -= dt;
    // The cutoff falls from 1 to 0 as the ring fills: halfway through RESPAWN_TIME it is 0.5.
    // Walking away keeps the progress, since Show is what resets timer.
    if (_spriteMask) _spriteMask->alphaCutoff = timer / MyConst::RESPAWN_TIME;
}

void GraveScr::Update() {
    if (!pgs) return;
    const float dt = qx::Time::deltaTime;
    PlayerGOscr* me = PlayerGOscr::instance.get();
    auto localNear = [&] { return me && !me->isDead && me->hs && Near(me->hs->getPos()); };
    if (GameScr::mode == 1) {
        if (isFinal) return;
        if (pgs->pvIsMine()) {
            // The dead player's own screen shows every reviver's share; the revivers trigger it.
            if (!GameScr::instance) return;
            // Two revivers in reach take 2 * dt a frame here, while each reviver's own copy takes
            // just its own dt. This path does not call revGo.
            for (const auto& p : GameScr::instance->playerList)
                if (p && p.get() != pgs.get() && !p->isDead && p->hs && Near(p->hs->getPos())) Count(dt);
            return;
        }
        if (!localNear()) return;
        Count(dt);
        if (timer <= 0 && !isResp) {
            // The protection goes to the reviver standing here, not to the revived player.
            me->hs->SetInvulnerability(MyConst::INVULNERABILITY_TIME_I_RES);
            revGo();
        }
        return;
    }
    if (!localNear()) return;
    Count(dt);
    if (timer <= 0 && !isResp) {
        me->hs->SetInvulnerability(MyConst::INVULNERABILITY_TIME_SOLO);
        revGo();
    }
}

void GraveScr::revGo() {
    // Asked once per showing: the revival hides the grave, a repeat would only flood the room.
    if (isResp || !pgs) return;
    isResp = true;
    if (GameScr::isOffline()) {
        pgs->ReviveSelf();
        return;
    }
    PlayerGOscr* me = PlayerGOscr::instance.get();
    // The reviver's position is passed on, not the grave's.
    if (me && me->hs) pgs->callRevivePlace(me->hs->getPos());
}

void GraveScr::Hide(bool /*withEffect*/) {
    // A second Hide does nothing, so the sound and the shatter come once per showing.
    if (!IsShown()) return;
    const qx::Vector3 at = transform()->position();
    CameraFollowScr* cam = PlayerGOscr::PlayCamera();
    if (cam && cam->InCamera(at) && pgs && pgs->pss) pgs->pss->playSound(8, false);
    CancelInvoke();
    gameObject()->SetActive(false);
    if (pgs && pgs->heroEffects && pgs->heroEffects->graveDisapear) pgs->heroEffects->graveDisapear->Show(at);
}

void GraveScr::Disapear() {
    if (col) col->SetIsTrigger(true);
    if (graveSR) graveSR->color = {0, 0, 0, 0.5f};
}
