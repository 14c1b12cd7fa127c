#pragma once
#include <filesystem>

#include "platform/Storage.h"

// Points the content folder at the pool templates beside this file for one test.
struct PoolContent {
    PoolContent() { qx::Content::OverrideRoot(std::filesystem::path(__FILE__).parent_path() / "content"); }
    ~PoolContent() { qx::Content::OverrideRoot({}); }
};
