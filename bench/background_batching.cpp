// Frame time of a background of 5,000 static sprites at 1280x720 offscreen, drawn sprite by sprite
// and after SpriteMeshCombiner merged them (one mesh per texture, or one over an atlas), in the
// same run. The sprites use four pictures in turn and each sorts above the last, so no two
// neighbours share a texture: unbatched, every sprite is a draw of its own.
#include <benchmark/benchmark.h>

#ifdef QX_HAVE_SDL
#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/sdl/SdlBackend.h"
#include "presentation/SpriteMeshCombiner.h"

namespace {

constexpr int kW = 1280, kH = 720, kSprites = 5000;

// range(0): 0 unbatched, 1 by texture, 2 atlas; range(1): 1 for the software renderer.
void BM_Background(benchmark::State& state) {
    qx::Log::SetQuiet(true);
    qx::Engine engine;
    qx::SdlOptions o;
    o.width = kW;
    o.height = kH;
    o.hidden = true;
    o.resizable = false;
    o.renderer = state.range(1) ? qx::SdlOptions::RendererKind::Software : qx::SdlOptions::RendererKind::OpenGL;
    qx::SdlBackend backend(engine, o);
    if (!backend.ok()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    auto cam = engine.CreateGameObject("camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<qx::Camera>();
    camera->orthographicSize = 5;
    const char* names[4] = {"circle", "square", "star", "triangle"};
    qx::GameObject* root = engine.CreateGameObject("background");
    uint32_t seed = 99;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        auto* go = engine.CreateGameObject("piece", root->transform());
        go->transform()->SetPosition({(next() * 2 - 1) * 9, (next() * 2 - 1) * 5, 0});
        go->transform()->SetLocalScale({0.3f, 0.3f, 1});
        go->transform()->SetEulerAngles({0, 0, next() * 360});
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = qx::Sprites::Get(names[i % 4]);
        sr->color = {0.4f + 0.6f * next(), 0.4f + 0.6f * next(), 0.4f + 0.6f * next(), 1};
        sr->sortingLayer.id = 0;
        sr->sortingOrder = i;
    }
    if (state.range(0) > 0) {
        auto* combiner = root->AddComponent<SpriteMeshCombiner>();
        combiner->combineOnStart = false;
        combiner->combineMode = state.range(0) == 2 ? CombineMode::SingleMesh : CombineMode::ByTexture;
        combiner->createAtlas = state.range(0) == 2;
        combiner->CombineSprites();
    }
    qx::Mesh mesh;
    std::vector<qx::RenderCommand> commands;
    engine.Module<qx::RenderWorld>().BuildFrame(*camera, kW, kH, mesh, commands);
    state.SetLabel(backend.RendererName() + (state.range(0) == 0 ? " unbatched" : state.range(0) == 1 ? " by texture" : " atlas"));
    for (auto _ : state) {
        backend.Draw();
        backend.Present();
        backend.Finish();
    }
    state.counters["draws"] = static_cast<double>(commands.size());
    state.counters["sprites"] = kSprites;
}

} // namespace

BENCHMARK(BM_Background)
    ->ArgNames({"batch", "software"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({1, 1})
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
