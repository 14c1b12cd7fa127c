/*
 * Keeps one on/off value for all targets and fits into ObjectSetter by overriding its hooks for
 * reading, evaluating, applying and snapshots.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ObjectSetter.h"

// Switches its targets on or off.
class SetterEnable : public ObjectSetter, public IRefresh {
public:
    // Until a value is read, firing switches targets off.
    bool setObject = false;

    std::vector<std::string> GetParameters() override;
    void Check() override { Checked(); }
    void Refresh() override;

protected:
    void ReadValues(std::vector<std::string>& par) override;
    bool SkipsSeparator() const override { return true; }
    bool Evaluate() override;
    void Apply() override;
    void Snapshot() override;
};
