#pragma once
#include <cstdint>
#include <vector>

#include "foundation/DoSmthOnScr.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class BoxCollider2D;
class GameObject;
} // namespace qx

// A weight button: pressed while anything of its layers lies on it. Pressing runs the relays' doThis
// and the enter setters, releasing undoThis and the exit setters; `revert` swaps the two.
class GameButtonScr : public qx::Component {
public:
    static constexpr float PRESS_DEPTH = 0.1f;

    qx::Ref<qx::GameObject> go2; // the cap
    qx::Ref<qx::BoxCollider2D> bc;
    uint32_t layerMask = 0xFFFFFFFFu;
    std::vector<qx::Ref<qx::GameObject>> dson_obj;
    std::vector<DoSmthRef> dson;
    std::vector<qx::Ref<qx::GameObject>> OnEnter, OnExit;
    qx::Vector3 restPos, pressedPos;
    bool isPressed = false;
    qx::Ref<qx::AudioSource> aus;
    bool revert = false;
    int id = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PressActions();
    void ReleaseActions();
};
