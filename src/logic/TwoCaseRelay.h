#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// A relay with one constant and two target lists, stored as the constant, the first case's ids,
// "§", the second case's ids, "§". Its kinds decide which case a firing goes to.
class TwoCaseRelay : public qx::Component, public ISetter, public ParameterHolder {
public:
    std::vector<qx::Ref<qx::GameObject>> firstCase;
    std::vector<qx::Ref<qx::GameObject>> secondCase;
    std::vector<std::string> paramFirstCase;
    std::vector<std::string> paramSecondCase;
    // expression slots: 0 the constant

    void SetParameters(std::vector<std::string> par, int objType) override;
    // Appends the objects of both id lists.
    void Init() override;

protected:
    // Reads the constant from entry 0.
    virtual void ReadConstant(const std::string& text) = 0;

};
