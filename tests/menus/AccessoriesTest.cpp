// Accessories on a wearer: slots, replacing, removing, colours, hidden parts and the nickname.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "menus/AccessorySaveManager.h"
#include "menus/Cosmetic.h"
#include "menus/CosmeticsManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"

namespace {
// The shipped accessories by what they show.
constexpr int CAP = 0, TOP_HAT = 1, GLASSES = 2, SCARF = 3, OVERALLS = 4, CLAW = 7, GRAVE = 8, CROWN = 9,
              HELMET = 10;

// The manager's fields name children by path, so renaming or moving a child here breaks both those
// links and the paths the tests look up. The 0.85 height of "nick" is the resting value that the
// nickname test compares with.
const nlohmann::json kWearer = nlohmann::json::parse(R"({
  "name": "wearer",
  "components": [{"type": "CosmeticsManager", "playerVisuals": "look", "body": ["look/body"],
                  "eyes": ["look/eye"], "pants": ["look/pants"], "hookSR": "hook", "graveSR": "grave",
                  "nicknameFollower": "nick"}],
  "children": [
    {"name": "look", "children": [
      {"name": "body", "components": [{"type": "SpriteRenderer", "sprite": "hero_body"}]},
      {"name": "eye", "components": [{"type": "SpriteRenderer", "sprite": "hero_eye"}]},
      {"name": "pants", "components": [{"type": "SpriteRenderer", "sprite": "hero_pants"}]}]},
    {"name": "hook", "components": [{"type": "SpriteRenderer", "sprite": "hero_piece"}]},
    {"name": "grave", "components": [{"type": "SpriteRenderer", "sprite": "hero_grave"}]},
    {"name": "nick", "position": [0, 0.85]}
  ]
})");

// Keeps the order of the list it is given, so comparisons against it check the order as well as
// the ids.
std::vector<int> Ids(const std::vector<CosmeticsManager::Worn>& worn) {
    std::vector<int> ids;
    for (const auto& w : worn)
        ids.push_back(w.first);
    return ids;
}

// The colour the first renderer of part `k` of the worn accessory shows.
qx::Color PartColor(const Cosmetic& c, std::size_t k) {
    // The at calls throw on a missing part or renderer, so a wrong index fails the test instead of
    // reading past the end.
    return c.Colorables().at(k).renderers.at(0)->color;
}
} // namespace

// Gives each test a new engine with one wearer in it. What AccessorySaveManager remembers is
// static and outlives the fixture, so it is dropped both before the wearer is built and after the
// test.
class AccessoriesTest : public ::testing::Test {
protected:
    AccessoriesTest() {
        AccessorySaveManager::Forget();
        go = engine.InstantiateJson(kWearer, "wearer");
        cm = go->GetComponent<CosmeticsManager>();
    }
    ~AccessoriesTest() override { AccessorySaveManager::Forget(); }
    // The path starts at the wearer's root and must lead to an object with a sprite renderer, as
    // neither lookup is checked.
    bool On(const char* path) { return go->transform()->Find(path)->gameObject()->GetComponent<qx::SpriteRenderer>()->enabled(); }
    float NickY() { return cm->nicknameFollower->localPosition().y; }

    // The order of these members matters: the data folder is set up before the engine and removed
    // after it, so it exists for the engine's whole life.
    TempDataFolder data;
    qx::Engine engine;
    // Plain pointers to objects made through the engine; the fixture does not free them.
    qx::GameObject* go = nullptr;
    CosmeticsManager* cm = nullptr;
};

TEST_F(AccessoriesTest, EachSlotHoldsOneAccessoryAndATwoSlotOneLeavesWhole) {
    ASSERT_TRUE(cm);
    EXPECT_TRUE(cm->AddCosmetic(CAP));
    {
        qx::LogCapture log;
        // AddCosmetic does not push anything out: with the hat slot taken it logs, returns false
        // and leaves the cap on. ReplaceCosmetics is the call that makes room.
        EXPECT_FALSE(cm->AddCosmetic(TOP_HAT));
        EXPECT_TRUE(log.Contains("(Player) Attempted to create a cosmetic (1) for an already occupied slot (Hat, 0)."));
    }
    EXPECT_TRUE(cm->AddCosmetic(GLASSES));
    EXPECT_TRUE(cm->AddCosmetic(SCARF));
    EXPECT_EQ(Ids(cm->GetEquipped()), (std::vector<int>{SCARF, GLASSES, CAP})) << "in slot order";
    // The helmet takes the hat and the eyes: both go, in its slots' order.
    EXPECT_EQ(cm->ReplaceCosmetics(HELMET), (std::vector<int>{CAP, GLASSES}));
    EXPECT_EQ(Ids(cm->GetEquipped()), (std::vector<int>{SCARF, HELMET}));
    // One helmet instance is stored under both slots, so GetEquipped has to list it once and
    // removal through either slot has to clear both entries.
    EXPECT_EQ(cm->currentCosmetics.at(CosmeticsSlot::Hat).second.get(),
              cm->currentCosmetics.at(CosmeticsSlot::Eyes).second.get());
    // Taking off either slot takes off the whole helmet.
    EXPECT_EQ(cm->RemoveCosmetic(CosmeticsSlot::Eyes), (std::vector<int>{HELMET}));
    EXPECT_FALSE(cm->currentCosmetics.contains(CosmeticsSlot::Hat));
    EXPECT_EQ(cm->RemoveCosmetic(SCARF), (std::vector<int>{SCARF}));
    EXPECT_TRUE(cm->GetEquipped().empty());
    // "look" starts with three children, body, eye and pants, so a count of 3 means no accessory
    // object is left under it.
    EXPECT_EQ(go->transform()->Find("look")->childCount(), 3) << "the instances are gone";
}

