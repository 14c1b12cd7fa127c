/*
 * Checks the scripts of chapters 16 to 18 inside a flat level with a hero, a camera and the user
 * interface, which the base fixture UiLevelTest provides. The door tests drive Story16Door through
 * its touches and read the result from its flags, its texts, its two sounds and the door tile. The
 * others let time pass around a single script and look at it shortly before and after its
 * deadlines. Sounds are judged by how often they were played, not by what is heard.
 */
#include <string>
#include <vector>

#include "gameplay/Dialog.h"
#include "gameplay/IDialog.h"
#include "gameplay/UiFixture.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TextMesh.h"
#include "presentation/MyCameraScr.h"
#include "foundation/MyEventOnTrigger.h"
#include "story/Story16Door.h"
#include "story/Story16PopulationScr.h"
#include "story/Story18HakerChangeText.h"
#include "story/Story18RotateTiles.h"
#include "story/Story18ZoomStuff.h"
#include "world/DoorTileScr.h"

namespace {
// One line the dialog box can show.
class OneLine : public qx::Component, public IDialog {
public:
    // Goes from 0 to 1 with one AddStep, after which GetDialogStep answers -1: the source has a
    // single line. The hacker test never advances it, so the box stays open until the script
    // closes it.
    int step = 0;
    std::vector<std::string> GetText() override { return {"hello"}; }
    // An empty optional means that this source brings no faces at all.
    std::optional<std::vector<std::shared_ptr<qx::Sprite>>> GetFace() override { return std::nullopt; }
    void ShowId(int) override {}
    int GetDialogStep() override { return step < 1 ? step : -1; }
    void AddStep() override { ++step; }
    void DialogEnd() override {}
};

// 600 zero samples; the content does not matter, as the tests only ask for the play count.
std::shared_ptr<qx::AudioClip> Beep() { return qx::AudioClip::Create("beep", std::vector<int16_t>(600), 1, 600); }

class Story16To18Test : public UiLevelTest {
protected:
    // The level is built in the constructor, so the hero, the camera and the interface stand ready
    // before a test body begins.
    Story16To18Test() { Level(FlatLevel()); }

    qx::AudioSource* Sound(const char* name) {
        auto* a = engine.CreateGameObject(name)->AddComponent<qx::AudioSource>();
        a->clip = Beep();
        return a;
    }
    // The ordered door with four numbered blocks, its door tile shut.
    Story16Door* OrderedDoor() {
        // Each call builds a fresh door and points doorTile, success and failure at its parts.
        // After a second call these members no longer speak of the first door, and the play counts
        // start at 0 again.
        qx::GameObject* tile = engine.CreateGameObject("door");
        tile->AddComponent<qx::BoxCollider2D>();
        doorTile = tile->AddComponent<DoorTileScr>();
        qx::GameObject* go = engine.CreateGameObject("ordered");
        auto* d = go->AddComponent<Story16Door>();
        d->door = doorTile;
        d->aus = success = Sound("success");
        d->ausFail = failure = Sound("failure");
        for (int i = 0; i < 4; ++i) {
            auto* t = engine.CreateGameObject("block" + std::to_string(i))->AddComponent<qx::TextMesh>();
            t->color = {0, 0, 0, 1};  // unlit, as the scene draws them
            d->texts.emplace_back(t);
        }
        return d;
    }
    // Gives one digit per block, so "1100" means the first two are lit. It also checks each text's
    // green channel against its flag, which needs as many texts as flags. EXPECT is used because
    // GoogleTest's ASSERT cannot stand in a function that returns a value.
    static std::string Lit(const Story16Door& d) {
        std::string s;
        for (size_t i = 0; i < d.bools.size(); ++i) {
            const bool on = d.bools[i];
            const qx::Color c = d.texts[i]->color;
            // A block's text tells the same as its flag.
            EXPECT_EQ(c.g, on ? 1.f : 0.f) << i;
            s += on ? '1' : '0';
        }
        return s;
    }

