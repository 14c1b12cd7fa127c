#pragma once
#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Transform.h"

// Declared only, so every user of the effects does not pull in the render and interface headers.
namespace qx {
class AudioSource;
class SpriteRenderer;
class Image;
class Text;
class Rigidbody2D;
} // namespace qx

// Small timed effects. Each factory only builds a routine; the asking component starts it on
// itself with StartCoroutine, which runs the first step at once.
//
// Pacing: "step" routines wait for the next physics step and move a fixed amount per step (not
// per second); "frame" routines wait for the next frame and scale by the frame time when their
// amounts are per second; delays count scaled seconds. At time scale 0 no steps run and no delay
// elapses, so only frame routines go on. A routine whose target is destroyed ends at its next step.
class MyCoroutine {
public:
    MyCoroutine() = delete;
    using Action = std::function<void()>;

    // ---- step rules
    // The goal when the distance is 0 or when s >= 0 and the distance is at most s, else one
    // step of s along the straight line toward the goal (a negative s moves away).
    static float MoveToward(float current, float goal, float s);
    static qx::Vector2 MoveToward(qx::Vector2 current, qx::Vector2 goal, float s);
    static qx::Vector3 MoveToward(qx::Vector3 current, qx::Vector3 goal, float s);
    // Squared distance below 1e-10.
    static bool IsReached(qx::Vector3 a, qx::Vector3 b);
    static bool IsReached(qx::Vector2 a, qx::Vector2 b);
    static bool IsReached(qx::Color a, qx::Color b);

    // ---- audio
    // step: counts time down by the step length, then stops the source (at once when time <= 0).
    static qx::Routine StopAuidoSourse(qx::Ref<qx::AudioSource> target, float time);
    // step: the volume moves toward need_volume by speed per step until it equals it.
    static qx::Routine ChangeVolume(qx::Ref<qx::AudioSource> aus, float need_volume, float speed);
    // frame: the pitch moves toward need_pitch by speed per frame until it equals it.
    static qx::Routine ChangePitch(qx::Ref<qx::AudioSource> aus, float need_pitch, float speed);

    // ---- transforms
    // step: lerp from the position at start to position over time_f seconds; action one step
    // after the final position was written (at once, with no move, when time_f <= 0).
    static qx::Routine MoveTransformByTime(qx::Ref<qx::Transform> target, qx::Vector3 position, float time_f,
                                           bool isLocal, Action action = {});
    // step: moves speed units per step toward position until it is reached, then action.
    static qx::Routine MoveTransform(qx::Ref<qx::Transform> target, qx::Vector3 position, float speed,
                                     bool isLocal);
    static qx::Routine MoveTransform(qx::Ref<qx::Transform> target, qx::Vector3 position, float speed,
                                     bool isLocal, Action action);
    // step: walks the local position through the points; reached points are skipped in the same step.
    static qx::Routine MoveTransform(qx::Ref<qx::Transform> target, std::vector<qx::Vector3> positionList,
                                     float speed);
    // step: turns the local z angle toward angle by speed degrees per step, without wrapping
    // around 0 (350 to 10 turns back through 180); x and y turns are set to 0.
    static qx::Routine RotateTransform(qx::Ref<qx::Transform> target, float angle, float speed);
    // step: the local scale moves toward scale by speed per step.
    static qx::Routine RescaleTransform(qx::Ref<qx::Transform> target, qx::Vector3 scale, float speed);

    // ---- colours and sizes
    // delay, then frame: waits timer seconds, then lerps from the colour at start to needColor,
    // t growing by frame time x speed.
    static qx::Routine ChangeColor(qx::Ref<qx::SpriteRenderer> target, qx::Color needColor, float speed,
                                   float timer);
    // step: the alpha moves toward alpha by speed per step; red, green and blue stay as they were
    // at start. For sprites, interface images and interface text labels.
    static qx::Routine ChangeAlpha(qx::Ref<qx::SpriteRenderer> target, float alpha, float speed);
    static qx::Routine ChangeAlpha(qx::Ref<qx::Image> target, float alpha, float speed);
    static qx::Routine ChangeAlpha(qx::Ref<qx::Text> text, float alpha, float speed);
    // step: for time seconds toggles between clr1 and clr2 every speed seconds; setClr1 ends on clr1.
    static qx::Routine BlinkColor(qx::Ref<qx::SpriteRenderer> target, qx::Color clr1, qx::Color clr2,
                                  float speed, float time, bool setClr1);
    // frame: lerps the drawn size to newSize over timeForFill seconds, ending on the exact size.
    static qx::Routine ChangeSRSize(qx::Ref<qx::SpriteRenderer> target, qx::Vector2 newSize,
                                    float timeForFill);

    // ---- one thing after a delay
    static qx::Routine SetGameObject(qx::Ref<qx::GameObject> go, float timer, bool activate);
    static qx::Routine SetSpeed(qx::Ref<qx::Rigidbody2D> body, qx::Vector2 speed, float timer);
    // Calls func after timer seconds; with repeat again every timer seconds until stopped.
    static qx::Routine FunctionTimer(Action func, float timer, bool repeat);

    // ---- counters
    // frame: shows the whole number from..to reached after the elapsed share of time, ending on to.
    static qx::Routine SlideText(qx::Ref<qx::Text> text, int from, int to, float time);
    // As SlideText, shown as "m:ss".
    static qx::Routine SlideTime(qx::Ref<qx::Text> text, int from, int to, float time);
};
