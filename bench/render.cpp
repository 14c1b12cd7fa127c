// Frame time of drawing N turning, tinted sprites at 1280x720 offscreen: through the engine's render
// model and SDL backend, and with bare SDL calls drawing the same quads, in the same run.
#include <benchmark/benchmark.h>

#ifdef QX_HAVE_SDL
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Scatter lays out the sprites for the three benchmarks, so they handle the same positions, angles
// and tints for a given count. The two engine benchmarks turn that layout into game objects
// through PlaceSprites, while the bare one works out the corners itself and submits them to SDL.
// Each iteration first turns the sprites by one degree, so the cost of movement is inside the
// timing. Without QX_HAVE_SDL only main is left, with no benchmark registered.
constexpr int kW = 1280, kH = 720;
constexpr float kOrtho = 5.f, kScale = 0.4f;

// Position in world units from the view's centre, y up; angle in degrees.
struct Placement {
    float x, y, angle;
    qx::Color color;
};

// The seed is fixed, so equal counts give equal layouts, and a smaller count gives the first
// entries of a larger one.
std::vector<Placement> Scatter(int n) {
    std::vector<Placement> out;
    uint32_t s = 12345;
    // The top 24 bits over 2^24 fit a float exactly and stay below 1. The first draw makes s
    // 87628868, so 342300 / 2^24, about 0.0204, which puts the first x near -8.53.
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    // Half the view's width: 5 * 1280 / 720, about 8.89. The float comes first; kW / kH alone
    // would be an integer division giving 1.
    float hx = kOrtho * kW / kH;
    for (int i = 0; i < n; ++i)
        out.push_back({(next() * 2 - 1) * hx, (next() * 2 - 1) * kOrtho, next() * 360.f,
                       {0.3f + 0.7f * next(), 0.3f + 0.7f * next(), 0.3f + 0.7f * next(), 0.5f + 0.5f * next()}});
    return out;
}

qx::SdlOptions Options(bool software) {
    qx::SdlOptions o;
    o.width = kW;
    o.height = kH;
    o.hidden = true;
    o.resizable = false;
    o.renderer = software ? qx::SdlOptions::RendererKind::Software : qx::SdlOptions::RendererKind::OpenGL;
    return o;
}

// range(0): sprites; range(1): 1 for the software renderer.
// n turned, tinted circles scattered over the view; their transforms, to turn them each frame.
std::vector<qx::Transform*> PlaceSprites(qx::Engine& engine, int n) {
    auto sprite = qx::Sprites::Get("circle");
    std::vector<qx::Transform*> moving;
    for (auto& p : Scatter(n)) {
        auto* go = engine.CreateGameObject("s");
        go->transform()->SetPosition({p.x, p.y, 0});
        go->transform()->SetLocalScale({kScale, kScale, 1});
        go->transform()->SetEulerAngles({0, 0, p.angle});
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = sprite;
        sr->color = p.color;
        moving.push_back(go->transform());
    }
    return moving;
}

void BM_EngineSprites(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Declared before the backend and the transform pointers, so it is destroyed after them.
    qx::Engine engine;
    qx::SdlBackend backend(engine, Options(state.range(1) != 0));
    if (!backend.ok()) {
        state.SkipWithError(backend.Error().c_str());
        return;
    }
    state.SetLabel(backend.RendererName());
    auto cam = engine.CreateGameObject("camera");
    cam->transform()->SetPosition({0, 0, -10});
    // Must match the kOrtho that Scatter and the bare benchmark use, or the sprites would differ
    // in spread and size on screen.
    cam->AddComponent<qx::Camera>()->orthographicSize = kOrtho;
    std::vector<qx::Transform*> moving = PlaceSprites(engine, n);
    for (auto _ : state) {
        for (auto* t : moving) t->Rotate(1.f);
        backend.Draw();
        backend.Present();
        backend.Finish();
    }
    state.counters["sprites"] = n;
}

