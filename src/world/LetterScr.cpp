/*
 * Feeds the dialog box with lines and keeps the place in them in step. Entering the trigger shows
 * the sign, or offers the use button when a ChangeAfterShow sign was seen before; leaving hides
 * it. AddStep moves to the next line and DialogEnd closes the run, both reporting through
 * showDialogEvent. When timerAutoNext is positive, AutoNext clicks the box after each wait.
 */
#include "world/LetterScr.h"

#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "mapdata/MathParserProxy.h"
#include "mapdata/MapLoadContext.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"

QX_COMPONENT(LetterScr) {
    r.field("showType", &LetterScr::showType)
        .field("isKey", &LetterScr::isKey)
        .field("noExit", &LetterScr::noExit)
        .field("text", &LetterScr::text)
        .field("col_count", &LetterScr::col_count)
        .field("dialogSprite", &LetterScr::dialogSprite)
        .field("showDialogEvent", &LetterScr::showDialogEvent)
        .field("timerAutoNext", &LetterScr::timerAutoNext)
        .field("doEventOnEnd", &LetterScr::doEventOnEnd)
        .method("AutoNext", &LetterScr::AutoNext)
        .method("StopUse", &LetterScr::StopUse);
}

namespace {
Dialog* Box() {
    GameUIScr* ui = GameUIScr::instance.get();
    return ui ? ui->GetDialog() : nullptr;
}
void OfferUse(IUsable* u) {
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetUse(u);
}
} // namespace

void LetterScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    if (isKey)
        for (auto& line : text)
            line = qx::Localization::GetText(std::string("letter_").append(line));
}

std::optional<std::vector<std::shared_ptr<qx::Sprite>>> LetterScr::GetFace() {
    if (dialogSprite.empty()) return std::nullopt;
    return dialogSprite;
}

int LetterScr::GetDialogStep() {
    // -1 tells that no line is left to show.
    return ValidStep() ? step : -1;
}

void LetterScr::AddStep() {
    qx::Log::Debug("AddStep");
    if (timerAutoNext > 0) Invoke("AutoNext", timerAutoNext);
    // The event gets the step before it grows, so the first line reports 0.
    showDialogEvent.Invoke(step);
    ++step;
}

void LetterScr::DialogEnd() {
    qx::Log::Debug(std::string("DialogEnd ").append(std::to_string(step)));
    // Stops a pending AutoNext from clicking the box after the sign has ended.
    CancelInvoke("AutoNext");
    if (doEventOnEnd) {
        // Reports the skipped steps too, up to and including the line count: leaving a three-line
        // sign at step 1 sends 1, 2 and 3.
        for (int i = step; i <= static_cast<int>(text.size()); ++i) showDialogEvent.Invoke(i);
    } else {
        showDialogEvent.Invoke(step);
    }
    // Other show types keep their step; StopUse sets it back to 0.
    if (showType == HowToShow::Repeat) step = 0;
}

void LetterScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other->gameObject(), true)) return;
    // The first visit shows the sign at once; later ones only offer the button, and StopUse then
    // shows it from the first line.
    if (showType == HowToShow::ChangeAfterShow) {
        if (isShowed) {
            OfferUse(this);
            return;
        }
        isShowed = true;
    }
    Show();
    isActive = true;
}

void LetterScr::OnTriggerExit2D(qx::Collider2D* other) {
    if (noExit || !GameScr::forMe(other->gameObject(), true)) return;
    Hide();
    isActive = false;
    if (showType == HowToShow::ChangeAfterShow) OfferUse(nullptr);
}

void LetterScr::Show() {
    if (Dialog* box = Box()) box->ShowDialog(this);
    // The sound plays for the first showing only. With sound switched off the flag stays clear, so
    // a later showing can still play it.
    if (!playSound && MyConst::isSound && aus) {
        playSound = true;
        aus->Play();
    }
    // ShowDialog may already have led to AddStep starting the wait, so IsInvoking prevents a
    // second one.
    if (timerAutoNext > 0 && ValidStep() && !IsInvoking("AutoNext")) Invoke("AutoNext", timerAutoNext);
}

void LetterScr::Hide() {
    if (showType == HowToShow::Repeat) OfferUse(nullptr);
    CancelInvoke("AutoNext");
    // The box ends the sign when it is the one showing; end it here only otherwise, so the end is
    // told once per leaving.
    Dialog* box = Box();
    // This must be asked before hiding, while the box still names the sign it shows.
    if (box && box->GetDialog() == this) box->Hide(this);
    else DialogEnd();
}

void LetterScr::StopUse() {
    step = 0;
    Show();
}

void LetterScr::AutoNext() {
    qx::Log::Debug("AutoNext");
    CancelInvoke("AutoNext");
    // Past the last line no new wait starts here, but the box still gets its click.
    if (ValidStep() && timerAutoNext > 0) Invoke("AutoNext", timerAutoNext);
    if (Dialog* box = Box()) box->Click();
}

void LetterScr::SetParameters(std::vector<std::string> par, int) {
    if (par.empty()) return;
    // The raw text is kept because GetParameters returns it, not the filled one.
    sourceConstructorText = par[0];
    std::string shown = sourceConstructorText;
    if (const MapLoadContext* map = MapLoadContext::Of(*this)) {
        try {
            // Without a filled text, shown stays as written.
            if (std::optional<std::string> filled = map->fillText(sourceConstructorText, gameObject()->name))
                shown = std::move(*filled);
        } catch (const std::exception& e) {
            // A sign whose expression cannot be read shows its text as written.
            qx::Log::Warning(std::string("sign ").append(gameObject()->name).append(": ").append(e.what()));
        }
    }
    // A backslash before a brace shows the brace itself.
    std::string out;
    for (size_t i = 0; i < shown.size(); ++i)
        if (!(shown[i] == '\\' && i + 1 < shown.size() && shown[i + 1] == '{')) out += shown[i];
    text = {out};
}
