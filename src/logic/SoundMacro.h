#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class SoundDatabase;
namespace qx {
class AudioClip;
class AudioSource;
} // namespace qx

// Plays one sound of the built-in library when fired, with its own volume, pitch, looping and start
// position. A respawn silences it and puts back the settings the map gave it.
class SoundMacro : public qx::Component, public ParameterHolder, public ISetter, public IRefresh {
public:
    mutable qx::Ref<qx::AudioSource> source; // the block's own
    float offset = 0.f;              // start position in seconds
    // expression slots: 0 sound number (no effect), 1 volume, 2 pitch, 3 loop, 4 start
    // The numbered sounds maps refer to; the packed library unless a test hands in its own.
    std::shared_ptr<SoundDatabase> library;

    void Awake() override;
    void DoIt() override;
    void StopSound();

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override { Evaluate(); }

    void Check() override;
    void Refresh() override;

private:
    struct Settings {
        std::shared_ptr<qx::AudioClip> clip;
        float volume = 1.f, pitch = 1.f, offset = 0.f;
        bool loop = false;
    };
    Settings start;
    bool changed = false;

    // False when an expression fails: the sound does not start, the slots before it stay applied.
    bool Evaluate();
    Settings Current() const;
    qx::AudioSource* Source() const;
};
