/*
 * Pairs portals by id and moves what enters one to the other. Awake puts each portal in the shared
 * portalList, Start picks a partner from it, and the trigger handlers do nothing without one.
 * Entry goes through Pass, which records the arrival in the partner's blockList before the move;
 * leaving the partner removes that entry after a delay. A usable portal offers itself to GameUIScr
 * on entry instead, and StartUse does the move.
 */
#include "world/PortalScr.h"

#include <algorithm>

#include "foundation/GOsController.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "world/IBody.h"

QX_COMPONENT(PortalScr) {
    r.field("id", &PortalScr::id)
        .field("isUsable", &PortalScr::isUsable)
        .field("isInvisible", &PortalScr::isInvisible)
        .method("Block", &PortalScr::Block)
        .method("Unblock", &PortalScr::Unblock)
        .method("Refresh", &PortalScr::Refresh);
}

void PortalScr::Awake() {
    // The list is static and outlives its portals, so empty references are dropped before this one
    // is added.
    std::erase_if(portalList, [](const qx::Ref<PortalScr>& p) { return !p; });
    portalList.emplace_back(this);
    aus = GetComponent<qx::AudioSource>();
    if (isInvisible) {
        if (auto* group = GetComponent<GOsController>()) group->SetAll(false);
        if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
    }
}

void PortalScr::Start() {
    partner = nullptr;
    // The first other portal with the same id wins: with A, B, C listed in that order on id 3, A
    // takes B, while B and C take A.
    for (const auto& p : portalList)
        if (p && p.get() != this && p->id == id) {
            partner = p;
            break;
        }
}

qx::Vector3 PortalScr::GetPos() const {
    return transform()->position();
}

void PortalScr::AddToBlock(qx::GameObject* go) {
    if (std::find(blockList.begin(), blockList.end(), go) == blockList.end()) blockList.emplace_back(go);
}

void PortalScr::RemoveFromBlock(qx::GameObject* go_f, float timer_f) {
    if (timer_f == 0) {
        std::erase_if(blockList, [go_f](const qx::Ref<qx::GameObject>& g) { return g.get() == go_f || !g; });
        return;
    }
    StartCoroutine(RemoveLater(go_f, timer_f));
}

// go is taken by value so that the reference lives through the wait. If the object is gone by
// then, o is null and its entry is cleared as empty.
qx::Routine PortalScr::RemoveLater(qx::Ref<qx::GameObject> go, float delay) {
    co_await qx::Seconds{delay};
    qx::GameObject* o = go.get();
    std::erase_if(blockList, [o](const qx::Ref<qx::GameObject>& g) { return g.get() == o || !g; });
}

// Stops entries here for BLOCK_TIME seconds; OnTriggerExit2D still does its work meanwhile.
void PortalScr::Block() {
    block = true;
    Invoke("Unblock", BLOCK_TIME);
}

// Callers check partner first, as it is used here without a test.
bool PortalScr::Pass(qx::GameObject* o) {
    if (std::find(blockList.begin(), blockList.end(), o) != blockList.end()) return false;
    const CameraFollowScr* cam = CameraFollowScr::instance.get();
    if (aus && MyConst::isSound && cam && cam->InCamera(transform()->position())) aus->Play();
    // Has to come before the caller moves o, or the partner could send it straight back on entry.
    partner->AddToBlock(o);
    return true;
}

void PortalScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (block || !partner) return;
    qx::GameObject* o = other->gameObject();
    if (isUsable) {
        if (GameScr::forMe(other))
            if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(this);
        return;
    }
    if (GameScr::forMe(o, true)) {
        if (!Pass(o)) return;
        if (PlayerGOscr* me = PlayerGOscr::instance.get(); me && me->hs) me->hs->setPosTo(partner->GetPos());
        return;
    }
    if (IBody* body = GameScr::forBody(other)) {
        // The block list holds the body's object rather than the collider's, so several colliders
        // on one body share an entry.
        qx::GameObject* bodyGo = other->attachedRigidbody()->gameObject();
        if (Pass(bodyGo)) body->SetPosition(partner->GetPos());
    }
}

void PortalScr::OnTriggerExit2D(qx::Collider2D* other) {
    if (!partner) return;
    qx::GameObject* o = other->gameObject();
    if (!isUsable) {
        if (GameScr::forMe(o, true)) RemoveFromBlock(o, LEAVE_DELAY);
        else if (GameScr::forBody(other)) RemoveFromBlock(other->attachedRigidbody()->gameObject(), LEAVE_DELAY);
        return;
    }
    if (!GameScr::forMe(other)) return;
    // The hero can have several colliders: the use button stays while another one tagged Player is
    // still inside.
    if (auto* own = GetComponent<qx::Collider2D>()) {
        std::vector<qx::Collider2D*> found;
        own->OverlapCollider(qx::ContactFilter2D(), found);
        for (qx::Collider2D* c : found)
            if (c != other && c->gameObject()->CompareTag("Player")) return;
    }
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->RemoveUse(this);
}

void PortalScr::StartUse() {
    if (!partner) return;
    if (PlayerGOscr* me = PlayerGOscr::instance.get(); me && me->hs) me->hs->setPosTo(partner->GetPos());
}

std::vector<std::string> PortalScr::GetParameters() {
    return {std::to_string(id)};
}

void PortalScr::SetParameters(std::vector<std::string> par, int) {
    if (!par.empty()) id = MyFunc::ToInt(par[0]);
    // Runs after the plain number is read, so an expression in slot 0 overrides it; if that gives
    // no value, id stays.
    ReplaceConstantsWithExpressions();
}

void PortalScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) id = MyFunc::DoubleToInt(*v);
}
