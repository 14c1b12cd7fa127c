#pragma once
#include "platform/render/RenderTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace qx {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline constexpr std::pair<SliderDirection, const char*> kSliderDirectionNames[] = {{SliderDirection::LeftToRight, "LeftToRight"}, {SliderDirection::RightToLeft, "RightToLeft"}, {SliderDirection::BottomToTop, "BottomToTop"}, {SliderDirection::TopToBottom, "TopToBottom"}};
inline void to_json(nlohmann::json& j, SliderDirection e) { EnumToJson(j, e, kSliderDirectionNames); }
inline void from_json(const nlohmann::json& j, SliderDirection& e) { EnumFromJson(j, e, kSliderDirectionNames); }

// A value between minValue and maxValue picked by finger: a press jumps to the finger, a drag
// follows it. The track is the handle's parent (else the fill's parent, else the slider). The
// fill and the handle are placed by their anchors every frame.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    float value = 0.f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // What the value becomes once clamped to the range (and rounded for whole numbers).
    float Sanitized(float v) const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    bool dragsAtOnce() const override { return true; }
    void LateUpdate() override;

private:
    void Set(float v, bool notify);
    void FollowFinger(Vector2 screen);
    void PlaceVisuals();
};

} // namespace qx
