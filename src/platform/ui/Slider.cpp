/*
 * Turns a pointer position or a number into a value within a range and lays out the fill and the
 * handle to match. The pointer handlers pass the screen position to FollowFinger, which makes it a
 * fraction along the track. That path and the public setters meet in Set, which cleans the number,
 * stores it, places the visuals and then notifies. The fields are open to direct writes, so
 * LateUpdate places the visuals again from the value and bounds that hold by then.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace qx {

QX_COMPONENT(Slider) {
    r.base<Selectable>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .method("SetValue", &Slider::SetValue);
}

float Slider::Sanitized(float v) const {
    // The bounds may be given in falling order, while std::clamp requires lo <= hi, so they are
    // sorted first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would slip through the clamp because comparisons with it are false. Infinities take this
    // path too, so even +infinity gives the low bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below. Falling bounds work because the signs cancel: from
    // 10 down to 0, a value of 4 gives (4 - 10) / (0 - 10) = 0.6.
    if (maxValue == minValue) return 0.f;
    return Mathf::Clamp01((Sanitized(value) - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float n) { Set(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)), true); }

void Slider::Set(float v, bool notify) {
    v = Sanitized(v);
    bool changed = v != value;
    value = v;
    // Placing comes before the event, so listeners find both the new value and the new layout. It
    // runs for an unchanged value too, since the bounds or the direction may have moved.
    PlaceVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowFinger(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowFinger(e.position);
}

void Slider::FollowFinger(Vector2 p) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fillRect.get()) track = f->parentRect();
    if (!track) track = RectTransform::Of(gameObject());
    Rect r = track->ScreenRect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float span = horizontal ? r.width : r.height;
    // A track with no extent along the axis gives no usable fraction, so the value stays as it
    // was.
    if (span <= 0) return;
    float n = Mathf::Clamp01(horizontal ? (p.x - r.x) / span : (p.y - r.y) / span);
    // Screen fractions grow rightward and upward, so the other two directions are mirrored. With a
    // track from x = 100, 200 wide, a finger at 150 gives 0.25, or 0.75 for RightToLeft; on a
    // range of 0 to 10 that is 7.5, stored as 8 with wholeNumbers.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1.f - n;
    SetNormalizedValue(n);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    PlaceVisuals();
}

void Slider::PlaceVisuals() {
    float n = normalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin = {0, 0};
        f->anchorMax = {1, 1};
        // The fill grows from the end where the value is lowest: at n = 0.25 it spans 0 to 0.25,
        // or 0.75 to 1 when reversed. Both anchors are reset first so that a change of direction
        // leaves nothing behind on the other axis.
        if (reversed) set(f->anchorMin, 1.f - n);
        else set(f->anchorMax, n);
    }
    if (RectTransform* h = handleRect.get()) {
        float at = reversed ? 1.f - n : n;
        // Both anchors meet at one point along the slider's axis and stay stretched from 0 to 1
        // across it.
        h->anchorMin = {0, 0};
        h->anchorMax = {1, 1};
        set(h->anchorMin, at);
        set(h->anchorMax, at);
    }
}

} // namespace qx

QX_FIELD_TYPE(qx::SliderDirection);
