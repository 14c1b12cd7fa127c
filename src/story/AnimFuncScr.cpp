/*
 * Gives animation events a set of actions to call by name on the objects listed in the scene. The
 * list actions pass over entries that no longer exist, and the ones that take an index go through
 * Switch. Hero creation is handed to GameScr or StoryScr, and does nothing when that instance is
 * absent.
 */
#include "story/AnimFuncScr.h"

#include "gameplay/GameScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "story/StoryScr.h"

QX_COMPONENT(AnimFuncScr) {
    r.field("animPlay", &AnimFuncScr::animPlay)
        .field("EnableGo", &AnimFuncScr::EnableGo)
        .field("DisableGo", &AnimFuncScr::DisableGo)
        .field("col", &AnimFuncScr::col)
        .method("SetEnableAll", &AnimFuncScr::SetEnableAll)
        .method("SetDisableAll", &AnimFuncScr::SetDisableAll)
        .method("SetEnable", &AnimFuncScr::SetEnable)
        .method("SetDisable", &AnimFuncScr::SetDisable)
        .method("DestroyComp", &AnimFuncScr::DestroyComp)
        .method("CreateHero", &AnimFuncScr::CreateHero)
        .method("DestroyAndCreate", &AnimFuncScr::DestroyAndCreate)
        .method("Destroy", &AnimFuncScr::Destroy);
}

void AnimFuncScr::Awake() {
    if (animPlay.empty()) return;
    auto* animator = GetComponent<qx::Animator>();
    // A missing animator and an unknown state end in the same log line.
    if (!animator || !animator->Play(animPlay))
        qx::Log::Error("AnimFuncScr " + gameObject()->name + ": no animation state " + animPlay);
}

void AnimFuncScr::SetEnableAll() {
    for (auto& go : EnableGo)
        if (go) go->SetActive(true);
}

void AnimFuncScr::SetDisableAll() {
    for (auto& go : DisableGo)
        if (go) go->SetActive(false);
}

// The index counts in EnableGo for showing and hiding alike; DisableGo is used by SetDisableAll
// alone. With 3 objects 0 to 2 are valid; another index is logged and ignored, while an object
// already gone is passed over silently.
void AnimFuncScr::Switch(int i, bool show) {
    if (i < 0 || i >= static_cast<int>(EnableGo.size())) {
        qx::Log::Warning("AnimFuncScr " + gameObject()->name + ": no object " + std::to_string(i) +
                         " to switch");
        return;
    }
    if (qx::GameObject* go = EnableGo[static_cast<size_t>(i)].get()) go->SetActive(show);
}

void AnimFuncScr::SetEnable(int i) {
    Switch(i, true);
}

void AnimFuncScr::SetDisable(int i) {
    Switch(i, false);
}

void AnimFuncScr::DestroyComp() {
    // Nothing is destroyed here: a call flips the collider, and a second call flips it back.
    if (col) col->SetIsTrigger(!col->isTrigger());
}

void AnimFuncScr::CreateHero() {
    if (GameScr* gs = GameScr::instance.get()) gs->CreateOfflinePlayer();
}

void AnimFuncScr::DestroyAndCreate() {
    // The hero is asked for before this object goes; without a StoryScr the object is still
    // destroyed.
    if (StoryScr* story = StoryScr::instance.get()) story->CreateHero();
    Destroy();
}

void AnimFuncScr::Destroy() {
    gameObject()->engine()->Destroy(gameObject());
}
