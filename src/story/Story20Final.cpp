/*
 * Swaps the hero for its final figure and starts the interface fading. GoFinal blocks the hero and
 * switches the listed objects before it calls StartTransform, then enables the interface's
 * animator and plays the fade. UIGone is left for the end of that fade and turns off the
 * animator's own object.
 */
#include "story/Story20Final.h"

#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Animator.h"

QX_COMPONENT(Story20Final) {
    r.field("animatorUI", &Story20Final::animatorUI)
        .field("playerFinal", &Story20Final::playerFinal)
        .field("disableObjects", &Story20Final::disableObjects)
        .field("enableObjects", &Story20Final::enableObjects)
        .field("uiSpeed", &Story20Final::uiSpeed)
        .method("GoFinal", &Story20Final::GoFinal)
        .method("StartTransform", &Story20Final::StartTransform)
        .method("UIGone", &Story20Final::UIGone);
}

void Story20Final::GoFinal() {
    if (PlayerGOscr* p = PlayerGOscr::instance.get()) p->BlockHero();
    for (auto& g : disableObjects)
        if (g) g->SetActive(false);
    for (auto& g : enableObjects)
        if (g) g->SetActive(true);
    StartTransform();
    if (qx::Animator* a = animatorUI.get()) {
        a->SetEnabled(true);
        // The speed scales the clip: at 0.05 a fade of one second lasts twenty.
        a->speed = uiSpeed;
        a->Play("UIgone");
    }
}

void Story20Final::StartTransform() {
    PlayerGOscr* p = PlayerGOscr::instance.get();
    // The hero is hidden only when there is a figure to take its place; otherwise nothing changes.
    if (!p || !playerFinal) return;
    const qx::GameObject* hero = p->hero.get();
    qx::Vector3 at = hero ? hero->transform()->position() : p->transform()->position();
    p->gameObject()->SetActive(false);
    playerFinal->transform()->SetPosition(at);
    playerFinal->SetActive(true);
}

void Story20Final::UIGone() {
    if (animatorUI) animatorUI->gameObject()->SetActive(false);
}
