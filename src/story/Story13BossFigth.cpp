/*
 * Watches the hero and a movable box every frame and steers the boss fight by their positions. Up
 * to boss state 2 the box is held inside the arena; in state 3 it is kept ahead of killWall
 * instead. In between, the hero's x carries the boss from state 3 up to 7, and beyond chaseEndX
 * the chase object is told to go.
 */
#include "story/Story13BossFigth.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "story/Story13Boss.h"
#include "story/Story13Chase.h"
#include "story/StoryHero.h"
#include "world/ShiftTileScr.h"

namespace StoryOnly {

QX_COMPONENT(Story13BossFigth) {
    r.field("s13gd", &Story13BossFigth::s13gd)
        .field("killBox", &Story13BossFigth::killBox)
        .field("killWall", &Story13BossFigth::killWall)
        .field("boss", &Story13BossFigth::boss)
        .field("ey", &Story13BossFigth::ey)
        .field("ex", &Story13BossFigth::ex)
        .field("ex2", &Story13BossFigth::ex2)
        .field("ex3", &Story13BossFigth::ex3)
        .field("state4X", &Story13BossFigth::state4X)
        .field("state5X", &Story13BossFigth::state5X)
        .field("state6X", &Story13BossFigth::state6X)
        .field("state7X", &Story13BossFigth::state7X)
        .field("chaseEndX", &Story13BossFigth::chaseEndX)
        .method("Atack1", &Story13BossFigth::Atack1)
        .method("Atack2", &Story13BossFigth::Atack2)
        .method("Atack3", &Story13BossFigth::Atack3)
        .method("Atack4", &Story13BossFigth::Atack4)
        .method("Do1", &Story13BossFigth::Do1);
}

namespace {
// Puts a corrected box just inside the edge, so the same test does not fire again at once.
constexpr float INSET = 0.1f;
constexpr float AHEAD_OF_WALL = 0.3f;
} // namespace

ShiftTileScr* Story13BossFigth::Box() const {
    // Null when the box or its tile component is absent; Update then skips the box rules but still
    // advances the states.
    return killBox ? killBox->gameObject()->GetComponent<ShiftTileScr>() : nullptr;
}

void Story13BossFigth::Update() {
    Story13Boss* b = boss.get();
    if (!b) return;
    ShiftTileScr* box = Box();
    // The box's pending position is local to its parent, as the tile moves itself.
    if (box && b->state <= 2) {
        qx::Vector3 p = killBox->localPosition();
        const bool high = p.y > ey;
        if (high) p.y = ey - INSET;
        if (high || p.x < ex2 || p.x > ex) {
            if (p.x > ex) p.x = ex - INSET;
            if (p.x < ex2) p.x = ex2 + INSET;
            // Written only after a correction, so a box within bounds keeps the move it has
            // pending.
            box->newPos = p;
        }
    }
    qx::Transform* hero = StoryHero::Body();
    const float hx = hero ? hero->position().x : 0.f;
    if (hero) {
        // Separate tests in rising order: a hero already past several marks takes the boss through
        // each state in one frame, and no entry action is skipped.
        if (b->state == 3 && hx > state4X) b->SetState(4);
        if (b->state == 4 && hx > state5X) b->SetState(5);
        if (b->state == 5 && hx > state6X) b->state = 6;
        if (b->state == 6 && hx > state7X) b->SetState(7);
    }
    // Checked after the transitions, so the rule no longer applies in the frame that leaves state
    // 3.
    if (box && b->state == 3) {
        qx::Vector3 p = killBox->localPosition();
        if (p.y > ey) {
            p.y = ey - INSET;
            box->newPos = p;
            // The height correction wins this frame; the wall test waits for the next one.
            return;
        }
        if (killWall && p.x < killWall->position().x + ex3) {
            p.x = killWall->position().x + ex3 + AHEAD_OF_WALL;
            box->newPos = p;
        }
    }
    // Runs again on each frame the hero stays past the mark.
    if (hero && hx > chaseEndX && s13gd) s13gd->Go();
}

} // namespace StoryOnly
