/*
 * Puts the hero by hand on pickups in small levels and checks what each gives, whether it is used
 * up and whether RespawnFromStage brings it back. With builds the level text, and Obj finds an
 * object by the id in the second field of its record. A taken coin stays gone, spent mid-air
 * refills return, and of the power-ups only the one from a 109 record does. MoveHero runs two
 * frames, which is what lets a touch be noticed.
 */
#include <nlohmann/json.hpp>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/LevelFixture.h"
#include "menus/MenuCoinScr.h"
#include "online/PlayGameServices.h"
#include "platform/render/SpriteRenderer.h"
#include "story/StoryScr.h"
#include "world/StarScr.h"
#include "platform/PlayerPrefs.h"
#include "world/BonusPointScr.h"
#include "world/CoinScr.h"
#include "world/FlyBonusScr.h"
#include "world/PowerUpScr.h"

namespace {
// Checkpoints at x = 0 and 40 (the finish), the things under test between them.
std::vector<std::string> With(std::vector<std::string> records, const std::string& header = kHeader) {
    // Ids 1 and 2 belong to the checkpoints, so the records passed in need others. The finish lies
    // at x = 40, beyond every place the tests move the hero to, so no move wins the level.
    std::vector<std::string> lines{header, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;"};
    lines.insert(lines.end(), records.begin(), records.end());
    return lines;
}
} // namespace

TEST_F(LevelTest, ACoinIsTakenOnceCountsInTheSavedTotalAndStaysTakenAfterARespawn) {
    Level(With({"6;10;5;0;1;1;;"}));
    auto* coin = Obj("10")->GetComponent<CoinScr>();
    MoveHero(5, 0);
    MoveHero(5, 0.2f); // stays inside: enter, stay and leave all test the coin
    MoveHero(0, 0);
    EXPECT_TRUE(coin->IsWaste());
    EXPECT_EQ(MenuCoinScr::GetCoins(), 1);
    Seconds(1);
    EXPECT_FALSE(Obj("10")->activeSelf());
    Gs().RespawnFromStage();
    EXPECT_FALSE(Obj("10")->activeSelf());
    EXPECT_EQ(Gs().Summary()["coins"], 1);
    // Saving and reloading shows that the total is in the stored preferences and not just in
    // memory.
    qx::PlayerPrefs::Save();
    qx::PlayerPrefs::Reload();
    EXPECT_EQ(MenuCoinScr::GetCoins(), 1);
}

TEST_F(LevelTest, TheStarAddsTenLivesOnceAndHidesItself) {
    // Set before the level starts, so that it runs in team mode with shared lives.
    GameScr::mode = 1;
    Level(With({"10;10;5;0;1;1;;", "10;11;8;0;1;1;;"}));
    ASSERT_EQ(Gs().GetTeamLive(), MyConst::TEAM_LIVES);
    MoveHero(5, 0);
    engine.RunFrames(2); // offline the service's loop-back arrives a frame later
    EXPECT_TRUE(Gs().starTaked);
    EXPECT_EQ(Gs().GetTeamLive(), MyConst::TEAM_LIVES + 10);
    EXPECT_FALSE(Obj("10")->activeSelf());
    // The second star was never touched: taking one hides both.
    EXPECT_FALSE(Obj("11")->activeSelf());
    // A direct second call must change nothing, as starTaked is already set. From 20 lives the
    // total stays 30 and does not become 40.
    Gs().callTakeStar(Hero().player);
    engine.RunFrames(2);
    EXPECT_EQ(Gs().GetTeamLive(), MyConst::TEAM_LIVES + 10);
}

TEST_F(LevelTest, AStoryStarFloatsUpFadesAndTheTwentiethUnlocksItsAchievement) {
    Level(With({"10;10;5;0;1;1;;"}));
    const int savedType = GameScr::gameType;
    GameScr::gameType = MyConst::MAP_TYPE_STORY;
    engine.CreateGameObject("story")->AddComponent<StoryScr>()->level = 19;
    // Levels count from 0 here: stars 0 to 18 are stored as taken, which makes 19, and the one in
    // level 19 is the twentieth.
    for (int i = 0; i < 19; ++i) qx::PlayerPrefs::SetInt("story_star" + std::to_string(i), 1);
    engine.CreateGameObject("PlayGameServices")->AddComponent<PlayGameServices>();
    engine.Step();
    qx::GameObject* star = Obj("10");
    qx::Transform* picture = star->transform()->GetChild(0);
    ASSERT_NE(picture, nullptr);
    auto* sprite = picture->gameObject()->GetComponent<qx::SpriteRenderer>();
    const std::string id = PlayGameServices::AchievementId(PlayGameServices::STORY_STARS);

    MoveHero(5, 0);
    EXPECT_TRUE(star->GetComponent<StarScr>()->flag);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("story_star19", 0), 1);
    auto unlocked = LocalGamesService().Unlocked();
    EXPECT_TRUE(unlocked.contains(id)) << "the twentieth story star";
    EXPECT_TRUE(star->activeSelf()) << "a story star stays to be seen leaving";
    // After 0.4 seconds the picture has risen by more than one unit and is still opaque, after
    // about 1.6 it is fully transparent, and the object itself is switched off some time in the
    // nine seconds after that. Only the child picture moves.
    Seconds(0.4f);
    EXPECT_GT(picture->localPosition().y, 1.f);
    EXPECT_EQ(sprite->color.a, 1.f);
    EXPECT_EQ(star->transform()->position().x, 5.f) << "the star itself stays put";
    Seconds(1.2f);
    EXPECT_EQ(sprite->color.a, 0.f);
    Seconds(9);
    EXPECT_FALSE(star->activeSelf());
    // A static that the fixture does not reset, so the old value is restored by hand.
    GameScr::gameType = savedType;
}

