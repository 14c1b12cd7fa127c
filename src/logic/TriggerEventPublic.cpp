/*
 * Turns interface events into firings of goList. SetParameters stores the type, the two flags and
 * the target ids; Init then resolves the ids and subscribes to the one event the type selects.
 * From there the event's callback reaches Activate or ActivateWithEmote, which filter it before
 * Fire.
 */
#include "logic/TriggerEventPublic.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameUIScr.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(TriggerEventPublic) {
    r.field("listenerType", &TriggerEventPublic::listenerType)
        .field("onPress", &TriggerEventPublic::onPress)
        .field("onRelease", &TriggerEventPublic::onRelease)
        .field("goList", &TriggerEventPublic::goList)
        .field("exprs", &TriggerEventPublic::exprs)
        .method("Activate", &TriggerEventPublic::Activate)
        .method("ActivateWithEmote", &TriggerEventPublic::ActivateWithEmote);
}

void TriggerEventPublic::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

std::vector<std::string> TriggerEventPublic::GetParameters() {
    return {MyFunc::ToString(listenerType), MyFunc::ToString(onPress), MyFunc::ToString(onRelease)};
}

void TriggerEventPublic::SetParameters(std::vector<std::string> par, int) {
    if (auto type = ParameterSlots::PopFront(par)) {
        const int t = MyFunc::ToInt(*type);
        // A code read here outside 0 to 11 becomes 0. Subscribe relies on the range, because it
        // uses the type as an index into a table of six events.
        listenerType = t >= 0 && t <= MAX_LISTENER_TYPE ? t : 0;
    }
    if (auto press = ParameterSlots::PopFront(par)) onPress = MyFunc::ToBool(*press);
    if (auto release = ParameterSlots::PopFront(par)) onRelease = MyFunc::ToBool(*release);
    ParameterSlots::DropSeparator(par);
    if (!par.empty()) param = std::move(par);
}

void TriggerEventPublic::ReplaceConstantsWithExpressions() {
    // The listener type is fixed by its constant.
    ParameterSlots::SlotBool(exprs, 1, *this, reported, onPress);
    ParameterSlots::SlotBool(exprs, 2, *this, reported, onRelease);
}

void TriggerEventPublic::Init() {
    // With no stored ids this returns before goList is cleared and before anything is subscribed.
    if (param.empty()) return;
    goList.clear();
    ParameterSlots::AppendObjects(*this, param, goList);
    ReplaceConstantsWithExpressions();
    Subscribe();
}

void TriggerEventPublic::Subscribe() {
    Unsubscribe();
    // The callbacks capture a Ref and test it, so an event that arrives after the block is gone
    // does nothing.
    qx::Ref<TriggerEventPublic> self = this;
    if (listenerType >= 6 && listenerType <= 10) {
        emoteId = GameUIScr::OnEmotion.AddListener([self](int emote) {
            if (self) self->ActivateWithEmote(emote);
        });
        return;
    }
    qx::Event<bool>* events[] = {&GameUIScr::OnLeft, &GameUIScr::OnRight, &GameUIScr::OnUp,
                                 &GameUIScr::OnDash, &GameUIScr::OnHook,  &GameUIScr::OnZoom};
    // Type 11 is picked out before the lookup, since the table only has entries 0 to 5; types 6 to
    // 10 have already returned above.
    controlEvent = listenerType == MAX_LISTENER_TYPE ? &GameUIScr::OnPause : events[listenerType];
    controlId = controlEvent->AddListener([self](bool isPress) {
        if (self) self->Activate(isPress);
    });
}

void TriggerEventPublic::Unsubscribe() {
    if (controlEvent) controlEvent->RemoveListener(controlId);
    // An id of 0 stands for no emote subscription, which makes this method harmless to call before
    // the first Subscribe.
    if (emoteId != 0) GameUIScr::OnEmotion.RemoveListener(emoteId);
    controlEvent = nullptr;
    controlId = emoteId = 0;
}

void TriggerEventPublic::Activate(bool isPress) {
    if (isPress ? onPress : onRelease) Fire();
}

void TriggerEventPublic::ActivateWithEmote(int emote) {
    // The numbering is not a plain offset: emote 2 gives type 10 and emote 3 gives type 9. Any
    // unlisted emote returns without firing.
    int type = -1;
    switch (emote) {
    case -1:
        type = 6;
        break;
    case 0:
        type = 7;
        break;
    case 1:
        type = 8;
        break;
    case 3:
        type = 9;
        break;
    case 2:
        type = 10;
        break;
    default:
        return;
    }
    if (type == listenerType) Fire();
}

void TriggerEventPublic::Fire() {
    // An inactive block stays subscribed and ignores the event here, so it reacts again once it is
    // active.
    if (gameObject()->activeSelf()) SetterFiring::FireList(goList, *this);
}
