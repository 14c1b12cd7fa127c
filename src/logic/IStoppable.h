#pragma once

// A stand-alone movement that can be stopped while it runs.
class IStoppable {
public:
    virtual ~IStoppable() = default;
    virtual void Stop() = 0;
};
