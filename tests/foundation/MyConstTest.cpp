#include "foundation/MyConst.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <cstdlib>

using qx::Color;

TEST(MyConst, SwitchesAndFoldersStartAsAtLaunch) {
    EXPECT_EQ(MyConst::gameState, GameState::Menu);
    EXPECT_EQ(int(MyConst::gameState), 5);
    EXPECT_TRUE(MyConst::isSound && MyConst::isMusic);
    EXPECT_FALSE(MyConst::WANT_OFFLINE || MyConst::OFFLINE_MODE || MyConst::muteChat || MyConst::blockChat ||
                 MyConst::blockNickNames);
    EXPECT_EQ(MyConst::HOOK_STOP_ROTATION, 0.35f);
    EXPECT_EQ(MyConst::QUALITY_LEVEL, 0);
    // Nothing has prepared the folders yet.
    EXPECT_EQ(MyConst::PATH_TO_MAPS, "");
    EXPECT_EQ(MyConst::PATH_TO_CONFIG, "");
    EXPECT_EQ(MyConst::PATH_TO_MY_OBJECT, "");
    EXPECT_EQ(MyConst::PATH_TO_CURVES, "");
}

TEST(MyConst, ColourTables) {
    EXPECT_EQ(MyConst::SIMPLE_COLOR.front(), Color(255 / 255.f, 219 / 255.f, 31 / 255.f, 1));
    EXPECT_EQ(MyFunc::ToString(MyConst::SIMPLE_COLOR[26]), "CF0C1AFF");
    EXPECT_EQ(MyFunc::ToString(MyConst::SIMPLE_COLOR.back()), "62E513FF");

    auto song = MyConst::SONG_COLOR();
    EXPECT_EQ(MyFunc::ToString(song[0]), "FF4747FF");
    EXPECT_EQ(MyFunc::ToString(song[11]), "C147FFFF");

    EXPECT_EQ(MyConst::LINE_COLORS[1][2](0.5f), Color(0, 51 / 255.f, 98 / 255.f, 0.5f));
    EXPECT_EQ(MyFunc::ToString(MyConst::LINE_COLORS[0][0](1.f)), "56EFFFFF");
    EXPECT_EQ(MyFunc::ToString(MyConst::MAIN_UI_COLOR), "65AACFFF");
}

TEST(MyConst, WebAddressesSitOnTheConfiguredHost) {
    const std::string path = "/game-dev/quorvex-db/";
    EXPECT_EQ(MyConst::LINK_ACCOUNT, MyConst::WEB_HOST + path + "account.php");
    EXPECT_EQ(MyConst::LINK_UPLOAD_MAP, MyConst::WEB_HOST + path + "LevelUpload.php");
    EXPECT_EQ(MyConst::LINK_UPLOAD_WITH_TOKK, MyConst::WEB_HOST + path + "upload_tokk.php");
    EXPECT_FALSE(MyConst::FALLBACK_ACCESS_TOKEN.empty());

    struct Case {
        const char* env; // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "fallback"}, {"", "fallback"}, {"https://h.example:8443", "https://h.example:8443"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env ? c.env : "(unset)");
        if (c.env)
            ::setenv("QX_TEST_SETTING", c.env, 1);
        else
            ::unsetenv("QX_TEST_SETTING");
        EXPECT_EQ(MyConst::Setting("QX_TEST_SETTING", "fallback"), c.expected);
    }
    ::unsetenv("QX_TEST_SETTING");
}
