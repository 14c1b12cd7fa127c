#pragma once
#include <filesystem>

#include "platform/Storage.h"

// Points the content folder at the pool templates beside this file for one test.
struct PoolContent {
    PoolContent() { qx::Content::OverrideRoot(std::filesystem::path(QX_TESTS_DIR) / "foundation" / "content"); }
    ~PoolContent() { qx::Content::OverrideRoot({}); }
};
