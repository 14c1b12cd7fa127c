/*
 * Keeps track of the hero and the bodies inside an area and fires one list of objects on entry and
 * another on exit. SetParameters sorts the ids into two pending lists and Init resolves them into
 * OnEnter and OnExit. OnCollider takes each event through the side filter, then the hero check,
 * then the body check, updating the occupancy before it fires a list and calling React for the
 * flash afterwards. Fired targets may destroy this block, so its members are touched again only
 * after the self handle has been tested.
 */
#include "logic/TriggerBlock.h"

#include "foundation/MyCoroutine.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "logic/SetterFiring.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/IBody.h"

#include <algorithm>

QX_COMPONENT(TriggerBlock) {
    r.field("forHero", &TriggerBlock::forHero)
        .field("forBody", &TriggerBlock::forBody)
        .field("forBots", &TriggerBlock::forBots)
        .field("OnEnter", &TriggerBlock::OnEnter)
        .field("OnExit", &TriggerBlock::OnExit)
        .field("exprs", &TriggerBlock::exprs)
        .field("activeSide", &TriggerBlock::activeSide)
        .field("showType", &TriggerBlock::showType)
        .field("howMuchCanActivate", &TriggerBlock::howMuchCanActivate)
        .method("Refresh", &TriggerBlock::Refresh);
}

void TriggerBlock::Awake() {
    // Seen in play only when it is meant to flash; otherwise its look stays as the record set it.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(showType == 1);
    if (qx::Transform* help = transform()->Find("helpImage")) help->gameObject()->SetActive(false);
    // Keeps the configured number, because React counts the working one down and Refresh restores
    // it from here.
    howMuchCanActivate_shelf = howMuchCanActivate;
}

bool TriggerBlock::StoresConstants() const {
    const MapLoadContext* map = MapLoadContext::Of(*this);
    if (!map) return false;
    float version = map->version();
    // Version 1 is treated as 0 and gives false, while 1.5 or 2 gives true.
    if (version == 1) version = 0; // version 1 maps wrote ids only
    return version >= 1;
}

std::vector<std::string> TriggerBlock::GetParameters() {
    if (!StoresConstants()) return {SaveLoadMap::dev_in_param};
    return {MyFunc::ToString(forHero), MyFunc::ToString(forBody)};
}

void TriggerBlock::SetParameters(std::vector<std::string> par, int) {
    // Without stored constants the list starts with ids at once; popping two flags here would
    // swallow the first two of them.
    if (StoresConstants()) {
        if (auto hero = ParameterSlots::PopFront(par)) forHero = MyFunc::ToBool(*hero);
        // One stored flag covers bodies and bots alike, though OnCollider tests them separately.
        if (auto bodies = ParameterSlots::PopFront(par)) forBody = forBots = MyFunc::ToBool(*bodies);
    }
    ParameterSlots::SortTwoLists(par, paramOnEnter, paramOnExit);
}

void TriggerBlock::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotBool(exprs, 0, *this, reported, forHero);
    ParameterSlots::SlotBool(exprs, 1, *this, reported, forBody);
}

void TriggerBlock::Init() {
    // Resolved objects join whatever the list already holds, such as labels that entered
    // themselves to be redrawn.
    ParameterSlots::AppendObjects(*this, paramOnEnter, OnEnter);
    ParameterSlots::AppendObjects(*this, paramOnExit, OnExit);
    ReplaceConstantsWithExpressions();
}

// Empties the block without firing OnExit, so targets that depend on the occupancy have to reset
// or reread it themselves.
void TriggerBlock::Refresh() {
    bodyList.clear();
    count = 0;
    heroHere = 0;
    howMuchCanActivate = howMuchCanActivate_shelf;
}

bool TriggerBlock::PassesSide(const qx::Collider2D* other) const {
    // Needed as more than a shortcut: the comparisons below are strict, so a collider exactly at
    // the centre would fail all four even with every side enabled.
    if ((activeSide & TriggerSides::ALL) == TriggerSides::ALL) return true;
    const qx::Vector3 at = other->transform()->position();
    const qx::Vector3 centre = transform()->position();
    // One matching side is enough. With left and up active and the block at (0, 0), a collider at
    // (-1, -2) passes on left alone.
    return (TriggerSides::Has(activeSide, TriggerSide::down) && at.y < centre.y) ||
           (TriggerSides::Has(activeSide, TriggerSide::up) && at.y > centre.y) ||
           (TriggerSides::Has(activeSide, TriggerSide::left) && at.x < centre.x) ||
           (TriggerSides::Has(activeSide, TriggerSide::right) && at.x > centre.x);
}

void TriggerBlock::OnCollider(qx::Collider2D* other, bool enter) {
    if (!other) return;
    // A body destroyed inside drops out at the next event.
    if (std::erase_if(bodyList, [](const qx::Ref<IBody>& b) { return !b; }) > 0)
        count = static_cast<int>(bodyList.size());
    if (!PassesSide(other)) return;
    // The handle keeps the block's own bookkeeping safe from a target that destroys it.
    qx::Ref<TriggerBlock> self = this;
    // This branch does not return at its end, so the hero's collider goes on to the body check
    // below.
    if (forHero && GameScr::forMe(other->gameObject(), false)) {
        // The hero is counted before the list fires, as bodies are, so whatever the list reads or
        // shows of the occupancy already includes this entry or exit.
        if (enter && heroHere == 0) {
            heroHere = 1;
            SetterFiring::FireList(OnEnter, *this);
            if (!self) return;
            React(true);
        } else if (!enter && heroHere == 1) {
            heroHere = 0;
            SetterFiring::FireList(OnExit, *this);
            if (!self) return;
            React(false);
        }
    }
    // The hero's lists may have destroyed the collider itself, so it is tested before its tag and
    // body are read.
    if (!self || !other->IsAlive()) return;
    if (!(other->CompareTag("bot") ? forBots : forBody)) return;
    IBody* body = GameScr::forBody(other);
    if (!body || body->GetBodyType() == 0) return;
    auto it = std::find_if(bodyList.begin(), bodyList.end(),
                           [body](const qx::Ref<IBody>& b) { return b.get() == body; });
    if (enter) {
        // A body is listed once, so an entry by another collider of the same body neither raises
        // the count nor fires again.
        if (it != bodyList.end()) return;
        bodyList.emplace_back(body);
        count = static_cast<int>(bodyList.size());
        SetterFiring::FireList(OnEnter, *this);
        if (self) React(true);
    } else {
        if (it == bodyList.end()) return;
        // Erased before firing, because a target can change bodyList through this block and leave
        // the iterator invalid.
        bodyList.erase(it);
        count = static_cast<int>(bodyList.size());
        SetterFiring::FireList(OnExit, *this);
        if (self) React(false);
    }
}

void TriggerBlock::React(bool enter) {
    // Entries and exits draw on the same number, and they do so even when no flash follows. A
    // negative number is not counted down and so sets no limit. The lists have fired by now, so
    // this governs the flash alone.
    if (howMuchCanActivate > 0) --howMuchCanActivate;
    if (howMuchCanActivate == 0) return;
    if (showType != 1 || (enter ? OnEnter : OnExit).empty()) return;
    auto* sr = GetComponent<qx::SpriteRenderer>();
    if (!sr) return;
    sr->color = qx::Color{0, 1, 0, 1};
    StartCoroutine(MyCoroutine::ChangeColor(sr, qx::Color{0.45f, 1, 0.7f, 1}, 10, 0.2f));
}
