#pragma once

// What pickups tell a bot's mind: the power-up passes 0 and its power number.
class IMindInteraction {
public:
    virtual ~IMindInteraction() = default;
    virtual void Interaction(int interactionType, int argument) = 0;
};
