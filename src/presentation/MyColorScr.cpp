/*
 * Sets sprite colours over time, by index, in turn, from the hero or at random. MyColorScr is the
 * one that runs per frame; the others act at creation or when called. MySpritesState passes one
 * index to many MyColorSwitch components, and each of them looks it up in its own colour list. The
 * sprite's current colour also serves as state: SwitchClr and SwitchColor compare against it to
 * decide what comes next.
 */
#include "presentation/MyColorScr.h"

#include "foundation/MyFunc.h"
#include "gameplay/HeroScr.h"
#include "platform/ComponentCast.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(MyColorScr) {
    r.field("clr", &MyColorScr::clr)
        .field("clr2", &MyColorScr::clr2)
        .field("clr3", &MyColorScr::clr3)
        .field("speed", &MyColorScr::speed)
        .field("dellay", &MyColorScr::dellay)
        .field("mode", &MyColorScr::mode)
        .field("isEnable", &MyColorScr::isEnable)
        .method("SwitchClr", &MyColorScr::SwitchClr)
        .method("setColor3", &MyColorScr::setColor3)
        .method("setColor", &MyColorScr::setColor)
        .method("CopyColor", &MyColorScr::CopyColor);
}
QX_COMPONENT(MyColorSwitch) {
    r.field("colors", &MyColorSwitch::colors)
        .method("SetColor", &MyColorSwitch::SetColor)
        .method("SwitchColor", &MyColorSwitch::SwitchColor)
        .method("CopyColor", &MyColorSwitch::CopyColor);
}
QX_COMPONENT(MySpritesState) {
    r.field("mcsList", &MySpritesState::mcsList).method("SetState", &MySpritesState::SetState);
}
QX_COMPONENT(MyCopyColorScr) { r.field("hs", &MyCopyColorScr::hs); }
QX_COMPONENT(MyRandomColorScr) {
    r.field("colors", &MyRandomColorScr::colors)
        .field("onAwake", &MyRandomColorScr::onAwake)
        .field("minMaxH", &MyRandomColorScr::minMaxH)
        .field("minMaxS", &MyRandomColorScr::minMaxS)
        .field("minMaxV", &MyRandomColorScr::minMaxV)
        .field("minMaxA", &MyRandomColorScr::minMaxA)
        .method("ChangeColor", &MyRandomColorScr::ChangeColor);
}
QX_COMPONENT(MySRsControll) {
    r.field("spriteRenderers", &MySRsControll::spriteRenderers)
        .method("SetColor", static_cast<void (MySRsControll::*)(qx::Color)>(&MySRsControll::SetColor))
        .method("SetColorAt", static_cast<void (MySRsControll::*)(int, qx::Color)>(&MySRsControll::SetColor));
}

// ---------------------------------------------------------------- MyColorScr

void MyColorScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    // The sprite's own colour replaces the stored clr, so effects start from what is on screen.
    if (sr) clr = sr->color;
    // Only the first switch is scheduled here; SwitchClr schedules each one after it.
    if (mode == 2) Invoke("SwitchClr", speed);
}

void MyColorScr::Update() {
    if (!sr || !isEnable) return;
    if (mode == 1) {
        // A hold at either end counts whole frames until it has waited its time.
        const float hold = t == 0 ? dellay.x : t == 1 ? dellay.y : 0.f;
        if (hold > 0) {
            // With a hold of 0.5 and frames of 0.2 seconds the timer reaches 0.2, 0.4 and 0.6, and
            // the fourth frame moves on. The colour is left alone while waiting.
            if (timer < hold) {
                timer += qx::Time::deltaTime;
                return;
            }
            timer = 0;
            // The swing's first step off a bound it arrived at only turns it; take the second
            // too, or the end would be held twice.
            const float at = t;
            t = MyFunc::swing(t, 0, 1, speed);
            if (t == at) t = MyFunc::swing(t, 0, 1, speed);
        } else {
            t = MyFunc::swing(t, 0, 1, speed);
        }
        sr->color = qx::Color::Lerp(clr, clr2, t);
    } else if (mode == 3) {
        timer += qx::Time::deltaTime;
        // With speed 2, half a second gives 0.25 of the way to clr2.
        const float f = timer / speed;
        sr->color = qx::Color::Lerp(clr, clr2, f);
        // The timer is not reset, so turning isEnable back on without zeroing it ends the fade
        // again on the next frame.
        if (f >= 1) isEnable = false;
    }
}

void MyColorScr::SwitchClr() {
    // A colour near clr turns to clr2 and any other turns to clr, so a colour set from elsewhere
    // also leads back into the pair.
    if (sr) sr->color = qx::Color::Near(sr->color, clr) ? clr2 : clr;
    // Neither mode nor isEnable is read here, and each call from outside starts another chain of
    // switches.
    Invoke("SwitchClr", speed);
}

