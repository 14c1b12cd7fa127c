/*
 * Stages the boss's defeat from Awake and then runs on timers. Awake switches the scene objects,
 * parks the box, stops the hero and queues the later steps. DisableVHS and EnableVHS each schedule
 * the other, so the distortion keeps alternating until Refresh, on a respawn, or CancelVHS, called
 * at the end of the chase, breaks the chain.
 */
#include "story/Story13KillBoss.h"

#include "foundation/MyCoroutine.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "story/StoryHero.h"
#include "story/StoryShow.h"
#include "world/GlitchWall.h"
#include "world/ShiftTileScr.h"

namespace StoryOnly {

using StoryShow::Set;

QX_COMPONENT(Story13KillBoss) {
    r.field("grn", &Story13KillBoss::grn)
        .field("blu", &Story13KillBoss::blu)
        .field("red", &Story13KillBoss::red)
        .field("boss", &Story13KillBoss::boss)
        .field("CP", &Story13KillBoss::CP)
        .field("sts", &Story13KillBoss::sts)
        .field("letter1", &Story13KillBoss::letter1)
        .field("reye1", &Story13KillBoss::reye1)
        .field("reye2", &Story13KillBoss::reye2)
        .field("glitchWall", &Story13KillBoss::glitchWall)
        .field("glitchInst", &Story13KillBoss::glitchInst)
        .field("gw", &Story13KillBoss::gw)
        .field("blockPos", &Story13KillBoss::blockPos)
        .field("toEnable", &Story13KillBoss::toEnable)
        .field("toDisable", &Story13KillBoss::toDisable)
        .field("vhs", &Story13KillBoss::vhs)
        .field("cpPos", &Story13KillBoss::cpPos)
        .method("Refresh", &Story13KillBoss::Refresh)
        .method("CreateLetter", &Story13KillBoss::CreateLetter)
        .method("EnableVHS", &Story13KillBoss::EnableVHS)
        .method("DisableVHS", &Story13KillBoss::DisableVHS)
        .method("CancelVHS", &Story13KillBoss::CancelVHS);
}

namespace {
constexpr float WALL_SIZE = 2, WALL_TIME = 0.3f;
constexpr float FIRST_FLICKER = 6, LETTER_AT = 4, GLITCH_WALL_AT = 3;
} // namespace

void Story13KillBoss::Awake() {
    // Disabling comes first, so an object listed in both ends up enabled.
    Set(toDisable, false);
    Set(toEnable, true);
    SetVHS(true);
    qx::Engine* engine = gameObject()->engine();
    // Spawns one glitch wall at the given point; an empty template name or a template without a
    // GlitchWall component is tolerated.
    auto wall = [&](qx::Vector3 at) {
        if (gw.empty()) return;
        if (qx::GameObject* go = engine->Instantiate(gw, at))
            if (auto* w = go->GetComponent<GlitchWall>())
                w->Set(at, {WALL_SIZE, WALL_SIZE}, WALL_TIME, true, false);
    };
    if (ShiftTileScr* box = sts.get()) {
        // The first wall must be placed before the box moves, since it marks the spot the box is
        // leaving; the second marks where it arrives.
        wall(box->transform()->position());
        wall(blockPos);
        box->SetHardPosition(blockPos);
        box->isBlock = true;
    } else {
        wall(blockPos);
    }
    if (boss)
        for (auto* t : {grn.get(), blu.get(), red.get()})
            if (t) t->SetPosition(boss->position());
    // Clears the momentum the hero had at the moment of the defeat, so it does not drift on
    // through the scene.
    if (HeroScr* hero = StoryHero::Hero())
        if (qx::Rigidbody2D* rb = hero->getRb()) rb->SetVelocity({0, 0});
    if (CP) CP->SetPosition(cpPos);
    // The distortion starts on and first goes off after 6 seconds, so CreateLetter, at 4 seconds,
    // and the glitch wall, at 3, both happen during that first stretch.
    Invoke("DisableVHS", FIRST_FLICKER);
    Invoke("CreateLetter", LETTER_AT);
    if (glitchWall) StartCoroutine(MyCoroutine::SetGameObject(glitchWall, GLITCH_WALL_AT, true));
    if (glitchInst) {
        glitchInst->SetActive(true);
        if (qx::Transform* body = StoryHero::Body()) {
            // Parent first, then zero the local position: the offset is relative to the parent, so
            // the other order would leave the effect away from the hero.
            glitchInst->transform()->SetParent(body);
            glitchInst->transform()->SetLocalPosition({0, 0, 0});
        }
    }
    respawn.Listen(this, &Story13KillBoss::Refresh);
}

void Story13KillBoss::SetVHS(bool on) {
    // Looks the effect up on first need and keeps it. If there is no main camera yet, the call
    // does nothing and the next one looks again.
    if (!vhs)
        if (qx::Camera* cam = qx::Camera::main()) vhs = cam->gameObject()->GetComponent<qx::VhsDistortion>();
    if (vhs) vhs->SetOn(on);
}

// The letter is moved before it is shown, so it appears at the hero's position; with no hero body
// it is shown where it already stands.
void Story13KillBoss::CreateLetter() {
    if (letter1) {
        if (qx::Transform* body = StoryHero::Body()) letter1->transform()->SetPosition(body->position());
        letter1->SetActive(true);
    }
    Set(reye1, false);
    Set(reye2, true);
    if (HeroScr* hero = StoryHero::Hero()) hero->InvulnerabilityFalse();
}

void Story13KillBoss::DisableVHS() {
    SetVHS(false);
    // Off for 3 to 8 seconds: a random 0.4 gives 3 + 2 = 5. The on phase in EnableVHS lasts 1 to
    // 6.
    Invoke("EnableVHS", 3 + 5 * qx::Random::Range(0.f, 1.f));
}

void Story13KillBoss::EnableVHS() {
    SetVHS(true);
    Invoke("DisableVHS", 1 + 5 * qx::Random::Range(0.f, 1.f));
}

void Story13KillBoss::Refresh() {
    SetVHS(false);
    // Without this the pending timer would switch the distortion on again. It has no name
    // argument, so a CreateLetter still waiting is dropped too.
    CancelInvoke();
}

void Story13KillBoss::CancelVHS() {
    SetVHS(false);
    CancelInvoke();
}

} // namespace StoryOnly
