#pragma once
// Offscreen pictures written beside the tests (screenshots/) for people to look at, and read back to
// check that they show something. Only for tests built with the window backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/InputScript.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TestsDir.h"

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

// A recording of tests/content/inputs/ by its name there ("story/story13-win.txt").
inline std::string Recording(const std::string& name) {
    return (qx::test::TestsDir() / "content" / "inputs" / name).string();
}

// Writes what the backend shows to screenshots/FILE and reads it back.
inline Reading WriteAndRead(qx::SdlBackend& backend, const char* file) {
    const auto path = Shot(file);
    const bool written = backend.SaveScreenshot(path);
    EXPECT_TRUE(written) << path;
    return written ? Read(path) : Reading{};
}

// A scene played for a picture the way the headless runs play it: from a fresh start (seeded, no key
// held), the recording fed before every frame, `undrawn` frames stepped without drawing (fewer when
// `until` holds first), then `drawn` frames drawn offscreen at 1280 x 720, the last one written.
struct ScenePicture {
    const char* scene = "";
    std::string input{};                 // a recording's path; empty for none
    int undrawn = 0;
    int drawn = 1;
    std::function<bool()> until{};       // ends the undrawn frames early
    std::function<void(int)> before{};   // called with the frame's number before each frame
};

struct Taken {
    Reading reading;
    int undrawnRun = 0;  // the undrawn frames that ran
};

inline Taken Shoot(qx::Engine& engine, const ScenePicture& p, const char* file) {
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    EXPECT_TRUE(backend.ok()) << backend.Error();
    if (!backend.ok()) return {};
    qx::Random::Seed(1);
    qx::Input::Reset();
    engine.LoadSceneNow(p.scene);
    std::optional<InputScript> script;
    if (!p.input.empty()) script = InputScript::Load(p.input);
    auto feed = [&](int f) {
        if (p.before) p.before(f);
        if (script) script->Feed(f);
    };
    Taken out;
    int f = 0;
    for (; f < p.undrawn && !(p.until && p.until()); ++f) {
        feed(f);
        engine.Step();
    }
    out.undrawnRun = f;
    backend.Attach();
    for (int i = 0; i < p.drawn; ++i, ++f) {
        feed(f);
        backend.Frame(1.f / 60.f);
    }
    out.reading = WriteAndRead(backend, file);
    return out;
}
