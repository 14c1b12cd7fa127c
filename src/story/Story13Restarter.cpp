/*
 * Resets listed objects when the hero respawns, and separately lets a shadow copy the hero's
 * position once its state is 1.
 */
#include "story/Story13Restarter.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "story/StoryHero.h"
#include "story/StoryShow.h"

namespace StoryOnly {

QX_COMPONENT(Story13Restarter) {
    r.field("toEnable", &Story13Restarter::toEnable)
        .field("toDisable", &Story13Restarter::toDisable)
        .method("Refresh", &Story13Restarter::Refresh);
}

void Story13Restarter::OnEnable() {
    // OnEnable can run many times in an object's life; the check keeps it from registering a
    // second time.
    if (!respawn.Listening()) respawn.Listen(this, &Story13Restarter::Refresh);
}

void Story13Restarter::Refresh() {
    // Enabling comes last, so an object in both lists ends up on.
    StoryShow::Set(toDisable, false);
    StoryShow::Set(toEnable, true);
}

} // namespace StoryOnly

QX_COMPONENT(Story13ShadowsOfBoss) {
    r.field("state", &Story13ShadowsOfBoss::state).method("SetState1", &Story13ShadowsOfBoss::SetState1);
}

void Story13ShadowsOfBoss::Update() {
    if (state != 1) return;
    // Copies the whole position, depth included; while there is no hero body the shadow stays
    // where it was.
    if (qx::Transform* body = StoryHero::Body()) transform()->SetPosition(body->position());
}
