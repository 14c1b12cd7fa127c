#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// The grave's shatter: its pieces fly apart where it stood.
class GraveDisapear : public qx::Component {
public:
    std::vector<qx::Vector3> poss;

    void Init();
    void Show(qx::Vector3 position);
    void Hide();

private:
    void IgnoreLocalHero();
};
