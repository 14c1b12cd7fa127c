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

} // namespace BenchMaps
