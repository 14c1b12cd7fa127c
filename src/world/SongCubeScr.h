#pragma once
#include <memory>
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class AudioClip;
class AudioSource;
class SpriteRenderer;
} // namespace qx

// A musical block: a body bumping into it plays its note and makes it flash white. The notes come
// from a bank with one sample every five semitones, pitched by up to two semitones either way.
class SongCubeScr : public qx::Component, public ParameterHolder {
public:
    static constexpr int FIRST_SAMPLE_MIDI = 23; // sample k sounds note 23 + 5k
    static constexpr int NO_START_NOTE = -666;

    int song = 0;
    int play = 0;
    int octave = 0;
    int noteId = -1;
    float volume = 0;
    int midi = 60;
    int nowNote = -1;
    std::shared_ptr<qx::AudioClip> toPlay;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::AudioSource> aus;
    qx::Color startColor = qx::Color::white();
    std::vector<std::shared_ptr<qx::AudioClip>> notes;

    void Awake() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
    // A teleport-only body passes through and plays the cube on its way.
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    void SetSong(const std::string& sng);
    void Act();
    static std::string GetNoteFromInt(int midi);
    // The note's name in the table ("H" for 11), or "" outside it.
    static std::string NoteName(int id);
    float Pitch() const;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    qx::Routine Flash();
    qx::RoutineHandle flash;
};
