#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// A level-wide background that pans with the camera so that its edges reach the view's edges when
// the camera reaches the ends of its range.
class AllMapBackground : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Vector2 min; // the camera range it spans; both zero: the camera's bounds
    qx::Vector2 max;
    qx::Vector2 size; // its drawn size
    float addSize = 200.f;
    bool randomColor = true;
    bool fixSize = false;
    qx::Vector2 bg_min; // the range of its own position
    qx::Vector2 bg_max;
    qx::Vector3 pos;
    qx::Vector3 delta;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Scene editing.
    void CopyMinMax();
    void SetMin();
    void SetMax();

private:
    bool spans = false; // false while both ranges are empty: it stays where it is
};
