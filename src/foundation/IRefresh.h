#pragma once

// Level objects that return to their start state when the players respawn from a checkpoint.
class IRefresh {
public:
    virtual ~IRefresh() = default;
    virtual void Check() = 0;
    virtual void Refresh() = 0;
};
