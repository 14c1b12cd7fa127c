/*
 * Reads the command line into options, builds the engine and its sound output, then takes one of
 * four courses: a headless run that prints a JSON summary, a screenshot, a fixed number of frames
 * in a window, or the open-ended window loop. Without SDL the last two fall back to a headless run
 * and a screenshot is an error. The engine comes first because sound, backend and scenes all hang
 * on it, and the scene is loaded before the first frame is drawn. The exit code is 0 for success,
 * 1 for a failed run and 2 for a bad command line.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "app/InputScript.h"
#include "app/OpenedFile.h"
#include "editor/ConstructionScr.h"
#include "gameplay/MapLoadingScr.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetModule.h"
#include "platform/Log.h"
#include "platform/OpenedLinks.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/audio/OpenAlOutput.h"
#ifdef QX_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace {
// Hands back the exit code, so a faulty argument can end main with "return Usage()".
int Usage() {
    std::fprintf(
        stderr,
        "usage: quorvex [--scene NAME | --map FILE | --edit NAME] [FILE.qxmap]\n"
        "       quorvex [--scene NAME] --frames N [--renderer software|opengl]\n"
        "       quorvex --screenshot FILE.png [--frames N] [--scene NAME] [--size WxH]\n"
        "                  [--renderer software|opengl]\n"
        "       quorvex --headless [--scene NAME | --map FILE | --edit NAME] --steps N [--seed S] [--input SCRIPT]\n"
        "                  [--save-progress]\n"
        "  (no option)   open the window on the first scene of the build order\n"
        "  FILE.qxmap    import the map file into the maps folder (the menu says so; the editor's\n"
        "                My maps lists it); a map of that name already there is kept\n"
        "  --map         play a map file: the loading panel, then the \"LoadMap\" scene; headless,\n"
        "                the summary gives its objects, header, objects per type code and the level\n"
        "  --edit        open the map NAME (under the maps folder, no extension) in the level editor;\n"
        "                a name not yet used starts a new map\n"
        "  --frames      in a window: draw N frames, then end\n"
        "  --screenshot  draw N frames (default 60) offscreen and write the last one as PNG\n"
        "  --headless    run without a window, one fixed step per frame, print a JSON summary;\n"
        "                with $QUORVEX_ROOMS set, a --map run joins its level's room on that server,\n"
        "                steps at 60 a second and its summary says what it saw of the room (\"net\")\n"
        "  --input       replay recorded key presses, lines of \"STEP down|up KEY\" (\"30 down Space\"),\n"
        "                and the pointer at world points, \"STEP down|move|up pointer X Y\";\n"
        "                without --steps the run ends one step after the last press\n"
        "  --save-progress  with --headless or --screenshot: keep the coins, stars and progress the run\n"
        "                earns (by default such a run leaves the saved preferences as they were)\n");
    return 2;
}

// Called just from the SDL branch, hence maybe_unused. An empty build order gives an empty name.
[[maybe_unused]] std::string FirstScene(const std::string& asked) {
    if (!asked.empty()) return asked;
    auto order = qx::Engine::BuildOrder();
    return order.empty() ? std::string() : order.front();
}
} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string screenshot;
    int frames = 60;
    bool framesGiven = false, rendererGiven = false;
    int width = 1280, height = 720;
    std::string renderer = "software";
    HeadlessOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Steps i onto the option's value. At the end of the line it gives null, so the option's
        // own test fails, the later ones do not match, and the final else prints the usage:
        // "--scene" as the last word is an error.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--scene" && (v = next())) {
            options.scene = v;
        } else if (a == "--map" && (v = next())) {
            options.map = v;
        } else if (a == "--edit" && (v = next())) {
            // The name is checked before it is kept, as it later names a file in the maps folder.
            if (!SaveLoadMap::IsSafeMapName(v)) return Usage();
            options.edit = v;
        } else if (a == "--steps" && (v = next())) {
            options.steps = std::atoi(v);
        } else if (a == "--input" && (v = next())) {
            options.input = v;
        } else if (a == "--seed" && (v = next())) {
            options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (a == "--screenshot" && (v = next())) {
            screenshot = v;
        } else if (a == "--frames" && (v = next())) {
            // At least one frame is drawn: "0", a negative number or text that is no number all
            // give 1.
            frames = std::max(1, std::atoi(v));
            framesGiven = true;
        } else if (a == "--renderer" && (v = next())) {
            renderer = v;
            rendererGiven = true;
        } else if (a == "--save-progress") {
            options.saveProgress = true;
        } else if (a == "--size" && (v = next())) {
            // Both numbers must be read and be above zero: "800x600" passes, "800" or "0x600" ends
            // in the usage text.
            if (std::sscanf(v, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return Usage();
        } else if (!a.starts_with("--") && qx::OpenedLinks::StartLink().empty()) {
            // There is room for one link. A second bare argument finds it filled, fails the test
            // above and ends in the usage text.
            qx::OpenedLinks::StartLink() = OpenedFileLink(a);
        } else {
            return Usage();
        }
    }
    // Declared before the sound output and the backend, which hold on to it, so it is destroyed
    // after them.
    qx::Engine engine;
    // Runs without a window are silent: OpenAL Soft's null driver mixes to nowhere.
    if (headless || !screenshot.empty()) setenv("ALSOFT_DRIVERS", "null", 1);
    // The driver variable has to be set before this constructor opens the device. Failing to open
    // one is just a warning, and the run goes on without sound.
    qx::OpenAlOutput sound(engine, qx::OpenAlOutput::Mode::Device);
    if (!sound.ok()) qx::Log::Warning("no sound: " + sound.Error());
    try {
        if (headless) {
            qx::PlayerPrefs::SetInMemoryOnly(!options.saveProgress);
            // Asked to meet others on a room server: the run connects and keeps their pace.
            if (const char* rooms = std::getenv("QUORVEX_ROOMS"); rooms && *rooms && !options.map.empty()) {
                engine.Module<qx::NetModule>().Install(std::make_shared<qx::EnetNetService>());
                options.realTime = true;
            }
            std::cout << RunHeadless(engine, options).dump(1) << "\n";
            return 0;
        }
#ifdef QX_HAVE_SDL
        qx::SdlOptions win;
        win.width = width;
        win.height = height;
        // The 0 in the setenv call keeps a video driver that the environment already names, while
        // the 1 used for the sound driver above replaces it.
        if (!screenshot.empty()) {
            // No display needed: draw offscreen with the software renderer, the same picture anywhere.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            win.hidden = true;
        }
        // A plain window run without --renderer keeps the default of SdlOptions. A screenshot
        // without it uses "software", the initial value of renderer, and any name other than
        // "opengl" means software too.
        if (!screenshot.empty() || rendererGiven)
            win.renderer = renderer == "opengl" ? qx::SdlOptions::RendererKind::OpenGL
                                                : qx::SdlOptions::RendererKind::Software;
        qx::SdlBackend backend(engine, win);
        if (!backend.ok()) {
            qx::Log::Error(backend.Error());
            return 1;
        }
        // Seeded before a scene is loaded, so random numbers drawn during loading also follow from
        // --seed.
        qx::Random::Seed(options.seed);
        // A picture of the lobby needs the room server: asked for one, the run connects to it.
        if (const char* rooms = std::getenv("QUORVEX_ROOMS"); rooms && *rooms && !screenshot.empty())
            engine.Module<qx::NetModule>().Install(std::make_shared<qx::EnetNetService>());
        // When several are given, --map wins over --edit, and --edit over --scene.
        if (!options.map.empty()) {
            MapLoadingScr::Open(engine, options.map);
        } else if (!options.edit.empty()) {
            // Both names are in place before the load, because LoadSceneNow may already run the
            // code that reads them.
            ConstructionScr::loadMap = options.edit;
            SaveLoadMap::loadMap = options.edit;
            engine.LoadSceneNow("Constructor");
        } else {
            engine.LoadSceneNow(FirstScene(options.scene));
        }
        if (!screenshot.empty()) {
            qx::PlayerPrefs::SetInMemoryOnly(!options.saveProgress);
            backend.Attach();
            // A recorded play shows the level in motion; its clock starts when the loading panel is done.
            std::optional<InputScript> script;
            if (!options.input.empty()) {
                script = InputScript::Load(options.input);
            }
            // Counts script steps, not frames. If the loading panel takes frames 0 to 11, step 0
            // is fed at frame 12, so a run of 60 frames plays steps 0 to 47. Feed comes before
            // Frame because a press must be in place for the frame of its step.
            int64_t played = 0;
            for (int f = 0; f < frames; ++f) {
                if (script && engine.ActiveSceneName() != MapLoadingScr::SCENE) script->Feed(played++);
                backend.Frame(1.f / 60.f);
            }
            if (!backend.SaveScreenshot(screenshot)) {
                qx::Log::Error("could not write " + screenshot);
                return 1;
            }
            std::cout << screenshot << " (" << backend.RendererName() << ", " << frames << " frames)\n";
            return 0;
        }
        if (framesGiven) {
            // A fixed number of frames in the window, then the end (start-up timing, smoke runs).
            backend.Attach();
            // Closing the window ends the run early, still with exit code 0.
            for (int f = 0; f < frames && !backend.quitRequested(); ++f)
                backend.Frame(1.f / 60.f);
            // Returning here keeps a run of fixed length off the room server, since the net
            // service is installed further down.
            return 0;
        }
        // Solo levels meet other players of the same level on the room server when one answers.
        engine.Module<qx::NetModule>().Install(std::make_shared<qx::EnetNetService>());
        backend.Run();
#else
        (void)frames;
        (void)width;
        (void)height;
        if (!screenshot.empty()) {
            qx::Log::Error("this build has no window backend: --screenshot needs it");
            return 1;
        }
        qx::Log::Warning("No window backend in this build; running headless");
        // Without a window nobody can close the run, so one with no step count gets 60 steps.
        if (options.steps == 0) options.steps = 60;
        std::cout << RunHeadless(engine, options).dump(1) << "\n";
#endif
    } catch (const std::exception& e) {
        // Faults in an input script end up here as well: Load and Feed throw std::invalid_argument
        // with the line, and the message is logged before the exit with 1.
        qx::Log::Error(e.what());
        return 1;
    }
    return 0;
}
