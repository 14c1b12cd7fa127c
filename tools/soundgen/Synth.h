#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Renders one sound recipe (tones, noise, envelopes, note patterns) into mono samples.
//
// A recipe: "rate" (frames per second, 44100), "length" seconds (default: where the last note has
// died away), "loop" (note tails wrap round to the start, so the clip repeats without a seam),
// "peak" (the loudest sample after normalising, 0..1, default 0.7), "bpm" and "stepsPerBeat" (the
// length of one pattern step), "echo" {"delay" s, "feedback" 0..0.9, "mix" 0..1}, and "voices":
//   {"wave": "sine"|"triangle"|"square"|"saw"|"noise", "gain", "harmonics": [partial amplitudes],
//    "attack", "decay", "sustain", "release" (seconds; sustain a level), "lowpass", "lowpassTo",
//    "highpass" (Hz), "vibrato": [Hz, semitones], "detune" (cents: a second, detuned oscillator),
//    "notes": [{"at": s, "dur": s, "f": Hz or a note name ("C4", "F#5", "Bb3"), "to": glide goal,
//               "gain"}],
//    or "pattern": "C4 E4 G4+B4 - . |", one token a step ("-" holds the last note, "." rests,
//               "|" only marks bars), "stepScale" (steps of this voice last that many steps),
//               "start" (steps), "repeat" (times)}
class Synth {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct Result {
        int rate = 44100;
        std::vector<int16_t> samples;
    };
    // Throws Error naming what is wrong with the recipe.
    static Result Render(const nlohmann::json& recipe, const std::string& name);
    // Hz of a note name ("A4" = 440); throws Error for a malformed name.
    static double NoteFrequency(const std::string& note);
};
