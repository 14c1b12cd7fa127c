/*
 * Keeps the axis type and speed of a piece under a shift tile and passes its pushes to that
 * parent. Awake finds the parent and the arrows, and SetParameters reads type and speed from text.
 * A derived tile works out a direction and calls Push, which does nothing without a shift tile.
 */
#include "world/AxisTileScr.h"

#include <climits>
#include <cmath>

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(AxisTileScr) {
    r.field("type", &AxisTileScr::type)
        .field("speed", &AxisTileScr::speed)
        .field("arrow_w", &AxisTileScr::arrow_w)
        .field("arrow_h", &AxisTileScr::arrow_h)
        .method("setType", &AxisTileScr::setType)
        .method("setSpeed", &AxisTileScr::setSpeed)
        .method("OnValidate", &AxisTileScr::OnValidate);
}

void AxisTileScr::Awake() {
    tr = transform();
    if (qx::Transform* parent = transform()->parent()) sts = parent->gameObject()->GetComponent<ShiftTileScr>();
    // The templates name the arrows by their children.
    if (!arrow_w)
        if (qx::Transform* a = transform()->Find("arrow_w")) arrow_w = a->gameObject();
    if (!arrow_h)
        if (qx::Transform* a = transform()->Find("arrow_h")) arrow_h = a->gameObject();
    if (type == 1 && arrow_h) arrow_h->SetActive(false);
    if (type == 2 && arrow_w) arrow_w->SetActive(false);
}

void AxisTileScr::setType(float t) {
    // Converting an out-of-range float to int is undefined in C++, so the range is tested first.
    // 2.9 becomes 2, while NaN or infinity becomes INT_MIN.
    const bool fits = std::isfinite(t) && t > static_cast<float>(INT_MIN) && t < static_cast<float>(INT_MAX);
    type = fits ? static_cast<int>(t) : INT_MIN;
    const bool showW = type == 0 || type == 1;
    const bool showH = type == 0 || type == 2;
    // A type outside 0 to 2 is stored, but the arrows keep their last state.
    if (type < 0 || type > 2) return;
    if (arrow_w) arrow_w->SetActive(showW);
    if (arrow_h) arrow_h->SetActive(showH);
}

void AxisTileScr::OnValidate() {
    if (type < 0) type = 2;
    if (type > 2) type = 0;
    setType(static_cast<float>(type));
}

std::vector<std::string> AxisTileScr::GetParameters() {
    return {MyFunc::ToString(type), MyFunc::ToString(speed)};
}

void AxisTileScr::SetParameters(std::vector<std::string> par, int /*objType*/) {
    if (par.size() > 0) setType(ParameterSlots::ReadFloat(par[0]));
    if (par.size() > 1) speed = ParameterSlots::ReadFloat(par[1]);
    // Runs last so that expressions can replace the constants just read.
    ReplaceConstantsWithExpressions();
}

void AxisTileScr::Push(float x, float y) {
    if (!sts) return;
    if (x != 0 || y != 0) sts->speed = speed;
    // A zero push is handed on as well, as a zero direction.
    sts->moveDirection({x, y});
}
