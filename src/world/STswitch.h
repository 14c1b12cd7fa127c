#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// A selector: shows one of its objects (its children unless content lists them) and steps on or
// back through them, wrapping at the ends.
class STswitch : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> objects;

    void Start() override;
    void SwitchNext() { Step(1); }
    void SwitchBack() { Step(-1); }
    void Activate(int id);
    void SwitchTo() {}

private:
    void Step(int dir);
};
