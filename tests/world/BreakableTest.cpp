// Cookie tiles and crumbling blocks: their timelines, the restart and the sound's rules.
#include <gtest/gtest.h>

#include "gameplay/LevelFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/CookieScr.h"
#include "world/DisapearBlock.h"
#include "world/TileScr.h"

namespace {
// Cookies at x = 5 (in view) and 300, a crumbling block at 8.
class BreakableTest : public LevelTest {
protected:
    BreakableTest() {
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "23;10;5;3;1;1;;", "23;11;300;3;1;1;;", "24;12;8;3;1;1;;"});
        cookie = Obj("10")->GetComponent<CookieScr>();
        block = Obj("12")->GetComponent<DisapearBlock>();
    }
    static bool Solid(TileScr* t) { return t->cd->enabled(); }
    CookieScr* cookie = nullptr;
    DisapearBlock* block = nullptr;
};
} // namespace

TEST_F(BreakableTest, ACookieComesBackAfterItsTimeCountedFromTheFirstBreak) {
    ASSERT_TRUE(Obj("10")->CompareTag("destroyable"));
    Obj("10")->SendMessage("callDestroy"); // as a dash or the hook breaks it
    EXPECT_FALSE(Solid(cookie));
    Seconds(3);
    cookie->callDestroy(); // broken again before it came back
    Seconds(cookie->RefreshTime - 3 - 0.2f);
    EXPECT_FALSE(Solid(cookie));
    Seconds(0.4f);
    EXPECT_TRUE(Solid(cookie)) << "the first break's return";
    Seconds(3.5f);
    EXPECT_TRUE(Solid(cookie)) << "and it cancelled the later one";

    cookie->callDestroy();
    Gs().RespawnFromStage();
    EXPECT_TRUE(Solid(cookie)) << "a restart makes it whole at once";
}

TEST_F(BreakableTest, ADissolveOutOfViewIsSilent) {
    auto clip = qx::AudioClip::Create("crunch", std::vector<int16_t>(441), 1, 44100);
    auto* far = Obj("11")->GetComponent<CookieScr>();
    far->dissolveSound->clip = clip;
    cookie->dissolveSound->clip = clip;
    far->callDestroy();
    cookie->callDestroy();
    EXPECT_EQ(far->dissolveSound->PlayCount(), 0);
    EXPECT_EQ(cookie->dissolveSound->PlayCount(), 1);
}

TEST_F(BreakableTest, ACrumblingBlockShakesASecondThenLetsThroughUntilItComesBack) {
    auto* sr = block->sr.get();
    ASSERT_NE(sr, nullptr);
    MoveHero(8, 3.9f); // standing on it
    Seconds(0.5f);
    EXPECT_TRUE(Solid(block));
    block->StartCrumble(); // touched again while shaking: the timer runs on
    Seconds(0.6f);
    EXPECT_FALSE(Solid(block));
    EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
    MoveHero(0, 0);
    Seconds(block->appearTime - 0.3f);
    EXPECT_FALSE(Solid(block));
    Seconds(0.5f);
    EXPECT_TRUE(Solid(block));
    EXPECT_FLOAT_EQ(sr->color.a, 1);

    block->StartCrumble();
    Seconds(0.5f);
    Gs().RespawnFromStage(); // during the shaking second
    Seconds(1);
    EXPECT_TRUE(Solid(block)) << "the restart cancelled the crumble";
}
