#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SpiderAnimScr;

namespace StoryOnly {

// The grabber of the true ending: it comes down to the box, closes its claws on it, carries it to
// the spot, lets go and flies up, then hands back to the spider. Each move starts when the one
// before it arrives.
class Story20Stick : public qx::Component {
public:
    qx::Ref<SpiderAnimScr> spiderAnimScr;
    qx::Ref<qx::Transform> target, leftStick, rightStick, placeForTarget;
    float speed = 2;  // units a second; per physics step once created
    qx::Vector3 leftClosed{-2.5f, 2.3f, 0}, rightClosed{2.5f, 2.3f, 0};
    qx::Vector3 leftOpen{-3, 2.3f, 0}, rightOpen{3, 2.3f, 0};
    float flyUp = 15;

    void Awake() override;
    void OnEnable() override;
    void StickIn();
    void MoveAll();
    void StickOut();
    void GoUp();

private:
    bool perStep = false;
    int heldType = -1;  // the carried body's own type while the claws hold it
};

} // namespace StoryOnly
