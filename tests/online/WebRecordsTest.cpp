#include "online/WebReplies.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/MyFileManager.h"

using nlohmann::json;

namespace {
template <class T> T Parse(const char* text) {
    T r;
    from_json(json::parse(text), r);
    return r;
}
} // namespace

TEST(WebRecords, MissingFieldsKeepTheirDefaultsAndNumbersMayComeAsText) {
    const auto floor = Parse<FloorInfo>(R"({"id":"12","likes_count":3.0,"player_like":"1","extra":{"x":1},
                                            "name":null,"version":"v2"})");
    EXPECT_EQ(floor.id, 12);
    EXPECT_EQ(floor.likes_count, 3);
    EXPECT_TRUE(floor.player_like);
    EXPECT_EQ(floor.name, "");       // null keeps the default
    EXPECT_EQ(floor.version, -1);    // not a number
    EXPECT_EQ(floor.owner_id, -1);
    EXPECT_EQ(floor.penalty, 0);

    const auto account = Parse<PlayerAccountInfo>(R"({"id":4,"starsCount":"9"})");
    EXPECT_EQ(account.login, "null");
    EXPECT_EQ(account.password, "null");
    EXPECT_EQ(account.confirmed, "null");
    EXPECT_EQ(account.mytok, "");
    EXPECT_EQ(account.starsCount, 9);
    EXPECT_FALSE(account.IsMod());

    const auto like = Parse<LikeResponse>(R"({"isLiked":1,"totalLikes":"7"})");
    EXPECT_TRUE(like.isLiked);
    EXPECT_EQ(like.totalLikes, 7);
}

TEST(WebRecords, EnvelopeReadsDataOfEveryKindAndRefusesNonJson) {
    auto text = ParseServerResponse<std::string>(R"({"success":"1","data":42,"addInfo":{"code":"c","message":"m"}})");
    EXPECT_TRUE(text.success);
    EXPECT_EQ(text.data, "42");
    EXPECT_EQ(text.addInfo.message, "m");
    auto number = ParseServerResponse<int>(R"({"success":false,"data":"5"})");
    EXPECT_FALSE(number.success);
    EXPECT_EQ(number.data, 5);
    EXPECT_EQ(number.addInfo.message, "");
    auto list = ParseServerResponse<FloorsListResponse>(R"({"success":true,"data":{"pagination":{"total_pages":2}}})");
    EXPECT_FALSE(list.data.floors.has_value());
    EXPECT_EQ(list.data.pagination.total_pages, 2);
    EXPECT_THROW(ParseServerResponse<int>("<html>busy</html>"), json::exception);
    EXPECT_THROW(ParseServerResponse<int>("[1,2]"), json::exception);
}

TEST(WebRecords, FloorDecodingRunsOnceAndOnlyWithAPreview) {
    FloorInfo empty;
    empty.DecompressData();
    EXPECT_FALSE(empty.IsDecoded());

    FloorInfo f;
    f.preview = MyFileManager::Compress(std::string_view("1;2;3;"));
    f.DecompressData();
    EXPECT_TRUE(f.IsDecoded());
    EXPECT_EQ(f.preview, "1;2;3;");
    f.preview = MyFileManager::Compress(std::string_view("again"));
    const std::string stays = f.preview;
    f.DecompressData();
    EXPECT_EQ(f.preview, stays);

    FloorInfo bad;
    bad.preview = "not base64 deflate!";
    bad.DecompressData();
    EXPECT_TRUE(bad.IsDecoded());
    EXPECT_EQ(bad.preview, "not base64 deflate!");
}

