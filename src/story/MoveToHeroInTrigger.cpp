#include "story/MoveToHeroInTrigger.h"

#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(MoveToHeroInTrigger) {
    r.field("speed", &MoveToHeroInTrigger::speed)
        .field("target", &MoveToHeroInTrigger::target)
        .field("isX", &MoveToHeroInTrigger::isX)
        .field("isY", &MoveToHeroInTrigger::isY);
}

void MoveToHeroInTrigger::Awake() {
    sp = transform()->position();
    if (qx::Transform* t = target.get()) vec = t->position();
}

void MoveToHeroInTrigger::OnTriggerEnter2D(qx::Collider2D* other) {
    if (GameScr::forMe(other)) isActive = true;
}

void MoveToHeroInTrigger::OnTriggerExit2D(qx::Collider2D* other) {
    if (GameScr::forMe(other)) isActive = false;
}

void MoveToHeroInTrigger::Update() {
    if (!isActive) return;
    if (PlayerGOscr* player = PlayerGOscr::instance.get()) Lean(player->GetPos());
}

void MoveToHeroInTrigger::Lean(qx::Vector3 hero) {
    qx::Transform* t = target.get();
    if (!t) return;
    // The axes that are not followed are pinned in the goal itself, so the whole step goes into
    // the followed ones and the target arrives exactly under (or beside) the hero.
    qx::Vector3 goal{isX ? hero.x : sp.x, isY ? hero.y : sp.y, t->position().z};
    // A step per frame, not per second.
    vec = MyCoroutine::MoveToward(t->position(), goal, speed);
    t->SetPosition(vec);
}
