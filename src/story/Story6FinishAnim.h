#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MoveGO;

// Chapter 6's finale: the lift carries the hero up while the camera pulls back over the whole
// tower, and the chapter is won when the flight is over. Its animation's events call StartMove and
// ChangeCamera.
class Story6FinishAnim : public qx::Component {
public:
    qx::Ref<qx::Transform> trGrad;
    qx::Ref<MoveGO> lift;
    qx::SceneEvent<> startEvents;
    std::string animState = "finale";
    float nextSceneDelay = 28;
    qx::Vector2 camMax{374.5f, 345};
    qx::Vector2 camMin{374.5f, -100};
    float boundsRate = 0.5f;
    qx::Vector2 camMargin{0, 1};
    qx::Vector2 camOffset{0, 2};
    float marginRate = 0.1f;
    float sizeDelay = 7;
    float viewWidth = 102;
    float widthRate = 0.06f;

    void PlayAnim();
    void StartMove();
    void ChangeCamera();
    void changeSize();
    void GoNextScene();
};