TEST(WebRecords, AccountDecodingShortensDatesAndNamesOwnAccounts) {
    struct Case {
        int platform;
        std::string skin, update, create, expectUpdate, expectCreate, expectName;
    };
    const std::string look = MyFileManager::Compress(std::string_view("look"));
    const Case cases[] = {
        {0, look, "0000-00-00 00:00:00", "2026-01-02 03:04:05", "old", "2026-01-02", "ann"},
        {1, look, "2026-01-02 03:04:05", "short", "2026-01-02", "short", ""},
        {0, "", "2026-01-02 03:04:05", "2026-01-02 03:04:05", "2026-01-02 03:04:05", "2026-01-02 03:04:05", ""},
    };
    for (const Case& c : cases) {
        PlayerAccountInfo a;
        a.platform = c.platform;
        a.login = "ann";
        a.hero_skin = c.skin;
        a.update_date = c.update;
        a.create_date = c.create;
        a.DecompressData();
        a.DecompressData(); // a second run changes nothing
        EXPECT_EQ(a.update_date, c.expectUpdate);
        EXPECT_EQ(a.create_date, c.expectCreate);
        EXPECT_EQ(a.name, c.expectName);
        if (!c.skin.empty()) {
            EXPECT_EQ(a.hero_skin, "look");
        }
    }
}

TEST(WebRecords, AccountSetFromABareTextAndItsDebugTextsKeepSecretsOut) {
    PlayerAccountInfo a;
    a.Set("not find");
    EXPECT_EQ(a.id, -1);
    a.Set(R"({"id":3,"platform":1,"login":"_GPS_77","name":"Gamer","password":"pw","mytok":"t0k",
              "starsCount":5,"hero_skin":"raw","update_date":"0000-00-00 00:00:00"})");
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(a.login, "Gamer");
    EXPECT_EQ(a.starsCount, 0); // not copied
    EXPECT_EQ(a.hero_skin, "raw");
    EXPECT_EQ(a.update_date, "old");
    EXPECT_FALSE(a.IsDecoded());
    EXPECT_EQ(a.About().find("pw"), std::string::npos);
    EXPECT_EQ(a.About(), "login Gamer\nconfirmed null\nhash null\n");
    EXPECT_THROW(a.Set("{broken"), json::exception);

    const auto pai = PlayerAccountInfo::GetPAI(R"({"login":"bob"})");
    EXPECT_EQ(pai.name, "bob");
}

TEST(WebRecords, AccountAllInfoCountsLikesOnlyWithAFloorArray) {
    EXPECT_EQ(Parse<AccountAllInfo>("{}").GetStartCount(), -1);
    EXPECT_EQ(Parse<AccountAllInfo>(R"({"floorsListResponse":{}})").GetStartCount(), -1);
    EXPECT_EQ(Parse<AccountAllInfo>(R"({"floorsListResponse":{"floors":[]}})").GetStartCount(), 0);
    const auto all = Parse<AccountAllInfo>(
        R"({"playerAccountInfo":{"id":2},"floorsListResponse":{"floors":[{"likes_count":2},{"likes_count":"5"}]}})");
    EXPECT_EQ(all.GetStartCount(), 7);
    ASSERT_TRUE(all.GetAccount());
    EXPECT_EQ(all.GetAccount()->id, 2);
    EXPECT_EQ(all.GetFloors().size(), 2u);
}

TEST(WebRecords, FloorFileInfoFromARecordOrTheOfflineFloorAndItsPath) {
    const FloorFileInfo offline(nullptr);
    EXPECT_EQ(offline.path, "myfloor/-1");
    EXPECT_EQ(offline.floorName, "Player floor");
    FloorInfo f;
    f.id = 31;
    f.name = "Tower";
    f.owner_login = "ann";
    FloorFileInfo info(&f);
    EXPECT_EQ(info.floor_id, 31);
    EXPECT_EQ(info.floorName, "Tower");
    EXPECT_EQ(info.creator, "ann");
    info.GeneratePath(); // nobody signed in
    EXPECT_EQ(info.path, "otherfloor/31.qxmap");
    EXPECT_EQ(info.GetPath(false), "otherfloor/31");

    json j = info;
    FloorFileInfo back;
    from_json(j, back);
    EXPECT_EQ(back.path, info.path);
    EXPECT_EQ(back.floorType, FloorType::from_lift);
}
