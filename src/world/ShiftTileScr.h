#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "mapdata/IParameters.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/physics/Physics2D.h"
#include "world/MoveTileScr.h"

namespace qx {
class BoxCollider2D;
class CircleCollider2D;
class PolygonCollider2D;
} // namespace qx

// A tile that moves only when its pushers push it: each step it takes the sum of the pushes since
// the last one, keeps inside its movement area, stops against solid things (with one closer try),
// and publishes the move for whatever stands on it. Its configuration belongs to its first child
// (the built-in pusher of a push block).
class ShiftTileScr : public MoveTileScr, public IRefresh, public IParameters {
public:
    // Handles and lists together (the private one too): a teardown that frees the tile then reads
    // two lines of its own, not three.
    qx::Ref<qx::PolygonCollider2D> polygon; // the probe, on a child; rebuilt from the tile's solid parts
    qx::Ref<qx::Transform> child; // first child: the built-in pusher of a push block
    std::vector<qx::Ref<qx::BoxCollider2D>> boxs;
    std::vector<qx::Ref<qx::CircleCollider2D>> circles;

private:
    std::vector<qx::Collider2D*> colist;

public:
    qx::Vector2 direction;
    float ostatok = 0;
    qx::Vector3 startPos;
    float speed = 1;
    bool canSlide = false;
    int type = 0; // the record type code, from the first SetParameters that named one
    int areaId = -1;
    bool isBlock = false;
    bool isTest = false;
    qx::ContactFilter2D cf2d{qx::kAllLayers, false};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // ---- what pushers call
    void moveDirection(qx::Vector2 dir) { direction = direction + dir; }
    void moveDirection() {}
    // A push toward a point; true when the tile is close enough to be put there outright.
    bool MoveTo(qx::Vector3 target);
    void ShowArea(bool show);

    // ---- placement
    void SetPosition(qx::Vector3 p) { newPos = p; }
    void SetHardPosition(qx::Vector3 p);
    void RefreshNewPos() { newPos = startPos; }
    void setAngle(float ang);

    // One step with the push (dx, dy); returns the displacement taken.
    qx::Vector3 Move(float dx, float dy);
    bool CanMoveInShiftArea(qx::Vector3 delta) const;
    qx::Vector3 MoveTowards(qx::Vector3 current, qx::Vector3 target, float maxDistanceDelta);
    // Builds the probe from the tile's solid boxes and circles, each inset a little.
    void BuildProbe();

    void Check() override {}
    void Refresh() override;

    // Resizes the built-in pusher's block instead of the tile.
    void SetSize(qx::Vector2 size);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>& expressions) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override {}

private:
    qx::Transform* ProbeTransform() const;
    // Zeroes nowDelta when something solid that is not the tile's own overlaps the probe there.
    void Probe();
    qx::Transform* Child();
    IParameters* ChildParameters();
};