void MyColorScr::setColor3() {
    // Mode 0 keeps Update from writing over clr3 on the next frame.
    mode = 0;
    if (sr) sr->color = clr3;
}

void MyColorScr::CopyColor() {
    sr = GetComponent<qx::SpriteRenderer>();
    // With both ends equal, a swing or fade shows no change until one of them is set anew.
    if (sr) clr = clr2 = sr->color;
}

// ---------------------------------------------------------------- MyColorSwitch

void MyColorSwitch::Awake() { sr = GetComponent<qx::SpriteRenderer>(); }

qx::SpriteRenderer* MyColorSwitch::Renderer() {
    // Looked up on demand, so the colour methods also work before Awake has run.
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    return sr.get();
}

void MyColorSwitch::SetColor(int i) {
    auto* r = Renderer();
    // An index outside the list leaves the colour as it is, so one state number can go to switches
    // with lists of different lengths.
    if (!r || i < 0 || i >= static_cast<int>(colors.size())) return;
    r->color = colors[static_cast<size_t>(i)];
}

// No index is kept: the place in the list is found from the colour now shown. The first near match
// decides, so the entries need to differ from one another.
void MyColorSwitch::SwitchColor() {
    auto* r = Renderer();
    if (!r || colors.empty()) return;
    for (size_t k = 0; k < colors.size(); ++k)
        if (qx::Color::Near(colors[k], r->color)) {
            // Wraps round: with three colours, a match at index 2 leads to (2 + 1) % 3 = 0.
            r->color = colors[(k + 1) % colors.size()];
            return;
        }
    // A colour that is not in the list starts the round at its first entry.
    r->color = colors.front();
}

void MyColorSwitch::CopyColor() {
    if (auto* r = Renderer()) colors.push_back(r->color);
}

// ---------------------------------------------------------------- MySpritesState

void MySpritesState::Awake() {
    // A list filled beforehand is kept; the search is only for an empty one.
    if (!mcsList.empty()) return;
    const auto found = qx::GetComponentsInChildrenQuick<MyColorSwitch>(gameObject(), true);
    mcsList.assign(found.begin(), found.end());
}

void MySpritesState::SetState(int state) {
    for (auto& mcs : mcsList)
        if (mcs) mcs->SetColor(state);
}

// ---------------------------------------------------------------- MyCopyColorScr

void MyCopyColorScr::Awake() {
    auto* sr = GetComponent<qx::SpriteRenderer>();
    if (!sr || !hs) return;
    qx::Color c = hs->getMidColor();
    c.a = sr->color.a;
    sr->color = c;
}

// ---------------------------------------------------------------- MyRandomColorScr

void MyRandomColorScr::Awake() {
    if (onAwake) ChangeColor();
}

void MyRandomColorScr::ChangeColor() {
    auto* sr = GetComponent<qx::SpriteRenderer>();
    if (!sr) return;
    if (!colors.empty()) {
        // Any listed colour makes the HSV and alpha ranges unused. The index relies on Range
        // leaving out its upper bound: three colours need 0 to 2.
        sr->color = colors[static_cast<size_t>(qx::Random::Range(0, static_cast<int>(colors.size())))];
        return;
    }
    qx::Color c = qx::Random::ColorHSV(minMaxH.x, minMaxH.y, minMaxS.x, minMaxS.y, minMaxV.x, minMaxV.y);
    // Alpha is drawn separately; the default range of 1 to 1 makes the colour opaque.
    c.a = qx::Random::Range(minMaxA.x, minMaxA.y);
    sr->color = c;
}

// ---------------------------------------------------------------- MySRsControll

void MySRsControll::Awake() {
    // When the list comes from the search, the order found also fixes the indices SetColor takes.
    if (!spriteRenderers.empty()) return;
    const auto found = qx::GetComponentsInChildrenQuick<qx::SpriteRenderer>(gameObject(), true);
    spriteRenderers.assign(found.begin(), found.end());
}

void MySRsControll::SetColor(qx::Color color) {
    for (auto& sr : spriteRenderers)
        if (sr) sr->color = color;
}

void MySRsControll::SetColor(int index, qx::Color color) {
    // A bad index is logged and changes nothing, while an empty slot is passed over silently.
    if (index < 0 || index >= static_cast<int>(spriteRenderers.size())) {
        qx::Log::Error("Index out of bounds for spriteRenderers array.");
        return;
    }
    if (auto& sr = spriteRenderers[static_cast<size_t>(index)]) sr->color = color;
}
