#pragma once
#include <filesystem>

#include "platform/Storage.h"
#include "support/TestsDir.h"

// Points the content folder at the pool templates beside this file for one test.
struct PoolContent {
    PoolContent() { qx::Content::OverrideRoot(qx::test::TestsDir() / "foundation" / "content"); }
    ~PoolContent() { qx::Content::OverrideRoot({}); }
};
