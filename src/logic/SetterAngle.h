#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ObjectSetter.h"
#include "platform/Math.h"

// Turns its targets to a z angle, flat in x and y.
class SetterAngle : public ObjectSetter, public IRefresh {
public:
    float newAngle = 0;
    std::vector<qx::Vector3> oldAngle; // one per snapshot, in the order of `angled`

    std::vector<std::string> GetParameters() override;
    void Check() override { Checked(); }
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool SkipsSeparator() const override { return true; }
    bool Evaluate() override;
    void Apply() override;
    void Snapshot() override;

private:
    std::vector<qx::Ref<qx::GameObject>> angled; // the objects whose start rotation is kept
};
