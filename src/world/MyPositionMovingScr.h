#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// Walks its object through a list of points every frame in one of a few orders, or homes on a
// target. It carries no riders and the level's restart does not reset it.
//   0 one way (stop at the end; after Act the next Act starts over)   1 loop
//   2 back and forth   3 loop, jumping back to the start position   4 loop, jumping back to point 0
//   6 one way, then the object goes away
class MyPositionMovingScr : public qx::Component {
public:
    float speed = 0.1f;
    bool onAwake = true;
    int mode = 0;
    float delay = 0; // seconds before the walk starts
    int index = 0;
    int index_turn = 1;
    bool isActive = false;
    bool fromMyPos = false;
    bool toStartOnEnable = false;
    bool startAlwaysFrom0 = false;
    std::vector<qx::Vector3> posQueue;
    qx::Ref<qx::Transform> target;
    bool isAct = false;
    qx::Vector3 startPos;
    int startIndex = 0;
    float startSpeed = 0;
    bool block = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Act();
    void goTo(qx::Vector3 new_pos, int new_mode);
    void goTo(std::vector<qx::Vector3> new_pos, int new_mode);
    void changeTo(qx::Vector3 new_pos);
    void setActive(bool new_active) { isActive = new_active; }
    void setMode(int new_mode) { mode = new_mode; }
    void unblock() { block = false; }
    void setPosAndSpeed(qx::Vector3 new_pos, float new_speed, int new_index, int new_index_turn);
    qx::Vector3 getPos() const;
    float getSpeed() const { return speed; }
    int getIndex() const { return index; }
    int getIndexTurn() const { return index_turn; }
    void refresh();

    void DoSomething() { AddThisPosition(); }
    void AddThisPosition();
    void RevertCords();
    void GoToPointZero();
    void CopyDots(qx::Transform* dots);

private:
    void Advance(int count);
};
