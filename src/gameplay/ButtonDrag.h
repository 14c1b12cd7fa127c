#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvents.h"

namespace qx {
class RectTransform;
class Canvas;
} // namespace qx

// A button of the layout editor: follows the finger that drags it; a release selects it for resizing.
class ButtonDrag : public qx::Component,
                   public qx::IPointerDownHandler,
                   public qx::IPointerUpHandler,
                   public qx::IDragHandler {
public:
    qx::Ref<qx::RectTransform> rt;
    bool a = false; // its size is editable and stored
    bool s = false; // it cannot be selected for resizing
    qx::Ref<qx::Canvas> c;

    void Start() override;
    void OnPointerDown(qx::PointerEventData& e) override;
    void OnPointerUp(qx::PointerEventData& e) override;
    void OnDrag(qx::PointerEventData& e) override;
    bool dragsAtOnce() const override { return true; }
};
