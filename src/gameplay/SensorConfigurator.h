#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/SensorButtonControl.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Keeps the touch-button layout for the whole run: read from "SensorConfig.json" once, written
// there by the layout editor. A second copy in a later scene removes itself.
class SensorConfigurator : public qx::Component {
public:
    static inline qx::Ref<SensorConfigurator> instance;
    // The layout in force: ten entries, or empty when none could be read.
    static inline std::vector<SensorButtonControl> controls;

    // The default layout, one object per line; the packed "texts/SensorConfig.json" when unset.
    std::string json;

    void Awake() override;
    void Start() override;

    // Creates the file from the default when it is missing, then reads it. A file of fewer than ten
    // entries or with a line that is not an entry is left as it is and the default is used instead.
    void LoadLayout();

    static std::filesystem::path FilePath();
    // Written whole to a temporary file and renamed over the old one.
    static bool SaveFile(const std::vector<SensorButtonControl>& layout);
    // The default layout packed with the game.
    static std::string DefaultText();
};
