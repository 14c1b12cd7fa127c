#pragma once
#include "platform/render/RenderTypes.h"

#include "platform/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvents.h"

namespace qx {

enum class AxisOptions { Both, Horizontal, Vertical };
inline constexpr std::pair<AxisOptions, const char*> kAxisOptionsNames[] = {{AxisOptions::Both, "Both"}, {AxisOptions::Horizontal, "Horizontal"}, {AxisOptions::Vertical, "Vertical"}};
inline void to_json(nlohmann::json& j, AxisOptions e) { EnumToJson(j, e, kAxisOptionsNames); }
inline void from_json(const nlohmann::json& j, AxisOptions& e) { EnumFromJson(j, e, kAxisOptionsNames); }

// An on-screen stick. The finger that lands on it steers it until it lifts: the direction runs
// from the rectangle's centre to the finger, 1 at the rectangle's edge, never longer than 1;
// inside the dead zone (a fraction of the radius) it reads zero. The handle follows the finger,
// handleRange radii at most. Other fingers leave it alone.
class Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    Ref<RectTransform> handle;
    float handleRange = 1.f;
    float deadZone = 0.f;
    AxisOptions axisOptions = AxisOptions::Both;

    Vector2 direction() const { return input; }
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }
    bool isHeld() const { return finger >= 0; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    bool dragsAtOnce() const override { return true; }
    void OnDisable() override;

private:
    void Follow(Vector2 screen);
    void Centre();

    Vector2 input;
    int finger = -1;
};

} // namespace qx
