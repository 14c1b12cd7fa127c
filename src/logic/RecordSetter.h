#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ObjectSetter.h"

// A setter that acts on its targets' record components (size, path mover): objects without one
// are no targets. Each target's transform and motion are taken at level start.
class RecordSetter : public ObjectSetter, public IRefresh {
public:
    std::vector<qx::Ref<SetObjScr>> records; // the targets' record components, in id order

    void Check() override { Checked(); }

protected:
    void Resolve() override;
    void Snapshot() override;
};
