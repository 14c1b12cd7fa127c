/*
 * Moves a crosshair along its two tracks and fires at the boss pieces under it. Update follows tX
 * and tY and paints the sprites red while a piece in state 0 is in reach. doThis is the entry with
 * the cooldown; it runs Shot, which marks the pieces hit and calls Launch for the visible effects.
 * Refresh withdraws whatever is still pending.
 */
#include "world/bosses/AimScr.h"

#include "foundation/MyCoroutine.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "world/bosses/Boss3_pieces.h"

QX_COMPONENT(AimScr) {
    r.field("tX", &AimScr::tX)
        .field("tY", &AimScr::tY)
        .field("Targets", &AimScr::Targets)
        .field("dist", &AimScr::dist)
        .field("lasers", &AimScr::lasers)
        .field("srs", &AimScr::srs)
        .field("explosion", &AimScr::explosion)
        .method("Shot", &AimScr::Shot)
        .method("Launch", &AimScr::Launch)
        .method("Clear", &AimScr::Clear);
}

namespace {
constexpr qx::Color kRed{1, 0, 0, 1};

// The first sprite's colour doubles as the "on target" flag, so the comparison is exact and kRed
// is the one red Paint is given.
bool IsRed(qx::Color c) {
    return c.r == kRed.r && c.g == kRed.g && c.b == kRed.b && c.a == kRed.a;
}

Boss3_pieces* PieceOf(const qx::Ref<qx::Transform>& t) {
    return t ? t->gameObject()->GetComponent<Boss3_pieces>() : nullptr;
}
} // namespace

void AimScr::Awake() {
    tr = transform();
    // Without a track on an axis the crosshair keeps its own place there.
    vec = tr->position();
    vec.z = 0;
    if (!srs.empty() && srs[0]) sclr = srs[0]->color;
}

bool AimScr::InReach(const qx::Transform& target) const {
    const qx::Vector3 a = tr->position();
    const qx::Vector3 b = target.position();
    const qx::Vector2 d{a.x - b.x, a.y - b.y};
    // Only x and y count, and a target exactly at dist is in reach.
    return d.magnitude() <= dist;
}

void AimScr::Paint(qx::Color color) {
    for (auto& s : srs)
        if (s) s->color = color;
}

void AimScr::Update() {
    if (timerBlock > 0) timerBlock -= qx::Time::deltaTime;
    if (tX) vec.x = tX->position().x;
    if (tY) vec.y = tY->position().y;
    tr->SetPosition(vec);
    if (srs.empty() || !srs[0]) return;
    for (auto& t : Targets) {
        Boss3_pieces* piece = PieceOf(t);
        if (piece && piece->state == 0 && InReach(*t)) {
            if (!IsRed(srs[0]->color)) Paint(kRed);
            // One piece in reach is enough; the line after the loop is reached only when there is
            // none.
            return;
        }
    }
    if (IsRed(srs[0]->color)) Paint(sclr);
}

void AimScr::doThis(int) {
    if (timerBlock > 0) return;
    // Shot and Launch do not look at the cooldown when called directly.
    timerBlock = COOLDOWN;
    Shot();
}

void AimScr::Shot() {
    for (auto& t : Targets)
        if (Boss3_pieces* piece = PieceOf(t); piece && InReach(*t)) piece->SetState(1);
    Launch();
}

void AimScr::Launch() {
    for (auto& l : lasers)
        if (l) l->SetActive(true);
    // The handle is kept so that Refresh can stop an explosion that has not appeared yet.
    if (explosion) explosionLater = StartCoroutine(MyCoroutine::SetGameObject(explosion, EXPLOSION_AFTER, true));
    Invoke("Clear", CLEAR_AFTER);
}

// Restores the colour only; the lasers stay on until Refresh, and Update may paint red again.
void AimScr::Clear() {
    Paint(sclr);
}

void AimScr::Refresh() {
    // A shot of the old run does not hold the button in the new one.
    timerBlock = 0;
    // Otherwise a Clear left over from the last shot would still run after the reset.
    CancelInvoke();
    StopCoroutine(explosionLater);
    for (auto& l : lasers)
        if (l) l->SetActive(false);
    Clear();
}
