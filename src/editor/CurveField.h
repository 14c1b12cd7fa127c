#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvents.h"

#include <map>
#include <string>

namespace qx {
class Graphic;
class InputField;
class RectTransform;
class Text;
} // namespace qx

// One point marker of the curve field.
class CurvePoint : public qx::Component {
public:
    qx::Vector2 point;
    int id = 0;
    qx::Ref<qx::Graphic> img;
    qx::Ref<qx::RectTransform> rt;

    void Awake() override;
    void Assign(float x, float y, int pointId);
    void SetPos(float x, float y, bool relative);
    void Select();
    void Deselect();

private:
    // Markers made under a hidden field are placed before they wake.
    void Bind();
};

// The point editor of the curve library: shows a curve's points, selects and removes them, and
// saves the curve under the typed name into the device or the map list. A tap on the field's
// area adds a chosen point there.
class CurveField : public qx::Component, public qx::IPointerClickHandler {
public:
    static inline qx::Ref<CurveField> instance;
    static inline int selectedPoint = -1;
    static inline int lastSelected = -1;

    std::string curvePointSample;
    qx::Ref<qx::Transform> curvePointsRoot;
    float curvePointsRootWidth = 1;
    qx::Ref<qx::InputField> curveName;
    qx::Ref<qx::Text> status; // why the last save did not happen
    std::map<int, qx::Ref<CurvePoint>> points;
    int pointCounter = 0;

    void Awake() override;
    void OnDestroy() override;

    void Add(float x, float y, bool select);
    bool Select(int id);
    void Remove();
    void ClearPoints();
    std::string GetData() const;
    void Save();
    bool SaveToDevice();
    void Activate();
    void Deactivate();
    void OnPointerClick(qx::PointerEventData& e) override;

private:
    void DestroyMarker(const qx::Ref<CurvePoint>& marker);
};
