/*
 * Cycles a platform between solid and passable on a timer. From 0 to showTime it is on, then it is
 * off and dimmed until allTime, when the timer starts over. State changes go through setPlatform,
 * which keeps isOn, the collider and the colour in step, and Refresh goes back to the stored start
 * time.
 */
#include "world/SwitchingPlatformScr.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SwitchingPlatformScr) {
    r.field("timer", &SwitchingPlatformScr::timer)
        .field("showTime", &SwitchingPlatformScr::showTime)
        .field("allTime", &SwitchingPlatformScr::allTime)
        .field("isOn", &SwitchingPlatformScr::isOn)
        .field("clr", &SwitchingPlatformScr::clr)
        .method("setAS", &SwitchingPlatformScr::setAS)
        .method("switchState", &SwitchingPlatformScr::switchState)
        .method("copyColor", &SwitchingPlatformScr::copyColor)
        .method("Refresh", &SwitchingPlatformScr::Refresh);
}

void SwitchingPlatformScr::Take() {
    bc = GetComponent<qx::BoxCollider2D>();
    sr = GetComponent<qx::SpriteRenderer>();
}

void SwitchingPlatformScr::Awake() {
    startIsOn = isOn;
    startTimer = timer;
    Take();
    Align();
}

qx::Color SwitchingPlatformScr::DimColor() const {
    // Halving every channel halves the HSV value and keeps hue and saturation.
    return {clr.r * 0.5f, clr.g * 0.5f, clr.b * 0.5f, 1.f};
}

void SwitchingPlatformScr::setPlatform(bool isOn_f) {
    isOn = isOn_f;
    if (bc) bc->SetEnabled(isOn);
    if (sr) sr->color = isOn ? clr : DimColor();
}

// Brings the state in line with a timer that was set rather than counted. A timer exactly at
// showTime leaves the state as it is.
void SwitchingPlatformScr::Align() {
    if (timer < showTime) setPlatform(true);
    if (timer > showTime && isOn) setPlatform(false);
}

void SwitchingPlatformScr::setAS(float timer_f) {
    timer = timer_f;
    Align();
}

void SwitchingPlatformScr::switchState() {
    // Fetches the components again, so a call arriving before Awake still works.
    Take();
    isOn = !isOn;
    // The timer moves to the start of the new phase; otherwise the next fixed step could undo the
    // switch. With showTime 2 and allTime 5, switching off sets it to 2 and leaves the full 3
    // seconds hidden.
    timer = isOn ? 0.f : showTime;
    setPlatform(isOn);
}

void SwitchingPlatformScr::copyColor() {
    if (sr) clr = sr->color;
}

void SwitchingPlatformScr::FixedUpdate() {
    timer += qx::Time::fixedDeltaTime;
    // Checked before the hiding test, so with showTime at or above allTime the platform never
    // switches off here.
    if (timer > allTime) {
        timer = 0;
        setPlatform(true);
    }
    if (timer > showTime && isOn) setPlatform(false);
}

void SwitchingPlatformScr::Refresh() {
    timer = startTimer;
    Align();
}

std::vector<std::string> SwitchingPlatformScr::GetParameters() {
    // The second value is the hidden time, not the cycle: showTime 2 and allTime 5 are written as
    // 2 and 3, which SetParameters adds up to 5 again.
    return {MyFunc::ToString(showTime), MyFunc::ToString(allTime - showTime), MyFunc::ToString(timer)};
}

void SwitchingPlatformScr::SetParameters(std::vector<std::string> par, int) {
    // Missing values read as 0, so a short list is accepted.
    const auto at = [&par](size_t i) { return i < par.size() ? MyFunc::ToFloat(par[i]) : 0.f; };
    showTime = at(0);
    allTime = at(0) + at(1);
    timer = startTimer = at(2);
    ReplaceConstantsWithExpressions();
}

void SwitchingPlatformScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) showTime = static_cast<float>(*v);
    // Slot 1 holds the whole cycle, not the hidden time of the constant list.
    if (auto v = ParameterSlots::Evaluate(exprs, 1, *this)) allTime = static_cast<float>(*v);
    // Sets the start time too, so a later Refresh returns to the expression's value and not to the
    // constant.
    if (auto v = ParameterSlots::Evaluate(exprs, 2, *this)) timer = startTimer = static_cast<float>(*v);
}
