#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {
class Transform;
}

// A plain waypoint walker every frame, in the orders of WaypointOrder (one way simply stops). The
// step that reaches a point hands what is left of it to the next. Its point list may be shared
// with a line that draws the path.
class PositionMovingScr : public qx::Component {
public:
    float speed = 0.1f;
    bool onAwake = true;
    int mode = 0;
    int index = 0;
    int index_turn = 1;
    bool isActive = false;
    bool fromMyPos = false;
    std::shared_ptr<std::vector<qx::Vector3>> posQueue = std::make_shared<std::vector<qx::Vector3>>();
    qx::Vector3 startPos;
    int startIndex = 0;
    float startSpeed = 0;
    float ostatok = 0;

    void Awake() override;
    void Update() override;

    void goTo(qx::Vector3 new_pos, int new_mode);
    void changeTo(qx::Vector3 new_pos);
    void setActive(bool new_active) { isActive = new_active; }
    void refresh();
    // Refills the same list, so a line sharing it sees the new points.
    void CopyDots(qx::Transform* dots);
};