    DoorTileScr* doorTile = nullptr;
    qx::AudioSource *success = nullptr, *failure = nullptr;
};
} // namespace
QX_COMPONENT(OneLine) {}

TEST_F(Story16To18Test, OrderedDoorLightsBlocksInOrderAndPutsThemAllOutOnAWrongTouch) {
    struct Row {
        std::vector<int> touches;
        std::string lit;
        int failSounds;
        bool open;
    };
    // A wrong touch puts out what was lit and is not itself taken as a new start: {0, 1, 0} ends
    // at "0000", not "1000". In {0, 2, 0, 1, 2, 3} the 2 clears the lit block with one failure
    // sound, and the next four touches open the door. {3, 0, 1} starts with a wrong touch while
    // nothing is lit, so it stays silent, and the order goes on from 0.
    const Row rows[] = {
        {{0}, "1000", 0, false},
        {{0, 1, 2}, "1110", 0, false},
        {{0, 0}, "0000", 1, false},           // the lit block again
        {{0, 2}, "0000", 1, false},           // block 2 before block 1
        {{0, 1, 1}, "0000", 1, false},
        {{0, 1, 0}, "0000", 1, false},        // back to the first
        {{1}, "0000", 0, false},              // wrong with nothing lit: silent
        {{3, 0, 1}, "1100", 0, false},
        {{0, 5}, "1000", 0, false},           // no such block: refused, nothing changes
        {{0, 1, 2, 3}, "1111", 0, true},
        {{0, 2, 0, 1, 2, 3}, "1111", 1, true},
    };
    for (const Row& row : rows) {
        Story16Door* d = OrderedDoor();
        // Collects the touches as text, so a failed check names its row.
        std::string touched;
        for (int k : row.touches) {
            d->TouchBlock(k);
            touched += std::to_string(k);
        }
        EXPECT_EQ(Lit(*d), row.lit) << touched;
        EXPECT_EQ(failure->PlayCount(), row.failSounds) << touched;
        EXPECT_EQ(success->PlayCount(), row.open ? 1 : 0) << touched;
        EXPECT_EQ(d->isPassed, row.open) << touched;
        EXPECT_EQ(doorTile->isOpen, row.open) << touched;
    }
}

TEST_F(Story16To18Test, ANumberedBlockIsTouchedByTheHerosBodyComingIntoIt) {
    Story16Door* d = OrderedDoor();
    qx::GameObject* block = engine.CreateGameObject("block");
    block->transform()->SetPosition({3, 3.9f, 0});
    block->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
    // Carries the touch from the trigger to the door as a scene would wire it; the listener always
    // reports block 0.
    auto* touch = block->AddComponent<MyEventOnTrigger>();
    touch->onTriggerEnterEvent.AddListener([d] { d->TouchBlock(0); });
    MoveHero(3, 1);  // under it: nothing
    EXPECT_EQ(Lit(*d), "0000");
    MoveHero(3, 3.6f);  // the body in the block
    EXPECT_EQ(Lit(*d), "1000");
    // Another collider that is not the hero's body changes nothing.
    d->DeactivateAll();
    // All blocks are dark at this point, so a touch by this object would show as "1000". Had block
    // 0 stayed lit, a repeated touch would have ended at "0000" and looked like no touch at all.
    qx::GameObject* other = engine.CreateGameObject("other");
    // Carries the hero's tag on purpose: the tag alone must not be enough to count as the hero's
    // body.
    other->tag = "Player";
    other->transform()->SetPosition({3, 10, 0});
    other->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
    other->AddComponent<qx::BoxCollider2D>();
    // Moved in only after body and collider exist, so that it enters the block from outside, as
    // the hero did.
    other->transform()->SetPosition({3, 3.9f, 0});
    engine.RunFrames(2);
    EXPECT_EQ(Lit(*d), "0000");
}

