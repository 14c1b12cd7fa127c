/*
 * Lets one path point be moved and selected like any other editable object, reporting each move to
 * the owner found above it in the hierarchy. Size and angle can be read but not set.
 */
#include "editor/ConDopObjScr.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"

QX_COMPONENT(ConDopObjScr) {
    r.field("id", &ConDopObjScr::id);
}

void ConDopObjScr::Awake() {
    FindOwner();
}

void ConDopObjScr::FindOwner() {
    qx::Transform* up = transform();
    // Stops early when the hierarchy is shallower than three levels, which leaves the owner empty.
    for (int i = 0; i < 3 && up; ++i)
        up = up->parent();
    cos = up ? up->gameObject()->GetComponent<ConstructorObjScr>() : nullptr;
    qx::Transform* label = transform()->GetChild(1);
    tmp = label ? label->gameObject()->GetComponent<qx::TextMesh>() : nullptr;
}

qx::Vector3 ConDopObjScr::GetPosition() const {
    return transform()->position();
}

qx::Vector2 ConDopObjScr::GetSize() const {
    const qx::Vector3 s = transform()->localScale();
    return {s.x, s.y};
}

float ConDopObjScr::GetAngle() const {
    return transform()->eulerAngles().z;
}

void ConDopObjScr::addPos(qx::Vector3 amount) {
    // The owner does the whole move for point 0, so the marker must not also shift itself here.
    if (id == 0 && cos) {
        cos->moveAllCdos(amount);
        return;
    }
    transform()->SetPosition(transform()->position() + amount);
    // Reported after the position is set, so the owner can read the new place.
    if (cos) cos->cdosMoved(id);
}

void ConDopObjScr::set(float x, float y) {
    transform()->SetPosition({x, y, 0});
    if (cos) cos->cdosMoved(id);
}

void ConDopObjScr::select(bool value) {
    // Deselecting clears the shared selection whichever marker holds it.
    ConstructionUIScr::selCdos = value ? this : nullptr;
}

void ConDopObjScr::setText(int n) {
    id = n;
    if (tmp) tmp->text = std::to_string(n);
}
