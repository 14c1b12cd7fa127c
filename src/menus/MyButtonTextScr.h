#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Text;
class Image;
} // namespace qx

// Tints a button's label and icon with its states: the pressed colour while held, its own colour
// otherwise; a selected button takes selectColor. Without a label or icon set it uses its first
// child's.
class MyButtonTextScr : public qx::Component {
public:
    qx::Ref<qx::Text> text;
    qx::Ref<qx::Image> img;
    qx::Color color = qx::Color::white();
    qx::Color selectColor = qx::Color::white();
    qx::Color startColor = qx::Color::white();

    void Awake() override;
    void OnEnable() override;
    void down();
    void up();
    // Paints `color` (or c) and makes it the button's resting colour.
    void setColor();
    void SetColor(qx::Color c);
    void SetSelect(bool selected);

private:
    void FindParts();
    void Paint(qx::Color c);
};
