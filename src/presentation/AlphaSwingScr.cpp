/*
 * Small components that change the opacity of sprites, images or text over time, by position or on
 * a trigger. Most find their renderer in Awake and do nothing if there is none. They keep a colour
 * of their own, change its alpha and write the whole colour back, so a tint set elsewhere is lost
 * at the next write. SecretWayScr differs: it reads each sprite's colour afresh at every step.
 */
#include "presentation/AlphaSwingScr.h"

#include "foundation/MyCoroutine.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(AlphaSwingScr) {
    r.field("alphaRange", &AlphaSwingScr::alphaRange).field("speed", &AlphaSwingScr::speed);
}
QX_COMPONENT(MyAlphaControll) {
    r.field("fromAlpfa", &MyAlphaControll::fromAlpfa)
        .field("needAlpha", &MyAlphaControll::needAlpha)
        .field("speed", &MyAlphaControll::speed)
        .field("byCurve", &MyAlphaControll::byCurve)
        .field("anim", &MyAlphaControll::anim);
}
QX_COMPONENT(MyAlphaFromPosScr) { r.field("x", &MyAlphaFromPosScr::x).field("dist", &MyAlphaFromPosScr::dist); }
QX_COMPONENT(MyColorControll) {
    r.field("newAlpha", &MyColorControll::newAlpha).field("speed", &MyColorControll::speed);
}
QX_COMPONENT(SRControllScr) {
    r.field("changeAlpha", &SRControllScr::changeAlpha)
        .field("speed", &SRControllScr::speed)
        .field("endAlpha", &SRControllScr::endAlpha)
        .field("changeState", &SRControllScr::changeState)
        .field("howOften", &SRControllScr::howOften)
        .field("randomStart", &SRControllScr::randomStart);
}
QX_COMPONENT(SecretWayScr) {
    r.field("speed", &SecretWayScr::speed)
        .field("images", &SecretWayScr::images)
        .field("revert", &SecretWayScr::revert)
        .field("state", &SecretWayScr::state);
}

// ---------------------------------------------------------------- AlphaSwingScr

void AlphaSwingScr::Awake() {
    image = GetComponent<qx::Image>();
    sr = GetComponent<qx::SpriteRenderer>();
    text = GetComponent<qx::Text>();
    // The first match wins: image, then sprite, then text. The mode is kept so that Update writes
    // to that same target.
    if (image) {
        mode = 1;
        clr = image->color;
    } else if (sr) {
        mode = 0;
        clr = sr->color;
    } else if (text) {
        mode = 2;
        clr = text->color;
    }
}

void AlphaSwingScr::Update() {
    qx::Color* target = mode == 1 && image ? &image->color
                        : mode == 0 && sr  ? &sr->color
                        : mode == 2 && text ? &text->color
                                            : nullptr;
    // Reached when nothing was found in Awake or the chosen reference is empty.
    if (!target) return;
    clr.a = MyFunc::swing(clr.a, alphaRange.x, alphaRange.y, speed);
    *target = clr;
}

// ---------------------------------------------------------------- MyAlphaControll

void MyAlphaControll::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (sr) clr = sr->color;
}

void MyAlphaControll::OnEnable() {
    if (!sr) return;
    // The colour is read again at each enable, so a tint applied since the last fade is kept and
    // only the alpha restarts. The timer restarts too, which replays the curve from its beginning.
    clr = sr->color;
    clr.a = fromAlpfa;
    sr->color = clr;
    timer = 0;
}

void MyAlphaControll::Update() {
    if (!sr) return;
    if (byCurve) {
        // Speed scales curve time: at speed 2, the key at time 1 is reached after half a second.
        timer += speed * qx::Time::deltaTime;
        clr.a = qx::Mathf::EvaluateKeys(anim, timer);
    } else {
        // Once there it stops writing, so other code may tint the sprite meanwhile.
        if (sr->color.a == needAlpha) return;
        // MoveTowards stops exactly on needAlpha, which is what lets the equality test above end
        // the fade. At speed 2 and a frame of 0.02 s, the alpha moves by 0.04.
        clr.a = qx::Mathf::MoveTowards(clr.a, needAlpha, speed * qx::Time::deltaTime);
    }
    sr->color = clr;
}

