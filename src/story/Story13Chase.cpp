/*
 * Pushes a wall to the right each frame while it is enabled, hits the hero it reaches, and ends
 * the pursuit on Go. Update ramps the speed and moves by an averaged frame time kept between
 * frames, while a respawn runs Refresh, which rewinds both position and speed. Go clears the
 * wall's isEnab, the flag Update tests first, and cancels the screen effect run by
 * Story13KillBoss.
 */
#include "story/Story13Chase.h"

#include <algorithm>

#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "presentation/sound/MyMusicBox.h"
#include "story/Story13KillBoss.h"
#include "story/StoryHero.h"
#include "story/StoryShow.h"

namespace StoryOnly {

QX_COMPONENT(Story13KillWall) {
    r.field("spd", &Story13KillWall::spd)
        .field("box", &Story13KillWall::box)
        .field("isEnab", &Story13KillWall::isEnab)
        .method("Refresh", &Story13KillWall::Refresh);
}

QX_COMPONENT(Story13GlitchDisapear) {
    r.field("skw", &Story13GlitchDisapear::skw)
        .field("enab", &Story13GlitchDisapear::enab)
        .field("disab", &Story13GlitchDisapear::disab)
        .field("skb", &Story13GlitchDisapear::skb)
        .method("Go", &Story13GlitchDisapear::Go);
}

namespace {
constexpr float MIN_DT = 1.f / 60.f, MAX_DT = 0.025f;
constexpr float SPEED_UP = 0.03f; // per frame
constexpr float CATCH = 1.f;      // the hero is caught this close behind the wall's front
constexpr int CAUGHT_DAMAGE = 9999;
} // namespace

void Story13KillWall::Awake() {
    startPos = transform()->position();
    if (!box) box = GetComponent<qx::BoxCollider2D>();
    deltaT = std::clamp(qx::Time::deltaTime, MIN_DT, MAX_DT);
    respawn.Listen(this, &Story13KillWall::Refresh);
}

void Story13KillWall::Start() {
    if (!respawn.Listening()) respawn.Listen(this, &Story13KillWall::Refresh);
}

// Leaves isEnab alone, so a wall already stopped by Go stays stopped after a respawn.
void Story13KillWall::Refresh() {
    transform()->SetPosition(startPos);
    speed = 0;
}

void Story13KillWall::Update() {
    if (!isEnab) return;
    const float dt = qx::Time::deltaTime;
    // A zero step, or one of a second or more, leaves the average as it was. Others are averaged
    // and limited: 0.02 with a 0.1 frame gives 0.06, cut to 0.025, so one slow frame cannot make
    // the wall leap.
    if (dt > 0 && dt < 1) deltaT = std::clamp((deltaT + dt) / 2, MIN_DT, MAX_DT);
    if (speed < spd) {
        speed += SPEED_UP;
        // The difference is negative after an overshoot, so this also caps the speed: with spd 1,
        // 0.98 steps to 1.01 and is set back to 1.
        if (spd - speed < SPEED_UP) speed = spd;
    }
    // It goes on by the smoothed frame time, so a paused game does not stop it.
    qx::Vector3 p = transform()->position();
    p.x += speed * deltaT;
    transform()->SetPosition(p);
    qx::Transform* hero = StoryHero::Body();
    if (hero && hero->position().x < p.x + CATCH) {
        // Resume comes before the hit because the wall also moves, and can catch the hero, during
        // a pause.
        if (GameUIScr* ui = GameUIScr::instance.get()) ui->clkResume();
        if (HeroScr* hs = StoryHero::Hero()) hs->takeHit(CAUGHT_DAMAGE);
    }
}

void Story13GlitchDisapear::Go() {
    if (isGo) return;
    isGo = true;
    StoryShow::Set(enab, true);
    StoryShow::Set(disab, false);
    if (MyMusicBox* music = MyMusicBox::instance.get()) music->Stop();
    if (skw) skw->isEnab = false;
    if (skb) skb->CancelVHS();
}

} // namespace StoryOnly
