/*
 * Loads a map in stages spread over frames. Open stores the path and switches to the panel's
 * scene, where Start launches the Load routine. Load reads the file, unpacks it as a trial, then
 * gives SaveLoadMap the path and requests the level scene. Each stage sets the bar before yielding
 * a frame, so the panel can be drawn before the blocking work.
 */
#include "gameplay/MapLoadingScr.h"

#include <filesystem>
#include <system_error>

#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MapLoadingScr) {
    r.field("bar", &MapLoadingScr::bar)
        .field("title", &MapLoadingScr::title)
        .field("status", &MapLoadingScr::status);
}

void MapLoadingScr::Open(qx::Engine& engine, const std::string& path) {
    // Set before the scene loads, because the panel's Start reads it.
    mapFile = path;
    engine.LoadSceneNow(SCENE);
}

void MapLoadingScr::Start() {
    if (title) title->text = std::filesystem::path(mapFile).stem().string();
    StartCoroutine(Load());
}

float MapLoadingScr::Progress() const {
    return bar ? bar->fillAmount : 0.f;
}

void MapLoadingScr::SetProgress(float value, const std::string& what) {
    if (bar) bar->fillAmount = value;
    if (status) status->text = what;
}

qx::Routine MapLoadingScr::Load() {
    // Messages are named locals: temporaries inside a routine's body are not safe with every compiler.
    const std::string reading = "Reading the map", unpacking = "Unpacking", building = "Building the level";
    SetProgress(0.05f, reading);
    co_await qx::NextFrame{};
    std::error_code ec;
    const auto size = std::filesystem::file_size(mapFile, ec);
    std::optional<std::string> bytes;
    // The size is tested first, so an oversized file is not read into memory; it ends in the same
    // message as a missing or empty one.
    if (!ec && size <= SaveLoadMap::MAX_MAP_FILE_BYTES) bytes = qx::Storage::ReadFile(mapFile);
    std::string failure;
    if (!bytes || bytes->empty()) {
        failure = std::string("cannot read ").append(mapFile);
    } else {
        SetProgress(0.35f, unpacking);
        co_await qx::NextFrame{};
        try {
            // The unpacked result is dropped; this only finds a bad file while the panel can still
            // show the reason.
            if (!MapFormat::ReadMapFile(qx::AsBytes(*bytes)).mapText)
                failure = std::string(mapFile).append(" holds no text map");
        } catch (const std::exception& e) {
            failure = std::string(mapFile).append(" is not a map file: ").append(e.what());
        }
    }
    if (!failure.empty()) {
        SetProgress(0, failure);
        qx::Log::Warning(std::string("map loading: ").append(failure));
        co_return;
    }
    SetProgress(0.7f, building);
    co_await qx::NextFrame{};
    SaveLoadMap::SetMapFile(mapFile);
    gameObject()->engine()->LoadScene("LoadMap");
    SetProgress(1, building);
}
