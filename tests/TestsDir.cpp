/*
 * Returns the tests folder that the QX_TESTS_DIR macro supplies at compile time.
 */
#include "support/TestsDir.h"

namespace qx::test {

std::filesystem::path TestsDir() { return QX_TESTS_DIR; }

}  // namespace qx::test
