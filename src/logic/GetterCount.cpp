/*
 * Gives a trigger block's current count as text, reading it anew at each call and hiding its own
 * sprite on Awake.
 */
#include "logic/GetterCount.h"

#include "logic/TriggerBlock.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(GetterCount) {
    r.field("target", &GetterCount::target);
}

void GetterCount::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::string GetterCount::GetInfo() {
    // An unset target reads as "0".
    const TriggerBlock* block = target.get();
    return std::to_string(block ? block->GetCount() : 0);
}
