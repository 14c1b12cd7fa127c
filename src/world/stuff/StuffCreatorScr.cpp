/*
 * Runs two repeating Invoke chains: CreateStuff makes a copy every `timeToCreate` seconds, and
 * ChangeLight ticks four times as often to work through `lights`. Schedule starts both, from Start
 * and again from Refresh. Copies are kept in `myGoList` so that Refresh can destroy them.
 */
#include "world/stuff/StuffCreatorScr.h"

#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(StuffCreatorScr) {
    r.field("createStuff", &StuffCreatorScr::createStuff)
        .field("timeToCreate", &StuffCreatorScr::timeToCreate)
        .field("spriteOnScreen", &StuffCreatorScr::spriteOnScreen)
        .field("lights", &StuffCreatorScr::lights)
        .method("CreateStuff", &StuffCreatorScr::CreateStuff)
        .method("ChangeLight", &StuffCreatorScr::ChangeLight)
        .method("DecolideWithCreateSruff", &StuffCreatorScr::DecolideWithCreateSruff)
        .method("TakeSprite", &StuffCreatorScr::TakeSprite)
        .method("Refresh", &StuffCreatorScr::Refresh);
}

namespace {
// A period of zero or less would make copies every frame without end.
constexpr float kShortestPeriod = 0.1f;
} // namespace

void StuffCreatorScr::Awake() {
    tr = transform();
    aus = GetComponent<qx::AudioSource>();
    cd = GetComponent<qx::Collider2D>();
}

void StuffCreatorScr::Start() {
    Schedule();
}

void StuffCreatorScr::Schedule() {
    // Written back to the field because CreateStuff and ChangeLight read it again for each later
    // call.
    if (timeToCreate < kShortestPeriod) timeToCreate = kShortestPeriod;
    Invoke("CreateStuff", timeToCreate);
    Invoke("ChangeLight", timeToCreate / 4);
}

void StuffCreatorScr::CreateStuff() {
    // Queued before the checks, so an inactive object or a missing template skips this copy but
    // keeps the chain going.
    Invoke("CreateStuff", timeToCreate);
    if (!gameObject()->activeInHierarchy() || !createStuff) return;
    qx::GameObject* copy = gameObject()->engine()->Instantiate(createStuff.get());
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetEulerAngles({0, 0, 0});
    copy->SetActive(true);
    nowGo = copy;
    myGoList.emplace_back(copy);
    if (aus && MyFunc::IsPlaySound(transform())) aus->Play();
}

void StuffCreatorScr::ChangeLight() {
    // With 3 lights and a period of 5 s, the ticks at 1.25, 2.5 and 3.75 s light them one by one,
    // and the tick at 5 s turns them all off as the next copy is due. A full round takes one tick
    // more than there are lights.
    if (light_i < static_cast<int>(lights.size())) {
        if (auto& l = lights[static_cast<size_t>(light_i)]) l->SetActive(true);
        ++light_i;
    } else {
        HideLights();
    }
    Invoke("ChangeLight", timeToCreate / 4);
}

void StuffCreatorScr::HideLights() {
    for (auto& l : lights)
        if (l) l->SetActive(false);
    light_i = 0;
}

void StuffCreatorScr::DecolideWithCreateSruff() {
    if (!cd || !createStuff) return;
    for (qx::Collider2D* c : createStuff->GetComponents<qx::Collider2D>()) qx::Physics2D::IgnoreCollision(cd.get(), c);
}

void StuffCreatorScr::TakeSprite() {
    auto* sr = createStuff ? createStuff->GetComponent<qx::SpriteRenderer>() : nullptr;
    if (sr && spriteOnScreen) spriteOnScreen->sprite = sr->sprite;
}

void StuffCreatorScr::Refresh() {
    for (auto& go : myGoList)
        if (go) gameObject()->engine()->Destroy(go.get());
    myGoList.clear();
    // Both chains requeue themselves, so they must be cancelled before Schedule or each would run
    // twice.
    CancelInvoke();
    HideLights();
    Schedule();
}
