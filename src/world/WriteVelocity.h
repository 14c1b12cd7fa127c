#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
}

// Developer tool: records a body's velocity every step as lines of code to paste into a script.
class WriteVelocity : public qx::Component {
public:
    static inline qx::Ref<WriteVelocity> instance;
    qx::Ref<qx::Rigidbody2D> rb;
    std::string str;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void printIt();
};
