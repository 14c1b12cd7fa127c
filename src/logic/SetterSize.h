#pragma once
#include <string>
#include <vector>

#include "logic/RecordSetter.h"
#include "platform/Math.h"

// Gives its targets a size, taken as their catalogue kind takes sizes (scale, cells, sized sprite).
class SetterSize : public RecordSetter {
public:
    qx::Vector2 newSize{1, 1};

    std::vector<std::string> GetParameters() override;
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool Evaluate() override;
    void Apply() override;
};
