#pragma once
#include <filesystem>

#include "platform/Component.h"

// Sets the configuration folder (the data folder's "configs") before the layout is first read.
class CtrlEditor : public qx::Component {
public:
    void Awake() override;

    // Sets MyConst::PATH_TO_CONFIG when it is not set yet, creates the folder, and returns it.
    static std::filesystem::path ConfigFolder();
};
