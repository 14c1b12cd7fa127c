/*
 * Checks the text forms in which a hero's look and accessories are stored, sent and read back. A
 * look is a code with an optional version, body colour, trouser colour and skin; accessories are a
 * list of numbers, each with optional colours. The player's own choices come from the preferences,
 * go out as room properties, and a peer's properties are turned back into colours and accessories.
 * Reading one's own store keeps whatever is readable, while a damaged look code or a peer's
 * damaged list is refused as a whole. The accessory lists are also held in memory, so a test that
 * changes the stored text calls Forget before reading them again.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/MyFileManager.h"
#include "gameplay/SkinText.h"
#include "menus/AccessorySaveManager.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "multiplayer/RoomProps.h"
#include "platform/PlayerPrefs.h"
#include "support/MarkedSkin.h"
#include "support/TempDataFolder.h"

using qx::PlayerPrefs;
using Look = HeroSkinAndBodyColor::Look;

class HeroLookCodesTest : public ::testing::Test {
protected:
    // Drops the static lists, so that no test sees the accessories of another. The data member is
    // built before this body runs and destroyed after the destructor's body, so both calls happen
    // while the temporary folder exists.
    HeroLookCodesTest() { AccessorySaveManager::Forget(); }
    ~HeroLookCodesTest() override { AccessorySaveManager::Forget(); }
    TempDataFolder data;
};

TEST_F(HeroLookCodesTest, TheStoredLookBuildsTheFullCode) {
    EXPECT_EQ(HeroSkinAndBodyColor::GetCodePP(), "0\u00a5FFFFFFFF;000000FF;;") << "fresh install";
    PlayerPrefs::SetString("body", "11223344");
    PlayerPrefs::SetString("pants", "AABBCCFF");
    PlayerPrefs::SetString("skin3", MarkedSkin());
    EXPECT_EQ(HeroSkinAndBodyColor::GetCodePP(), "0\u00a511223344;AABBCCFF;;") << "a slot alone is not worn";
    PlayerPrefs::SetString("nowSkin", "skin3");
    const std::string code = HeroSkinAndBodyColor::GetCodePP();
    // Counted in bytes: 1 for the version, 2 for the sign, 18 for the two colours with their
    // separators, 3240 for the skin and 1 for the last separator make 3262.
    EXPECT_EQ(code.size(), 3261u + 1) << "the yen sign takes two bytes";
    EXPECT_EQ(code, "0\u00a511223344;AABBCCFF;" + MarkedSkin() + ";");
    // Nothing was ever stored under skin5, so choosing it gives an empty skin and no error.
    PlayerPrefs::SetString("nowSkin", "skin5");
    EXPECT_EQ(HeroSkinAndBodyColor::GetNowSkin(), "") << "the chosen slot is empty";
    PlayerPrefs::SetString("nowSkin", "");
    EXPECT_EQ(HeroSkinAndBodyColor::GetNowSkin(), "");
}

TEST_F(HeroLookCodesTest, CodesReadBackWithOrWithoutTheirVersion) {
    const Look marked{{1, 0, 0, 1}, {0, 0, 1, 1}, MarkedSkin()};
    const std::string code = HeroSkinAndBodyColor::GetCode(marked.body, marked.pants, marked.skin);
    EXPECT_EQ(HeroSkinAndBodyColor::Read(code), marked);
    // Three bytes are cut: the digit and the two bytes of the yen sign.
    EXPECT_EQ(HeroSkinAndBodyColor::Read(code.substr(3)), marked) << "without 0\u00a5";
    EXPECT_EQ(HeroSkinAndBodyColor::Read("12\u00a5" + code.substr(3)), marked);
    // An empty code is valid and gives the default look, the same one that the code of a fresh
    // install describes.
    EXPECT_EQ(HeroSkinAndBodyColor::Read(""), Look{});
    EXPECT_EQ(HeroSkinAndBodyColor::Read("0\u00a5FFFFFFFF;000000FF;;"), Look{});
    // A colour may also have a hash and six digits, in which case alpha becomes 1. The closing
    // separator after the skin may be missing.
    EXPECT_EQ(HeroSkinAndBodyColor::Read("#00FF00;000000FF;"), (Look{{0, 1, 0, 1}, {0, 0, 0, 1}, ""}));
}

// A code is refused as a whole: one bad colour anywhere yields no look, never one with the
// readable parts filled in.
TEST_F(HeroLookCodesTest, DamagedCodesGiveNoLook) {
    std::string longSkin;
    // One cell more than the 360 that make up a full skin of 3240 characters, at nine characters a
    // cell.
    for (int k = 0; k < 361; ++k)
        longSkin += "FFFFFFFF;";
    const struct {
        std::string code, why;
    } cases[] = {
        {"FFFFFFFF;", "one colour"},
        {"0\u00a5FFFFFFFF", "no separator"},
        {"0\u00a5FFFFFFFF;GGGGGGGG;;", "trousers no colour"},
        {"0\u00a5;000000FF;;", "empty body"},
        {"A;FFFFFFFF;000000FF;;", "one character first"},
        {"0\u00a5FFFFFFFF;000000FF;FFFFFFFF;nonsense;;", "skin item no colour"},
        {"0\u00a5FFFFFFFF;000000FF;" + longSkin + ";", "too many cells"},
        {"0\u00a5FFFFFFFF;000000FF;" + std::string(5000, 'F') + ";", "too long"},
        {"0\u00a5FFFFFFFF;000000FF;qxSkin1" + MyFileManager::Compress(MarkedSkin()) + ";",
         "clipboard form is no skin"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(HeroSkinAndBodyColor::Read(c.code).has_value()) << c.why;
}

TEST_F(HeroLookCodesTest, RoomPropertiesCarryThePlainSkinAndTheEquippedText) {
    // The colours are passed in, whereas the skin and the equipped text are taken from the
    // preferences. The body's alpha of 0.3 is there to show that it is dropped.
    auto props = HeroSkinAndBodyColor::LookProps({0.25f, 0.5f, 1, 0.3f}, {0, 0.75f, 0.125f, 1});
    // The arguments given to asFloat and asString here differ from the expected values, so a
    // default could not pass for a stored value.
    EXPECT_FLOAT_EQ(props.at(RoomProps::BODY_R).asFloat(-1), 0.25f);
    EXPECT_FLOAT_EQ(props.at(RoomProps::BODY_G).asFloat(-1), 0.5f);
    EXPECT_FLOAT_EQ(props.at(RoomProps::BODY_B).asFloat(-1), 1.f);
    EXPECT_FLOAT_EQ(props.at(RoomProps::PANTS_G).asFloat(-1), 0.75f);
    EXPECT_FLOAT_EQ(props.at(RoomProps::PANTS_B).asFloat(-1), 0.125f);
    EXPECT_EQ(props.at(RoomProps::SKIN).asString("x"), "");
    EXPECT_EQ(props.at(RoomProps::EQUIPPED_COSMETICS).asString("x"), "");
    EXPECT_EQ(props.count("body_a"), 0u) << "alpha is not sent";
    PlayerPrefs::SetString("skin1", MarkedSkin());
    PlayerPrefs::SetString("nowSkin", "skin1");
    // Written straight to the preferences with no Forget after it: the next LookProps call must
    // pick up the stored text itself.
    PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "3?FF0000FF;9;");
    props = HeroSkinAndBodyColor::LookProps({1, 1, 1, 1}, {0, 0, 0, 1});
    EXPECT_EQ(props.at(RoomProps::SKIN).asString(), MarkedSkin());
    EXPECT_EQ(props.at(RoomProps::EQUIPPED_COSMETICS).asString(), "3?FF0000FF;9;");
}

TEST_F(HeroLookCodesTest, AccessoryListsParseInTextOrder) {
    bool clean = false;
    // The empty item between the two separators is skipped and does not count as damage. The flag
    // starts false, so the parser has to set it.
    CosmeticTable t = AccessoryHelper::ParseCosmeticString("3?FF0000FF?#FFF;9;;17", &clean);
    EXPECT_TRUE(clean);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].first, 3);
    EXPECT_EQ(t[0].second, (std::vector<qx::Color32>{{255, 0, 0, 255}, {255, 255, 255, 255}}));
    EXPECT_EQ(t[1], (std::pair<int, std::vector<qx::Color32>>{9, {}}));
    EXPECT_EQ(t[2].first, 17) << "the last separator may be missing";
    // Writing normalises the text: #FFF becomes eight digits, the empty item disappears and every
    // item ends with a separator.
    EXPECT_EQ(AccessoryHelper::ToCosmeticString(t), "3?FF0000FF?FFFFFFFF;9;17;");
    EXPECT_TRUE(AccessoryHelper::ParseCosmeticString("", &clean).empty());
    EXPECT_TRUE(clean);

    // A damaged item is dropped whole and the rest are kept: the bad colour in the fourth row
    // takes accessory 7 with it, and 8 stays. A repeated number is kept once, and 99999999999 is
    // dropped because it does not fit an int.
    const struct {
        const char* text;
        std::vector<int> kept;
    } damaged[] = {
        {"4;x;5;", {4, 5}}, {"4;4;5;", {4, 5}}, {"-2;6;", {6}},          {"7?GG0000FF;8;", {8}},
        {"7?;8;", {8}},     {"1e3;2;", {2}},    {"99999999999;3;", {3}}, {" 4;", {}},
    };
    for (const auto& d : damaged) {
        t = AccessoryHelper::ParseCosmeticString(d.text, &clean);
        EXPECT_FALSE(clean) << d.text;
        std::vector<int> ids;
        for (const auto& e : t)
            ids.push_back(e.first);
        EXPECT_EQ(ids, d.kept) << d.text;
    }
    // An overlong text gives an empty list and is reported as damaged.
    EXPECT_TRUE(AccessoryHelper::ParseCosmeticString(std::string(20000, '1') + ";", &clean).empty());
    EXPECT_FALSE(clean);
}

TEST_F(HeroLookCodesTest, OwnedAndEquippedListsLiveInThePreferences) {
    EXPECT_EQ(AccessorySaveManager::GetOwned(), std::vector<int>{0}) << "accessory 0 from the first start";
    EXPECT_TRUE(AccessorySaveManager::GetEquipped().empty());
    AccessorySaveManager::GrantAccessory(4);
    AccessorySaveManager::GrantAccessory(17);
    // Granting 4 again and granting -1 both change nothing, which leaves 0, 4 and 17 in the order
    // they were granted.
    AccessorySaveManager::GrantAccessory(4);
    AccessorySaveManager::GrantAccessory(-1);
    EXPECT_EQ(PlayerPrefs::GetString(AccessorySaveManager::ownedKey), "0;4;17;");
    // GetEquipped returns the list held in memory by reference. Changing it does not touch the
    // preferences until SaveEquipped is called.
    AccessorySaveManager::GetEquipped() = {{3, {{255, 0, 0, 255}, {255, 255, 255, 255}}}, {9, {}}};
    EXPECT_FALSE(PlayerPrefs::HasKey(AccessorySaveManager::equippedKey)) << "stored only when saved";
    AccessorySaveManager::SaveEquipped();
    EXPECT_EQ(PlayerPrefs::GetString(AccessorySaveManager::equippedKey), "3?FF0000FF?FFFFFFFF;9;");

    // With the lists in memory dropped, the next reads must rebuild them from the stored text.
    AccessorySaveManager::Forget();
    EXPECT_EQ(AccessorySaveManager::GetOwned(), (std::vector<int>{0, 4, 17}));
    ASSERT_EQ(AccessorySaveManager::GetEquipped().size(), 2u);
    EXPECT_TRUE(AccessorySaveManager::GetEquipped()[1].second.empty());

    // A damaged store keeps what it can read and is not rewritten by reading.
    PlayerPrefs::SetString(AccessorySaveManager::ownedKey, "0;x;5;5;");
    AccessorySaveManager::Forget();
    EXPECT_EQ(AccessorySaveManager::GetOwned(), (std::vector<int>{0, 5}));
    EXPECT_EQ(PlayerPrefs::GetString(AccessorySaveManager::ownedKey), "0;x;5;5;");
}

TEST_F(HeroLookCodesTest, APeersPropertiesGiveItsColoursAndAccessories) {
    using Colors = std::pair<qx::Color, qx::Color>;
    // Missing channels give a white body and black trousers. body_r decides whether a body colour
    // is read at all: without it, body_g 0 has no effect and the body stays white. Values outside
    // 0 to 1 are clamped, so 2 and -1 become 1 and 0. An integer counts as a number, while a text
    // leaves its channel at the default.
    const struct {
        qx::NetProps props;
        Colors colors;
    } cases[] = {
        {{}, {{1, 1, 1, 1}, {0, 0, 0, 1}}},
        {{{"body_r", 0.5f},
          {"body_g", 0.25f},
          {"body_b", 0.f},
          {"pants_r", 1.f},
          {"pants_g", 1.f},
          {"pants_b", 0.5f}},
         {{0.5f, 0.25f, 0, 1}, {1, 1, 0.5f, 1}}},
        {{{"body_g", 0.f}, {"pants_r", 2.f}, {"pants_b", -1.f}}, {{1, 1, 1, 1}, {1, 0, 0, 1}}},
        {{{"body_r", 0}, {"body_b", "text"}}, {{0, 1, 1, 1}, {0, 0, 0, 1}}},
    };
    for (const auto& c : cases) {
        const Colors got = AccessoryHelper::GetPlayerColors(c.props);
        EXPECT_EQ(got.first, c.colors.first);
        EXPECT_EQ(got.second, c.colors.second);
    }

    EXPECT_EQ(AccessoryHelper::GetPlayerCosmetics({}), CosmeticTable{}) << "no property wears nothing";
    EXPECT_EQ(AccessoryHelper::GetPlayerCosmetics({{"equippedCosmetics", "3?FF0000FF;9;"}}),
              (CosmeticTable{{3, {{255, 0, 0, 255}}}, {9, {}}}));
    // A peer's list is held to a stricter rule than the player's own store: a repeated number, an
    // unreadable item or a value that is no text refuses the whole list, where the store would
    // have kept the 3.
    for (const qx::NetValue& bad : {qx::NetValue("3;3;"), qx::NetValue("3;x;"), qx::NetValue(7)})
        EXPECT_FALSE(AccessoryHelper::GetPlayerCosmetics({{"equippedCosmetics", bad}}).has_value());
}
