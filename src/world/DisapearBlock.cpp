/*
 * Runs a block through a timed cycle of shaking, vanishing and returning. A touch by the hero or
 * its stuff reaches StartCrumble, which schedules Disapear; that turns the collider off, fades the
 * picture and schedules Refresh, which restores both. The object stays active throughout, and the
 * Invoke timers carry it from step to step. With the default times, a block touched at 0 seconds
 * goes at 1 and returns at 8.
 */
#include "world/DisapearBlock.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MyShakerScr.h"

QX_COMPONENT(DisapearBlock) {
    r.base<TileScr>()
        .field("appearTime", &DisapearBlock::appearTime)
        .method("Disapear", &DisapearBlock::Disapear)
        .method("Refresh", &DisapearBlock::Refresh);
}

void DisapearBlock::Awake() {
    Init();
    if (sr) start_color = sr->color;
    if (qx::Transform* pic = transform()->Find("sr")) mss = pic->gameObject()->GetComponent<MyShakerScr>();
}

void DisapearBlock::Init() {
    aus = GetComponent<qx::AudioSource>();
    cd = GetComponent<qx::Collider2D>();
    qx::Transform* pic = transform()->Find("sr");
    sr = pic ? pic->gameObject()->GetComponent<qx::SpriteRenderer>() : GetComponent<qx::SpriteRenderer>();
    ps = GetComponentInChildren<qx::ParticleSystem>(true);
    if (ps && cd) {
        // The crumbs fall from the block's whole width, just above its bottom.
        const auto* box = dynamic_cast<const qx::BoxCollider2D*>(cd.get());
        const qx::Vector2 size = box ? box->size() : cd->bounds().size;
        const float w = size.x, h = size.y;
        ps->shape.scale = {w, 0.2f, 0};
        // A block 1 high puts the particles at y = -0.2. Particles sitting on the block's own
        // object are left alone, since moving them would move the block.
        if (ps->gameObject() != gameObject()) ps->transform()->SetLocalPosition({0, -0.5f * h + 0.3f, 0});
    }
}

void DisapearBlock::OnCollisionEnter2D(const qx::Collision2D& collision) {
    if (GameScr::forMe(collision.collider)) StartCrumble();
}

void DisapearBlock::OnTriggerEnter2D(qx::Collider2D* other) {
    if (GameScr::forMyStuff(other)) StartCrumble();
}

void DisapearBlock::Shake(bool on) {
    // Stopping puts the picture back at its rest position.
    if (MyShakerScr* shaker = mss.get()) shaker->setAct(on, true);
}

void DisapearBlock::StartCrumble() {
    // The pending timer doubles as the mark of a block already shaking, so repeated contacts do
    // not restart the countdown.
    if (IsInvoking("Disapear")) return;
    if (MyConst::isSound && aus) aus->Play();
    if (ps) ps->Play();
    Shake(true);
    Invoke("Disapear", SHAKE_TIME);
}

void DisapearBlock::Disapear() {
    // Only the alpha changes, so the colour saved in Awake is still there for Refresh.
    start_color.a = 0.5f;
    if (sr) sr->color = start_color;
    if (cd) cd->SetEnabled(false);
    Shake(false);
    Invoke("Refresh", appearTime);
}

void DisapearBlock::Refresh() {
    start_color.a = 1;
    if (sr) sr->color = start_color;
    if (cd) cd->SetEnabled(true);
    Shake(false);
    // Matters when Refresh comes early: a Disapear still pending from the shake would make the
    // restored block vanish again.
    CancelInvoke();
}
