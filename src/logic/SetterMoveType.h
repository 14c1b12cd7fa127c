#pragma once
#include <string>
#include <vector>

#include "logic/RecordSetter.h"

// Sets the move mode of its targets' path movers, giving a mover to a target that has none.
class SetterMoveType : public RecordSetter {
public:
    static constexpr int MIN_TYPE = -1;
    static constexpr int MAX_TYPE = 3;

    int type = -1;

    std::vector<std::string> GetParameters() override;
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool Evaluate() override;
    void Apply() override;
};
