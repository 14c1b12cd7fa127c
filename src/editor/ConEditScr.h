#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <vector>

class MoveBtnListScr;
namespace qx {
class Image;
class InputField;
class Text;
} // namespace qx

// The editor's panel for the selected object's path (mode, speed, points), its rotation speed, its
// on/off state display and its parent and child links.
class ConEditScr : public qx::Component {
public:
    static inline qx::Ref<ConEditScr> instance;

    std::vector<std::string> moveType; // picture of each path mode: entry 0 no path, m + 1 mode m
    qx::Ref<qx::Image> moveTypeImage;
    qx::Ref<qx::InputField> speedIf, rotateSpeedIf;
    qx::Ref<qx::GameObject> stateGo; // shown while the object is on
    qx::Ref<MoveBtnListScr> mbl;     // the path point buttons
    qx::Ref<qx::Text> curveLabel;    // the curve the selected path follows

    void Awake() override;
    void OnDestroy() override;

    void refresh();
    void setMTImage();
    void clkMoveType();
    void SetMoveType(int mt);
    void clkAddMovePoint();
    // The curve library opens to choose the curve the selected object's path follows in play.
    void clkCurve();
    void clkMovePoint(int id);
    void deleteCdos();
    void setSpeed();
    void clkPlusSpeed();
    void clkMinusSpeed();
    void setRotateSpeed();
    void clkRotatePlusSpeed();
    void clkRotateMinusSpeed();
    void AddParent();
    void AddChild();
    void RemoveChild();
    void RemoveParent();
    void RemoveAllChild();

private:
    void ToggleMode(int mode);
};