TEST_F(Story16To18Test, AnOpenedOrderedDoorStaysOpenThroughTouchesAndRestarts) {
    Story16Door* d = OrderedDoor();
    for (int k : {0, 1, 2, 3}) d->TouchBlock(k);
    ASSERT_TRUE(doorTile->isOpen);
    // Block 0 is already lit, and both touches would be out of order on a closed door. Once the
    // door is passed they neither darken the blocks nor play the failure sound.
    d->TouchBlock(0);
    d->TouchBlock(2);
    d->Refresh();
    doorTile->Refresh();  // what a respawn does to every door tile
    EXPECT_EQ(Lit(*d), "1111");
    EXPECT_TRUE(doorTile->isOpen);
    EXPECT_EQ(failure->PlayCount(), 0);
    EXPECT_EQ(success->PlayCount(), 1);
    // Fail from a scene event darkens the blocks of a door not yet opened, and nothing more.
    Story16Door* other = OrderedDoor();
    // From here failure and doorTile belong to this second door. Fail clears its lit block without
    // the sound that a wrong touch would have made.
    other->TouchBlock(0);
    other->Fail();
    EXPECT_EQ(Lit(*other), "0000");
    EXPECT_EQ(failure->PlayCount(), 0);
    EXPECT_FALSE(doorTile->isOpen);
}

// The count is taken at the start and then once per five seconds, so the text may lag behind the
// hero. Moving to x 6, past the line at 3, shows only at the next count.
TEST_F(Story16To18Test, PassedPlayersAreCountedAtStartAndEveryFiveSeconds) {
    qx::GameObject* line = engine.CreateGameObject("line");
    line->transform()->SetPosition({3, 0, 0});
    qx::GameObject* go = engine.CreateGameObject("counter");
    auto* text = go->AddComponent<qx::TextMesh>();
    auto* counter = go->AddComponent<Story16PopulationScr>();
    counter->boarder = line->transform();
    counter->tmp = text;
    engine.RunFrames(2);
    EXPECT_EQ(text->text, "0");
    MoveHero(6, 1);
    EXPECT_EQ(text->text, "0");  // not yet asked again
    Seconds(5);
    EXPECT_EQ(text->text, "1");
    Hero().hero->SetActive(false);  // a hero gone from the level no longer counts
    Seconds(5);
    EXPECT_EQ(text->text, "0");
}

// At speed 100 and frames of 0.1 s the tiles turn 10 degrees a frame. The limit of 25 is tested
// after the move, so the swing goes on to 30 and the next frame brings it back to 20; the other
// side does the same at -30.
TEST_F(Story16To18Test, SwingingTilesReverseOneFrameAfterPassingEachEnd) {
    auto* tiles = engine.CreateGameObject("tiles")->AddComponent<Story18RotateTiles>();
    tiles->speed = 100;
    tiles->maxDist = 25;
    std::vector<float> angles;
    for (int i = 0; i < 9; ++i) {
        engine.Frame(0.1f);
        // Rounded because the sum of float steps is not exact, and the list below is compared for
        // equality.
        angles.push_back(std::round(tiles->allDist));
    }
    // 10, 20, 30 (past the end: turns back), then down past -25, then up again.
    EXPECT_EQ(angles, (std::vector<float>{10, 20, 30, 20, 10, 0, -10, -20, -30}));
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(std::round(tiles->allDist), -20);
    // The angle is read back as -20 and not wrapped to 340, so the swing passes through zero
    // without a jump.
    EXPECT_NEAR(tiles->transform()->localEulerAngles().z, -20, 0.01f);
}

