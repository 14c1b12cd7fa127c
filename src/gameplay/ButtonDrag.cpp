/*
 * Shifts the button by each drag movement and, on release, makes it the layout editor's current
 * button unless `s` is set.
 */
#include "gameplay/ButtonDrag.h"

#include "gameplay/SensorCtrlEdit.h"
#include "platform/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(ButtonDrag) {
    r.field("a", &ButtonDrag::a).field("s", &ButtonDrag::s).field("c", &ButtonDrag::c);
}

void ButtonDrag::Start() {
    rt = qx::RectTransform::Of(gameObject());
    if (!c) c = GetComponentInParent<qx::Canvas>();
}

void ButtonDrag::OnPointerDown(qx::PointerEventData&) {}

void ButtonDrag::OnDrag(qx::PointerEventData& e) {
    if (!rt) rt = qx::RectTransform::Of(gameObject());
    qx::Canvas* canvas = c ? c->rootCanvas() : nullptr;
    // Dividing by the canvas scale keeps the button under the finger: a movement of 30 at scale
    // 1.5 shifts it by 20. Without a canvas or a positive scale, the movement is used as it is.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    rt->anchoredPosition = rt->anchoredPosition + e.delta * (1.f / scale);
}

void ButtonDrag::OnPointerUp(qx::PointerEventData&) {
    if (!s && SensorCtrlEdit::instance) SensorCtrlEdit::instance->currB = this;
}
