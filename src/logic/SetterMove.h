#pragma once
#include <string>
#include <vector>

#include "logic/RecordSetter.h"

// Sets the speed of its targets' path movers, giving a mover to a target that has none.
class SetterMove : public RecordSetter {
public:
    float speed = 0;

    void DoIt() override;
    std::vector<std::string> GetParameters() override;
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool Evaluate() override;
    void Apply() override;
};
