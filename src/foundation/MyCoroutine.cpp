#include "foundation/MyCoroutine.h"

#include <cmath>
#include <string>

#include "foundation/MyFunc.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using qx::Color;
using qx::NextFrame;
using qx::NextStep;
using qx::Routine;
using qx::Seconds;
using qx::Vector2;
using qx::Vector3;

namespace {

constexpr double kReachSqr = 1e-10;

// Step routines advance by the physics step, frame routines by the last frame's scaled time.
double StepTime() {
    return qx::Time::fixedDeltaTime;
}
double FrameTime() {
    return qx::Time::deltaTime;
}

double Lerp(double a, double b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return a + (b - a) * t;
}

Vector3 ReadPosition(const qx::Transform& t, bool isLocal) {
    return isLocal ? t.localPosition() : t.position();
}

void WritePosition(qx::Transform& t, Vector3 p, bool isLocal) {
    if (isLocal)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}

// A slide's frame: elapsed grows by the frame time, capped at the duration, so the last value
// shown is exactly `to`.
// Tints of what effects fade: sprites and every interface graphic (images, labels).
Color ColorOf(const qx::SpriteRenderer& s) {
    return s.color;
}
void SetColorOf(qx::SpriteRenderer& s, Color c) {
    s.color = c;
}
Color ColorOf(const qx::Graphic& g) {
    return g.color;
}
void SetColorOf(qx::Graphic& g, Color c) {
    g.color = c;
}

template <class T> Routine FadeAlpha(qx::Ref<T> target, float alpha, float speed) {
    if (!target) co_return;
    const Color start = ColorOf(*target);
    float a = start.a;
    for (;;) {
        if (!target) co_return;
        if (a == alpha) co_return;
        a = MyCoroutine::MoveToward(a, alpha, speed);
        SetColorOf(*target, {start.r, start.g, start.b, a});
        co_await NextStep{};
    }
}

template <class Show> Routine Slide(qx::Ref<qx::Text> text, int from, int to, float time, Show show) {
    double elapsed = 0;
    while (elapsed < time) {
        if (!text) co_return;
        elapsed = std::min(elapsed + FrameTime(), static_cast<double>(time));
        double value = Lerp(from, to, elapsed / time);
        text->text = show(static_cast<int>(std::trunc(value)));
        co_await NextFrame{};
    }
}

} // namespace

// ---------------------------------------------------------------- step rules

float MyCoroutine::MoveToward(float current, float goal, float s) {
    float d = std::fabs(goal - current);
    if (d == 0.f || (s >= 0.f && d <= s)) return goal;
    return current + (goal > current ? s : -s);
}

Vector3 MyCoroutine::MoveToward(Vector3 current, Vector3 goal, float s) {
    double dx = double(goal.x) - current.x, dy = double(goal.y) - current.y, dz = double(goal.z) - current.z;
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d == 0.0 || (s >= 0.f && d <= s)) return goal;
    double k = s / d;
    return {static_cast<float>(current.x + dx * k), static_cast<float>(current.y + dy * k),
            static_cast<float>(current.z + dz * k)};
}

Vector2 MyCoroutine::MoveToward(Vector2 current, Vector2 goal, float s) {
    return static_cast<Vector2>(MoveToward(Vector3(current), Vector3(goal), s));
}

bool MyCoroutine::IsReached(Vector3 a, Vector3 b) {
    double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    return dx * dx + dy * dy + dz * dz < kReachSqr;
}

bool MyCoroutine::IsReached(Vector2 a, Vector2 b) {
    return IsReached(Vector3(a), Vector3(b));
}

bool MyCoroutine::IsReached(Color a, Color b) {
    double dr = double(a.r) - b.r, dg = double(a.g) - b.g, db = double(a.b) - b.b, da = double(a.a) - b.a;
    return dr * dr + dg * dg + db * db + da * da < kReachSqr;
}

// ---------------------------------------------------------------- audio

Routine MyCoroutine::StopAuidoSourse(qx::Ref<qx::AudioSource> target, float time) {
    double left = time;
    for (;;) {
        if (!target) co_return;
        if (left > 0) {
            left -= StepTime();
            co_await NextStep{};
        } else {
            target->Stop();
            co_return;
        }
    }
}

Routine MyCoroutine::ChangeVolume(qx::Ref<qx::AudioSource> aus, float need_volume, float speed) {
    for (;;) {
        if (!aus) co_return;
        float v = aus->volume;
        if (v == need_volume) co_return;
        aus->volume = MoveToward(v, need_volume, speed);
        co_await NextStep{};
    }
}

Routine MyCoroutine::ChangePitch(qx::Ref<qx::AudioSource> aus, float need_pitch, float speed) {
    for (;;) {
        if (!aus) co_return;
        float p = aus->pitch;
        if (p == need_pitch) co_return;
        aus->pitch = MoveToward(p, need_pitch, speed);
        co_await NextFrame{};
    }
}

// ---------------------------------------------------------------- transforms

Routine MyCoroutine::MoveTransformByTime(qx::Ref<qx::Transform> target, Vector3 position, float time_f,
                                         bool isLocal, Action action) {
    if (!target) co_return;
    const Vector3 start = ReadPosition(*target, isLocal);
    double elapsed = 0;
    while (elapsed < time_f) {
        if (!target) co_return;
        elapsed += StepTime();
        double t = elapsed / time_f;
        WritePosition(*target,
                      {static_cast<float>(Lerp(start.x, position.x, t)),
                       static_cast<float>(Lerp(start.y, position.y, t)),
                       static_cast<float>(Lerp(start.z, position.z, t))},
                      isLocal);
        co_await NextStep{};
    }
    if (!target) co_return;
    if (action) action();
}

