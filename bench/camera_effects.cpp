// Frame time of a 1280x720 offscreen view of 2000 sprites: with no camera effects in the scene (the
// baseline), with all three effects present but switched off, and with all of them on, in the same run.
#include <benchmark/benchmark.h>

#ifdef QX_HAVE_SDL
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// range(0): 0 no effects, 1 effects off, 2 effects on; range(1): 1 for the software renderer.
void BM_CameraEffects(benchmark::State& state) {
    qx::Engine engine;
    qx::SdlOptions o;
    o.width = 1280;
    o.height = 720;
    o.hidden = true;
    o.resizable = false;
    o.renderer = state.range(1) ? qx::SdlOptions::RendererKind::Software : qx::SdlOptions::RendererKind::OpenGL;
    qx::SdlBackend backend(engine, o);
    if (!backend.ok()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    state.SetLabel(backend.RendererName());
    auto* cam = engine.CreateGameObject("camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<qx::Camera>()->orthographicSize = 5;
    auto sprite = qx::Sprites::Get("circle");
    uint32_t s = 12345;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 2000; ++i) {
        auto* go = engine.CreateGameObject("s");
        go->transform()->SetPosition({(next() * 2 - 1) * 8.9f, (next() * 2 - 1) * 5, 0});
        go->transform()->SetLocalScale({0.4f, 0.4f, 1});
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = sprite;
        sr->color = {next(), next(), next(), 1};
    }
    if (state.range(0) > 0) {
        auto* fx = engine.CreateGameObject("effects");
        auto* g = fx->AddComponent<qx::AnalogGlitch>();
        g->SetIntensity(0.3f);
        fx->AddComponent<qx::ChromaticAberration>();
        fx->AddComponent<qx::VhsDistortion>();
        if (state.range(0) == 1)
            for (auto* c : fx->GetComponents<qx::CameraEffect>()) c->SetOn(false);
    }
    for (auto _ : state) {
        engine.Frame(1.f / 60.f);
        backend.Draw();
        backend.Present();
        backend.Finish();
    }
}

} // namespace

BENCHMARK(BM_CameraEffects)
    ->ArgNames({"effects", "software"})
    ->Args({0, 0})->Args({1, 0})->Args({2, 0})
    ->Args({0, 1})->Args({1, 1})->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

#endif

int main(int argc, char** argv) {
#ifdef QX_HAVE_SDL
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
