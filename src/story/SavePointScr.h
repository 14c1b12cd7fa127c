#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {
class Collider2D;
}

// A place in a chapter that saves a given stage when the local hero touches it.
class SavePointScr : public qx::Component {
public:
    int save_stage = 0;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    // The label of the child "text".
    void setText(const std::string& value);
    qx::Vector3 getPos() const;
};
