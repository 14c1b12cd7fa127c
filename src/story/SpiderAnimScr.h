#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class MySRsControll;
namespace qx {
class Animator;
class PlayableDirector;
} // namespace qx

// The giant spider of the last chapter, played on a timeline: its eyes blink in colours, its
// animator follows how fast it moves, and it checks whether the box has reached its spot: at once
// the ending goes on, otherwise the grabber carries the box over first.
class SpiderAnimScr : public qx::Component {
public:
    bool blockUpdate = false;
    qx::Ref<qx::Animator> anim;
    float speed = 0, speedy = 0;
    qx::Ref<MySRsControll> mySRsControll;
    qx::Ref<qx::GameObject> eye2;
    qx::Vector3 lastPos;
    std::vector<qx::Color> colors;
    qx::Ref<qx::GameObject> stick;
    float eyeBlinkTime = 0.08f, eyeBlinkTimer = 3, randomDeltaBlink = 0.05f;
    qx::Ref<qx::Transform> box, targetForBox;
    qx::Ref<qx::Animator> animator;  // kept for the scene; not used
    qx::Ref<qx::PlayableDirector> playableDirector;
    float boxNear = 0.05f;      // the box counts as on its spot this close
    float eyeTime = 0.5f;       // the second eye shows this long, and the ending waits as long
    float stickDelay = 2;       // the grabber comes this long after a miss
    float hideDelay = 17;       // the spider leaves this long after the ending begins

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void SetSpeed(float s);
    void SetSpeedy(float s);
    void EyeBlinking();
    void CheckBox();
    void GoOut();
    void AnimatorStop();
    void MoveDone();
    void AnimatorGo();
    void ShowStick();
    void HideEye();
    void Leave();
    // Every physics step for `time` seconds the colour group changes after `speed` (give or take
    // `jitter`) seconds: to a colour drawn from all but the first on the first, third, ... change,
    // back to the first on the others; at the end it takes the first colour.
    static qx::Routine BlinkColors(qx::Ref<MySRsControll> group, std::vector<qx::Color> colors, float speed,
                                   float time, float jitter);

private:
    bool seen = false;  // lastPos holds a position
};