Routine MyCoroutine::MoveTransform(qx::Ref<qx::Transform> target, Vector3 position, float speed,
                                   bool isLocal) {
    return MoveTransform(std::move(target), position, speed, isLocal, Action{});
}

Routine MyCoroutine::MoveTransform(qx::Ref<qx::Transform> target, Vector3 position, float speed, bool isLocal,
                                   Action action) {
    for (;;) {
        if (!target) co_return;
        Vector3 now = ReadPosition(*target, isLocal);
        if (IsReached(now, position)) break;
        WritePosition(*target, MoveToward(now, position, speed), isLocal);
        co_await NextStep{};
    }
    if (action) action();
}

Routine MyCoroutine::MoveTransform(qx::Ref<qx::Transform> target, std::vector<Vector3> positionList,
                                   float speed) {
    size_t index = 0;
    for (;;) {
        if (!target) co_return;
        Vector3 now = target->localPosition();
        while (index < positionList.size() && IsReached(now, positionList[index]))
            ++index;
        if (index >= positionList.size()) co_return;
        target->SetLocalPosition(MoveToward(now, positionList[index], speed));
        co_await NextStep{};
    }
}

Routine MyCoroutine::RotateTransform(qx::Ref<qx::Transform> target, float angle, float speed) {
    if (!target) co_return;
    // Read once, in 0..360; from here on the routine tracks the angle itself.
    float value = std::fmod(target->localEulerAngles().z, 360.f);
    if (value < 0.f) value += 360.f;
    if (value >= 360.f) value = 0.f;
    for (;;) {
        if (!target) co_return;
        if (value == angle) co_return;
        value = MoveToward(value, angle, speed);
        target->SetLocalEulerAngles({0.f, 0.f, value});
        co_await NextStep{};
    }
}

Routine MyCoroutine::RescaleTransform(qx::Ref<qx::Transform> target, Vector3 scale, float speed) {
    for (;;) {
        if (!target) co_return;
        Vector3 now = target->localScale();
        if (IsReached(now, scale)) co_return;
        target->SetLocalScale(MoveToward(now, scale, speed));
        co_await NextStep{};
    }
}

// ---------------------------------------------------------------- colours and sizes

Routine MyCoroutine::ChangeColor(qx::Ref<qx::SpriteRenderer> target, Color needColor, float speed,
                                 float timer) {
    if (!target) co_return;
    const Color start = target->color;
    double t = 0;
    co_await Seconds{timer};
    for (;;) {
        if (!target) co_return;
        // The present colour is read each time, so a change by someone else counts.
        if (IsReached(target->color, needColor)) co_return;
        target->color = Color::Lerp(start, needColor, static_cast<float>(t));
        t += FrameTime() * speed;
        co_await NextFrame{};
    }
}

Routine MyCoroutine::ChangeAlpha(qx::Ref<qx::SpriteRenderer> target, float alpha, float speed) {
    return FadeAlpha(std::move(target), alpha, speed);
}

Routine MyCoroutine::ChangeAlpha(qx::Ref<qx::Image> target, float alpha, float speed) {
    return FadeAlpha(std::move(target), alpha, speed);
}

Routine MyCoroutine::ChangeAlpha(qx::Ref<qx::Text> text, float alpha, float speed) {
    return FadeAlpha(std::move(text), alpha, speed);
}

Routine MyCoroutine::BlinkColor(qx::Ref<qx::SpriteRenderer> target, Color clr1, Color clr2, float speed,
                                float time, bool setClr1) {
    double left = time;
    double period = 0;
    for (;;) {
        if (!target) co_return;
        if (!(left > 0)) {
            if (setClr1) target->color = clr1;
            co_return;
        }
        left -= StepTime();
        period += StepTime();
        if (period > speed) {
            target->color = IsReached(target->color, clr1) ? clr2 : clr1;
            period = 0;
        }
        co_await NextStep{};
    }
}

Routine MyCoroutine::ChangeSRSize(qx::Ref<qx::SpriteRenderer> target, Vector2 newSize, float timeForFill) {
    if (!target) co_return;
    const Vector2 start = target->size;
    double left = timeForFill;
    for (;;) {
        if (!target) co_return;
        if (!(left > 0)) {
            target->size = newSize;
            co_return;
        }
        left -= FrameTime();
        double t = 1.0 - left / timeForFill;
        target->size = {static_cast<float>(Lerp(start.x, newSize.x, t)),
                        static_cast<float>(Lerp(start.y, newSize.y, t))};
        co_await NextFrame{};
    }
}

// ---------------------------------------------------------------- delayed actions

Routine MyCoroutine::SetGameObject(qx::Ref<qx::GameObject> go, float timer, bool activate) {
    co_await Seconds{timer};
    if (go) go->SetActive(activate);
}

Routine MyCoroutine::SetSpeed(qx::Ref<qx::Rigidbody2D> body, Vector2 speed, float timer) {
    co_await Seconds{timer};
    if (body) body->SetVelocity(speed);
}

Routine MyCoroutine::FunctionTimer(Action func, float timer, bool repeat) {
    do {
        co_await Seconds{timer};
        if (func) func();
    } while (repeat);
}

// ---------------------------------------------------------------- counters

Routine MyCoroutine::SlideText(qx::Ref<qx::Text> text, int from, int to, float time) {
    return Slide(std::move(text), from, to, time, [](int v) { return std::to_string(v); });
}

Routine MyCoroutine::SlideTime(qx::Ref<qx::Text> text, int from, int to, float time) {
    return Slide(std::move(text), from, to, time, [](int v) { return MyFunc::Time(v); });
}
