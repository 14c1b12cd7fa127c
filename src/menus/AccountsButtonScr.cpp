/*
 * Fills one account row and gives it a hero figure of its own, shown through the row's image. Set
 * replaces the figure on every call and OnDestroy removes the last one. The rows share the static
 * heroPos, which decides where the next figure is made.
 */
#include "menus/AccountsButtonScr.h"

#include <string>

#include "menus/HeroFigure.h"
#include "menus/SimpleVisualHero.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(AccountsButtonScr) {
    r.field("loginTMP", &AccountsButtonScr::loginTMP)
        .field("starsTMP", &AccountsButtonScr::starsTMP)
        .field("heroImg", &AccountsButtonScr::heroImg)
        .field("colorGold", &AccountsButtonScr::colorGold)
        .field("colorSilver", &AccountsButtonScr::colorSilver)
        .field("colorBronze", &AccountsButtonScr::colorBronze)
        .method("SetColorType", &AccountsButtonScr::SetColorType);
}

void AccountsButtonScr::Set(const PlayerAccountInfo& info) {
    playerAccountInfo = info;
    if (loginTMP) loginTMP->text = info.login;
    if (starsTMP) starsTMP->text = std::to_string(info.starsCount);
    qx::Engine& engine = *gameObject()->engine();
    // The old figure goes before the Ref is overwritten, since afterwards the row could no longer
    // reach it.
    if (dummyPlayer) engine.Destroy(dummyPlayer->gameObject());
    dummyPlayer = HeroFigure::Make(engine, heroPos);
    // The place only moves up: figures stand at y 100, 110, 120 and so on, and a refilled row
    // takes a new place instead of its old one.
    heroPos.y += HERO_STEP;
    if (dummyPlayer) HeroFigure::Show(*dummyPlayer, info.hero_skin, heroImg.get());
}

void AccountsButtonScr::OnDestroy() {
    if (dummyPlayer) gameObject()->engine()->Destroy(dummyPlayer->gameObject());
}

void AccountsButtonScr::SetColorType(int place) {
    const qx::Color* c = place == 0 ? &colorGold : place == 1 ? &colorSilver : place == 2 ? &colorBronze : nullptr;
    if (!c) return;
    if (loginTMP) loginTMP->color = *c;
    if (starsTMP) starsTMP->color = *c;
    // The disabled look stays as it was.
    if (auto* button = GetComponent<qx::Button>()) {
        button->normalColor = *c;
        button->pressedColor = *c;
    }
}
