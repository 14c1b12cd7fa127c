#pragma once

// What the use button acts on: portals, trigger buttons, letters, dialogue areas.
class IUsable {
public:
    virtual ~IUsable() = default;
    virtual void StartUse() = 0;
    virtual void StopUse() = 0;
};
