#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>

class IFController;
namespace qx {
class Graphic;
}

// The colour and layer of the selected object in the edit panel: a swatch that opens the colour
// picker on the object's colour, and the layer as a typed whole number with − and +.
class DownColor : public qx::Component {
public:
    static inline qx::Ref<DownColor> instance;

    qx::Ref<qx::Graphic> swatch;
    qx::Ref<IFController> ifc;

    void Awake() override;
    void OnDestroy() override;
    // The swatch and the layer field show the selection's.
    void Refresh();
    // Bound to the swatch.
    void OpenPicker();
    // What the picker reports: the selection takes the colour.
    void SetColor(qx::Color clr);
    // Bound to the layer field's onChange.
    void SetLayer(std::string str);
};
