/*
 * Each Show raises the count, makes the panel opaque and books Vanish for one second later, which
 * fades the icon and the number by coroutine.
 */
#include "gameplay/GameCoinPanelScr.h"

#include "foundation/MyCoroutine.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(GameCoinPanelScr) {
    r.field("text", &GameCoinPanelScr::text)
        .field("sprite", &GameCoinPanelScr::sprite)
        .method("Show", &GameCoinPanelScr::Show)
        .method("Vanish", &GameCoinPanelScr::Vanish);
}

void GameCoinPanelScr::Show() {
    ++counter;
    if (text) {
        text->color.a = 1;
        text->text = std::to_string(counter);
    }
    if (sprite) sprite->color.a = 1;
    // A coin taken during the wait or the fade has to stop both, or the old fade would dim the
    // panel just shown.
    CancelInvoke();
    StopAllCoroutines();
    Invoke("Vanish", SHOW_TIME);
}

void GameCoinPanelScr::Vanish() {
    if (sprite) StartCoroutine(MyCoroutine::ChangeAlpha(sprite, 0, FADE_PER_STEP));
    if (text) StartCoroutine(MyCoroutine::ChangeAlpha(text, 0, FADE_PER_STEP));
}
