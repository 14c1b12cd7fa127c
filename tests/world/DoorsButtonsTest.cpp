// Doors, lamps, weight buttons, use spots, selectors and control tiles in a played level.
#include <gtest/gtest.h>

#include "gameplay/GameUIScr.h"
#include "gameplay/LevelFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/DoorTileScr.h"
#include "world/GameButtonScr.h"
#include "world/InGameTriggerButton.h"
#include "world/LightTileScr.h"
#include "world/STswitch.h"
#include "world/SuperTileScr.h"

namespace {
// The level is loaded with little more than the hero, and each test builds its own objects by
// hand, wiring them through public fields.
class DoorsButtonsTest : public LevelTest {
protected:
    DoorsButtonsTest() { Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;"}); }
    GameUIScr& Ui() { return *GameUIScr::instance; }
    qx::GameObject* Make(const char* name, qx::Vector3 at = {}) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition(at);
        return go;
    }
    qx::AudioSource* Sound(qx::GameObject* go) {
        auto* a = go->AddComponent<qx::AudioSource>();
        a->clip = Clip();
        return a;
    }
    static std::shared_ptr<qx::AudioClip> Clip() {
        // 4410 samples at 44100 a second are 0.1 s of silence. The tests only count how often it
        // is played.
        return qx::AudioClip::Create("beep", std::vector<int16_t>(4410), 1, 44100);
    }
};
} // namespace

TEST_F(DoorsButtonsTest, ADoorOpensAndClosesByEitherPairAndARestartClosesItSilently) {
    qx::GameObject* go = Make("door", {2, 0, 0}); // in view of the camera on the hero
    // The door is never handed its collider or sound source. It finds them on its own object, so
    // both are in place before it is added.
    auto* bc = go->AddComponent<qx::BoxCollider2D>();
    qx::AudioSource* aus = Sound(go);
    auto* door = go->AddComponent<DoorTileScr>();
    door->aucOpen = door->aucClose = Clip();
    for (bool byActivation : {true, false}) {
        SCOPED_TRACE(byActivation ? "Activate/Dectivate" : "doThis/undoThis");
        // The count carries over from the first pair of calls to the second, so each pass compares
        // with its own starting value.
        const int plays = aus->PlayCount();
        if (byActivation) door->Activate(nullptr);
        else door->doThis(0);
        EXPECT_TRUE(door->isOpen);
        EXPECT_FALSE(bc->enabled());
        EXPECT_EQ(aus->PlayCount(), plays + 1);
        if (byActivation) door->Dectivate(nullptr);
        else door->undoThis(0);
        EXPECT_FALSE(door->isOpen);
        EXPECT_TRUE(bc->enabled());
    }
    EXPECT_TRUE(log.Contains("SetState True"));
    door->Activate(nullptr);
    // The count is taken with the door open, so the restart really has a door to close and any
    // sound it made would show.
    const int plays = aus->PlayCount();
    door->Refresh();
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(bc->enabled());
    EXPECT_EQ(aus->PlayCount(), plays);

    // Out of view the door moves without a sound.
    go->transform()->SetPosition({200, 0, 0});
    door->Activate(nullptr);
    EXPECT_EQ(aus->PlayCount(), plays);
}

TEST_F(DoorsButtonsTest, ALampIgnoresWhatItAlreadyShowsAndSwitchToggles) {
    qx::GameObject* go = Make("lamp");
    auto* sr = go->AddComponent<qx::SpriteRenderer>();
    auto* lamp = go->AddComponent<LightTileScr>();
    lamp->color = {1, 0.5f, 0, 1};
    lamp->CreateDeactivateColor();
    // Each colour channel drops to 30 percent, so 0.5 becomes 0.15, while alpha stays at 1.
    EXPECT_EQ(lamp->deactivateColor, (qx::Color{0.3f, 0.15f, 0, 1}));
    // Blue is neither the lit nor the dark colour. If it survives Activate, the lamp did not write
    // its colour again.
    sr->color = {0, 0, 1, 1};
    lamp->Activate(nullptr); // lit already
    EXPECT_EQ(sr->color, (qx::Color{0, 0, 1, 1}));
    lamp->Dectivate(nullptr);
    EXPECT_EQ(sr->color, lamp->deactivateColor);
    lamp->Switch(nullptr);
    EXPECT_TRUE(lamp->isActive);
    EXPECT_EQ(sr->color, lamp->color);
    lamp->Switch(nullptr);
    EXPECT_FALSE(lamp->isActive);
    // The lamp is dark at this point, so the restart visibly returns it to its lit state.
    lamp->Refresh();
    EXPECT_EQ(sr->color, lamp->color);
}

