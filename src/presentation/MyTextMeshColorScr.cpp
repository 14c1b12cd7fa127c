/*
 * Changes the alpha of texts over time. The world text flips between two values, with switchAlp
 * scheduling its own next call after a random wait. The interface text goes through two states:
 * Update raises its alpha in state 0, then startDisapear, scheduled on enabling, moves it to state
 * 1, where the alpha falls until the object is switched off.
 */
#include "presentation/MyTextMeshColorScr.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyTextMeshColorScr) {
    r.field("alphas", &MyTextMeshColorScr::alphas)
        .field("times", &MyTextMeshColorScr::times)
        .field("ugas", &MyTextMeshColorScr::ugas)
        .method("switchAlp", &MyTextMeshColorScr::switchAlp)
        .method("setAlpha", &MyTextMeshColorScr::setAlpha)
        .method("setColor", &MyTextMeshColorScr::setColor);
}
QX_COMPONENT(MyTMPColorScr) {
    r.field("timeStay", &MyTMPColorScr::timeStay)
        .field("timeClear", &MyTMPColorScr::timeClear)
        .method("startDisapear", &MyTMPColorScr::startDisapear);
}

// ---------------------------------------------------------------- MyTextMeshColorScr

void MyTextMeshColorScr::Awake() {
    tm = GetComponent<qx::TextMesh>();
    switchAlp();
}

void MyTextMeshColorScr::switchAlp() {
    // Compares the last alpha set here, which starts at 0, and not the text's own. With alphas (1,
    // 0) the first call sets 1 and waits within times; the next sets 0 and waits within ugas.
    if (alpha != alphas.x) {
        setAlpha(alphas.x);
        Invoke("switchAlp", qx::Random::Range(times.x, times.y));
    } else {
        setAlpha(alphas.y);
        Invoke("switchAlp", qx::Random::Range(ugas.x, ugas.y));
    }
}

void MyTextMeshColorScr::setAlpha(float a) {
    // Recorded even without a text, so the alternation keeps its place.
    alpha = a;
    if (!tm) return;
    clr = tm->color;
    clr.a = a;
    tm->color = clr;
}

void MyTextMeshColorScr::setColor(qx::Color c) {
    if (tm) tm->color = c;
}

// ---------------------------------------------------------------- MyTMPColorScr

void MyTMPColorScr::Awake() { text = GetComponent<qx::Text>(); }

void MyTMPColorScr::OnEnable() {
    state = 0;
    if (text) clr = text->color;
    Invoke("startDisapear", timeStay);
}

void MyTMPColorScr::startDisapear() {
    state = 1;
    // The same clock serves both fades, so it restarts for the second.
    time = 0;
}

void MyTMPColorScr::Update() {
    if (!text) return;
    time += qx::Time::deltaTime;
    // Avoids dividing by a zero timeClear, which then means an instant change. With timeClear 2
    // and time 0.5, f is 0.25: alpha 0.25 fading in, 0.75 fading out.
    const float f = timeClear > 0 ? qx::Mathf::Clamp01(time / timeClear) : 1.f;
    clr.a = state == 0 ? f : 1 - f;
    text->color = clr;
    if (state == 1 && time >= timeClear) gameObject()->SetActive(false);
}
