#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// A bank of sound-effect players; a sound's number is its player's position in `aus`. An empty
// list is filled at creation with the player of each child, in child order.
class SoundBarScr : public qx::Component {
public:
    static inline qx::Ref<SoundBarScr> instance;  // the bank created last

    std::vector<qx::Ref<qx::AudioSource>> aus;

    void Awake() override;

    // All but playSolo are silent while sound effects are off.
    void play(int id);
    void play(int id, float volume);
    void play(int id, float volume, float seconds);
    void playTime(int id, float seconds);
    // The switch is asked now; the sound comes after the delay.
    void playAfter(int id, float seconds);
    void playIfNotPlaying(int id);
    // Plays with a volume swing up to `volume` over `ramp` seconds, back down over the last `ramp`
    // seconds, and stops after `seconds`.
    void playSwing(int id, float seconds, float volume, float ramp);
    // Plays a copy of the player's object, which stays in the scene, whatever the switch says.
    void playSolo(int id);
    // Stops the player at that number after the delay, whatever it plays then.
    void stopThis(int id, float seconds);

private:
    // The player at that number; null and "SoundBarScr ERROR" in the log when there is none.
    qx::AudioSource* Player(int id) const;
};
