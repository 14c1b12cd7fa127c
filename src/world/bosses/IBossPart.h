#pragma once

// A part of a boss that the players hit. The boss counts a hit only on a part whose state is 0.
class IBossPart {
public:
    virtual ~IBossPart() = default;
    virtual void TakeHit(int hp_f) = 0;
    virtual void Boom(int id_f) = 0;
    // Back to the start state (a restart from a checkpoint).
    virtual void RefreshPart() = 0;
    // 0 while the part can still be hit.
    virtual int GetState() = 0;
};
