#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class ShiftTileScr;
namespace qx {
class AudioSource;
class SpriteRenderer;
} // namespace qx

// A piece of a shift tile that pushes the tile toward whatever touches it: each step, toward the
// average heading of the touching objects, lighting the arrow of each heading.
class ShiftPieceScr : public qx::Component, public ITileActivateScr {
public:
    // Clockwise from north: 0 north, 1 north-east, 2 east ... 7 north-west.
    std::vector<qx::Ref<qx::SpriteRenderer>> arrows;
    bool active = false;
    qx::Ref<ShiftTileScr> sts;
    qx::Color disColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
    qx::Vector3 moveTo;
    std::vector<qx::Ref<qx::GameObject>> goList;
    qx::Ref<qx::AudioSource> aus;

    void Awake() override;
    void FixedUpdate() override;
    void Activate(qx::GameObject* activate_object) override;
    // Without a source (a restart) forgets every touching object.
    void Dectivate(qx::GameObject* activate_object) override;
    // The arrow of a quantised heading.
    static int ArrowOf(int x, int y);

private:
    void DimArrows();
};
