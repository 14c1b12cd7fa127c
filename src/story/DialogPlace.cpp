/*
 * Opens a dialogue shortly after the local hero enters the trigger and closes it shortly after he
 * leaves, with `step` as the current line. Entering and leaving go through delayed calls to show
 * and hide, and each cancels what the other left pending. DialogEventsOnId is the separate part
 * that fires an event for a given line.
 */
#include "story/DialogPlace.h"

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "story/LocalHero.h"

QX_COMPONENT(DialogPlace) {
    r.field("text", &DialogPlace::text)
        .field("isKey", &DialogPlace::isKey)
        .field("faceMas", &DialogPlace::faceMas)
        .field("showType", &DialogPlace::showType)
        .method("show", &DialogPlace::show)
        .method("hide", &DialogPlace::hide)
        .method("StopUse", &DialogPlace::StopUse);
}

QX_COMPONENT(DialogEventsOnId) {
    r.field("step", &DialogEventsOnId::step)
        .field("waitTime", &DialogEventsOnId::waitTime)
        .field("isOnce", &DialogEventsOnId::isOnce)
        .field("events", &DialogEventsOnId::events)
        .method("DoIt", &DialogEventsOnId::DoIt)
        .method("DoNow", &DialogEventsOnId::DoNow);
}

namespace {
Dialog* Box() {
    GameUIScr* ui = GameUIScr::instance.get();
    return ui ? ui->GetDialog() : nullptr;
}
} // namespace

void DialogPlace::Awake() {
    if (isKey)
        for (auto& line : text)
            line = qx::Localization::GetText(line);
}

std::optional<std::vector<std::shared_ptr<qx::Sprite>>> DialogPlace::GetFace() {
    if (faceMas.empty()) return std::nullopt;
    return faceMas;
}

int DialogPlace::GetDialogStep() {
    // -1 tells that there is no line at this step; a pending show is then left alone.
    if (step < 0 || step >= static_cast<int>(text.size())) return -1;
    // A show still pending would open the dialogue a second time; a pending hide stays, so leaving
    // the area always closes it.
    CancelInvoke("show");
    return step;
}

void DialogPlace::DialogEnd() {
    // Type 1 starts again from the first line next time; other types keep their place.
    if (showType == 1) step = 0;
}

void DialogPlace::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!LocalHero(other)) return;
    // Counts the hero's colliders: with two inside, the first to leave brings the count to 1 and
    // the dialogue stays; the second starts the hiding.
    ++col_count;
    CancelInvoke();
    Invoke("show", SHOW_DELAY);
    isActive = true;
}

void DialogPlace::OnTriggerExit2D(qx::Collider2D* other) {
    if (!LocalHero(other)) return;
    if (col_count > 0) --col_count;
    if (col_count > 0) return;
    // Drops a show still waiting, so a hero who only runs through opens nothing.
    CancelInvoke();
    Invoke("hide", SHOW_DELAY);
    isActive = false;
}

void DialogPlace::show() {
    if (Dialog* box = Box()) box->ShowDialog(this);
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(this);
    playSound = true;
}

void DialogPlace::hide() {
    Dialog* box = Box();
    // The box may have moved on to another dialogue, which must not be closed from here; then only
    // this one's own ending is done.
    if (box && box->GetDialog() == this)
        box->Hide(this);
    else
        DialogEnd();
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->RemoveUse(this);
}

void DialogPlace::StopUse() {
    step = 0;
    show();
}

void DialogEventsOnId::DoIt(int line) {
    if (isOnce && done) return;
    if (step >= 0 && step != line) return;
    // Marked at once: a second line reached during the wait must not fire a once-only event again.
    done = true;
    if (waitTime > 0)
        Invoke("DoNow", waitTime);
    else
        DoNow();
}

void DialogEventsOnId::DoNow() {
    events.Invoke();
}
