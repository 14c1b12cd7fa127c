/*
 * Shows a glitch and, after a short delay, activates the bot and gives it its motion. Awake and
 * Set both go through Appear, which queues Createobj; Set first moves the object, so the glitch
 * plays at the new place.
 */
#include "story/Story13KillBotAtack.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "story/StoryHero.h"
#include "world/GlitchWall.h"
#include "world/IBody.h"
#include "world/MyPositionMovingScr.h"

namespace StoryOnly {

QX_COMPONENT(Story13KillBotAtack) {
    r.field("gw", &Story13KillBotAtack::gw)
        .field("obj", &Story13KillBotAtack::obj)
        .field("mode", &Story13KillBotAtack::mode)
        .method("Createobj", &Story13KillBotAtack::Createobj);
}

namespace {
constexpr float GLITCH_TIME = 0.3f;
// Shorter than GLITCH_TIME, so the bot turns up while the glitch is still covering the spot.
constexpr float BOT_DELAY = 0.2f;
constexpr float DROP_BRAKE = 0.2f;
} // namespace

void Story13KillBotAtack::Awake() {
    Appear();
}

void Story13KillBotAtack::Set(qx::Vector3 pos) {
    transform()->SetPosition(pos);
    Appear();
}

void Story13KillBotAtack::Appear() {
    if (GlitchWall* g = gw.get()) {
        // The glitch is sized and started before its object is activated, so it is not shown with
        // its earlier settings.
        g->SetSize(1, 1);
        g->StartPos({0, 0, 0}, GLITCH_TIME, false, true);
        g->gameObject()->SetActive(true);
    }
    Invoke("Createobj", BOT_DELAY);
}

void Story13KillBotAtack::Createobj() {
    if (!obj) return;
    obj->SetActive(true);
    if (mode == 0) {
        // Mode 0 pushes straight down, through the object's IBody; without one the bot simply gets
        // no push.
        SetSpeed({0, -3});
    } else if (mode == 1 && obj->transform()->childCount() > 0) {
        // The mover sits on the first child, not on obj itself, so the child count is checked
        // before the lookup.
        if (auto* mover = obj->transform()->GetChild(0)->gameObject()->GetComponent<MyPositionMovingScr>())
            mover->target = StoryHero::Body();
    }
}

void Story13KillBotAtack::SetSpeed(qx::Vector2 v) {
    if (!obj) return;
    if (auto* body = obj->GetComponent<IBody>()) body->AddSpeed(v, DROP_BRAKE);
}

} // namespace StoryOnly
