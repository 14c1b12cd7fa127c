#pragma once

// Something a trigger, relay or button fires: a setter changes its targets, a relay fires its own.
// Fire target lists through SetterFiring, which cuts a chain that loops back on itself.
class ISetter {
public:
    virtual ~ISetter() = default;
    virtual void DoIt() = 0;
};
