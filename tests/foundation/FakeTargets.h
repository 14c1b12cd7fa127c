#pragma once
#include <string>
#include <vector>

#include "foundation/IPoolObject.h"
#include "platform/Component.h"

// Records what scene events call on it, in order, across all probes.
class Probe : public qx::Component {
public:
    static std::vector<std::string>& Log();
    void Note(std::string what) { Log().push_back(what); }
};

class PooledProbe : public qx::Component, public IPoolObject {
public:
    int spawns = 0;
    void OnObjectSpawn() override { ++spawns; }
};
