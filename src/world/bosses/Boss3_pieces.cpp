/*
 * Breaks a boss piece in two steps. SetState(1) on an intact piece schedules Boom, which only
 * reports the hit to the boss; the boss answers through TakeHit, where the piece changes its state
 * and look.
 */
#include "world/bosses/Boss3_pieces.h"

#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "world/bosses/BossScr.h"

QX_COMPONENT(Boss3_pieces) {
    r.field("spr1", &Boss3_pieces::spr1)
        .field("spr2", &Boss3_pieces::spr2)
        .field("bs", &Boss3_pieces::bs)
        .method("Boom", static_cast<void (Boss3_pieces::*)()>(&Boss3_pieces::Boom))
        .method("SetState", &Boss3_pieces::SetState);
}

namespace {
void Show(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void Boss3_pieces::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    qx::Transform* tr = transform();
    auto childAt = [tr](int i) -> qx::GameObject* {
        return i < tr->childCount() ? tr->GetChild(i)->gameObject() : nullptr;
    };
    // The scene must keep this child order. A missing child gives null, which Show skips.
    psgo = childAt(0);
    effect = childAt(1);
    bullets = childAt(2);
}

void Boss3_pieces::SetState(int state_f) {
    // state turns 1 only in TakeHit, so a repeat call during the delay passes this test too; the
    // boss's setHit ignores a piece whose state is not 0.
    if (state_f == 1 && state == 0) Invoke("Boom", BREAK_AFTER);
}

void Boss3_pieces::Boom() {
    if (bs) bs->TakeHit(this);
}

void Boss3_pieces::TakeHit(int) {
    state = 1;
    if (sr) sr->sprite = spr2;
    Show(psgo, true);
    Show(effect, false);
    Show(bullets, true);
}

void Boss3_pieces::RefreshPart() {
    // A shot from before the restart must not break the piece in the new run.
    CancelInvoke("Boom");
    if (sr) sr->sprite = spr1;
    gameObject()->SetActive(true);
    Show(psgo, false);
    Show(effect, true);
    Show(bullets, false);
    state = 0;
}
