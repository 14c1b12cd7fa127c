/*
 * Turns collision and trigger contacts into on and off calls for one target. Collision entry and
 * stay go through Evaluate, which decides whether the hero is really pressing; trigger contacts
 * skip that test. Activate and Deactivate keep the current pressers in goList, and the option
 * flags decide which of their calls reach the target.
 */
#include "world/ActiveBlock.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ITileActivateScr.h"

QX_COMPONENT(ActiveBlock) {
    r.field("ContinueCheck", &ActiveBlock::ContinueCheck)
        .field("OnceCheck", &ActiveBlock::OnceCheck)
        .field("checkStay", &ActiveBlock::checkStay)
        .field("isActive", &ActiveBlock::isActive)
        .field("canActivate", &ActiveBlock::canActivate)
        .field("canDeactivate", &ActiveBlock::canDeactivate)
        .method("SetActive", &ActiveBlock::SetActive)
        .method("Refresh", &ActiveBlock::Refresh);
}

namespace {
// The scene object of the movable body a collider belongs to, or null.
qx::GameObject* BodyObject(const qx::Collider2D* c) {
    return GameScr::forBody(c) ? c->attachedRigidbody()->gameObject() : nullptr;
}
} // namespace

void ActiveBlock::Awake() {
    aus = GetComponent<qx::AudioSource>();
    sr = GetComponent<qx::SpriteRenderer>();
    // A target already set is kept; otherwise one on the same object is used.
    if (!itas) itas = GetComponent<ITileActivateScr>();
    if (sr) startColor = sr->color;
    if (!isActive) SetColor(false);
}

void ActiveBlock::SetActive(bool on) {
    isActive = on;
    SetColor(on);
}

void ActiveBlock::SetColor(bool on) {
    if (!sr) return;
    // Dimming starts from the stored colour, not the current one, so repeated calls do not darken
    // further: a red of 0.5 becomes 0.3 each time.
    const qx::Color c = startColor;
    sr->color = on ? c : qx::Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a);
}

void ActiveBlock::OnCollisionEnter2D(const qx::Collision2D& collision) {
    if (!isActive) return;
    if (!GameScr::forMe(collision.collider) && !BodyObject(collision.collider)) return;
    ++actCount;
    Evaluate(collision);
}

void ActiveBlock::OnCollisionStay2D(const qx::Collision2D& collision) {
    // Checking again during a lasting contact lets a hero at the side press or release the block
    // by the arrow alone.
    if (checkStay && isActive && actCount > 0) Evaluate(collision);
}

void ActiveBlock::OnCollisionExit2D(const qx::Collision2D& collision) {
    if (!isActive) return;
    qx::Collider2D* other = collision.collider;
    if (GameScr::forMe(other)) {
        Deactivate(other->gameObject());
    } else if (qx::GameObject* body = BodyObject(other)) {
        Deactivate(body);
    } else {
        return;
    }
    // An exit can arrive for a contact that began while the block was inactive and was never
    // counted, so the count is held at zero or above.
    actCount = std::max(0, actCount - 1);
}

void ActiveBlock::Evaluate(const qx::Collision2D& collision) {
    qx::Collider2D* other = collision.collider;
    if (GameScr::forMe(other)) {
        bool pressed = true;
        if (collision.contactCount() > 0) {
            // The normal points from the hero into the block: +1 means the hero is at its left.
            const float nx = collision.GetContact(0).normal.x;
            const HeroMoveScr* move = PlayerGOscr::instance ? PlayerGOscr::instance->hms.get() : nullptr;
            // The comparison is exact, so only a flat side contact asks for an arrow. A hero at
            // the left gives 1 and needs arrowPress.y at 1; one at the right gives -1 and needs
            // arrowPress.x. A hero on top gives 0 and counts as pressing.
            if (nx == 1.f) pressed = move && move->arrowPress.y == 1.f;
            else if (nx == -1.f) pressed = move && move->arrowPress.x == 1.f;
        }
        if (pressed) Activate(other->gameObject());
        else Deactivate(other->gameObject());
        return;
    }
    if (qx::GameObject* body = BodyObject(other)) Activate(body);
}

void ActiveBlock::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!isActive) return;
    if (GameScr::forMyStuff(other)) {
        isHook = true;
        Activate(other->gameObject());
    } else if (qx::GameObject* body = BodyObject(other)) {
        Activate(body);
    }
}

void ActiveBlock::OnTriggerExit2D(qx::Collider2D* other) {
    // Unlike entry, exit does not ask for isActive, so a block switched off meanwhile can still
    // drop the presser.
    if (GameScr::forMyStuff(other)) {
        // Cleared before Deactivate, which would otherwise stop at its isHook test and leave the
        // target on.
        isHook = false;
        Deactivate(other->gameObject());
    } else if (qx::GameObject* body = BodyObject(other)) {
        Deactivate(body);
    }
}

void ActiveBlock::Activate(qx::GameObject* o) {
    if (!canActivate || !isActive) return;
    PlayAus(o, true);
    // Stay events repeat the call for the same object; listing it once keeps the list a set of
    // pressers.
    if (std::find(goList.begin(), goList.end(), o) == goList.end()) goList.emplace_back(o);
    // Without OnceCheck the target hears Activate again on every repeated call; with it, only when
    // active was false.
    if (OnceCheck && active) return;
    active = true;
    if (ITileActivateScr* t = itas.get()) t->Activate(o);
}

void ActiveBlock::Deactivate(qx::GameObject* o) {
    if (!canDeactivate) return;
    PlayAus(o, false);
    // References whose object is gone are removed too, so they cannot hold the target on.
    std::erase_if(goList, [o](const qx::Ref<qx::GameObject>& g) { return g.get() == o || !g; });
    // With two pressers, the first to leave finds the other still listed and the target stays on,
    // unless ContinueCheck is set. A hook in contact holds it on either way.
    if (isHook || (OnceCheck && !active) || (!ContinueCheck && !goList.empty())) return;
    active = false;
    if (ITileActivateScr* t = itas.get()) t->Dectivate(o);
}

void ActiveBlock::PlayAus(qx::GameObject* o, bool on) {
    qx::AudioSource* a = aus.get();
    // A sound already in the wanted state is left alone, so repeated activations do not restart
    // it.
    if (!MyConst::isSound || !a || a->isPlaying() == on) return;
    if (!GameScr::forMeAndMyStuff(o) && !isHook) return;
    a->volume = on ? 1.f : 0.f;
    if (on) a->Play();
    else a->Stop();
}

void ActiveBlock::Refresh() {
    actCount = 0;
    goList.clear();
    active = false;
    if (aus) aus->Stop();
    // Calls the target directly, so canDeactivate and the presser rules cannot hold back a
    // refresh; the target gets null as the object.
    if (ITileActivateScr* t = itas.get()) t->Dectivate(nullptr);
}
