#pragma once
#include <string>
#include <vector>

#include "logic/IStoppable.h"
#include "logic/SetterRotation.h"

// Sets the spin speed of the targets that already spin, whatever its own object's state; it reads
// no expressions.
class SetterStandaloneRotation : public SetterRotation, public IStoppable {
public:
    void DoIt() override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    // It cannot be stopped: it reports so to its caller.
    void Stop() override;
};
