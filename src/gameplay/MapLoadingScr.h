#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class Engine;
class Image;
class Text;
} // namespace qx

// The loading panel of the "Loading" scene: reads and unpacks a map file a stage per frame, with
// the bar showing the work done, then plays it in the "LoadMap" scene. A file that cannot be read
// stays on the panel with the reason.
class MapLoadingScr : public qx::Component {
public:
    static constexpr const char* SCENE = "Loading";
    static inline std::string mapFile; // the file the panel loads

    qx::Ref<qx::Image> bar;   // filled horizontally, 0 to 1
    qx::Ref<qx::Text> title;  // the map's name
    qx::Ref<qx::Text> status; // what is being done, or why it failed

    // Opens the panel for a map file.
    static void Open(qx::Engine& engine, const std::string& path);

    void Start() override;
    float Progress() const;

private:
    qx::Routine Load();
    void SetProgress(float value, const std::string& what);
};
