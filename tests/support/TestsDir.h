#pragma once

#include <filesystem>

namespace qx::test {

// The tests' source folder, where their data files sit (recorded inputs, small content trees). Kept in
// one compiled file so that no other test file's build depends on where the checkout lives.
std::filesystem::path TestsDir();

}  // namespace qx::test
