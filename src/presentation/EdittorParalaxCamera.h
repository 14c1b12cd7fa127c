#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ParalaxScr;

// The editor's parallax preview: while something enables it, it places the parallax layers under
// `target` as if the camera stood where this object is.
class EdittorParalaxCamera : public qx::Component {
public:
    bool isWork = false;
    qx::Vector3 startPos;
    qx::Ref<qx::GameObject> target;
    std::vector<qx::Ref<ParalaxScr>> psMas;
    std::vector<qx::Vector3> posMas;
    qx::Vector3 delta;

    void Awake() override;
    void Update() override;
    void Move() {}
};
