/*
 * Makes the label once in Start, moves it after each frame's updates, and destroys it with the
 * hero.
 */
#include "gameplay/HeroOnlineScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(HeroOnlineScr) {
    r.field("nickName", &HeroOnlineScr::nickName);
}

namespace {
constexpr qx::Vector3 LABEL_OFFSET{0, 1, 0};
} // namespace

void HeroOnlineScr::Start() {
    if (!nickName || label) return;
    label = gameObject()->engine()->Instantiate(nickName.get());
    LateUpdate();
}

void HeroOnlineScr::LateUpdate() {
    if (label) label->transform()->SetPosition(transform()->position() + LABEL_OFFSET);
}

void HeroOnlineScr::OnDestroy() {
    qx::Engine* e = gameObject()->engine();
    // While a scene unloads or the engine shuts down, the label is left to that teardown.
    if (label && !e->UnloadingScene() && !e->ShuttingDown()) e->Destroy(label.get());
}
