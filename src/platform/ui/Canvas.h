#pragma once
#include "platform/render/RenderTypes.h"

#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
inline constexpr std::pair<CanvasScaleMode, const char*> kCanvasScaleModeNames[] = {{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
inline void to_json(nlohmann::json& j, CanvasScaleMode e) { EnumToJson(j, e, kCanvasScaleModeNames); }
inline void from_json(const nlohmann::json& j, CanvasScaleMode& e) { EnumFromJson(j, e, kCanvasScaleModeNames); }

// The screen-space root of an interface. A root canvas covers the whole screen; its scale factor
// (screen pixels per canvas unit) follows the screen size against a reference resolution, blending
// the width and height ratios logarithmically by matchWidthOrHeight (0 = width, 1 = height).
// Canvases draw in increasing sortingOrder; a canvas inside another is only a group of it.
class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280.f, 720.f};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.f;  // for ConstantPixelSize
    int sortingOrder = 0;

    ~Canvas() override;
    void Awake() override;

    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas's extent in its own units (the screen divided by the scale factor).
    Vector2 size() const;

    // Root canvases that are active, in drawing order (lowest sortingOrder first, then hierarchy order).
    static std::vector<Canvas*> RootsInDrawOrder();

private:
    // The engine's list of its awakened canvases, so drawing and touches need not search the level.
    Engine* listedIn = nullptr;
};

// Fades and switches off a whole subtree of the interface.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every enabled group on the object and above it.
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);
};

} // namespace qx

namespace qx {

// Clips its subtree to its own rectangle, for drawing and for touches (scroll view viewports).
class RectMask : public Component {
public:
    // The intersection of every enabled mask on the object and above it; false when there is none.
    static bool ClipAt(const GameObject* go, Rect& clip);
};

Rect Intersect(const Rect& a, const Rect& b);

} // namespace qx
