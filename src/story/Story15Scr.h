#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotMove;
namespace qx {
class GameObject;
class Transform;
} // namespace qx

// Chapter 15: the hero faces right until walking left is granted, and a continued chapter gets back
// the abilities its checkpoints gave.
class Story15Scr : public qx::Component {
public:
    qx::Ref<qx::GameObject> bJump, bLeft, bRight;

    void Start() override;
    void Check();
    void SetTurn();
    void ActivateObj(int) {}
    void Load1();
    void Load2();
};

// A bot that may only use one of several sets of moves, drawn by weight when the level starts.
class Story15RandomBot : public qx::Component {
public:
    qx::Ref<BotMove> bm;
    std::vector<qx::Vector3> vecs;  // x: walk left, y: walk right, z: jump (0 = not allowed)
    std::vector<float> chance;       // a weight per set, same order

    void Start() override { Do(); }
    void Do();
    // The set that a draw u in [0, 1] picks: the first whose running weight exceeds u times the
    // sum of weights; the first set when none does.
    static size_t Pick(const std::vector<float>& weights, float u);
};

namespace StoryOnly {

// An eye whose pupil follows whoever is near.
class Story15RobotEye : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Ref<qx::Transform> pupil;
    qx::Vector2 minMaxX, minMaxY;  // (0, 0): no clamp on that axis
    qx::Vector3 pos;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    void Update() override;
    void React();
};

// A switch that blinks away when a bot runs into it.
class Story15OnCtrlScr : public qx::Component {
public:
    int id = 0;
    qx::Ref<qx::GameObject> go1;
    qx::Ref<BotMove> bm;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void Act();
    void Act2();
    void Act3();
};

} // namespace StoryOnly
