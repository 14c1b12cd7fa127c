/*
 * Links the interface's emote event to this character while the hero is inside its trigger.
 * Entering subscribes ShowEmotion to OnEmot, and leaving or being destroyed unsubscribes it. An
 * accepted emote sets block and schedules Answer and Unblock by name, so the reply runs on timers
 * and leaving the trigger does not cancel it.
 */
#include "presentation/ShowEmotionScr.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ShowEmotionScr) {
    r.field("emotionTimer", &ShowEmotionScr::emotionTimer)
        .field("answerTimer", &ShowEmotionScr::answerTimer)
        .field("showId", &ShowEmotionScr::showId)
        .field("emotMas", &ShowEmotionScr::emotMas)
        .field("sr", &ShowEmotionScr::sr)
        .field("emotion", &ShowEmotionScr::emotion)
        .field("onEnter", &ShowEmotionScr::onEnter)
        .field("onExit", &ShowEmotionScr::onExit)
        .method("ShowEmotion", &ShowEmotionScr::ShowEmotion)
        .method("Answer", &ShowEmotionScr::Answer)
        .method("Unblock", &ShowEmotionScr::Unblock);
}

void ShowEmotionScr::Awake() {
    if (sr && showId >= 0 && showId < static_cast<int>(emotMas.size())) sr->sprite = emotMas[static_cast<size_t>(showId)];
}

void ShowEmotionScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    heroHere = true;
    onEnter.Invoke();
    StopListening(); // one listener, however often the hero comes in
    if (GameUIScr* ui = GameUIScr::instance.get()) {
        // The callback holds a reference it can test, so it does nothing once this component is
        // gone.
        qx::Ref<ShowEmotionScr> self = this;
        // Remembers which interface was subscribed to, so removal goes to that one even if
        // GameUIScr::instance has changed.
        heard = ui;
        listener = ui->OnEmot.AddListener([self](int n) {
            if (self) self->ShowEmotion(n);
        });
    }
}

void ShowEmotionScr::OnTriggerExit2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    heroHere = false;
    onExit.Invoke();
    StopListening();
}

void ShowEmotionScr::OnDestroy() {
    StopListening();
}

void ShowEmotionScr::StopListening() {
    if (GameUIScr* ui = heard.get()) ui->OnEmot.RemoveListener(listener);
    heard.reset();
    listener = 0;
}

// Which emote was sent does not matter. With the default timers, an emote at 0 s is answered at
// 0.6 s, and others are ignored until 3 s.
void ShowEmotionScr::ShowEmotion(int) {
    if (block) return;
    block = true;
    Invoke("Answer", answerTimer);
    Invoke("Unblock", emotionTimer);
}

void ShowEmotionScr::Answer() {
    if (MyConst::isSound)
        if (auto* audio = GetComponent<qx::AudioSource>()) audio->Play();
    if (emotion) emotion->SetActive(true);
}
