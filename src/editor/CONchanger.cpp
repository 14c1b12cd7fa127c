/*
 * Turns presses and drags on the handles into position, angle and size requests to the inspector,
 * and keeps the widget over its target on screen. A press stores the pointer offset, angle and
 * size that later drags are measured against, so DownButton has to run before DragButton. The
 * target is looked up anew in each call; without one, pressing, dragging and following do nothing.
 */
#include "editor/CONchanger.h"

#include "editor/ConInspectorScr.h"
#include "editor/ISetObject.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(CONchanger) {
    r.field("rt", &CONchanger::rt)
        .field("cis", &CONchanger::cis)
        .method("DownButton", &CONchanger::DownButton)
        .method("DragButton", &CONchanger::DragButton)
        .method("UpButton", &CONchanger::UpButton);
}

QX_COMPONENT(ConHandleScr) {
    r.field("handle", &ConHandleScr::handle).field("changer", &ConHandleScr::changer);
}

void CONchanger::Awake() {
    if (!rt) rt = qx::RectTransform::Of(gameObject());
}

qx::Vector3 CONchanger::Pointer() {
    // The first touch takes precedence over the mouse.
    const qx::Vector2 screen =
        qx::Input::touchCount() > 0 ? qx::Input::GetTouch(0).position : qx::Input::mousePosition();
    qx::Camera* cam = qx::Camera::main();
    if (!cam) return {};
    qx::Vector3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    p.z = 0;
    return p;
}

void CONchanger::SetTarget(qx::Component* t) {
    unfollow = false;
    targetObj = t;
}

ISetObject* CONchanger::target() const {
    // Casts across from the component to its interface. The result is null with no target or with
    // a component that is no ISetObject, so callers test it.
    return dynamic_cast<ISetObject*>(targetObj.get());
}

void CONchanger::LateUpdate() {
    ISetObject* t = target();
    qx::Camera* cam = qx::Camera::main();
    if (!t || !cam || !rt) return;
    const qx::Vector3 screen = cam->WorldToScreenPoint(t->GetPosition());
    // The widget sits at the target: anchored to the parent's lower left, in the parent's units.
    rt->anchorMin = rt->anchorMax = {0, 0};
    if (qx::RectTransform* parent = rt->parentRect()) {
        const qx::Rect area = parent->ScreenRect();
        // Pixels become parent units: with the parent's left edge at 100 and 2 pixels per unit, a
        // target at screen x 500 gets (500 - 100) / 2 = 200.
        const qx::Vector2 ppu = parent->PixelsPerUnit();
        if (ppu.x > 0 && ppu.y > 0)
            rt->anchoredPosition = {(screen.x - area.x) / ppu.x, (screen.y - area.y) / ppu.y};
    }
}

void CONchanger::DownButton(int) {
    ISetObject* t = target();
    if (!t) return;
    const qx::Vector3 p = Pointer();
    // Keeps the grabbed spot under the pointer: target x 3 pressed at 3.5 stores 0.5, and a drag
    // to 5.5 then asks for 5 instead of jumping.
    del = p - t->GetPosition();
    downPoint = p;
    startAngle = t->GetAngle();
    startSize = t->GetSize();
}

void CONchanger::DragButton(int handle) {
    ISetObject* t = target();
    ConInspectorScr* inspector = cis ? cis.get() : ConInspectorScr::instance.get();
    if (!t || !inspector) return;
    const qx::Vector3 p = Pointer();
    const qx::Vector3 at = t->GetPosition();
    switch (handle) {
    case 0: inspector->SetPosition({p.x - del.x, p.y - del.y}); break;
    case 1: inspector->SetPosition({at.x, p.y - del.y}); break;
    case 2: inspector->SetPosition({p.x - del.x, at.y}); break;
    // The angle gets press minus pointer, the reverse of the size cases: press x 5 and pointer x 3
    // give 2 here, -2 for the width.
    case 3: inspector->SetAngle({downPoint.x - p.x, downPoint.y - p.y}, startAngle); break;
    case 4: inspector->SetSize({p.x - downPoint.x, 0, p.z - downPoint.z}, startSize); break;
    case 5: inspector->SetSize({0, p.y - downPoint.y, p.z - downPoint.z}, startSize); break;
    default: break;
    }
    // The handle's move may have ended the target (a scene change): ask again.
    if (ISetObject* still = target()) still->CheckParamLines();
}

void CONchanger::UpButton(int) {
    unfollow = false;
}

void ConHandleScr::OnPointerDown(qx::PointerEventData&) {
    if (changer) changer->DownButton(handle);
}

void ConHandleScr::OnPointerUp(qx::PointerEventData&) {
    if (changer) changer->UpButton(handle);
}

void ConHandleScr::OnDrag(qx::PointerEventData&) {
    if (changer) changer->DragButton(handle);
}
