#pragma once
// Offscreen pictures written beside the tests (screenshots/) for people to look at, and read back to
// check that they show something. Only for tests built with the window backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

#include "platform/Storage.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlBackend.h"

inline std::filesystem::path Shot(const char* name) {
    const auto dir = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// The written picture, read back: how many colours it holds, and in a grid of 8 × 8 cells how many
// differ from the picture's first pixel.
struct Reading {
    std::size_t colours = 0;
    int busyCells = 0;
};

inline Reading Read(const std::filesystem::path& file) {
    const auto bytes = qx::Storage::ReadFile(file);
    EXPECT_TRUE(bytes.has_value()) << file;
    if (!bytes) return {};
    const auto tex = qx::Texture2D::FromImage(*bytes);
    EXPECT_TRUE(tex) << file;
    if (!tex) return {};
    Reading r;
    std::set<uint32_t> seen;
    const qx::Color32 first = tex->GetPixel32(0, 0);
    for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 8; ++cx) {
            bool busy = false;
            for (int y = cy * tex->height() / 8; y < (cy + 1) * tex->height() / 8; y += 2)
                for (int x = cx * tex->width() / 8; x < (cx + 1) * tex->width() / 8; x += 2) {
                    const qx::Color32 c = tex->GetPixel32(x, y);
                    seen.insert(static_cast<uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
                    busy = busy || !(c == first);
                }
            r.busyCells += busy;
        }
    r.colours = seen.size();
    return r;
}

inline qx::SdlOptions Offscreen(int w, int h) {
    qx::SdlOptions o;
    o.width = w;
    o.height = h;
    o.hidden = true;
    o.resizable = false;
    o.renderer = qx::SdlOptions::RendererKind::Software;
    return o;
}