// The model's share alone: turning the sprites, sorting and building the frame's triangles.
void BM_BuildFrameOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    qx::Engine engine;
    // No backend is created here, so the screen size is set by hand, to the size given to
    // BuildFrame.
    qx::Screen::width = kW;
    qx::Screen::height = kH;
    auto cam = engine.CreateGameObject("camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<qx::Camera>();
    camera->orthographicSize = kOrtho;
    std::vector<qx::Transform*> moving = PlaceSprites(engine, n);
    qx::Mesh mesh;
    std::vector<qx::RenderCommand> commands;
    auto& world = engine.Module<qx::RenderWorld>();
    for (auto _ : state) {
        for (auto* t : moving) t->Rotate(1.f);
        world.BuildFrame(*camera, kW, kH, mesh, commands);
        // Nothing draws the mesh, so this keeps the compiler from treating the result as unused.
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
}

void BM_BareSdlSprites(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bool software = state.range(1) != 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* win = SDL_CreateWindow("bare", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | (software ? 0 : SDL_WINDOW_OPENGL));
    // SDL reads the hint while creating a renderer, so it has to be set before the next call.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "opengl");
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!r) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    state.SetLabel(info.name);
    auto sprite = qx::Sprites::Get("circle");
    const auto& tex = *sprite->texture;
    // ABGR8888 names a packed 32-bit value: on a little-endian machine its bytes lie in memory as
    // R, G, B, A.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, tex.width(), tex.height());
    SDL_UpdateTexture(t, nullptr, tex.Data(), tex.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto places = Scatter(n);
    std::vector<SDL_Vertex> verts(static_cast<size_t>(n) * 4);
    // The indices never change, so they are built once. Each quad is two triangles sharing the
    // diagonal from corner 0 to 2; sprite 2 gets 8, 9, 10, 8, 10, 11.
    std::vector<int> idx;
    for (int i = 0; i < n; ++i)
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(i * 4 + k);
    // 720 / 10 gives 72 pixels a unit, so a sprite of 0.4 units is 28.8 pixels wide.
    const float ppu = kH / (2 * kOrtho), half = 0.5f * kScale;
    const float cx[4] = {-half, half, half, -half}, cy[4] = {-half, -half, half, half};
    // Corners run from bottom left anticlockwise; v is 1 at the bottom because texture rows start
    // at the top.
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
    for (auto _ : state) {
        for (size_t i = 0; i < places.size(); ++i) {
            // A reference, so the angle carries over from frame to frame.
            Placement& p = places[i];
            p.angle += 1.f;
            float a = p.angle * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
            SDL_Color c{static_cast<Uint8>(p.color.r * 255), static_cast<Uint8>(p.color.g * 255),
                        static_cast<Uint8>(p.color.b * 255), static_cast<Uint8>(p.color.a * 255)};
            for (int k = 0; k < 4; ++k) {
                // Rotates the corner about the sprite's centre. The next line flips y, as SDL's
                // grows downwards: world (1, 2) lands at pixel (712, 216).
                float wx = p.x + cx[k] * cs - cy[k] * sn, wy = p.y + cx[k] * sn + cy[k] * cs;
                verts[i * 4 + static_cast<size_t>(k)] = {{kW * 0.5f + wx * ppu, kH * 0.5f - wy * ppu}, c, {u[k], v[k]}};
            }
        }
        SDL_SetRenderDrawColor(r, 30, 42, 68, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, t, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
        SDL_RenderPresent(r);
        uint32_t px;
        SDL_Rect one{0, 0, 1, 1};
        // The pixel's value is unused; reading it back makes the renderer finish its queued work,
        // so that time falls within the iteration.
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
    }
    state.counters["sprites"] = n;
    // Destroying a renderer also frees its textures, so the texture goes first.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
}

} // namespace

// Arguments are sprite count and software flag. The bare benchmark has the same pairs, so each row
// has a counterpart.
BENCHMARK(BM_EngineSprites)->Args({2000, 0})->Args({10000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFrameOnly)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlSprites)->Args({2000, 0})->Args({10000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

#endif

int main(int argc, char** argv) {
#ifdef QX_HAVE_SDL
    // The final 0 keeps a driver already set in the environment. This must come before SDL's video
    // start-up, which reads the variable.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
#endif
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever remains ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
