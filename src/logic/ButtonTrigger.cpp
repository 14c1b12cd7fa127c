/*
 * Turns a touch on the block into two firings, one at its start and one at its end. Update claims
 * the first touch that begins over the block and follows it by finger id, ignoring other touches
 * until it ends. Init must have resolved the ids from SetParameters into onPress and onRelease
 * before Press and Release have anything to fire.
 */
#include "logic/ButtonTrigger.h"

#include "foundation/MyFunc.h"
#include "logic/SetterFiring.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ButtonTrigger) {
    r.field("pressButton", &ButtonTrigger::pressButton)
        .field("exprs", &ButtonTrigger::exprs)
        .method("Press", &ButtonTrigger::Press)
        .method("Release", &ButtonTrigger::Release);
}

void ButtonTrigger::Awake() {
    sos = GetComponent<SetObjScr>();
    sr = GetComponent<qx::SpriteRenderer>();
}

std::vector<std::string> ButtonTrigger::GetParameters() {
    return {SaveLoadMap::dev_in_param};
}

void ButtonTrigger::SetParameters(std::vector<std::string> par, int) {
    if (auto color = ParameterSlots::PopFront(par)) pressButton = MyFunc::ToColor(*color);
    // The colour has to come off the front first, because what remains is split into the press and
    // release lists.
    ParameterSlots::SortTwoLists(par, paramOnPress, paramOnRelease);
}

void ButtonTrigger::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotColor(exprs, 0, *this, reported, pressButton);
}

void ButtonTrigger::Init() {
    auto setters = [this](const std::vector<std::string>& ids, std::vector<qx::Ref<ISetter>>& out) {
        std::vector<qx::Ref<qx::GameObject>> objects;
        ParameterSlots::AppendObjects(*this, ids, objects);
        out.clear();
        // Objects that offer no setter are left out of the list.
        for (const auto& go : objects)
            if (ISetter* s = SetterFiring::SetterOf(go.get())) out.emplace_back(s);
    };
    setters(paramOnPress, onPress);
    setters(paramOnRelease, onRelease);
}

bool ButtonTrigger::Under(qx::Vector2 screen) const {
    const qx::Camera* cam = qx::Camera::main();
    if (!cam) return false;
    const qx::Vector3 at = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Looks through every collider at the point, so a button covered by another object can still
    // be pressed.
    for (const qx::Collider2D* c : qx::Physics2D::OverlapPointAll({at.x, at.y}))
        if (c && c->gameObject() == gameObject()) return true;
    return false;
}

void ButtonTrigger::Update() {
    for (const qx::Touch& t : qx::Input::touches()) {
        if (finger < 0 && t.phase == qx::TouchPhase::Began && Under(t.position)) {
            finger = t.fingerId;
            Press();
        } else if (t.fingerId == finger &&
                   (t.phase == qx::TouchPhase::Ended || t.phase == qx::TouchPhase::Canceled)) {
            Release();
        }
    }
}

void ButtonTrigger::Press() {
    // The colour is read again at each press, so Release restores the record's current colour;
    // without a record, originalColor keeps its earlier value.
    if (const SetObjScr* record = sos.get()) originalColor = record->objectColor;
    if (qx::SpriteRenderer* sprite = sr.get()) sprite->color = pressButton;
    SetterFiring::FireList(onPress, *this);
}

void ButtonTrigger::Release() {
    // Cleared before the list fires, so targets that ask Pressed() already get false.
    finger = -1;
    if (qx::SpriteRenderer* sprite = sr.get()) sprite->color = originalColor;
    SetterFiring::FireList(onRelease, *this);
}
