#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class MoveGO;
namespace qx {
class Collider2D;
} // namespace qx

// Starts a set of path movers when the hero enters its area. Set up by its template.
class TriggerTile : public qx::Component {
public:
    std::vector<qx::Ref<MoveGO>> bmsMas;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void Stop() {}
};
