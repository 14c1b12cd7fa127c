#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Transform;
} // namespace qx

// The revival effect: the hero's pieces appear scattered around it and gather into it.
class ReviveAnim : public qx::Component {
public:
    qx::Ref<qx::GameObject> body;
    qx::Ref<qx::GameObject> pants;
    std::vector<qx::Vector3> pB;
    std::vector<qx::Vector3> pP;
    qx::Ref<qx::Transform> hero;
    float minDelta = 2.f;
    float maxDelta = 8.f;
    float showTime = 0.5f;

    void Update() override;
    void Init(qx::Color bodyColor, qx::Color pantsColor);
    void Show();
    void Hide();

private:
    std::vector<qx::Vector3> scattered; // where each piece appeared, body pieces first
    float shownFor = 0;
};