// With revert set, pressing undoes and releasing does. Both passes follow the same path: weight
// there from the start, lifted off, put back.
TEST_F(DoorsButtonsTest, AWeightButtonActsOnChangesOnlyAndIgnoresWhatLayOnItAtTheStart) {
    for (bool revert : {false, true}) {
        SCOPED_TRACE(revert ? "revert" : "normal");
        // The first pass leaves its door, box and button in the level, so the second one is built
        // five units further on.
        const float x = revert ? 10.f : 5.f;
        qx::GameObject* doorGo = Make("door", {x, 5, 0});
        auto* door = doorGo->AddComponent<DoorTileScr>();
        // A box resting on the button before it exists.
        qx::GameObject* box = Make("box", {x, 0.5f, 0});
        auto* rb = box->AddComponent<qx::Rigidbody2D>();
        // Without gravity the box stays exactly where the test puts it, on the button or above it.
        rb->SetGravityScale(0);
        box->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        qx::GameObject* go = Make("button", {x, 0, 0});
        qx::GameObject* cap = engine.CreateGameObject("cap", go->transform());
        go->AddComponent<qx::BoxCollider2D>();
        auto* button = go->AddComponent<GameButtonScr>();
        button->go2 = cap;
        button->dson_obj = {doorGo};
        button->revert = revert;
        // Awake is run by hand once the cap, the door and revert are set, so the button's set-up
        // sees them.
        button->Awake();
        engine.RunFrames(3);
        EXPECT_TRUE(button->isPressed);
        // The button counts as pressed and its cap is down, but the door has not been told. With
        // revert off, acting on this weight would have opened it.
        EXPECT_FALSE(door->isOpen) << "no action for the first weight";
        EXPECT_FLOAT_EQ(cap->transform()->localPosition().y, -GameButtonScr::PRESS_DEPTH);

        box->transform()->SetPosition({x, 5, 0}); // lifted off
        engine.RunFrames(3);
        EXPECT_FALSE(button->isPressed);
        // The normal button leaves the door closed, and the reverted one opens it on release.
        EXPECT_EQ(door->isOpen, revert) << "releasing undoes (with revert: does)";
        EXPECT_FLOAT_EQ(cap->transform()->localPosition().y, 0);
        box->transform()->SetPosition({x, 0.5f, 0});
        engine.RunFrames(3);
        EXPECT_TRUE(button->isPressed);
        EXPECT_EQ(door->isOpen, !revert);
    }
}

// Each pass uses the spot three times, leaves and returns, then restarts it and uses it once more.
// The totals are 1 then 2 for Once, and 3 then 4 for Unlimited.
TEST_F(DoorsButtonsTest, AOnceSpotWorksASingleTimeAnUnlimitedOneEveryTime) {
    auto on = std::make_shared<qx::Sprite>();
    auto off = std::make_shared<qx::Sprite>();
    for (UsageType mode : {UsageType::Once, UsageType::Unlimited}) {
        SCOPED_TRACE(mode == UsageType::Once ? "Once" : "Unlimited");
        qx::GameObject* go = Make("spot", {5, 0, 0});
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        go->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        auto* spot = go->AddComponent<InGameTriggerButton>();
        spot->Awake();
        spot->mode = mode;
        spot->sprIsOn = on;
        spot->sprIsOff = off;
        int uses = 0;
        spot->stopUse.AddListener([&] { ++uses; });
        engine.RunFrames(1);

        // Walking onto the spot makes it the one the use button acts on.
        MoveHero(5, 0);
        ASSERT_EQ(Ui().usable_stuff.get(), spot);
        for (int i = 0; i < 3; ++i) {
            Ui().dUse();
            EXPECT_EQ(sr->sprite, off) << "pressed";
            Ui().uUse();
        }
        EXPECT_EQ(uses, mode == UsageType::Once ? 1 : 3);
        // Releasing turns an unlimited spot's picture back on, while a spent one keeps the off
        // picture.
        EXPECT_EQ(sr->sprite, mode == UsageType::Once ? off : on);
        // The spot is offered when the hero enters it, so the hero has to leave and come back
        // before the offer can be checked again.
        MoveHero(0, 0);
        MoveHero(5, 0);
        EXPECT_EQ(Ui().usable_stuff.get() == spot, mode == UsageType::Unlimited)
            << "a spent spot is not offered again";

        spot->Refresh();
        MoveHero(0, 0);
        MoveHero(5, 0);
        EXPECT_EQ(Ui().usable_stuff.get(), spot);
        Ui().dUse();
        Ui().uUse();
        EXPECT_EQ(uses, mode == UsageType::Once ? 2 : 4);
        MoveHero(0, 0);
        // The next pass puts its spot at the same place, so this one must stop answering to the
        // hero.
        go->SetActive(false);
    }
}

