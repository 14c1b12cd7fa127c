/*
 * Turns a hit on a boss part into one step of the boss's state. TakeHit looks up the part's index
 * and passes it to the GameScr, or straight to setHit when there is none. setHit checks the index,
 * lets the part react and calls setState with the new count, which is where derived bosses act.
 */
#include "world/bosses/BossScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetTypes.h"

QX_COMPONENT(BossScr) {
    r.field("bossPiece", &BossScr::bossPiece);
}

void BossScr::Init() {
    instance = this;
    parts.clear();
    // Empty slots and objects without an IBossPart are skipped, so an index counts the kept parts:
    // if the second of three slots is empty, the third part gets index 1.
    for (auto& go : bossPiece)
        if (go)
            if (auto* part = go->GetComponent<IBossPart>()) parts.emplace_back(part);
}

void BossScr::OnDestroy() {
    // A newer boss may have replaced this one in instance, and its reference must survive.
    if (instance.get() == this) instance.reset();
}

int BossScr::PartIndex(const IBossPart* part) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (part && parts[i].get() == part) return static_cast<int>(i);
    return -1;
}

bool BossScr::ValidHit(int hbt_id) const {
    if (parts.empty()) return hbt_id == 0;
    return hbt_id >= 0 && hbt_id < static_cast<int>(parts.size()) && parts[static_cast<size_t>(hbt_id)];
}

void BossScr::TakeHit(IBossPart* hit_f) {
    const int index = PartIndex(hit_f);
    if (index < 0) {
        // Counting a stranger as the first part would spend that part's hit.
        qx::Log::Warning("BossScr: a hit on a part that is not the boss's is ignored");
        return;
    }
    if (GameScr* gs = GameScr::instance.get()) gs->callHitBoss(index);
    else setHit(index);
}

void BossScr::setHit(int hbt_id) {
    if (!ValidHit(hbt_id)) {
        qx::Log::Warning(std::string("BossScr: no part ").append(std::to_string(hbt_id)));
        return;
    }
    if (!parts.empty()) {
        IBossPart& part = *parts[static_cast<size_t>(hbt_id)];
        // Tested before the part's TakeHit, which may change this state.
        if (part.GetState() != 0) return;
        part.TakeHit(0);
    }
    ++state;
    setState(state);
}

void BossScr::setState(int) {}

void BossScr::WinLevel() {
    if (GameScr* gs = GameScr::instance.get()) gs->Win(qx::kNoActor);
    if (PlayerGOscr* p = PlayerGOscr::instance.get()) p->Win();
}
