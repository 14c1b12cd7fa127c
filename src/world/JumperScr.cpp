/*
 * Launches the hero or a body from the trigger callbacks, both of which lead to Act. Act computes
 * the velocity from the current rotation and power, hands it over with incomeTime, and may start a
 * colour flash. The flash runs as a coroutine over several frames, with isAnim keeping a second
 * one from starting meanwhile. Power comes from the field, the parameters or an expression, the
 * last one winning.
 */
#include "world/JumperScr.h"

#include <algorithm>
#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/IBody.h"

QX_COMPONENT(JumperScr) {
    r.field("jumpPower", &JumperScr::jumpPower)
        .field("incomeTime", &JumperScr::incomeTime)
        .field("animactionCooldown", &JumperScr::animactionCooldown)
        .field("aus", &JumperScr::aus)
        .field("sr", &JumperScr::sr)
        .field("minPowerColor", &JumperScr::minPowerColor)
        .field("maxPowerColor", &JumperScr::maxPowerColor)
        .field("exprs", &JumperScr::exprs)
        .field("turnOnAnim", &JumperScr::turnOnAnim)
        .method("AnimEnd", &JumperScr::AnimEnd)
        .method("GenerateColor", &JumperScr::GenerateColor);
}

void JumperScr::Awake() {
    // References set in the scene are kept; only empty ones are looked up on this object.
    if (!aus) aus = GetComponent<qx::AudioSource>();
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    if (sr) GenerateColor();
}

float JumperScr::PowerHue() const {
    const float hue = MyFunc::RescaleValue(jumpPower, minPowerColor, maxPowerColor, 0.12f, 1.f);
    return qx::Mathf::Clamp(hue, 0.12f, 1.f);
}

void JumperScr::GenerateColor() {
    qx::SpriteRenderer* sprite = sr.get();
    if (!sprite) return;
    qx::Color c = qx::Color::HSVToRGB(PowerHue(), 0.6f, 1.f);
    // HSVToRGB knows nothing of the sprite's transparency, so the old alpha is carried over.
    c.a = sprite->color.a;
    sprite->color = c;
}

qx::Vector2 JumperScr::LaunchSpeed() const {
    const float theta = transform()->rotationZ() * qx::Mathf::Deg2Rad;
    // Up is (0, 1) turned by theta: with power 10, rotation 0 gives (0, 10) and rotation 90 gives
    // about (-10, 0).
    return {-std::sin(theta) * jumpPower, std::cos(theta) * jumpPower};
}

void JumperScr::OnTriggerEnter2D(qx::Collider2D* other) {
    Act(other, true);
}

void JumperScr::OnTriggerStay2D(qx::Collider2D* other) {
    Act(other, false);
}

void JumperScr::Act(qx::Collider2D* other, bool sound) {
    if (!other) return;
    // The hero is handled first and returns, so it is never also launched as a body.
    if (GameScr::forMe(other)) {
        auto* hero = other->gameObject()->GetComponentInParent<HeroMoveScr>();
        if (!hero) return;
        ChangeColorAnim();
        spd = LaunchSpeed();
        hero->addSpeedStd(spd.x, spd.y, incomeTime);
        hero->grounded();
        // The hero sounds on every launch: standing on a jumper keeps it ringing.
        PlaySound();
        return;
    }
    if (IBody* body = GameScr::forBody(other)) {
        ChangeColorAnim();
        spd = LaunchSpeed();
        body->AddSpeed(spd, incomeTime);
        // A body sounds only on entry, as OnTriggerStay2D passes false.
        if (sound) PlaySound();
    }
}

void JumperScr::PlaySound() {
    if (!aus || !MyFunc::IsPlaySound(transform()->position())) return;
    aus->Stop();
    aus->Play();
}

namespace {
// Hue as a share of the colour circle, 0 to 1. Orange (1, 0.5, 0) gives 0.5 / 6, about 0.083; (1,
// 0, 0.5) gives -0.083, wrapped to about 0.917. Grey has no hue and returns 0 before the division
// by d.
float Hue(qx::Color c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    if (d <= 0) return 0;
    float h = mx == c.r ? (c.g - c.b) / d : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
    h /= 6;
    return h < 0 ? h + 1 : h;
}

// Compares squared distance, so colours closer than 0.00001 count as equal despite float rounding.
bool SameColor(qx::Color a, qx::Color b) {
    const qx::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
} // namespace

void JumperScr::ChangeColorAnim() {
    // Act comes here on every step of a stay. Without the isAnim check a second flash would take a
    // half-faded colour as its base and restore that one.
    if (!turnOnAnim || isAnim || !sr) return;
    isAnim = true;
    const qx::Color from = sr->color;
    const qx::Color pale = qx::Color::HSVToRGB(Hue(from), 0.2f, std::max({from.r, from.g, from.b}));
    StartCoroutine(Flash(from, pale));
}


// Fades to the pale colour, holds for 0.1 seconds and fades back. At 8 per second each fade takes
// about an eighth of a second.
qx::Routine JumperScr::Flash(qx::Color from, qx::Color to) {
    isAnim = true;
    float t = 0;
    // The sprite is checked again after each wait, since it may be gone by then.
    while (sr) {
        if (SameColor(sr->color, to)) break;
        // Capping t at 1 makes the last step land on the target colour, which ends the loop.
        sr->color = qx::Color::Lerp(from, to, std::min(t, 1.f));
        t += qx::Time::deltaTime * 8;
        co_await qx::NextFrame{};
    }
    co_await qx::Seconds{0.1};
    t = 0;
    while (sr) {
        if (SameColor(sr->color, from)) break;
        sr->color = qx::Color::Lerp(to, from, std::min(t, 1.f));
        t += qx::Time::deltaTime * 8;
        co_await qx::NextFrame{};
    }
    isAnim = false;
}

std::vector<std::string> JumperScr::GetParameters() {
    return {MyFunc::ToString(jumpPower)};
}

void JumperScr::SetParameters(std::vector<std::string> par, int) {
    // An empty list keeps the current power.
    if (!par.empty()) jumpPower = ParameterSlots::ReadFloat(par[0]);
    ReplaceConstantsWithExpressions();
}

void JumperScr::ReplaceConstantsWithExpressions() {
    // An expression gives whole powers; a constant keeps its fraction.
    if (auto v = ParameterSlots::Value(exprs, 0, *this, reported); v && std::isfinite(*v))
        jumpPower = static_cast<float>(std::floor(*v));
}
