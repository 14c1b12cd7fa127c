#pragma once

namespace qx {

// An audio source as ramps and relays drive it.
class IAudioTarget {
public:
    virtual ~IAudioTarget() = default;
    virtual float volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual float pitch() const = 0;
    virtual void SetPitch(float value) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

} // namespace qx
