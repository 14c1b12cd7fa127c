#pragma once
#include <string>
#include <vector>

#include "logic/ObjectSetter.h"

// Sets the spin speed of its targets, giving a rotator to a target that has none. The rotators
// restore their own start speed at a restart.
class SetterRotation : public ObjectSetter {
public:
    float newRotationSpeed = 0;

    // Shows no speed: a label or a parameter snapshot reads 0.
    std::vector<std::string> GetParameters() override { return {"0"}; }

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool SkipsSeparator() const override { return true; }
    bool Evaluate() override;
    void Apply() override;
};
