/*
 * Points storage at a new, randomly named folder for the object's lifetime, reloading the
 * preferences at both ends, and deletes the folder last.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"

// Gives one test its own empty data folder and fresh preferences.
class TempDataFolder {
public:
    TempDataFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("qx-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
        qx::Storage::OverrideDataFolder(path);
        qx::PlayerPrefs::Reload();
    }
    ~TempDataFolder() {
        qx::PlayerPrefs::Reload();
        qx::Storage::OverrideDataFolder({});
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};
