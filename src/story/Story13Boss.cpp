/*
 * Drives a boss fight as a loop of queued attacks and timed openings. DoAtack fills the sequencer
 * with moves, waits and casts and ends it with NextRandomAtack, which opens the window and
 * schedules the next attack. TakeHit closes the window and counts HP down: the second hit puts a
 * spell in place of the next attack, and the third goes through GoFase2 to state 3, after which
 * SetState is driven from outside. Refresh puts the fight back after a respawn. Awake has to run
 * before anything is queued, because it creates the sequencer.
 */
#include "story/Story13Boss.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/CameraFollowScr.h"
#include "story/LaserAtack.h"
#include "story/Story13Console.h"
#include "story/StoryHero.h"
#include "story/StoryShow.h"
#include "story/WhatToDoGO.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"

using qx::Vector3;

namespace StoryOnly {

using StoryShow::Set;

// Invoke and CancelInvoke below pass several of these method names as strings, so a rename has to
// reach both places.
QX_COMPONENT(Story13Boss) {
    r.field("sprite", &Story13Boss::sprite)
        .field("spriteTr", &Story13Boss::spriteTr)
        .field("speed", &Story13Boss::speed)
        .field("state", &Story13Boss::state)
        .field("keyGo", &Story13Boss::keyGo)
        .field("wtdGOMain", &Story13Boss::wtdGOMain)
        .field("eye", &Story13Boss::eye)
        .field("invincibleLight", &Story13Boss::invincibleLight)
        .field("circleBotAtack", &Story13Boss::circleBotAtack)
        .field("alert", &Story13Boss::alert)
        .field("goa1", &Story13Boss::goa1)
        .field("goa2", &Story13Boss::goa2)
        .field("goa3", &Story13Boss::goa3)
        .field("letter3", &Story13Boss::letter3)
        .field("rotorTr", &Story13Boss::rotorTr)
        .field("camTr", &Story13Boss::camTr)
        .field("platform", &Story13Boss::platform)
        .field("cons", &Story13Boss::cons)
        .field("HP", &Story13Boss::HP)
        .field("hitPs", &Story13Boss::hitPs)
        .field("laserAtack", &Story13Boss::laserAtack)
        .field("vecLeft", &Story13Boss::vecLeft)
        .field("vecRight", &Story13Boss::vecRight)
        .field("hitAus", &Story13Boss::hitAus)
        .field("hitAus2", &Story13Boss::hitAus2)
        .field("killAnimGo", &Story13Boss::killAnimGo)
        .field("otherGos", &Story13Boss::otherGos)
        .field("NIT", &Story13Boss::NIT)
        .field("goKillBotCast", &Story13Boss::goKillBotCast)
        .field("psJump", &Story13Boss::psJump)
        .field("atack2GO", &Story13Boss::atack2GO)
        .field("atack3", &Story13Boss::atack3)
        .field("toEnab2", &Story13Boss::toEnab2)
        .field("toDisab2", &Story13Boss::toDisab2)
        .field("toEnab3", &Story13Boss::toEnab3)
        .field("toDisab3", &Story13Boss::toDisab3)
        .field("keyLocalPos", &Story13Boss::keyLocalPos)
        .field("respawnLocalPos", &Story13Boss::respawnLocalPos)
        .field("heroFase2Pos", &Story13Boss::heroFase2Pos)
        .field("sweepFromX", &Story13Boss::sweepFromX)
        .field("sweepToX", &Story13Boss::sweepToX)
        .field("sweepY", &Story13Boss::sweepY)
        .method("Step", &Story13Boss::Step)
        .method("GoFight", &Story13Boss::GoFight)
        .method("Kick", &Story13Boss::Kick)
        .method("SetState", &Story13Boss::SetState)
        .method("DoAtack", &Story13Boss::DoAtack)
        .method("RandomAtack", &Story13Boss::RandomAtack)
        .method("NextRandomAtack", &Story13Boss::NextRandomAtack)
        .method("FirstAtack", &Story13Boss::FirstAtack)
        .method("DoSpell", &Story13Boss::DoSpell)
        .method("InvincibleTime", &Story13Boss::InvincibleTime)
        .method("NoInvincibleTime", &Story13Boss::NoInvincibleTime)
        .method("CreateCast1", &Story13Boss::CreateCast1)
        .method("Cast1", &Story13Boss::Cast1)
        .method("Cast2", &Story13Boss::Cast2)
        .method("Cast3", &Story13Boss::Cast3)
        .method("Cast4", &Story13Boss::Cast4)
        .method("Cast5", &Story13Boss::Cast5)
        .method("TakeHit", &Story13Boss::TakeHit)
        .method("GoFase2", &Story13Boss::GoFase2)
        .method("Rechange3", &Story13Boss::Rechange3)
        .method("Refresh", &Story13Boss::Refresh)
        .method("DoAnim", &Story13Boss::DoAnim)
        .method("EnabplePSJump", &Story13Boss::EnabplePSJump)
        .method("ChangeArrows", &Story13Boss::ChangeArrows)
        .method("ChangeArrows3", &Story13Boss::ChangeArrows3)
        .method("CastSpell", &Story13Boss::CastSpell)
        .method("InvisFase2", &Story13Boss::InvisFase2);
}

namespace {
// The sequencer's reference modes: 0 follows the reference on both axes, 1 only in x (the offset's
// y is then a height).
constexpr int FOLLOW_BOTH = 0, FOLLOW_X = 1;
constexpr float ATTACK_COOLDOWN = 1.f;
constexpr float SPELL_DELAY = 1.f;
constexpr int SWEEP_BOTS = 6;
constexpr float SWEEP_BOT_GAP = 0.25f;
constexpr int DASHES = 6;
constexpr int SPELL_SHOTS = 6;
constexpr int ROW_LASERS = 2; // on each side of the middle one
constexpr float ROW_GAP = 2.f;

void PlaySound(const qx::Ref<qx::AudioSource>& aus) {
    if (aus && MyConst::isSound) aus->Play();
}
} // namespace

void Story13Boss::Awake() {
    wtdManager = std::make_unique<WhatToDoManager>(this);
}

void Story13Boss::Start() {
    // The glide starts from where the scene put the boss, not from the origin.
    dPlatform = tr()->position();
}

void Story13Boss::OnEnable() {
    // Enabling can happen more than once; the check keeps the hook from being registered twice.
    if (!respawn.Listening()) respawn.Listen(this, &Story13Boss::Refresh);
}

// ---- the queues

void Story13Boss::Move(qx::Transform* ref, Vector3 offset, float spd, int mode) {
    // Without its reference (no hero yet) the step stays where the boss is.
    if (ref)
        wtdManager->AddWTD(std::make_shared<WTDMoveTransform>(tr(), ref, offset, spd, mode));
    else
        wtdManager->AddWTD(std::make_shared<WTDMoveTransform>(tr(), tr()->position(), spd, false));
}

// Queues a method call to run when the sequencer reaches it. The step holds a Ref and tests it at
// that moment, so it does not call into a boss that is gone by then.
void Story13Boss::Act(void (Story13Boss::*fn)()) {
    qx::Ref<Story13Boss> self = this;
    wtdManager->AddWTD(std::make_shared<WTDAction>([self, fn] {
        if (self) (self.get()->*fn)();
    }));
}

void Story13Boss::Wait(float seconds) {
    wtdManager->AddWTD(std::make_shared<WTDWait>(seconds));
}

// Queues the scene-made steps, taken from the WTDDot children in child order. Unlike DoAtack it
// does not clear the queue first.
void Story13Boss::Step() {
    wtdDotList.clear();
    if (wtdGOMain)
        for (qx::Transform* c : wtdGOMain->transform()->Children())
            if (auto* d = c->gameObject()->GetComponent<WTDDot>()) wtdDotList.push_back(d);
    wtdManager->AddWTD(wtdDotList);
    wtdManager->DoNow();
}

void Story13Boss::GoFight() {
    // A beaten boss cannot be started again until Refresh restores HP.
    if (HP <= 0) return;
    if (cons) cons->Show();
    Invoke("FirstAtack", 1.5f);
}

void Story13Boss::FirstAtack() {
    SetState(2);
    // Opening with attack 0 also records it in oldAtack, so the first random pick is 1 or 2.
    DoAtack(0);
}

void Story13Boss::DoAtack(int atk_id) {
    oldAtack = atk_id;
    state = 2;
    // For a second after an accepted attack, another call leaves the running queue alone.
    if (spellCd > 0) return;
    if (atk_id < 0 || atk_id > 3) {
        qx::Log::Warning("Story13Boss: no attack " + std::to_string(atk_id));
        return;
    }
    spellCd = ATTACK_COOLDOWN;
    // Drops what is left of the former queue, including its closing NextRandomAtack, so two attack
    // cycles do not overlap.
    wtdManager->Clear();
    const Vector3 at = tr()->position();
    switch (atk_id) {
    case 0: // the sweep: over the arena, dropping bots
        // First out to the side at the present height, then to the sweep height, then across. The
        // offsets are measured from the camera in x, so the sweep stays with the view.
        Move(camTr.get(), {sweepFromX, at.y, 0}, 3 * speed, FOLLOW_X);
        Move(camTr.get(), {sweepFromX, sweepY, 0}, 100, FOLLOW_X);
        // Cast1 only schedules its bots and returns, so they drop while the next move carries the
        // boss across.
        Act(&Story13Boss::Cast1);
        Move(camTr.get(), {sweepToX, sweepY, 0}, 3 * speed, FOLLOW_X);
        break;
    case 1: // one laser beside the hero
        Move(StoryHero::Body(), {-2, 0, 0}, 2 * speed, FOLLOW_BOTH);
        Act(&Story13Boss::Cast2);
        // Holds back the closing step, and with it the window, for two seconds after the cast.
        Wait(2);
        break;
    case 2: // a row of lasers over the arena
        Move(platform.get(), {0, 3, 0}, 2.5f * speed, FOLLOW_BOTH);
        Act(&Story13Boss::Cast3);
        Wait(4);
        break;
    case 3: // dashes, each leaving a homing bot
        for (int i = 0; i < DASHES; ++i) {
            // The point is drawn while the queue is being built, not when the dash starts: 6 to 9
            // to either side of the platform and up to 7 above or below it.
            Move(platform.get(), GetVec3(6, 9, 7), 15 * speed, FOLLOW_BOTH);
            Wait(0.3f);
            Act(&Story13Boss::Cast4);
        }
        Wait(1);
        break;
    }
    // The cycle hangs on this last step: without it no window would open and no further attack
    // would be scheduled.
    Act(&Story13Boss::NextRandomAtack);
    wtdManager->DoNow();
}

void Story13Boss::NextRandomAtack() {
    // State 1 opens the window for NIT seconds, and the next attack is due after the same NIT, so
    // by default both fall five seconds from here.
    SetState(1);
    Invoke("RandomAtack", NIT);
}

void Story13Boss::RandomAtack() {
    // Never the same attack twice running; the dashes only come when the scene asks for them.
    int n = 0;
    // Draws 0, 1 or 2 and repeats on a match. After attack 1 the result is 0 or 2; after attack 3
    // the first draw is accepted.
    do
        n = qx::Random::Range(0, 3);
    while (n == oldAtack);
    DoAtack(n);
}

void Story13Boss::DoSpell() {
    // Fills the queue directly rather than through DoAtack, so neither the cooldown nor oldAtack
    // is touched. Six rounds of 0.9 and 1.2 seconds make 12.6 seconds of waiting, plus the
    // flights.
    wtdManager->Clear();
    for (int i = 0; i < SPELL_SHOTS; ++i) {
        Move(platform.get(), GetVec3(6, 8, 9), 10 * speed, FOLLOW_BOTH);
        Wait(0.9f);
        Act(&Story13Boss::Cast5);
        Wait(1.2f);
    }
    Act(&Story13Boss::NextRandomAtack);
    wtdManager->DoNow();
}

// ---- the window

void Story13Boss::NoInvincibleTime() {
    Set(alert, true);
    // The light is more than a sign: TakeHit tests whether it is active, so switching it off is
    // what opens the window.
    Set(invincibleLight, false);
    Invoke("InvincibleTime", NIT);
}

void Story13Boss::InvincibleTime() {
    Set(alert, false);
    Set(invincibleLight, true);
}

void Story13Boss::OnTriggerStay2D(qx::Collider2D* other) {
    // Contact is reported for as long as it lasts; TakeHit closes the window after a hit, so a
    // long touch does not cost a second HP.
    if (other && other->gameObject()->name == "Udar") TakeHit();
}

void Story13Boss::TakeHit() {
    // If no light is set, this test does not stop the hit.
    if (invincibleLight && invincibleLight->activeSelf()) return;
    // A beaten boss takes no more hits (the window it was beaten in is still open).
    if (HP <= 0) return;
    if (hitPs) hitPs->Play();
    --HP;
    // Counted from 3: the first hit lands here with 2 left, the second in the next branch with 1,
    // and the third ends the phase.
    if (HP == 2) {
        PlaySound(hitAus);
        Set(goa1, true);
    } else if (HP == 1) {
        PlaySound(hitAus);
        Invoke("DoSpell", SPELL_DELAY);
        // A random attack still due would clear the spell's queue half way. The spell schedules
        // the next one itself when it ends.
        CancelInvoke("RandomAtack");
        Set(goa2, true);
    }
    if (HP > 0) {
        // The window closes now, so the timed close set by NoInvincibleTime is no longer needed.
        CancelInvoke("InvincibleTime");
        InvincibleTime();
    } else {
        PlaySound(hitAus2);
        Set(goa3, true);
        GoFase2();
    }
}

// ---- casts

qx::GameObject* Story13Boss::Spawn(const std::string& templ, Vector3 at, qx::Transform* parent) {
    // An empty template name means there is nothing to spawn; the null result is handled by Laser
    // and ignored by the other casts.
    if (templ.empty()) return nullptr;
    qx::GameObject* go = gameObject()->engine()->Instantiate(templ, at, parent);
    if (go) {
        // World position and rotation are set after parenting and before activation, so an
        // instance that starts inactive wakes up already in place.
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles({0, 0, 0});
        go->SetActive(true);
    }
    return go;
}

void Story13Boss::Laser(Vector3 at, float angle, float animSpeed, qx::Transform* parent) {
    if (qx::GameObject* go = Spawn(laserAtack, at, parent))
        if (auto* l = go->GetComponent<LaserAtack>()) l->Set(at, angle, animSpeed);
}

void Story13Boss::RestartEye() {
    // Switching an active object on again would change nothing; going through off makes it start
    // anew.
    Set(eye, false);
    Set(eye, true);
}

void Story13Boss::Cast1() {
    // The delays run from 0 to 1.25 seconds in steps of 0.25. CreateCast1 reads the boss's
    // position when it fires, which strings the bots out along the flight.
    for (int i = 0; i < SWEEP_BOTS; ++i)
        Invoke("CreateCast1", SWEEP_BOT_GAP * static_cast<float>(i));
}

void Story13Boss::CreateCast1() {
    Spawn(goKillBotCast, tr()->position(), nullptr);
}

void Story13Boss::Cast2() {
    RestartEye();
    Laser(tr()->position(), 90, 1, nullptr);
}

void Story13Boss::Cast3() {
    RestartEye();
    const Vector3 at = tr()->position();
    // Five lasers at -4, -2, 0, 2 and 4 from the boss, parented to the platform so that they move
    // with it.
    for (int i = -ROW_LASERS; i <= ROW_LASERS; ++i)
        Laser({at.x + ROW_GAP * static_cast<float>(i), at.y, 0}, 0, 1, platform.get());
}

void Story13Boss::Cast4() {
    Spawn(circleBotAtack, tr()->position(), nullptr);
}

void Story13Boss::Cast5() {
    RestartEye();
    const Vector3 at = tr()->position();
    qx::Transform* hero = StoryHero::Body();
    // Without a hero the angle is -90, which turns into a laser angle of 0 below, the same as in
    // the row of Cast3.
    const float a = hero ? MyFunc::getAngle(at, hero->position(), 0) : -90.f;
    Laser(at, -(a + 90), 2, nullptr);
}

// ---- the second phase

void Story13Boss::GoFase2() {
    CameraFollowScr* cam = CameraFollowScr::instance.get();
    if (cam) cam->changeMinMax(-1000, 1000, -1000, 1000, false);
    // Covers every bot the engine finds, not just those dropped by the boss.
    for (BotType* bot : gameObject()->engine()->FindObjectsOfType<BotType>())
        if (BotMove* m = bot->bm.get()) m->Kill(1000);
    Set(sprite, false);
    Set(goa1, false);
    Set(goa2, false);
    Set(goa3, false);
    if (HeroScr* hero = StoryHero::Hero()) hero->isInvulnerability = true;
    if (PlayerGOscr* p = PlayerGOscr::instance.get()) p->BlockHero();
    if (HeroMoveScr* hms = StoryHero::Move()) {
        // Gravity goes first, since it would pull against the one-second move to heroFase2Pos.
        hms->SetGravityScale(0);
        hms->SetState(HeroMoveScr::NOT_UPDATE);
        hms->HardMoveToByTime(heroFase2Pos, 1, nullptr);
    }
    if (cam) cam->startShake(3, 0, 0.15f, 6);
    Set(killAnimGo, true);
    if (auto* a = GetComponent<qx::Animator>()) a->SetEnabled(false);
    if (auto* c = GetComponent<qx::CircleCollider2D>()) c->SetEnabled(false);
    Set(otherGos, false);
    // The third hit lands inside a window, when the next attack is already scheduled; DoAtack
    // would set the state back to 2 and break the chase.
    CancelInvoke("RandomAtack");
    state = 3;
}

// Forces the defeat from any point of the fight, window or not. All pending calls are dropped
// first, so no spell or attack can start during the second phase.
void Story13Boss::Kick() {
    StopAllCoroutines();
    CancelInvoke();
    if (hitPs) hitPs->Play();
    HP = 0;
    PlaySound(hitAus2);
    Set(goa3, true);
    GoFase2();
}

void Story13Boss::SetState(int s) {
    // States 1, 4, 5 and 7 have an entry action; other values are just stored. The new state is
    // written after the action, so code called from a case still sees the old one.
    switch (s) {
    case 1:
        if (cons) cons->Show();
        NoInvincibleTime();
        break;
    case 4:
        if (letter3) {
            if (qx::Transform* hero = StoryHero::Body()) letter3->transform()->SetPosition(hero->position());
            letter3->SetActive(true);
        }
        break;
    case 5:
        Set(atack2GO, true);
        break;
    case 7:
        atack3.Invoke();
        break;
    default:
        break;
    }
    state = s;
}

// ---- per frame

void Story13Boss::Update() {
    if (spellCd > 0) spellCd -= qx::Time::deltaTime;
    const Vector3 p = tr()->position();
    // On entry dPlatform is the position at the end of the last Update; here it becomes half of
    // the movement made since. Moved from x 10 to 10.4 in between, the boss gets 0.2 more in state
    // 1 and ends at 10.6.
    dPlatform = (p - dPlatform) * 0.5f;
    // In the window the boss glides on with half of each frame's displacement.
    if (state == 1) tr()->SetPosition(p + dPlatform);
    if (qx::Transform* s = spriteTr.get()) {
        qx::Transform* hero = StoryHero::Body();
        const float heroX = hero ? hero->position().x : p.x;
        const float sx = s->localScale().x;
        // The sign test limits writes to a change of side. With the hero on the left, a positive x
        // scale gives way to vecRight, whose x is -1 by default.
        if (tr()->position().x > heroX && sx > 0)
            s->SetLocalScale(vecRight);
        else if (tr()->position().x <= heroX && sx < 0)
            s->SetLocalScale(vecLeft);
    }
    // Read after the glide, so the boss's own extra shift does not count as movement in the next
    // frame and feed on itself.
    dPlatform = tr()->position();
}

// ---- respawn

void Story13Boss::Refresh() {
    if (keyGo) keyGo->transform()->SetLocalPosition(keyLocalPos);
    tr()->SetLocalPosition(respawnLocalPos);
    wtdManager->Clear();
    for (auto& holder : rotorTr) {
        if (!holder) continue;
        // Walks a copy, so destroying children cannot disturb the loop.
        for (qx::Transform* c : std::vector<qx::Transform*>(holder->Children()))
            qx::Destroy(c->gameObject());
    }
    Set(goa1, false);
    Set(goa2, false);
    HP = 3;
    // Has to look at the state before the next line overwrites it.
    if (state == 7) Rechange3();
    // The first phase starts over, while the chase resumes at its beginning: state 2 becomes 0,
    // state 5 becomes 3.
    state = state < 3 ? 0 : 3;
    InvincibleTime();
    CancelInvoke("RandomAtack");
    // A spell or a first attack still to come would strike the hero just brought back, at a boss that
    // is meant to wait for the fight to start again.
    CancelInvoke("DoSpell");
    CancelInvoke("FirstAtack");
    Set(letter3, false);
}

// ---- bound to the scene

void Story13Boss::DoAnim(int n) {
    if (n == 0) Step();
}

void Story13Boss::EnabplePSJump() {
    if (psJump) psJump->Play();
}

void Story13Boss::ChangeArrows() {
    if (HeroMoveScr* hms = StoryHero::Move()) hms->upRight();
    Set(toEnab2, true);
    Set(toDisab2, false);
}

void Story13Boss::ChangeArrows3() {
    if (HeroMoveScr* hms = StoryHero::Move()) hms->upRight();
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->uPower2();
    Set(toEnab3, true);
    Set(toDisab3, false);
}

// Reverses the object swap made by ChangeArrows3; Refresh uses it for a respawn in state 7.
void Story13Boss::Rechange3() {
    Set(toDisab3, true);
    Set(toEnab3, false);
}

// ---- helpers

Vector3 Story13Boss::GetVec3(float drm, float drr, float dr) {
    // The size of x is drawn first and its side second, so x never falls between -drm and drm:
    // GetVec3(6, 9, 7) may give -7.5 and 3, but not an x of 2.
    float x = qx::Random::Range(drm, drr);
    if (qx::Random::Value() < 0.5f) x = -x;
    return {x, qx::Random::Range(-dr, dr), 0};
}

void Story13Boss::MoveTo(Vector3 p) {
    // Makes one frame's step and stops at the target without overshooting, so it has to be called
    // every frame. At speed 7, a frame of 0.02 seconds covers 0.14.
    tr()->SetPosition(Vector3::MoveTowards(tr()->position(), p, speed * qx::Time::deltaTime));
}

void Story13Boss::MoveToLocal(Vector3 p) {
    tr()->SetLocalPosition(Vector3::MoveTowards(tr()->localPosition(), p, speed * qx::Time::deltaTime));
}

} // namespace StoryOnly
