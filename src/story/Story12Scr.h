#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

namespace StoryOnly {

// Chapter 12: opens the picture puzzle after a short "loading" and holds the controls meanwhile.
class Story12Scr : public qx::Component {
public:
    qx::Ref<qx::GameObject> captcha2;
    qx::Ref<qx::GameObject> load;

    void ShowCaptcha2();
    void Show();
    void CloseCaptcha2();
    void BlockUI();
    void UnblockAndGoOut();
};

} // namespace StoryOnly

// A falling block piece behind the puzzle: it drops, turns and drifts, then starts again on top.
class Story12TetrisAnim : public qx::Component {
public:
    void Awake() override;
    void Update() override;
    void Go();
    void RandomMove();
};
