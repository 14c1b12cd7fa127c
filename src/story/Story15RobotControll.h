#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class LightTileScr;
class MoveGO;
namespace qx {
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace qx

// A gate robot of chapter 15: a traffic light over a door and a rule for whoever passes, one at a
// time and only on yellow. Gate 0: wait before the line until the light turns green. Gate 1: be
// higher than the line's top before crossing it. Gate 2: turn round (face left) before crossing.
// Breaking the rule, or coming in on green or red, turns the light red and keeps the door shut.
class Story15RobotControll : public qx::Component {
public:
    static constexpr int STATE_STOP = 0, STATE_GO = 1, STATE_WRONG = 2;

    int id = 0;
    int state = STATE_STOP;
    std::vector<qx::Ref<LightTileScr>> light;
    qx::Ref<MoveGO> moveGO;
    qx::Ref<MoveGO> doorF;
    qx::SceneEvent<> onWrong;
    float time_for_cycle = 5.f;
    float timer = 0;
    qx::Ref<qx::Transform> target;
    qx::Ref<qx::Transform> border;
    qx::Ref<qx::GameObject> goStop, goGo;
    bool isPlayer = false;
    float stopTime = 2.f;
    int stateOfBot = 0;
    // The door's points, in the door's parent space.
    qx::Vector3 doorClosed, doorOpen;
    float greenTime = 1.8f;
    float redTime = 0.8f;

    void Start() override { SetState(STATE_STOP); }
    void Update() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    void SetState(int n);
    void SetState0() { SetState(STATE_STOP); }
    void DoBad() { SetState(STATE_STOP); }
    void React() {}

    // The rule of this gate for one frame with a passer inside.
    void Judge(float dt);

private:
    int contacts = 0;  // colliders of the current target inside
    void Enter(qx::Transform* body);
    void Paint(qx::Color c);
    void SendDoor(qx::Vector3 to);
    bool TargetFacesLeft() const;
};
