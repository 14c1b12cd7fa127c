// The local hero wears the stored look when a level starts: colours, the chosen skin the way it was
// drawn, and the equipped accessories.
#include <string>

#include "gameplay/LevelFixture.h"
#include "gameplay/AnimatorControllerScr.h"
#include "menus/AccessorySaveManager.h"
#include "menus/CosmeticsManager.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/MarkedSkin.h"

// Writes the stored look into PlayerPrefs, builds a level and checks the components on the hero it
// contains. Prefs have to be set before Level(), because the hero takes its look when the level
// starts. The expected values are read through Hero().hs, from the body sprites, the
// CosmeticsManager or the animator. Accessory data and the CosmeticsManager instance are static
// and would outlive a test, so the fixture clears them.
class HeroLookTest : public LevelTest {
protected:
    HeroLookTest() { AccessorySaveManager::Forget(); }
    ~HeroLookTest() override {
        AccessorySaveManager::Forget();
        CosmeticsManager::Instance.reset();
    }
};

TEST_F(HeroLookTest, TheStoredLookIsWornWhenALevelStarts) {
    // Colours are stored as hex pairs in the order red, green, blue, alpha: 00 FF 00 FF must come
    // out as Color(0, 1, 0, 1).
    qx::PlayerPrefs::SetString("body", "00FF00FF");
    qx::PlayerPrefs::SetString("pants", "FF0000FF");
    qx::PlayerPrefs::SetString("skin2", MarkedSkin());
    qx::PlayerPrefs::SetString("nowSkin", "skin2");
    // Each equipped entry ends with a semicolon, and a colour may follow the id after a question
    // mark. This string gives two accessories: id 2 coloured 0000FFFF (blue) and id 0 with no
    // colour of its own.
    qx::PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "2?0000FFFF;0;");
    Level(FourCheckpoints());
    const HeroSkinBodyInGame& look = *Hero().hs->heroSkinBodyInGame;
    EXPECT_EQ(look.bodySprites.front()->color, qx::Color(0, 1, 0, 1));
    EXPECT_EQ(look.pantsSprites.front()->color, qx::Color(1, 0, 0, 1));
    ASSERT_TRUE(look.skinObjects.front()->activeSelf());
    const qx::Texture2D& tex = *look.skinSprites.front()->sprite->texture;
    // Texture rows count from the bottom: the skin's first row is the picture's top row.
    EXPECT_EQ(tex.GetPixel32(0, tex.height() - 1), (qx::Color32{255, 0, 0, 255}));
    // The bottom right corner of the picture, so together with the check above both a flip and a
    // mirroring would show.
    EXPECT_EQ(tex.GetPixel32(tex.width() - 1, 0), (qx::Color32{0, 0, 255, 255}));
    // The bottom left corner was left undrawn and must stay fully transparent, not take the body
    // colour.
    EXPECT_EQ(tex.GetPixel32(0, 0), (qx::Color32{0, 0, 0, 0}));

    const CosmeticsManager* cm = Hero().hs->GetComponent<CosmeticsManager>();
    ASSERT_TRUE(cm);
    ASSERT_EQ(cm->GetEquipped().size(), 2u);
    const Cosmetic* glasses = cm->GetEquippedById(2);
    // An assertion rather than an expectation, since the next lines dereference the glasses.
    ASSERT_TRUE(glasses && cm->GetEquippedById(0));
    EXPECT_EQ(glasses->Colorables()[0].renderers[0]->color, qx::Color(0, 0, 1, 1));
    EXPECT_FALSE(look.eyeSprites.front()->enabled()) << "the glasses cover the eyes";
    EXPECT_GT(Hero().hs->transform()->Find("Nick")->localPosition().y, 0.85f) << "the cap lifts the nickname";
}

TEST_F(HeroLookTest, WithNothingStoredTheHeroIsWhiteWithBlackTrousersAndNoSkin) {
    Level(FourCheckpoints());
    const HeroSkinBodyInGame& look = *Hero().hs->heroSkinBodyInGame;
    EXPECT_EQ(look.bodySprites.front()->color, qx::Color::white());
    EXPECT_EQ(look.pantsSprites.front()->color, qx::Color::black());
    EXPECT_FALSE(look.skinObjects.front()->activeSelf());
    EXPECT_TRUE(Hero().hs->GetComponent<CosmeticsManager>()->GetEquipped().empty());
}

TEST_F(HeroLookTest, ADashAccessoryShowsOnEachDashInsteadOfTheHerosOwnEffect) {
    qx::PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "6;");
    Level(FourCheckpoints());
    auto* anim = Hero().hs->GetComponent<AnimatorControllerScr>();
    CosmeticsManager* cm = Hero().hs->GetComponent<CosmeticsManager>();
    ASSERT_TRUE(anim && cm && cm->GetEquippedById(6));
    qx::GameObject* rainbow = cm->GetEquippedById(6)->gameObject();
    EXPECT_FALSE(rainbow->activeSelf()) << "hidden between dashes";
    // The dash form is set directly on the animator, so the effect is tested without moving the
    // hero.
    anim->SetOfflineForm(AnimatorControllerScr::FORM_DASH, {}, true);
    EXPECT_TRUE(rainbow->activeSelf());
    EXPECT_FALSE(cm->defaultDashEffect->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(rainbow->activeSelf()) << "as short as the hero's own effect";
    // Taken off and reset: the hero's own effect is back.
    cm->ResetCosmetics();
    anim->SetOfflineForm(AnimatorControllerScr::FORM_DASH, {}, true);
    EXPECT_TRUE(cm->defaultDashEffect->activeSelf());
}
