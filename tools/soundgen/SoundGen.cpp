// Writes the game's sounds: every recipe of the given files becomes "<out>/<name>.wav" (16-bit mono).
//
//     qx-soundgen OUT_DIR RECIPES.json...
//
// A recipe with "series": {"count": N, "firstMidi": m, "stepMidi": s} makes N sounds named
// <name>00, <name>01, ...: note frequencies written "*" take MIDI note m + k*s in sound k.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Synth.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Low byte first whatever the host's byte order: 44100 (0xAC44) goes out as 44 AC 00 00.
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

std::string Wav(const Synth::Result& r) {
    std::string s = "RIFF";
    const uint32_t bytes = static_cast<uint32_t>(r.samples.size() * 2);
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the
    // data header, then the samples. One second at 44100 gives 36 + 88200 = 88236.
    Put32(s, 36 + bytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, 1);  // mono
    Put32(s, static_cast<uint32_t>(r.rate));
    Put32(s, static_cast<uint32_t>(r.rate) * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, bytes);
    for (int16_t v : r.samples) Put16(s, static_cast<uint16_t>(v));
    return s;
}

// Unchanged files keep their time stamps.
bool WriteIfChanged(const fs::path& file, const std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == bytes) return true;
    }
    // The new bytes go to a sibling file first and replace the target by rename, so a failed write
    // returns with the old sound intact.
    fs::path tmp = file;
    tmp += ".tmp";
    {
        // The inner scope closes the stream, flushing its buffer, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    return !ec;
}

// Walks objects and arrays at any depth and changes, in place, only a string that is exactly "*"
// under "f" or "to". Other scalars fall through both branches.
void ReplaceStars(json& node, double freq) {
    if (node.is_object()) {
        for (auto& [k, v] : node.items()) {
            if ((k == "f" || k == "to") && v.is_string() && v.get<std::string>() == "*") v = freq;
            else ReplaceStars(v, freq);
        }
    } else if (node.is_array()) {
        for (auto& v : node) ReplaceStars(v, freq);
    }
}

int Make(const fs::path& out, const std::string& name, const json& recipe) {
    try {
        // The name also seeds the noise, so renaming a noise sound changes its samples. Rendering
        // ends before the disk is touched, so a bad recipe leaves an existing file alone.
        auto r = Synth::Render(recipe, name);
        if (!WriteIfChanged(out / (name + ".wav"), Wav(r))) {
            std::cerr << "qx-soundgen: cannot write " << name << ".wav\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "qx-soundgen: " << name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: qx-soundgen OUT_DIR RECIPES.json...\n";
        return 2;
    }
    fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out, ec);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i]);
        // Parsing without exceptions gives a discarded value for bad or unreadable input; that
        // fails the object test below, and the run goes on to the next file.
        json doc = json::parse(in, nullptr, false);
        if (!doc.is_object()) {
            std::cerr << "qx-soundgen: " << argv[i] << " is not a JSON object of recipes\n";
            ++failures;
            continue;
        }
        for (auto& [name, recipe] : doc.items()) {
            if (name.rfind("//", 0) == 0) continue;  // a comment
            if (recipe.is_object() && recipe.contains("series")) {
                const json series = recipe["series"];
                const int count = series.value("count", 0);
                for (int k = 0; k < count; ++k) {
                    // Each sound needs a fresh copy, since replacing the stars destroys them.
                    json one = recipe;
                    one.erase("series");
                    const double midi = series.value("firstMidi", 60.0) + k * series.value("stepMidi", 1.0);
                    // With the defaults, sound 9 has MIDI note 60 + 9 = 69 and gets 440 Hz; 12
                    // notes more double it.
                    ReplaceStars(one, 440.0 * std::pow(2.0, (midi - 69.0) / 12.0));
                    std::string numbered = name;
                    numbered.append(k < 10 ? "0" : "").append(std::to_string(k));
                    failures += Make(out, numbered, one);
                }
                continue;
            }
            failures += Make(out, name, recipe);
        }
    }
    return failures ? 1 : 0;
}
