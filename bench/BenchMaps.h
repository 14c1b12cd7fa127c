#pragma once
// Generated maps the benchmarks load, play and edit.
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace BenchMaps {

// A data folder of this process's own: two runs at once must not remove each other's maps.
inline std::filesystem::path RunFolder(const char* name) {
    return std::filesystem::temp_directory_path() / std::string(name).append("-").append(std::to_string(::getpid()));
}

// Blocks, tiles, cells, hazards, pickups, push blocks, shift tiles, logic blocks; about a third are
// children of an earlier record, some have paths, rotations, colours, parameters and expressions.
// `width` is the span of x: 400 for the dense map, growing with the count for constant density.
inline std::string MakeMap(int records, int width = 400) {
    std::mt19937 rng(7);
    const int kinds[] = {0, 0, 0, 1, 3, 4, 5, 6, 8, 10, 12, 13, 14, 21, 37, 44, 70, 2};
    std::string text = "2;1;1;336699FF;15;;;;;1;0;\n";
    for (int id = 1; id <= records; ++id) {
        const int type = kinds[rng() % std::size(kinds)];
        const float x = static_cast<float>(rng() % static_cast<unsigned>(width)), y = static_cast<float>(rng() % 60);
        std::string line = std::to_string(type) + ";" + std::to_string(id) + ";" + std::to_string(x) + ";" +
                           std::to_string(y) + ";";
        line += type == 4 ? "2;1;" : "1;1;"; // cells: two each
        line += id > 10 && rng() % 3 == 0 ? std::to_string(1 + rng() % (id - 1)) + ";" : ";";
        if (type == 14) line += "¶;" + std::to_string(rng() % 8) + ";4;¶;";
        if (rng() % 8 == 0)
            line += "M;1;3;" + std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(x + 4) +
                    ";" + std::to_string(y) + ";M;";
        if (rng() % 10 == 0) line += "R;45;R;";
        if (rng() % 6 == 0) line += "C;FF8800FF;" + std::to_string(rng() % 5) + ";C;";
        if (type == 14 && rng() % 4 == 0) line += "×;2;THIS/10;×;";
        text += line + "\n";
    }
    return text;
}

// A played level of constant density, `records` long: sections of 200 units, each with its
// checkpoint, runs of ground cells, platforms, path movers with riders (children that move with
// them and a crate on top), hazards, pickups and push blocks. The hero starts at the first checkpoint.
constexpr int kSectionWidth = 200;
inline std::string MakeLevel(int records) {
    std::string text = "2;1;1;336699FF;15;;;;;1;0;\n";
    int id = 0;
    auto num = [](float v) { return std::to_string(v); };
    auto line = [&](int type, float x, float y, const std::string& size, const std::string& rest = {}) {
        ++id;
        text += std::to_string(type) + ";" + std::to_string(id) + ";" + num(x) + ";" + num(y) + ";" + size + rest + "\n";
        return id;
    };
    // line() counts the records, out of the loop test's sight.
    for (int section = 0;; ++section) {
        if (id >= records) break;
        const float x0 = static_cast<float>(section * kSectionWidth);
        line(2, x0 + 2, 1, "1;1;;");                                  // checkpoint
        for (int run = 0; run < 8 && id < records; ++run)            // ground: runs of 20 cells
            line(4, x0 + 25.f * static_cast<float>(run), -0.5f, "20;1;;");
        for (int p = 0; p < 40 && id < records; ++p) {                // platforms, one-way and solid
            const float x = x0 + 5.f * static_cast<float>(p) + 2, y = 3.f + static_cast<float>(p % 4) * 2.5f;
            line(p % 2 ? 3 : 0, x, y, p % 2 ? "3;1;;" : "2;1;;");
        }
        for (int m = 0; m < 10 && id < records; ++m) {                // movers with riders
            const float x = x0 + 20.f * static_cast<float>(m) + 5, y = 14;
            const int mover = line(0, x, y, "3;1;;", "M;1;3;" + num(x) + ";" + num(y) + ";" + num(x + 8) + ";" +
                                                        num(y) + ";M;");
            line(6, x, y + 1.5f, "1;1;" + std::to_string(mover) + ";");
            line(8, x + 1, y + 1.f, "1;1;" + std::to_string(mover) + ";");
            line(5, x - 1, y + 1.f, "1;1;;");
        }
        for (int h = 0; h < 20 && id < records; ++h)                 // hazards
            line(h % 3 == 0 ? 27 : (h % 3 == 1 ? 8 : 9), x0 + 10.f * static_cast<float>(h) + 7, 0.5f, "1;1;;");
        for (int c = 0; c < 60 && id < records; ++c)                 // pickups
            line(c % 15 ? 6 : 10, x0 + 3.3f * static_cast<float>(c) + 1, 2 + static_cast<float>(c % 5), "1;1;;");
        for (int b = 0; b < 10 && id < records; ++b)                 // push blocks
            line(14, x0 + 20.f * static_cast<float>(b) + 12, 0.5f, "1;1;;", "¶;" + std::to_string(b % 8) + ";4;¶;");
    }
    return text;
}

} // namespace BenchMaps
