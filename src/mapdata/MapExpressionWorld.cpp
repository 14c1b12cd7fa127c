/*
 * Answers every lookup afresh from live objects: record ids go through the loader to a game object
 * or its SetObjScr, camera questions go to the main camera or to MyCameraScr, and touches go to
 * the input. Nothing is cached here, so two calls can differ when the scene changes between them.
 * A missing link in a chain becomes nullopt. The two point lookups have no way to say none and
 * return a plain vector instead, so callers ask for the path or the touch count first.
 */
#include "mapdata/MapExpressionWorld.h"

#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "presentation/MyCameraScr.h"
#include "world/MoveGO.h"
#include "world/MySizeScr.h"
#include "world/RotationGO.h"

namespace {
// Reads t without a check, so callers test the object or camera first. Depth is dropped, and of
// the three Euler angles just z is kept, the turn within the plane.
ExpressionPlacement PlacementOf(const qx::Transform* t) {
    const qx::Vector3 p = t->position();
    return {{p.x, p.y}, t->eulerAngles().z};
}
} // namespace

std::optional<ExpressionPlacement> MapExpressionWorld::ObjectPlacement(int id) const {
    const qx::GameObject* go = loader.GetObject(id);
    if (!go) return std::nullopt;
    return PlacementOf(go->transform());
}

std::optional<qx::Vector2> MapExpressionWorld::ObjectSize(int id) const {
    const qx::GameObject* go = loader.GetObject(id);
    // An unknown id and an object without the component both end as a null size, so one test
    // covers the two cases.
    const auto* size = go ? go->GetComponent<MySizeScr>() : nullptr;
    if (!size) return std::nullopt;
    return size->size;
}

std::optional<qx::Color> MapExpressionWorld::ObjectColor(int id) const {
    const SetObjScr* sos = loader.GetSOS(id);
    if (!sos) return std::nullopt;
    return sos->objectColor;
}

std::optional<int> MapExpressionWorld::ObjectLayer(int id) const {
    const SetObjScr* sos = loader.GetSOS(id);
    if (!sos) return std::nullopt;
    return sos->objectLayer;
}

std::optional<int> MapExpressionWorld::ObjectParent(int id) const {
    const SetObjScr* sos = loader.GetSOS(id);
    const SetObjScr* parent = sos ? sos->RealParent() : nullptr;
    if (!parent) return std::nullopt;
    // The answer is a record id again, so an expression can feed it back into the other lookups
    // and climb the hierarchy.
    return parent->BlockID();
}

// Paths are the movers that a record's path group added, not any mover a template carries.
static const MoveGO* RecordMover(const SaveLoadMap& loader, int id) {
    const SetObjScr* sos = loader.GetSOS(id);
    return sos ? sos->bms.get() : nullptr;
}

std::optional<ExpressionPath> MapExpressionWorld::ObjectPath(int id) const {
    const auto* mover = RecordMover(loader, id);
    if (!mover) return std::nullopt;
    // A mover without a queue still counts as a path, with 0 points. Index is passed on as the
    // mover holds it, not compared with the count.
    return ExpressionPath{mover->posQueue ? static_cast<int>(mover->posQueue->size()) : 0, mover->Index};
}

qx::Vector2 MapExpressionWorld::ObjectPathPoint(int id, int index) const {
    const auto* mover = RecordMover(loader, id);
    // With 3 points, indices 0 to 2 are read and 3 gives a default vector, which the caller cannot
    // tell from a real point.
    if (!mover || !mover->posQueue || index < 0 || index >= static_cast<int>(mover->posQueue->size()))
        return {};
    return (*mover->posQueue)[static_cast<size_t>(index)];
}

std::optional<float> MapExpressionWorld::ObjectRotationSpeed(int id) const {
    const SetObjScr* sos = loader.GetSOS(id);
    const RotationGO* rotator = sos ? sos->Rotator() : nullptr;
    if (!rotator) return std::nullopt;
    return rotator->speed;
}

std::optional<ExpressionPlacement> MapExpressionWorld::CameraPlacement() const {
    const qx::Camera* cam = qx::Camera::main();
    if (!cam) return std::nullopt;
    return PlacementOf(cam->transform());
}

// The size the camera component keeps (half width, orthographic size), not what the lens shows now:
// maps read the width they asked for, whatever the screen's shape.
std::optional<qx::Vector2> MapExpressionWorld::CameraSize() const {
    // This depends on the component's instance, not on Camera::main(), so the size can be none
    // while the placement and sky colour are present, or the other way round.
    const MyCameraScr* cam = MyCameraScr::instance.get();
    if (!cam) return std::nullopt;
    return cam->size;
}

std::optional<qx::Color> MapExpressionWorld::SkyColor() const {
    const qx::Camera* cam = qx::Camera::main();
    if (!cam) return std::nullopt;
    return cam->backgroundColor;
}

int MapExpressionWorld::TouchCount() const {
    return qx::Input::touchCount();
}

qx::Vector2 MapExpressionWorld::TouchWorldPoint(int index) const {
    const qx::Touch touch = qx::Input::GetTouch(index);
    const qx::Camera* cam = qx::Camera::main();
    // Without a camera the result is still in screen coordinates, not world ones.
    if (!cam) return touch.position;
    const qx::Vector3 p = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    return {p.x, p.y};
}