TEST_F(AccessoriesTest, UnknownIdsAndUnwornAccessoriesChangeNothingAndLogOnce) {
    ASSERT_TRUE(cm->AddCosmetic(CAP));
    // Each action is reduced to a list of ids in which empty means nothing happened. AddCosmetic
    // returns a bool, so a success is turned into a list holding -1 to make it show.
    struct Case {
        const char* what;
        std::function<std::vector<int>()> act;
    } cases[] = {
        {"remove an accessory not worn", [&] { return cm->RemoveCosmetic(GLASSES); }},
        {"replace with no template", [&] { return cm->ReplaceCosmetics(999); }},
        {"add with no template", [&] { return cm->AddCosmetic(999) ? std::vector<int>{-1} : std::vector<int>{}; }},
        {"a negative id", [&] { return cm->ReplaceCosmetics(-3); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the line count from adding up across cases.
        qx::LogCapture log;
        EXPECT_TRUE(c.act().empty()) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(Ids(cm->GetEquipped()), (std::vector<int>{CAP})) << c.what;
    }
}

TEST_F(AccessoriesTest, PartsTakeTheWearersColoursOrTheirOwnAndTransparentMeansDefault) {
    cm->UpdatePlayerColors(qx::Color(0, 1, 0, 1), qx::Color(0, 0, 1, 1));
    // One colour per part, in part order: the first has alpha 0 and so asks for the default, the
    // second is opaque red.
    const std::vector<qx::Color32> colors{{0, 0, 0, 0}, {255, 0, 0, 255}};
    ASSERT_TRUE(cm->AddCosmetic(TOP_HAT, &colors));
    ASSERT_TRUE(cm->AddCosmetic(OVERALLS));
    Cosmetic& hat = *cm->GetEquippedById(TOP_HAT);
    Cosmetic& overalls = *cm->GetEquippedById(OVERALLS);
    EXPECT_EQ(PartColor(hat, 0), hat.Colorables()[0].defaultColor.ToColor()) << "transparent black: default";
    EXPECT_EQ(PartColor(hat, 1), qx::Color(1, 0, 0, 1));
    EXPECT_EQ(PartColor(overalls, 0), qx::Color(0, 0, 1, 1)) << "follows the trousers";
    cm->UpdatePlayerColors(qx::Color::white(), qx::Color(1, 1, 0, 1));
    EXPECT_EQ(PartColor(overalls, 0), qx::Color(1, 1, 0, 1));
    // The actions are keyed by accessory id and take a part index and a colour. The call must
    // change both the renderer and CustomColors, and leave the other part's red alone.
    cm->SetColorActions.at(TOP_HAT)(0, qx::Color32{0, 0, 255, 255});
    EXPECT_EQ(PartColor(hat, 0), qx::Color(0, 0, 1, 1));
    EXPECT_EQ(hat.CustomColors, (std::vector<qx::Color32>{{0, 0, 255, 255}, {255, 0, 0, 255}}));
    // A peer's list longer than the parts keeps the parts it has.
    const std::vector<qx::Color32> many(5, qx::Color32{9, 9, 9, 255});
    // The crown takes the hat slot and pushes the top hat out, so the `hat` reference must not be
    // used from here on.
    cm->ReplaceCosmetics(CROWN, &many);
    EXPECT_EQ(cm->GetEquippedById(CROWN)->CustomColors.size(), 2u);
    // Accessories draw above the wearer by the base layer.
    EXPECT_EQ(cm->GetEquippedById(CROWN)->Colorables()[0].renderers[0]->sortingOrder, 14);
}

TEST_F(AccessoriesTest, HiddenPartsHookGraveAndNicknameComeBackOnReset) {
    ASSERT_TRUE(cm->AddCosmetic(GLASSES));
    ASSERT_TRUE(cm->AddCosmetic(OVERALLS));
    EXPECT_FALSE(On("look/eye"));
    EXPECT_FALSE(On("look/pants"));
    cm->RemoveCosmetic(GLASSES);
    EXPECT_TRUE(On("look/eye"));
    ASSERT_TRUE(cm->AddCosmetic(CLAW));
    ASSERT_TRUE(cm->AddCosmetic(GRAVE));
    EXPECT_FALSE(On("hook"));
    EXPECT_FALSE(On("grave"));
    // These two hang under the object they replace rather than under "look".
    EXPECT_EQ(cm->GetEquippedById(CLAW)->transform()->parent(), go->transform()->Find("hook"));
    EXPECT_EQ(cm->GetEquippedById(GRAVE)->transform()->parent(), go->transform()->Find("grave"));
    // The nickname rises above the tallest hat worn and stays there until a reset.
    ASSERT_TRUE(cm->AddCosmetic(TOP_HAT));
    const float tall = NickY();
    EXPECT_GT(tall, 0.85f + 0.5f);
    cm->ReplaceCosmetics(CROWN);
    EXPECT_FLOAT_EQ(NickY(), tall);
    // The overalls, claw, grave and crown are still on at this point, so this one call has to
    // bring back the trousers, hook and grave. The eye already returned when the glasses came off.
    cm->ResetCosmetics();
    EXPECT_FLOAT_EQ(NickY(), 0.85f);
    for (const char* part : {"look/eye", "look/pants", "hook", "grave"})
        EXPECT_TRUE(On(part)) << part;
    EXPECT_TRUE(cm->GetEquipped().empty());
}

TEST_F(AccessoriesTest, TheSavedTableIsWhatTheFigureWearsAndLoadsBack) {
    // Each entry ends with ";" and holds an id, then one "?RRGGBBAA" for each custom colour. This
    // text means accessory 2 with its first part red, 0 with no colours of its own, and 77.
    qx::PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "2?FF0000FF;0;77;");
    cm->PlayerInit();
    EXPECT_EQ(CosmeticsManager::Instance.get(), cm);
    // 77 has no template: it is skipped and loading goes on.
    EXPECT_EQ(Ids(cm->GetEquipped()), (std::vector<int>{GLASSES, CAP}));
    EXPECT_EQ(PartColor(*cm->GetEquippedById(GLASSES), 0), qx::Color(1, 0, 0, 1));
    cm->ReplaceCosmetics(CROWN);
    // Only part 1 is coloured, so part 0 has to be saved as 00000000, which stands for the
    // default, to keep green in second place.
    cm->SetColorActions.at(CROWN)(1, qx::Color32{0, 255, 0, 255});
    AccessorySaveManager::SetEquipped(cm->EquippedCosmetics(), true);
    EXPECT_EQ(qx::PlayerPrefs::GetString(AccessorySaveManager::equippedKey),
              "2?FF0000FF;9?00000000?00FF00FF;");
    // Instance is static, so it is cleared before the wearer it points to goes away with the
    // engine.
    CosmeticsManager::Instance.reset();
}

TEST_F(AccessoriesTest, HeroesWearNoAccessoriesInStoryChaptersButFiguresDo) {
    qx::PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "0;");
    nlohmann::json hero = kWearer;
    // The HeroScr component is the only difference from the plain wearer, so it alone decides
    // whether the story rule applies.
    hero["components"].push_back({{"type", "HeroScr"}});
    CosmeticsManager* heroCm = engine.InstantiateJson(hero, "hero")->GetComponent<CosmeticsManager>();
    struct Case {
        int gameType;
        std::size_t heroWears;
    } cases[] = {{MyConst::MAP_TYPE_STORY, 0}, {MyConst::MAP_TYPE_CASTOM, 1}};
    for (const Case& c : cases) {
        GameScr::gameType = c.gameType;
        heroCm->PlayerInit();
        // PlayerInit runs on the same objects in both rounds, so the count of 1 also shows that
        // loading again does not put the cap on twice.
        cm->PlayerInit();
        EXPECT_EQ(heroCm->GetEquipped().size(), c.heroWears) << c.gameType;
        EXPECT_EQ(cm->GetEquipped().size(), 1u) << "a menu figure is no hero";
    }
    // The game type is static too and would otherwise carry over into later tests.
    GameScr::gameType = 0;
    CosmeticsManager::Instance.reset();
}
