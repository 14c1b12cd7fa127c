#pragma once

// Something a ticking timer drives: one change per tick.
class ITimerAct {
public:
    virtual ~ITimerAct() = default;
    virtual void Act() = 0;
    // The timer was stopped.
    virtual void Stop() = 0;
};
