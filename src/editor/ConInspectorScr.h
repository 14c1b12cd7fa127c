#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

class ISetObject;
namespace qx {
class InputField;
class Text;
} // namespace qx

// The editor's panel for the geometry of the selected object or path point: typed x, y, width,
// height and angle, step buttons by the snap step, and the drag handles that move, turn and size the
// target in whole snap steps.
class ConInspectorScr : public qx::Component {
public:
    static inline qx::Ref<ConInspectorScr> instance;

    qx::Ref<qx::GameObject> conChanger;           // the handle widget
    std::vector<qx::Ref<qx::GameObject>> objects; // the two faces; face 1 goes with the handles
    qx::Ref<qx::GameObject> snapList;
    qx::Ref<qx::InputField> ifX, ifY, ifW, ifH, ifA;
    qx::Ref<qx::Text> multiText;
    float halfMode = 1; // the snap step in world units (and the factor of the angle steps)
    int type = 0;       // the face shown

    void OnEnable() override;
    void OnDisable() override;

    void refresh();
    void ClkSwitch();
    void changeInputField();
    void clkXPlus();
    void clkXMinus();
    void clkYPlus();
    void clkYMinus();
    void clkWPlus();
    void clkWMinus();
    void clkHPlus();
    void clkHMinus();
    void clkCounterClockwise();
    void clkClockwise();
    void clkMoveType(int moveType);
    void clkHalfMode();
    void ChangeSnap(float newVal);
    bool SwipeIfRequired();
    void clkSwipeSnap();

    // The handle operations; nothing without a target.
    void SetPosition(qx::Vector2 v);
    void SetAngle(qx::Vector2 v, float startAngle);
    void SetSize(qx::Vector3 v, qx::Vector2 startSize);

    ISetObject* target() const;
    void SetTarget(qx::Component* t);

private:
    // The configured snap steps (the editor's settings file).
    static std::vector<float> Steps();
    void MoveSelected(qx::Vector3 by);
    void Show(int face, bool shown) const;
    void Fill(const ISetObject& t);
    qx::Ref<qx::Component> targetObj;
    bool justSwiped = false;
};
