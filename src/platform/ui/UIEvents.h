#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {

class GameObject;

// What a widget learns about the finger (or mouse) that talks to it. Positions are screen pixels
// from the bottom-left corner.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the finger went down
    Ref<GameObject> hit;           // top interface object under the finger (at the press, then now)
    Ref<GameObject> pointerPress;  // object that took the press
    Ref<GameObject> pointerClick;  // object that clicks if the finger lifts over it
    Ref<GameObject> pointerDrag;   // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    float scrollDelta = 0;         // mouse wheel, for scroll handlers
};

// Widgets implement the parts they care about; the event system finds the nearest handler from
// the touched object up through its parents.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    // Sticks and sliders follow the finger from the first pixel; lists wait for a real drag.
    virtual bool dragsAtOnce() const { return false; }
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace qx
