#pragma once
#include "platform/Component.h"

#include <vector>

class IFControllerParam;

// Buttons in a parameter panel that fill two of its value rows from the selected object: its
// position or its size. The rows are the panel's rows `fields` (value numbers); the helper shows
// only while the selection is one of `types` (any selection when empty).
class DownParamHelper : public qx::Component {
public:
    std::vector<int> fields{0, 1};
    std::vector<int> types;

    void ClickCopyPos();
    void ClickCopyObjectSize();
    void LateUpdate() override;

private:
    // Row `field` of the panel this helper stands in, when the panel has it.
    IFControllerParam* Row(size_t field) const;
    void Fill(float a, float b);
};