TEST_F(LevelTest, MidAirRefillsAreSpentInTheAirOnlyAndComeBackAtARespawn) {
    // A floor whose top the hero's feet touch at y = 0; at y = 0.5 it is in the air, still
    // touching the pickups, and a landing would re-arm them.
    Level(With({"0;9;20;-0.95;60;1;;", "34;10;5;0;1;1;;", "35;11;10;0;1;1;;", "33;12;15;0;1;1;;"}));
    HeroMoveScr& move = *Hero().hms;
    auto* both = Obj("10")->GetComponent<BonusPointScr>();
    auto* dash = Obj("11")->GetComponent<BonusPointScr>();
    auto* fly = Obj("12")->GetComponent<FlyBonusScr>();

    MoveHero(5, 0); // on the ground: nothing
    EXPECT_TRUE(move.onGround);
    EXPECT_TRUE(both->isReady);
    // Stepping away first makes the next move a fresh entry into the pickup, this time in the air.
    MoveHero(0, 0.5f);
    MoveHero(5, 0.5f);
    EXPECT_FALSE(both->isReady);
    EXPECT_EQ(move.jumpCount, MyConst::MAX_JUMPS_IN_AIR);

    MoveHero(10, 0.5f); // the dash is full: not spent
    EXPECT_TRUE(dash->isReady);
    // dashCount holds the dashes left, so 0 leaves something to refill and the pickup is now
    // spent.
    move.dashCount = 0;
    MoveHero(0, 0.5f);
    MoveHero(10, 0.5f);
    EXPECT_FALSE(dash->isReady);
    EXPECT_EQ(move.dashCount, move.MaxDash);

    MoveHero(15, 0.5f);
    EXPECT_FALSE(fly->isReady);
    EXPECT_EQ(Hero().state, 1);

    // Each spent refill is put on this list, three so far; the respawn makes them ready again and
    // empties it.
    EXPECT_EQ(SynchMaster::instance->grsList.size(), 3u);
    Gs().RespawnFromStage();
    EXPECT_TRUE(both->isReady && dash->isReady && fly->isReady);
    EXPECT_TRUE(SynchMaster::instance->grsList.empty());
}

TEST_F(LevelTest, PowerUpsGiveAndTakeAbilitiesAndOnlyTheReturningKindComesBack) {
    // Dash off in the header; a dash giver, a taker of the left control, a returning dash taker.
    Level(With({"32;10;5;0;1;1;;¶;1;1;¶;", "32;11;10;0;1;1;;¶;0;2;¶;", "109;12;15;0;1;1;;¶;0;1;¶;",
                "32;13;20;0;1;1;;¶;1;4;¶;"},
               "2;0;1;808080FF;15;;;;;1;0;"));
    ASSERT_FALSE(Gs().isDash);
    MoveHero(5, 0);
    EXPECT_TRUE(Gs().isDash);
    EXPECT_FALSE(Obj("10")->activeSelf());
    MoveHero(10, 0);
    EXPECT_FALSE(Gs().isLeft);
    // In a record the first number gives (1) or takes (0) and the second picks the ability: 1 for
    // dash, 2 for left, 4 for up. One that would change nothing is not used up.
    MoveHero(20, 0); // up is allowed already: the power-up stays
    EXPECT_TRUE(Obj("13")->activeSelf());
    EXPECT_TRUE(Obj("13")->GetComponent<PowerUpScr>()->ready);
    // Visited after object 10 has given the dash, since there must be a dash to take. The hero is
    // placed, not walked, so going from 10 to 20 did not touch this one.
    MoveHero(15, 0);
    EXPECT_FALSE(Gs().isDash);
    EXPECT_FALSE(Obj("12")->activeSelf());

    Gs().RespawnFromStage();
    EXPECT_TRUE(Obj("12")->activeSelf());
    EXPECT_FALSE(Obj("10")->activeSelf());
    EXPECT_FALSE(Obj("11")->activeSelf());
    EXPECT_EQ(Obj("11")->GetComponent<PowerUpScr>()->GetParameters(), (std::vector<std::string>{"0", "2"}));
}
