/*
 * Steers a rescue platform by rewriting the path of its MoveGO. StartSave sends it down and books
 * TeleportForSave, which puts it below the hero and begins the chase. Update then renews the goal
 * from the hero's position until a collision with the local hero switches the mode to carrying,
 * and the platform goes idle again once it stands at saveHomePos.
 */
#include "story/Story7SavePlatform.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "world/MoveGO.h"

using Story7SavePlatform = StoryOnly::Story7SavePlatform;

QX_COMPONENT(Story7SavePlatform) {
    r.field("mode", &Story7SavePlatform::mode)
        .field("moveGO", &Story7SavePlatform::moveGO)
        .field("saveHomePos", &Story7SavePlatform::saveHomePos)
        .field("dropDepth", &Story7SavePlatform::dropDepth)
        .field("riseFrom", &Story7SavePlatform::riseFrom)
        .field("underHero", &Story7SavePlatform::underHero)
        .field("dropSpeed", &Story7SavePlatform::dropSpeed)
        .field("riseSpeed", &Story7SavePlatform::riseSpeed)
        .field("homeSpeed", &Story7SavePlatform::homeSpeed)
        .method("StartSave", &Story7SavePlatform::StartSave)
        .method("TeleportForSave", &Story7SavePlatform::TeleportForSave);
}

namespace StoryOnly {

namespace {
// When there is no player it returns false and leaves out untouched, so callers must test the
// result first.
bool HeroPos(qx::Vector3& out) {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (!player) return false;
    out = player->GetPos();
    return true;
}
} // namespace

void Story7SavePlatform::Awake() {
    if (!moveGO) moveGO = GetComponent<MoveGO>();
}

void Story7SavePlatform::SetGoal(qx::Vector3 goal) {
    if (!moveGO) return;
    auto& points = moveGO->posQueue;
    // A missing or too short path is replaced by two points; a longer one keeps its length and has
    // every point overwritten.
    if (!points || points->size() < 2) points = std::vector<qx::Vector3>(2, goal);
    for (auto& p : *points) p = goal;
}

void Story7SavePlatform::StartSave() {
    mode = kIdle;
    // Drops a teleport still pending from an earlier start, so a restart counts its 0.3 seconds
    // afresh. The mode stays idle during the drop, which keeps Update from pulling the goal back
    // to the hero.
    CancelInvoke();
    if (moveGO) {
        moveGO->SetPos(transform()->localPosition(), true);  // the step starts from where it stands
        moveGO->SetIsActive(true);
        moveGO->speed = dropSpeed;
        SetGoal(transform()->localPosition() - qx::Vector3{0, dropDepth, 0});
    }
    Invoke("TeleportForSave", 0.3f);
}

void Story7SavePlatform::TeleportForSave() {
    mode = kFollowing;
    qx::Vector3 hero;
    if (!moveGO || !HeroPos(hero)) return;
    moveGO->speed = riseSpeed;
    // With the default distances and a hero at y = 20, the platform reappears at y = 5 and heads
    // for y = 19.75.
    moveGO->SetPos(hero - qx::Vector3{0, riseFrom, 0}, true);
    SetGoal(hero - qx::Vector3{0, underHero, 0});  // not one more step toward where it dropped
}

void Story7SavePlatform::Update() {
    if (mode == kFollowing) {
        qx::Vector3 hero;
        if (HeroPos(hero)) SetGoal(hero - qx::Vector3{0, underHero, 0});
    } else if (mode == kCarrying) {
        SetGoal(saveHomePos);
        if (transform()->localPosition() == saveHomePos) mode = kIdle;
    }
}

// The mode is not tested: a hero landing on the platform at rest at home also sets kCarrying, and
// the next Update finds it at home and sets kIdle again.
void Story7SavePlatform::OnCollisionEnter2D(const qx::Collision2D& collision) {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (!player || !collision.collider || !GameScr::forMe(collision.collider)) return;
    // Only the local hero rides home.
    auto* hero = collision.gameObject ? collision.gameObject->GetComponentInParent<HeroScr>() : nullptr;
    if (hero && hero != player->hs.get()) return;
    mode = kCarrying;
    if (moveGO) moveGO->speed = homeSpeed;
}

} // namespace StoryOnly