// ---------------------------------------------------------------- MyAlphaFromPosScr

void MyAlphaFromPosScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (sr) clr = sr->color;
}

void MyAlphaFromPosScr::Update() {
    if (!sr) return;
    float y = transform()->localPosition().y;
    if (y < x) {
        // The colour was already written as opaque, or started so, and needs no further write.
        if (clr.a == 1) return;
        clr.a = 1;
    } else {
        // With x = 2 and dist = 4, a local height of 3 gives 1 - (3 - 2) / 4 = 0.75.
        clr.a = 1 - (y - x) / dist;
    }
    sr->color = clr;
}

// ---------------------------------------------------------------- MyColorControll

void MyColorControll::Awake() {
    // A sprite takes precedence over an image; with neither, no fade starts. The coroutine gets a
    // Ref because it outlives this call.
    if (auto* sr = GetComponent<qx::SpriteRenderer>())
        StartCoroutine(MyCoroutine::ChangeAlpha(qx::Ref<qx::SpriteRenderer>(sr), newAlpha, speed));
    else if (auto* image = GetComponent<qx::Image>())
        StartCoroutine(MyCoroutine::ChangeAlpha(qx::Ref<qx::Image>(image), newAlpha, speed));
}

// ---------------------------------------------------------------- SRControllScr

void SRControllScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (!sr) return;
    startColor = clr = sr->color;
    if (randomStart) {
        // Only the working colour is randomized. startColor keeps the original alpha, which
        // remains one bound of the swing.
        clr.a = qx::Random::Range(startColor.a, endAlpha);
        sr->color = clr;
    }
    // The first wait is random as well, so a sprite that starts visible stays so for that time and
    // not for howOften.z.
    timer = qx::Random::Range(howOften.x, howOften.y);
}

void SRControllScr::FixedUpdate() {
    if (!sr) return;
    if (changeAlpha) {
        clr.a = MyFunc::swing(clr.a, startColor.a, endAlpha, speed);
        sr->color = clr;
    }
    if (!changeState) return;
    timer -= qx::Time::fixedDeltaTime;
    if (timer >= 0) return;
    sr->SetEnabled(!sr->enabled());
    // The new wait depends on the state just entered: howOften.z when shown, a random time when
    // hidden. With z = 0 the sprite is shown for a single step, because the next one takes the
    // timer below zero.
    timer = sr->enabled() ? howOften.z : qx::Random::Range(howOften.x, howOften.y);
}

// ---------------------------------------------------------------- SecretWayScr

void SecretWayScr::Awake() {
    // An empty list falls back to the sprite on this object.
    if (images.empty())
        if (auto* sr = GetComponent<qx::SpriteRenderer>()) images.emplace_back(sr);
    audioSource = GetComponent<qx::AudioSource>();
}

void SecretWayScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || !other->CompareTag("Player")) return;
    state = revert ? 2 : 1;
    // The sound plays on entry whichever way the fade goes.
    if (audioSource) audioSource->Play();
}

void SecretWayScr::OnTriggerExit2D(qx::Collider2D* other) {
    if (!other || !other->CompareTag("Player")) return;
    // Leaving before a fade has finished turns it round from the alpha reached so far, since only
    // the state changes here.
    state = revert ? 1 : 2;
}

void SecretWayScr::FixedUpdate() {
    if (state != 1 && state != 2) return;
    // The direction is fixed before the loop because state is cleared inside it; the sprites still
    // to come in this step need the same direction.
    const bool out = state == 1;
    for (auto& image : images) {
        if (!image) continue;
        qx::Color c = image->color;
        if (out ? c.a > 0 : c.a < 1) {
            c.a += out ? -speed : speed;  // may overshoot for a step; the next one lands it
        } else {
            // Landing on the exact bound removes any overshoot: at a speed of 0.03, an alpha of
            // 0.01 goes to -0.02 and is set to 0 on the next step.
            c.a = out ? 0.f : 1.f;
            state = 0;
        }
        image->color = c;
    }
}
