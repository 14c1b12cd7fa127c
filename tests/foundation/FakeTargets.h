#pragma once
#include <string>
#include <vector>

#include "foundation/IPoolObject.h"
#include "platform/Component.h"
#include "platform/IAudioTarget.h"

// A stand-in for the audio source, which implements the same interface.

class FakeAudio : public qx::Component, public qx::IAudioTarget {
public:
    float vol = 1, pit = 1;
    bool playing = false;
    int plays = 0;

    float volume() const override { return vol; }
    void SetVolume(float v) override { vol = v; }
    float pitch() const override { return pit; }
    void SetPitch(float p) override { pit = p; }
    void Play() override {
        playing = true;
        ++plays;
    }
    void Stop() override { playing = false; }
};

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
