/*
 * Checks that a library opens from the first candidate name that loads, and that a failed open or
 * missing function is reported by name.
 */
#include <gtest/gtest.h>

#include "platform/SharedLibrary.h"

TEST(SharedLibrary, OpensTheFirstThatLoadsAndSaysWhatIsMissing) {
    qx::SharedLibrary math({"libqx-no-such-library.so.1", "libm.so.6"});
    double (*cosine)(double) = nullptr;
    math.Bind(cosine, "cos");
    ASSERT_TRUE(math.ok()) << math.Error();
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    void (*nothing)() = nullptr;
    math.Bind(nothing, "qx_no_such_function");
    EXPECT_EQ(nothing, nullptr);
    EXPECT_FALSE(math.ok());
    EXPECT_NE(math.Error().find("qx_no_such_function"), std::string::npos);

    qx::SharedLibrary none({"libqx-no-such-library.so.1"});
    // cosine still holds the function bound above, so a failed Bind has to overwrite it with null.
    none.Bind(cosine, "cos");
    EXPECT_EQ(cosine, nullptr);
    EXPECT_FALSE(none.ok());
    EXPECT_NE(none.Error().find("libqx-no-such-library.so.1"), std::string::npos);
}
