#pragma once
#include "platform/render/RenderTypes.h"

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvents.h"

namespace qx {

enum class MovementType { Unrestricted, Elastic, Clamped };
inline constexpr std::pair<MovementType, const char*> kMovementTypeNames[] = {{MovementType::Unrestricted, "Unrestricted"}, {MovementType::Elastic, "Elastic"}, {MovementType::Clamped, "Clamped"}};
inline void to_json(nlohmann::json& j, MovementType e) { EnumToJson(j, e, kMovementTypeNames); }
inline void from_json(const nlohmann::json& j, MovementType& e) { EnumFromJson(j, e, kMovementTypeNames); }

// A view onto content larger than itself, moved by dragging (and by the mouse wheel). Clamped
// keeps the content covering the viewport; Elastic lets it stretch past the edge while dragged
// and springs back after; content smaller than the viewport sits where its pivot puts it. After
// a release the content glides on (inertia) and slows by decelerationRate per second. Runs on
// unscaled time, so lists still scroll on a paused game.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to settle back
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.f;  // canvas units per wheel step
    SceneEvent<Vector2> onValueChanged;

    // 0..1 per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 n);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    Vector2 velocity() const { return speed; }
    void StopMovement() { speed = {}; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View();
    // Canvas units (of the content's parent) the content must move to respect the bounds, if it
    // were moved by `delta` first.
    Vector2 BoundsOffset(Vector2 delta);
    Vector2 UnitsPerPixel();
    void MoveContentTo(Vector2 anchored);

    bool dragging = false;
    int dragPointer = -1;
    Vector2 dragStartContent, dragStartPointer;
    Vector2 speed;
    Vector2 lastPos;
    bool hasLast = false;
    Vector2 lastNormalized{-1, -1};
};

} // namespace qx
