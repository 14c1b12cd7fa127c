#pragma once
#include "world/MoveTileScr.h"

#include <optional>
#include <vector>

// Moves an object along a list of points. The map loader adds one for a record's path group and
// gives it the mode, the speed and the points; the walking itself comes with the movers.
class MoveGO : public MoveTileScr {
public:
    float speed = 4;
    int mode = 0;
    // Path points in the local coordinates of the object's parent; absent until a path is given.
    std::optional<std::vector<qx::Vector3>> posQueue;
    int Index = 0;

    // The points were written as world positions: turn them into the parent's local coordinates.
    void RevertMovePointsToNewLocalsCords();
    // Subtracts the parent's world position from point id (nothing without a parent).
    void RevertMovePointToNewLocalsCords(int id);

    float getSpeed() const { return speed; }
    int getIndex() const { return Index; }
};
