#include "story/Story16Door.h"

#include <string>

#include "foundation/MyConst.h"
#include "platform/FieldCodecs.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/TextMesh.h"
#include "world/DoorTileScr.h"

QX_COMPONENT(Story16Door) {
    r.field("door", &Story16Door::door)
        .field("aus", &Story16Door::aus)
        .field("ausFail", &Story16Door::ausFail)
        .field("texts", &Story16Door::texts)
        .method("TouchBlock", &Story16Door::TouchBlock)
        .method("Fail", &Story16Door::Fail)
        .method("ActivateB", &Story16Door::ActivateB)
        .method("Pass", &Story16Door::Pass)
        .method("DeactivateAll", &Story16Door::DeactivateAll);
}

namespace {
void PlayIfSound(qx::AudioSource* a) {
    if (a && MyConst::isSound) a->Play();
}
} // namespace

void Story16Door::Awake() {
    if (!texts.empty()) bools.assign(texts.size(), false);
}

void Story16Door::TouchBlock(int k) {
    if (isPassed) return;
    const int n = static_cast<int>(bools.size());
    if (k < 0 || k >= n) {
        qx::Log::Warning("Story16Door on " + gameObject()->name + ": no block " + std::to_string(k));
        return;
    }
    bool wrong = false;
    for (int i = 0; i < n; ++i)
        if (i >= k ? bools[static_cast<size_t>(i)] : !bools[static_cast<size_t>(i)]) wrong = true;
    if (wrong) {
        // Only a sequence that was under way is told it failed.
        if (bools[0]) PlayIfSound(ausFail.get());
        DeactivateAll();
        return;
    }
    ActivateB(k);
    if (k == n - 1) Pass();
}

void Story16Door::Fail() { DeactivateAll(); }

void Story16Door::ActivateB(int k) {
    if (k < 0 || k >= static_cast<int>(bools.size())) return;
    bools[static_cast<size_t>(k)] = true;
    if (static_cast<size_t>(k) < texts.size())
        if (qx::TextMesh* t = texts[static_cast<size_t>(k)].get()) t->color = {0, 1, 0, 1};
}

void Story16Door::Pass() {
    PlayIfSound(aus.get());
    if (DoorTileScr* d = door.get()) {
        d->SetState(true, true);
        // The door tile goes back to its start state when the players respawn; an opened ordered
        // door is that door's new start, or a restart would shut the way the blocks opened for good.
        d->startState = true;
    }
    isPassed = true;
}

void Story16Door::DeactivateAll() {
    bools.assign(bools.size(), false);
    for (auto& t : texts)
        if (t) t->color = {0, 0, 0, 1};
}
