#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A RIFF WAVE file in memory, for feeding the decoder good and broken files.
struct WavBytes {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    std::string payload;  // the data chunk's bytes

    static void Put(std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    static std::string Samples16(const std::vector<int16_t>& v) {
        std::string s;
        for (int16_t x : v) Put(s, static_cast<uint16_t>(x), 2);
        return s;
    }
    std::string Fmt() const {
        std::string f;
        Put(f, format, 2);
        Put(f, channels, 2);
        Put(f, rate, 4);
        Put(f, rate * channels * bits / 8, 4);
        Put(f, channels * bits / 8, 2);
        Put(f, bits, 2);
        return f;
    }
    // Chunks as given: name and body (a size is written for each).
    static std::string File(const std::vector<std::pair<std::string, std::string>>& chunks) {
        std::string body = "WAVE";
        for (auto& [name, bytes] : chunks) {
            body += name;
            Put(body, static_cast<uint32_t>(bytes.size()), 4);
            body += bytes;
            if (bytes.size() & 1) body += '\0';
        }
        std::string s = "RIFF";
        Put(s, static_cast<uint32_t>(body.size()), 4);
        return s + body;
    }
    std::string Build() const { return File({{"fmt ", Fmt()}, {"data", payload}}); }
};
