/*
 * Declares a setter built around one coordinate pair, whose reading, snapshot and restore are
 * reused by SetterRelativePos, which replaces only the Apply step.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ObjectSetter.h"
#include "platform/Math.h"

// Puts its targets at a world position, at depth 0.
class SetterPos : public ObjectSetter, public IRefresh {
public:
    qx::Vector2 newPos{0, 0};

    std::vector<std::string> GetParameters() override;
    void Check() override { Checked(); }
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool Evaluate() override;
    void Apply() override;
    void Snapshot() override;
};
