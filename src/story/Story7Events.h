#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotMove;
class ElevatorScr;
namespace qx {
class SpriteRenderer;
}

// Chapter 7's lift and end: the lift that was called opens a second after it arrives, and the end
// flies the camera to the exit before the chapter is won.
class Story7Events : public qx::Component {
public:
    qx::Ref<ElevatorScr> elevator;
    qx::Ref<qx::GameObject> backDoor;
    qx::Vector2 endPlace{303.5f, 12};
    float openDelay = 1;
    float endDelay = 3;

    void ElevatorIsComing();
    void OpenElevator();
    void GoEnd();
    void NextChapt();
    void BackDoorDown() {}
};

// A counter that never stops climbing: its label holds a whole number, which grows by 1 to 9
// every `time` seconds.
class Story7Text : public qx::Component {
public:
    float time = 0.7f;
    int64_t N = 0;

    void Awake() override;
    void AddN();

private:
    void Write();
};

// A wall that fades out and lets the way open once the target has passed xx.
class Story7WallStart : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Ref<qx::GameObject> wall;
    qx::Ref<qx::SpriteRenderer> sr;
    float xx = 0;
    bool flag = false;

    void Update() override;
};

// A bot that jumps with the player's jump control, on its press and on its release.
class Story7BotJump : public qx::Component {
public:
    qx::Ref<BotMove> bm;

    void Awake() override;
    void OnDestroy() override;
    void Jump(bool isDown);

private:
    int upListener = 0;
};
