/*
 * Turns a JSON recipe into 16-bit samples in three stages: voices are parsed into notes with
 * absolute times, the notes are synthesised and added into one floating-point mix, and the mix is
 * echoed, normalised and quantised. Oscillator phase and filter memory start afresh for each note,
 * while a voice's noise generator runs on through its notes. Bad values that the parser checks for
 * end the render with a Synth::Error.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Times are in seconds from the start of the clip, from and to in Hz; equal frequencies mean no
// glide.
struct Note {
    double at = 0, dur = 0.1, from = 440, to = 440, gain = 1;
};

struct Voice {
    std::string wave = "sine";
    double gain = 1, attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double lowpass = 0, lowpassTo = 0, highpass = 0, vibratoHz = 0, vibratoDepth = 0, detune = 0;
    std::vector<double> harmonics{1.0};
    std::vector<Note> notes;
};

// Only a missing key takes the fallback; a present value of the wrong type throws, so a typing
// slip is not silently replaced by a default.
double Num(const json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw Synth::Error(std::string("\"") + key + "\" is not a number");
    return it->get<double>();
}

double Freq(const json& j) {
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return Synth::NoteFrequency(j.get<std::string>());
    throw Synth::Error("a frequency is neither a number nor a note name");
}

// Deterministic noise: the same recipe gives the same file on every machine.
struct Noise {
    uint32_t s;
    // Zero must not be the state: shifting and xoring zero gives zero for ever, so the noise would
    // stick at one value.
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s / 4294967295.0) * 2.0 - 1.0;
    }
};

// Wrapping 32-bit arithmetic gives the same seed everywhere, which std::hash does not promise.
// Reading unsigned chars keeps bytes above 127 independent of the platform's char sign.
uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Rounds off a jump of a square or saw wave over one sample (polyBLEP), so high notes do not
// alias into harsh tones below them.
double Blep(double p, double dt) {
    // Just after the jump the correction rises from -1 to 0, and just before it from 0 to 1. The
    // saw subtracts it, so both of its ends meet at 0 instead of leaping from 1 to -1.
    if (p < dt) {
        p /= dt;
        return p + p - p * p - 1.0;
    }
    if (p > 1.0 - dt) {
        p = (p - 1.0) / dt;
        return p * p + p + p + 1.0;
    }
    return 0.0;
}

// `dt`: the phase step of one sample (frequency / rate).
double Wave(const Voice& v, double phase, double dt, Noise& noise) {
    const double p = phase - std::floor(phase);
    if (v.wave == "sine") {
        // A 5000 Hz tone at rate 44100 has dt 0.113, so partials 1 to 3 sound and the fourth, at
        // 0.454, is dropped.
        double s = 0;
        // Partials past the highest frequency the clip can hold would fold back down.
        for (size_t k = 0; k < v.harmonics.size() && dt * double(k + 1) < 0.45; ++k)
            s += v.harmonics[k] * std::sin(2 * kPi * p * double(k + 1));
        return s;
    }
    if (v.wave == "triangle") return 1.0 - 4.0 * std::fabs(p - 0.5);
    if (v.wave == "square") {
        // q is the phase measured from the falling edge at p = 0.5. That edge jumps the other way,
        // hence the opposite sign of its correction.
        double q = p + 0.5 - std::floor(p + 0.5);
        return (p < 0.5 ? 1.0 : -1.0) + Blep(p, dt) - Blep(q, dt);
    }
    if (v.wave == "saw") return 2.0 * p - 1.0 - Blep(p, dt);
    // Noise ignores the phase, so pitch, glide and vibrato do not alter it. ReadVoice rejects
    // unknown wave names, so only "noise" gets here.
    return noise.Next();
}

// A linear attack, an exponential fall towards sustain, then a squared fade from the level reached
// at dur. Starting there avoids a jump in short notes: with attack 0.01 and dur 0.005 the release
// begins at 0.5, and halfway through it the level is 0.125.
double Envelope(const Voice& v, double t, double dur) {
    auto held = [&](double x) {
        if (x < v.attack) return v.attack > 0 ? x / v.attack : 1.0;
        double d = x - v.attack;
        return v.sustain + (1.0 - v.sustain) * (v.decay > 0 ? std::exp(-d / v.decay) : 0.0);
    };
    if (t < dur) return held(t);
    if (v.release <= 0) return 0.0;
    double r = (t - dur) / v.release;
    if (r >= 1) return 0.0;
    return held(dur) * (1 - r) * (1 - r);
}

Voice ReadVoice(const json& j, double step) {
    if (!j.is_object()) throw Synth::Error("a voice is not an object");
    Voice v;
    v.wave = j.value("wave", std::string("sine"));
    if (v.wave != "sine" && v.wave != "triangle" && v.wave != "square" && v.wave != "saw" && v.wave != "noise")
        throw Synth::Error("unknown wave \"" + v.wave + "\"");
    v.gain = Num(j, "gain", 1);
    v.attack = std::max(0.001, Num(j, "attack", 0.005));  // never a click at the start of a note
    v.decay = Num(j, "decay", 0.1);
    v.sustain = Num(j, "sustain", 0.7);
    v.release = std::max(0.004, Num(j, "release", 0.1));
    v.lowpass = Num(j, "lowpass", 0);
    // Defaulting to the start cutoff means no sweep.
    v.lowpassTo = Num(j, "lowpassTo", v.lowpass);
    v.highpass = Num(j, "highpass", 0);
    v.detune = Num(j, "detune", 0);
    if (auto it = j.find("vibrato"); it != j.end()) {
        if (!it->is_array() || it->size() != 2) throw Synth::Error("\"vibrato\" is not [Hz, semitones]");
        v.vibratoHz = (*it)[0].get<double>();
        v.vibratoDepth = (*it)[1].get<double>();
    }
    if (auto it = j.find("harmonics"); it != j.end()) v.harmonics = it->get<std::vector<double>>();
    if (auto it = j.find("notes"); it != j.end()) {
        for (auto& n : *it) {
            Note note;
            note.at = Num(n, "at", 0);
            note.dur = Num(n, "dur", 0.1);
            note.from = n.contains("f") ? Freq(n["f"]) : 440.0;
            note.to = n.contains("to") ? Freq(n["to"]) : note.from;
            note.gain = Num(n, "gain", 1);
            v.notes.push_back(note);
        }
    }
    if (auto it = j.find("pattern"); it != j.end()) {
        if (!it->is_string()) throw Synth::Error("\"pattern\" is not text");
        // Render passes a step of 0 unless the recipe has a positive "bpm".
        if (step <= 0) throw Synth::Error("a pattern needs \"bpm\"");
        const double len = step * Num(j, "stepScale", 1);
        const int repeat = static_cast<int>(Num(j, "repeat", 1));
        std::vector<std::string> tokens;
        std::string text = it->get<std::string>(), tok;
        // Runs one place past the end so that the last token is stored too.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || std::isspace(static_cast<unsigned char>(text[i]))) {
                if (!tok.empty() && tok != "|") tokens.push_back(tok);
                tok.clear();
            } else {
                tok += text[i];
            }
        }
        // The start offset counts plain recipe steps; "stepScale" does not stretch it.
        double t = Num(j, "start", 0) * step;
        for (int r = 0; r < repeat; ++r) {
            // Indices, not pointers, because push_back may move the notes. Each repeat starts with
            // none, so a leading "-" does not lengthen a note of the round before.
            std::vector<size_t> last;  // the notes the last token started, for "-"
            for (auto& token : tokens) {
                if (token == "-") {
                    for (size_t k : last) v.notes[k].dur += len;
                } else if (token == ".") {
                    last.clear();
                } else {
                    last.clear();
                    size_t start = 0;
                    // Splits a chord at "+" into notes sharing one start time. A stray "+" leaves
                    // an empty name, which NoteFrequency rejects.
                    while (start <= token.size()) {
                        size_t plus = token.find('+', start);
                        std::string name = token.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                        Note note;
                        note.at = t;
                        note.dur = len;
                        note.from = note.to = Synth::NoteFrequency(name);
                        last.push_back(v.notes.size());
                        v.notes.push_back(note);
                        if (plus == std::string::npos) break;
                        start = plus + 1;
                    }
                }
                // Holds and rests take up time too: with len 0.25, "C4 - . E4" puts C4 at 0 for
                // 0.5 s and E4 at 0.75.
                t += len;
            }
        }
    }
    return v;
}

// Two one-pole low-pass stages (12 dB per octave), soft enough for square and noise voices.
struct LowPass {
    double a = 0, b = 0;
    double Run(double x, double cutoff, int rate) {
        // The cutoff may glide, so the coefficient is worked out for every sample. Capping it at
        // 0.45 of the rate keeps it below half the rate.
        double k = 1.0 - std::exp(-2 * kPi * std::min(cutoff, rate * 0.45) / rate);
        a += k * (x - a);
        b += k * (a - b);
        return b;
    }
};

struct HighPass {
    double prevIn = 0, prevOut = 0;
    double Run(double x, double cutoff, int rate) {
        // Divides by the cutoff, so it must be above zero; Render skips the filter otherwise.
        double rc = 1.0 / (2 * kPi * cutoff), dt = 1.0 / rate, alpha = rc / (rc + dt);
        prevOut = alpha * (prevOut + x - prevIn);
        prevIn = x;
        return prevOut;
    }
};

} // namespace

double Synth::NoteFrequency(const std::string& note) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw Error("bad note \"" + note + "\"");
    int semi = kSemis[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#') semi += 1, ++i;
    else if (note[i] == 'b') semi -= 1, ++i;
    if (i >= note.size() || (note[i] != '-' && !std::isdigit(static_cast<unsigned char>(note[i]))))
        throw Error("bad note \"" + note + "\"");
    int octave = std::stoi(note.substr(i));
    // Octaves start at C and C-1 is note 0. "Bb3" gives 11 - 1 = 10, then 4 * 12 + 10 = 58, about
    // 233 Hz; "Cb4" gives 59, the same as B3.
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Synth::Result Synth::Render(const json& recipe, const std::string& name) {
    if (!recipe.is_object()) throw Error("not an object");
    Result out;
    out.rate = static_cast<int>(Num(recipe, "rate", 44100));
    if (out.rate < 8000 || out.rate > 96000) throw Error("rate out of range");
    const bool loop = recipe.value("loop", false);
    const double peak = std::clamp(Num(recipe, "peak", 0.7), 0.05, 0.98);
    const double bpm = Num(recipe, "bpm", 0);
    // At 120 bpm with the default 2 steps per beat, a step lasts 60 / 120 / 2 = 0.25 s.
    const double step = bpm > 0 ? 60.0 / bpm / Num(recipe, "stepsPerBeat", 2) : 0;
    if (!recipe.contains("voices") || !recipe["voices"].is_array()) throw Error("no \"voices\"");
    std::vector<Voice> voices;
    for (auto& v : recipe["voices"]) voices.push_back(ReadVoice(v, step));

    double end = 0;
    // A loop leaves the release out, since its tails wrap: a note at 1 s with dur 0.5 and release
    // 0.1 ends the clip at 1.5 looped, 1.6 otherwise.
    for (auto& v : voices)
        for (auto& n : v.notes) end = std::max(end, n.at + n.dur + (loop ? 0 : v.release));
    const double length = Num(recipe, "length", end);
    // A recipe with neither notes nor a "length" has length 0 and is refused here.
    if (length <= 0 || length > 120) throw Error("length out of range");
    const size_t frames = static_cast<size_t>(std::ceil(length * out.rate));
    std::vector<double> mix(frames, 0.0);
    uint32_t seed = Hash(name);
    for (size_t vi = 0; vi < voices.size(); ++vi) {
        const Voice& v = voices[vi];
        // Offsetting the seed by the voice's index keeps two noise voices from producing identical
        // samples.
        Noise noise(seed + static_cast<uint32_t>(vi) * 7919u);
        for (auto& n : v.notes) {
            const double total = n.dur + v.release;
            const size_t count = static_cast<size_t>(total * out.rate);
            const size_t first = static_cast<size_t>(n.at * out.rate);
            double phase = 0, phase2 = 0.25;
            LowPass lp;
            HighPass hp;
            for (size_t i = 0; i < count; ++i) {
                size_t at = first + i;
                // Past the end, a one-shot cuts the note off and a loop carries on from its start.
                if (at >= frames) {
                    if (!loop) break;
                    at %= frames;
                }
                const double t = double(i) / out.rate;
                const double glide = std::min(t / std::max(n.dur, 1e-6), 1.0);
                // The glide is even in pitch, not in Hz: from 220 to 880 it passes 440 halfway. It
                // reaches its goal at the end of dur and stays there through the release.
                double f = n.from * std::pow(n.to / n.from, glide);
                if (v.vibratoHz > 0) f *= std::pow(2.0, v.vibratoDepth / 12.0 * std::sin(2 * kPi * v.vibratoHz * t));
                const double dt = f / out.rate;
                // Adding up steps keeps the wave continuous while f changes; computing f * t would
                // make the phase jump.
                phase += dt;
                double s = Wave(v, phase, dt, noise);
                if (v.detune != 0) {
                    const double dt2 = dt * std::pow(2.0, v.detune / 1200.0);
                    phase2 += dt2;
                    s = 0.5 * (s + Wave(v, phase2, dt2, noise));
                }
                if (v.lowpass > 0) s = lp.Run(s, v.lowpass + (v.lowpassTo - v.lowpass) * glide, out.rate);
                if (v.highpass > 0) s = hp.Run(s, v.highpass, out.rate);
                mix[at] += s * Envelope(v, t, n.dur) * v.gain * n.gain;
            }
        }
    }
    if (auto it = recipe.find("echo"); it != recipe.end()) {
        const double delay = Num(*it, "delay", 0.25), feedback = std::clamp(Num(*it, "feedback", 0.3), 0.0, 0.9),
                     wet = std::clamp(Num(*it, "mix", 0.25), 0.0, 1.0);
        // At least one frame, so that an echo does not read the very frame it is filling.
        const size_t d = std::max<size_t>(1, static_cast<size_t>(delay * out.rate));
        std::vector<double> tail(frames, 0.0);
        // Two passes round a loop let the repeats of the end sound at its start.
        for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
            for (size_t i = 0; i < frames; ++i) {
                // The value frames means no source. With 1000 frames and d = 300, frame 100 of a
                // loop reads frame 800, while a one-shot gets silence.
                size_t from = i >= d ? i - d : (loop ? i + frames - d % frames : frames);
                double prev = from < frames ? mix[from] + tail[from] * feedback : 0.0;
                tail[i] = prev;
            }
        // Added only once the tail is complete, so the passes above read the dry mix.
        for (size_t i = 0; i < frames; ++i) mix[i] += tail[i] * wet;
    }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::fabs(s));
    // Measured after the echo, so the echo counts towards the peak. A silent mix stays silent
    // instead of dividing by zero.
    const double scale = loudest > 0 ? peak / loudest : 0;
    // A short fade at the end of a one-shot: no click when it stops.
    const size_t fade = loop ? 0 : std::min<size_t>(frames, static_cast<size_t>(0.004 * out.rate));
    out.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        double s = mix[i] * scale;
        // At 44100 the fade spans 176 frames, scaling from 176/176 down to 1/176 on the last one.
        if (i + fade >= frames && fade > 0) s *= double(frames - i) / fade;
        out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    }
    return out;
}