TEST_F(Story16To18Test, TheLensZoomsFarOutOnceAndComesBackOnAUseOrAClick) {
    MyCameraScr& cam = *MyCameraScr::instance;
    // The camera's own width is remembered, as it is both what must stay untouched during the zoom
    // and the size the view has to return to.
    const float fixed = cam.fixWidth;
    qx::GameObject* frame = engine.CreateGameObject("rama");
    frame->SetActive(false);
    auto* lens = engine.CreateGameObject("lens")->AddComponent<Story18ZoomStuff>();
    lens->rama = frame;
    lens->ausVz = Sound("open");
    lens->ausVz_r = Sound("close");
    lens->StartUse();
    EXPECT_TRUE(lens->isUsing);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(lens->ausVz->PlayCount(), 1);
    // StartUse works as a switch, but for a short time after a change it is ignored, so a double
    // press does not close the lens at once. StopUse does not end the zoom either.
    lens->StartUse();  // a second press inside the guard: still zoomed out
    lens->StopUse();
    EXPECT_TRUE(lens->isUsing);
    Seconds(0.3f);
    EXPECT_NEAR(cam.size.x, 256, 0.5f);
    // The zoom alters only the current size. The fixed width stays as it was, which gives the way
    // back its goal.
    EXPECT_EQ(cam.fixWidth, fixed);
    // Past the guard a use brings the view back over a second.
    Seconds(0.3f);
    // About 0.6 s after the opening the guard is over, so the same call now closes the lens and
    // plays the other sound.
    lens->StartUse();
    EXPECT_FALSE(lens->isUsing);
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(lens->ausVz_r->PlayCount(), 1);
    Seconds(1.1f);
    EXPECT_NEAR(cam.size.x, fixed, 0.5f);
    // In use, a click anywhere ends it once the guard is over.
    lens->StartUse();
    // This click falls inside the guard and is ignored. The button is then released and pressed
    // anew, so the later click is a fresh press and not the old one still held.
    qx::Input::FeedMouseButton(0, true);
    engine.Step();
    EXPECT_TRUE(lens->isUsing);
    qx::Input::FeedMouseButton(0, false);
    Seconds(0.6f);
    qx::Input::FeedMouseButton(0, true);
    engine.Step();
    EXPECT_FALSE(lens->isUsing);
    qx::Input::FeedMouseButton(0, false);
}

// The script works in two beats. About a second after ChangeText the flicker objects appear while
// the old sign and the dialogue still stand; about a second later the flicker goes, the signs
// change places and the box closes. The checks at 0.9, 1.1 and 2.1 s sit on either side of these
// moments.
TEST_F(Story16To18Test, HackerFlickersThenSwapsTheSignsAndCutsTheDialogue) {
    auto* source = engine.CreateGameObject("talker")->AddComponent<OneLine>();
    Dialog& box = *Ui().GetDialog();
    box.ShowDialog(source);
    ASSERT_TRUE(box.isShow());
    qx::GameObject* oldSign = engine.CreateGameObject("l0");
    qx::GameObject* newSign = engine.CreateGameObject("l2");
    newSign->SetActive(false);
    std::vector<qx::GameObject*> flicker = {engine.CreateGameObject("g1"), engine.CreateGameObject("g2")};
    auto* hacker = engine.CreateGameObject("hacker")->AddComponent<StoryOnly::Story18HakerChangeText>();
    hacker->l0 = oldSign;
    hacker->l2 = newSign;
    for (auto* g : flicker) {
        // Hidden at first, so that seeing them active later is the script's doing.
        g->SetActive(false);
        hacker->go1mas.emplace_back(g);
    }
    hacker->ChangeText();
    Seconds(0.9f);
    EXPECT_FALSE(flicker[0]->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(flicker[0]->activeSelf());
    EXPECT_TRUE(flicker[1]->activeSelf());
    EXPECT_TRUE(oldSign->activeSelf());
    EXPECT_TRUE(box.isShow());
    Seconds(1);
    EXPECT_FALSE(flicker[0]->activeSelf());
    EXPECT_FALSE(oldSign->activeSelf());
    EXPECT_TRUE(newSign->activeSelf());
    EXPECT_FALSE(box.isShow());
}
