#pragma once
#include "platform/Component.h"

#include <vector>

class IFControllerParam;

// Buttons in a camera zone's panel: Click gives its bound rows the map's own camera bounds, Click2
// gives the row of minX the map's view size. Rows are named by value number; a bound the map leaves
// open is not copied. Shown only while the selection is one of `types` (any when empty).
class ParamCopyCameraMinMaxScr : public qx::Component {
public:
    int minX = 1, maxX = 2, minY = 3, maxY = 4;
    std::vector<int> types;

    void Click();
    void Click2();
    void LateUpdate() override;

private:
    IFControllerParam* Row(int id) const;
};