TEST_F(DoorsButtonsTest, TheSelectorWrapsAtBothEnds) {
    qx::GameObject* go = Make("selector");
    std::vector<qx::GameObject*> kids;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(engine.CreateGameObject(std::string("k").append(std::to_string(i)), go->transform()));
        // Only the last child is shown before the selector is added, so it has to take its
        // starting position from the children.
        kids.back()->SetActive(i == 2);
    }
    auto* sel = go->AddComponent<STswitch>();
    engine.RunFrames(1);
    // One digit for each child in order, 1 when shown: "001" means that only the third is.
    auto shown = [&] {
        std::string s;
        for (auto* k : kids) s += k->activeSelf() ? '1' : '0';
        return s;
    };
    // From the third child the next one is the first, and going back from the first leads to the
    // third again.
    sel->SwitchNext();
    EXPECT_EQ(shown(), "100");
    sel->SwitchBack();
    EXPECT_EQ(shown(), "001");
    sel->SwitchBack();
    EXPECT_EQ(shown(), "010");
    sel->Activate(0);
    EXPECT_EQ(shown(), "100");
    // An index of -1 hides all the children, and after that SwitchNext has no current one to move
    // on from.
    sel->Activate(-1);
    sel->SwitchNext();
    EXPECT_EQ(shown(), "000") << "with none shown nothing changes";
}

TEST_F(DoorsButtonsTest, AControlTileFlashesOnWiredPressesAndItsLightOutlastsTheLastOne) {
    qx::GameObject* go = Make("tile", {1, 0, 0});
    qx::GameObject* light = engine.CreateGameObject("light", go->transform());
    light->SetActive(false);
    auto* tile = go->AddComponent<SuperTileScr>();
    tile->light = light;
    tile->OnEnable(); // a second enable does not list it twice
    int lefts = 0;
    tile->dLeft.AddListener([&] { ++lefts; });
    ASSERT_EQ(Gs().superTileList.size(), 1u);

    Ui().dRight(); // nothing wired: no flash
    EXPECT_FALSE(light->activeSelf());
    Ui().dLeft();
    EXPECT_EQ(lefts, 1);
    EXPECT_TRUE(light->activeSelf());
    engine.RunFrames(12); // 0.2 s
    // The second press restarts the light's time. Had the first press's time gone on, the light
    // would be out by the check at 0.4 s, since it goes out within 22 frames of the last press.
    Ui().dLeft();
    engine.RunFrames(12);
    EXPECT_TRUE(light->activeSelf()) << "0.4 s after the first press, 0.2 s after the second";
    engine.RunFrames(10);
    EXPECT_FALSE(light->activeSelf());

    Ui().isLeftBlocked = true;
    Ui().dLeft();
    EXPECT_EQ(lefts, 2) << "a blocked control does not reach the tile";
    tile->SetActive(false);
    // The block is lifted after the tile is switched off, so the count can stay at 2 only because
    // of the tile itself.
    Ui().isLeftBlocked = false;
    Ui().dLeft();
    EXPECT_EQ(lefts, 2) << "a switched-off tile";
}
