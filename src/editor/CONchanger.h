#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvents.h"

class ConInspectorScr;
class ISetObject;
namespace qx {
class RectTransform;
}

// The drag handles of the inspector: the widget follows its target on screen; handle 0 moves freely,
// 1 vertically, 2 horizontally, 3 turns, 4 sizes the width and 5 the height, in whole snap steps.
class CONchanger : public qx::Component {
public:
    qx::Ref<qx::RectTransform> rt;
    qx::Ref<ConInspectorScr> cis;
    qx::Vector3 del;       // pointer minus target position at the press
    bool unfollow = false;
    float startAngle = 0;
    qx::Vector3 downPoint; // the pointer at the press, world coordinates
    qx::Vector2 startSize;

    void Awake() override;
    void LateUpdate() override;

    void SetTarget(qx::Component* t);
    ISetObject* target() const;
    void DownButton(int handle);
    void DragButton(int handle);
    void UpButton(int handle);

    // The pointer in world coordinates (z = 0).
    static qx::Vector3 Pointer();

private:
    qx::Ref<qx::Component> targetObj;
};

// One drag handle of the widget: its number, and the widget it reports presses, drags and lifts to.
class ConHandleScr : public qx::Component,
                     public qx::IPointerDownHandler,
                     public qx::IPointerUpHandler,
                     public qx::IDragHandler {
public:
    int handle = 0;
    qx::Ref<CONchanger> changer;

    void OnPointerDown(qx::PointerEventData&) override;
    void OnPointerUp(qx::PointerEventData&) override;
    void OnDrag(qx::PointerEventData&) override;
    bool dragsAtOnce() const override { return true; }
};
