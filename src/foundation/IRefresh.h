#pragma once

// Level objects that return to their start state when the players respawn from a checkpoint.
class IRefresh {
public:
    virtual ~IRefresh() = default;
    // Remembers the start state; the scene registry calls it once, when it registers the object.
    virtual void Check() = 0;
    virtual void Check(bool /*super*/) {}
    virtual void Refresh() = 0;
    // Only physics crates keep what a restart does to them (a RefreshType).
    virtual void SetRefreshType(int /*refreshType_f*/) {}
};
