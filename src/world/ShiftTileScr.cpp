#include "world/ShiftTileScr.h"

#include "mapdata/TypeCode.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/ShifTriggerScr.h"

QX_COMPONENT(ShiftTileScr) {
    r.base<MoveTileScr>()
        .field("speed", &ShiftTileScr::speed)
        .field("canSlide", &ShiftTileScr::canSlide)
        .field("areaId", &ShiftTileScr::areaId)
        .field("isBlock", &ShiftTileScr::isBlock)
        .field("isTest", &ShiftTileScr::isTest);
}

void ShiftTileScr::Awake() {
    newPos = startPos = transform()->localPosition();
    child = transform()->GetChild(0);
}

qx::Transform* ShiftTileScr::Child() {
    if (!child) child = transform()->GetChild(0);
    return child.get();
}

IParameters* ShiftTileScr::ChildParameters() {
    qx::Transform* c = Child();
    return c ? c->gameObject()->GetComponent<IParameters>() : nullptr;
}

void ShiftTileScr::SetSize(qx::Vector2 size) {
    if (qx::Transform* first = transform()->GetChild(0))
        if (auto* pusher = first->gameObject()->GetComponent<ShifTriggerScr>())
            pusher->SetSize(size.x, size.y);
}

std::vector<std::string> ShiftTileScr::GetParameters() {
    if (transform()->childCount() == 0) return {"0", "4"};
    IParameters* p = ChildParameters();
    return p ? p->GetParameters() : std::vector<std::string>{};
}

void ShiftTileScr::SetParameters(std::vector<std::string> par, int objType) {
    // Zero re-applies or restores: the type named before still holds.
    if (objType != 0) type = objType;
    if (type == TypeCode::PIECE_TILE) return; // a piece tile takes no parameters
    if (IParameters* p = ChildParameters()) {
        p->SetParameters(std::move(par), type);
        p->ReplaceConstantsWithExpressions();
    }
}

void ShiftTileScr::SetExpressions(const std::vector<std::string>& expressions) {
    if (IParameters* p = ChildParameters()) p->SetExpressions(expressions);
}

void ShiftTileScr::ReplaceConstantsWithExpressions() {
    if (IParameters* p = ChildParameters()) p->ReplaceConstantsWithExpressions();
}
