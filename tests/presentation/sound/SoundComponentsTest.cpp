// The small sound components of scenes and templates.
#include "SoundFixture.h"
#include <nlohmann/json.hpp>

#include "platform/PlayerPrefs.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/sound/CheckMySoundScr.h"
#include "presentation/sound/MyAUS.h"
#include "presentation/sound/MyAUSControllScr.h"
#include "presentation/sound/MyMusicBox.h"
#include "presentation/sound/MyPlaySoundAndDestroyScr.h"
#include "presentation/sound/MyPlaySoundOnEnableScr.h"
#include "presentation/sound/MySoundButtonScr.h"
#include "presentation/sound/MySoundCollisionScr.h"
#include "presentation/sound/MySoundOnCameraScr.h"
#include "presentation/sound/MySoundOnTriggerScr.h"
#include "presentation/sound/MyVolumeScr.h"
#include "presentation/sound/PlaySoundOnClickScr.h"
#include "presentation/sound/Rb2dReadWrite.h"
#include "presentation/sound/SoundBarScr.h"
#include "presentation/sound/SoundOnEnable.h"

using nlohmann::json;

// Both components bring the volume to 0 when the switch they watch is off, and leave the player's
// own volume otherwise.
TEST_F(SoundTest, SwitchesMuteThePlayersTheyWatch) {
    struct Case {
        const char* component;
        json fields;
        bool sound, music;
        float volume;
    };
    // Sound and music are opposite in each case, so a component that watched the wrong one would
    // give the wrong volume. `SoundOnEnable` watches sound by default and music when `isSound` is
    // false.
    const Case cases[] = {
        {"CheckMySoundScr", json::object(), true, false, 0.6f},
        {"CheckMySoundScr", json::object(), false, true, 0.f},
        {"SoundOnEnable", json::object(), true, false, 0.6f},
        {"SoundOnEnable", json::object(), false, true, 0.f},
        {"SoundOnEnable", {{"isSound", false}}, true, false, 0.f},
        {"SoundOnEnable", {{"isSound", false}}, false, true, 0.6f},
    };
    for (const Case& c : cases) {
        // The switches are set before the object exists, because the components look at them as it
        // comes up.
        MyConst::isSound = c.sound;
        MyConst::isMusic = c.music;
        json comp = c.fields;
        comp["type"] = c.component;
        auto* go = Speaker("muted", json::array({comp}), "one", 0.6f);
        EXPECT_FLOAT_EQ(Player(go)->volume, c.volume) << c.component << " " << c.fields.dump() << c.sound;
    }
    // The check runs again whenever the object is switched on.
    MyConst::isSound = false;
    // Created with sound off, this player starts at 0. Getting back to 0.6 means the component has
    // kept the original volume to restore it.
    auto* go = Speaker("checked", json::array({{{"type", "CheckMySoundScr"}}}), "one", 0.6f);
    MyConst::isSound = true;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(Player(go)->volume, 0.6f);
}

TEST_F(SoundTest, PlayOnEnableWithBankNumberAndOnce) {
    json bank = {{"name", "bank"},
                 {"components", {{{"type", "SoundBarScr"}}}},
                 {"children", {{{"name", "s0"}, {"components", {{{"type", "AudioSource"}, {"clip", "one"}}}}}}}};
    // The bank comes first, because the speaker below already plays number 0 through it while it's
    // being created.
    auto* bar = engine.InstantiateJson(bank, "test")->GetComponent<SoundBarScr>();
    auto* go = Speaker("enable", json::array({{{"type", "MyPlaySoundOnEnableScr"}, {"id", 0}, {"aus", ""}, {"once", true}}}));
    EXPECT_EQ(Player(go)->PlayCount(), 1);
    EXPECT_EQ(bar->aus[0]->PlayCount(), 1);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Player(go)->PlayCount(), 1) << "once: the first enabling only";

    auto* again = Speaker("again", json::array({{{"type", "MyPlaySoundOnEnableScr"}, {"aus", ""}}}));
    // Lets the clip advance, so that a time of 0 after the next enabling shows a restart and not a
    // sound that never moved.
    engine.RunFrames(20);
    again->SetActive(false);
    again->SetActive(true);
    EXPECT_EQ(Player(again)->PlayCount(), 2);
    EXPECT_EQ(Player(again)->time(), 0.f) << "from the start";
    EXPECT_EQ(bar->aus[0]->PlayCount(), 1) << "no bank number";
    MyConst::isSound = false;
    again->SetActive(false);
    again->SetActive(true);
    EXPECT_EQ(Player(again)->PlayCount(), 2);
}

// The volume is the length of the relative velocity divided by `speed`, held at 1. With `speed` 4,
// (0, -2) gives 2 / 4 = 0.5, and (3, 4) gives 5 / 4, which is cut to 1.
TEST_F(SoundTest, CollisionVolumeFollowsTheRelativeSpeed) {
    // `layermask` has one bit per layer, and 1 << 3 lets through layer 3 only.
    auto* go = Speaker("knock", json::array({{{"type", "MySoundCollisionScr"}, {"speed", 4}, {"layermask", 1 << 3}}}));
    auto* knock = go->GetComponent<MySoundCollisionScr>();
    auto* other = engine.CreateGameObject("other");
    other->layer = 3;
    // Calls the handler directly with a hand-made collision, so no physics has to run and the
    // speed is exact.
    auto hit = [&](float vx, float vy) {
        qx::Collision2D c;
        c.gameObject = other;
        c.relativeVelocity = {vx, vy};
        knock->OnCollisionEnter2D(c);
    };
    struct Case {
        float vx, vy, volume;
    };
    for (const Case& c : {Case{8, 0, 1.f}, Case{0, -2, 0.5f}, Case{3, 4, 1.f}, Case{1.2f, 1.6f, 0.5f}}) {
        hit(c.vx, c.vy);
        EXPECT_FLOAT_EQ(Player(go)->volume, c.volume) << c.vx << "," << c.vy;
        EXPECT_TRUE(Player(go)->isPlaying());
    }
    const int plays = Player(go)->PlayCount();
    other->layer = 4;
    hit(8, 0);
    MyConst::isSound = false;
    // Back on the accepted layer, so that only the sound switch can be keeping this hit silent.
    other->layer = 3;
    hit(8, 0);
    EXPECT_EQ(Player(go)->PlayCount(), plays) << "other layers and sound off stay silent";
}

TEST_F(SoundTest, TriggerPlaysForItsTagOnceWhenAsked) {
    auto* go = Speaker("area", json::array({{{"type", "MySoundOnTriggerScr"}, {"tag", "Player"}, {"once", true}}}));
    auto* area = go->GetComponent<MySoundOnTriggerScr>();
    auto* hero = engine.CreateGameObject("hero");
    hero->tag = "Player";
    auto* heroCol = hero->AddComponent<qx::BoxCollider2D>();
    auto* stranger = engine.CreateGameObject("stranger")->AddComponent<qx::BoxCollider2D>();
    // An object without the tag is ignored and doesn't use up the single play, as the hero's entry
    // right after shows.
    area->OnTriggerEnter2D(stranger);
    EXPECT_EQ(Player(go)->PlayCount(), 0);
    area->OnTriggerEnter2D(heroCol);
    area->OnTriggerEnter2D(heroCol);
    EXPECT_EQ(Player(go)->PlayCount(), 1);
    EXPECT_TRUE(area->disable);
    // Sound off: the once is still spent.
    auto* quiet = Speaker("quiet", json::array({{{"type", "MySoundOnTriggerScr"}, {"tag", "Player"}, {"once", true}}}));
    MyConst::isSound = false;
    quiet->GetComponent<MySoundOnTriggerScr>()->OnTriggerEnter2D(heroCol);
    EXPECT_EQ(Player(quiet)->PlayCount(), 0);
    EXPECT_TRUE(quiet->GetComponent<MySoundOnTriggerScr>()->disable);
}

TEST_F(SoundTest, VolumeFadeReachesItsTargetThenSwitchesItsObjectOff) {
    // From 0.8 to 0 in 2 s: 0.4 is left after 1 s. The later checks at 1.95 s and 2.05 s lie on
    // either side of the end, when the object is switched off.
    auto* go = Speaker("fade", json::array({{{"type", "MyVolumeScr"}, {"time", 2}, {"needVolume", 0}}}), "one", 0.8f);
    Player(go)->loop = true;
    Player(go)->Play();
    Seconds(1);
    EXPECT_NEAR(Player(go)->volume, 0.4f, 0.02f);
    EXPECT_TRUE(go->activeSelf());
    Seconds(0.95f);
    EXPECT_TRUE(go->activeSelf());
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Player(go)->volume, 0.f);
    EXPECT_FALSE(go->activeSelf());
    MyConst::isSound = false;
    // Sound is off before the object is created, so there's no fade to wait for.
    auto* off = Speaker("off", json::array({{{"type", "MyVolumeScr"}}}));
    EXPECT_FALSE(off->activeSelf()) << "with sound off the object goes at once";
}

// Each target in `volume` is approached by the matching `speed` per frame; reaching one moves `id`
// on to the next.
TEST_F(SoundTest, VolumeProgrammeStepsThroughItsTargets) {
    auto* go = Speaker("prog",
                       json::array({{{"type", "MyAUSControllScr"},
                                     {"onEnable", true},
                                     {"disableOnEnd", true},
                                     {"volume", {0.5, 1.0}},
                                     {"speed", {0.1, 0.25}}}}),
                       "one", 0.f);
    auto* prog = go->GetComponent<MyAUSControllScr>();
    EXPECT_TRUE(prog->flag);
    // Three frames of 0.1 give 0.3, and two more reach the first target, 0.5. From there 0.25 a
    // frame needs two frames to 1, after which `flag` drops and `id` returns to 0, ready for
    // another run.
    engine.RunFrames(3);
    EXPECT_NEAR(Player(go)->volume, 0.3f, 1e-5);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(Player(go)->volume, 0.5f);
    EXPECT_EQ(prog->id, 1);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(Player(go)->volume, 0.75f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(Player(go)->volume, 1.f);
    EXPECT_FALSE(prog->flag);
    EXPECT_EQ(prog->id, 0);
    EXPECT_FALSE(go->activeSelf()) << "disableOnEnd";

    // Started by `flag` in the template instead of `onEnable`. The last step is cut short: from 0
    // the volume goes to 0.25 and then to 0.3, not 0.5. Without `disableOnEnd` the object stays
    // on.
    auto* one = Speaker("one speed", json::array({{{"type", "MyAUSControllScr"}, {"flag", true}, {"volume", {0.0, 0.3}}, {"speed", {0.25}}}}));
    engine.RunFrames(7);
    EXPECT_FLOAT_EQ(Player(one)->volume, 0.3f) << "one speed serves every step";
    EXPECT_TRUE(one->activeSelf());
    MyConst::isMusic = false;
    // One frame is enough, and it works even though the last target was reached before: the music
    // switch overrides the programme's result.
    engine.RunFrames(1);
    EXPECT_EQ(Player(one)->volume, 0.f) << "music off holds it at 0";
}

TEST_F(SoundTest, OneShotPlaysAndGoesAfterTheClipAndALittle) {
    MyConst::isSound = false;  // callers ask the switch; the one-shot itself does not
    auto* go = engine.CreateGameObject("shot");
    // The source is added without a clip; `Play` supplies it.
    go->AddComponent<qx::AudioSource>();
    auto* shot = go->AddComponent<MyPlaySoundAndDestroyScr>();
    // The reference turns false once the object is destroyed. The raw `go` must not be used after
    // that point, so the final check goes through `ref`.
    qx::Ref<qx::GameObject> ref = go;
    shot->Play(qx::AudioClips::Get("half"));
    EXPECT_TRUE(Player(go)->isPlaying());
    // The object goes 0.5 + 0.3 = 0.8 s after the start, so 0.75 s and 0.85 s enclose the moment.
    Seconds(0.75f);
    EXPECT_TRUE(ref) << "still there 0.75 s after a 0.5 s clip";
    EXPECT_FALSE(Player(go)->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(ref) << "gone 0.3 s after the clip";
}

TEST_F(SoundTest, OnScreenPlayersAndTheHeroRelay) {
    auto* near = Speaker("near", json::array({{{"type", "MyAUS"}}}));
    auto* far = Speaker("far", json::array({{{"type", "MyAUS"}}}));
    far->transform()->SetPosition({50, 0, 0});
    // Stands as far out as `far`, so `isGlobal` is the only thing that lets it play.
    auto* global = Speaker("global", json::array({{{"type", "MyAUS"}, {"isGlobal", true}}}));
    global->transform()->SetPosition({50, 0, 0});
    for (auto* go : {near, far, global}) go->GetComponent<MyAUS>()->Play();
    EXPECT_TRUE(Player(near)->isPlaying());
    EXPECT_FALSE(Player(far)->isPlaying());
    EXPECT_TRUE(Player(global)->isPlaying());

    json onCamera = {{"name", "cam"}, {"position", {3, 3, 0}}, {"components", {{{"type", "AudioSource"}, {"clip", "one"}}, {{"type", "MySoundOnCameraScr"}}}}};
    EXPECT_TRUE(Player(engine.InstantiateJson(onCamera, "test"))->isPlaying());
    // The same template is used again with another position; (3, 3) is in view and (30, 0) is not.
    onCamera["position"] = {30, 0, 0};
    EXPECT_FALSE(Player(engine.InstantiateJson(onCamera, "test"))->isPlaying());

    // Another player's hero plays the numbers its sound set writes through the bank on its parent.
    json player = {{"name", "player"},
                   {"components", {{{"type", "SoundBarScr"}}}},
                   {"children",
                    {{{"name", "s0"}, {"components", {{{"type", "AudioSource"}, {"clip", "one"}}}}},
                     {{"name", "hero"}, {"components", {{{"type", "Rb2dReadWrite"}}}}}}}};
    auto* other = engine.InstantiateJson(player, "test");
    auto* bank = other->GetComponent<SoundBarScr>();
    auto* relay = other->transform()->Find("hero")->gameObject()->GetComponent<Rb2dReadWrite>();
    EXPECT_FALSE(relay->isRead);
    // `soundId` works as a one-place mailbox: a number written here is taken on the next frame and
    // replaced by -1, whether or not a sound comes of it.
    relay->soundId = 0;
    engine.RunFrames(1);
    EXPECT_EQ(relay->soundId, -1);
    EXPECT_EQ(bank->aus[0]->PlayCount(), 1);
    relay->soundId = 0;
    engine.RunFrames(1);
    EXPECT_EQ(bank->aus[0]->PlayCount(), 1) << "not started again while it plays";
    // Silences the player first, so the unchanged count below comes from the position and not from
    // a sound still running.
    bank->aus[0]->Stop();
    relay->transform()->SetPosition({40, 0, 0});
    relay->soundId = 0;
    engine.RunFrames(1);
    EXPECT_EQ(bank->aus[0]->PlayCount(), 1) << "off screen";
    EXPECT_EQ(relay->soundId, -1);

    // Child 1 is the hero. The tag goes into the template, so it's there when the object is
    // created, and it turns the relay into the reading side with `isRead` true.
    player["children"][1]["tag"] = "Player";
    auto* mine = engine.InstantiateJson(player, "test");
    auto* own = mine->transform()->Find("hero")->gameObject()->GetComponent<Rb2dReadWrite>();
    EXPECT_TRUE(own->isRead);
    own->soundId = 0;
    engine.RunFrames(1);
    EXPECT_EQ(own->soundId, -1);
    // The number is still consumed, but the bank on the parent isn't asked to play it.
    EXPECT_EQ(mine->GetComponent<SoundBarScr>()->aus[0]->PlayCount(), 0) << "the local hero's own set plays";
}

TEST_F(SoundTest, SoundButtonClicksOnlyWhenTurningSoundOff) {
    json bank = {{"name", "bank"},
                 {"components", {{{"type", "SoundBarScr"}}}},
                 {"children", {{{"name", "s0"}, {"components", {{{"type", "AudioSource"}, {"clip", "one"}}}}}}}};
    auto* bar = engine.InstantiateJson(bank, "test")->GetComponent<SoundBarScr>();
    // `PlaySoundOnClickScr` stands ahead of `MySoundButtonScr` in the list. Its bank click depends
    // on being asked while sound is still on, so keep this order.
    json button = {{"name", "soundBtn"},
                   {"components",
                    {{{"type", "AudioSource"}, {"clip", "half"}},
                     {{"type", "Image"}},
                     {{"type", "Button"}},
                     {{"type", "PlaySoundOnClickScr"}, {"sound_id", 0}},
                     {{"type", "MySoundButtonScr"}, {"On", "square"}, {"Off", "circle"}, {"img", ""}, {"text", "label"}, {"sClick", ""}}}},
                   {"children", {{{"name", "label"}, {"components", {{{"type", "Text"}}}}}}}};
    auto* go = engine.InstantiateJson(button, "test");
    auto* btn = go->GetComponent<MySoundButtonScr>();
    auto* click = Player(go);
    auto* label = go->transform()->Find("label")->gameObject()->GetComponent<qx::Text>();

    // Runs the button's listeners directly, with no pointer input.
    go->GetComponent<qx::Button>()->onClick.Invoke();
    EXPECT_FALSE(MyConst::isSound);
    // The fallback 1 is the opposite of the expected 0, so a setting that was never saved would
    // fail here. The read after the second click uses 0 for the same reason.
    EXPECT_EQ(qx::PlayerPrefs::GetInt("sound", 1), 0);
    EXPECT_EQ(click->PlayCount(), 1) << "the click plays once, before the sound goes";
    EXPECT_EQ(btn->l, 0);
    EXPECT_EQ(label->color, MyConst::UI_COLOR_DEACTIVE);
    EXPECT_EQ(go->GetComponent<qx::Image>()->sprite, btn->Off);
    EXPECT_EQ(bar->aus[0]->PlayCount(), 1) << "its bank click, asked before the switch flipped";

    go->GetComponent<qx::Button>()->onClick.Invoke();
    EXPECT_TRUE(MyConst::isSound);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("sound", 0), 1);
    EXPECT_EQ(click->PlayCount(), 1) << "turning sound on plays no click";
    EXPECT_EQ(label->color, MyConst::MAIN_UI_COLOR);
    EXPECT_EQ(go->GetComponent<qx::Image>()->sprite, btn->On);

    // A button shows the switch as it is when enabled.
    MyConst::isSound = false;
    // The switch was changed behind the button's back; only switching the object off and on makes
    // it read the value again.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(btn->l, 0);
}

TEST_F(SoundTest, MusicButtonStopsAndStartsTheMusic) {
    json music = {{"name", "music"},
                  {"components", {{{"type", "AudioSource"}, {"clip", "one"}, {"loop", true}}, {{"type", "MyMusicBox"}}}},
                  {"children", {{{"name", "idle"}, {"components", {{{"type", "AudioSource"}, {"clip", "one"}, {"loop", true}}}}}}}};
    auto* box = engine.InstantiateJson(music, "test")->GetComponent<MyMusicBox>();
    // `soundButton` false makes the same component work on the music switch and its saved setting,
    // leaving sound as it was.
    json button = {{"name", "musicBtn"},
                   {"components", {{{"type", "Button"}}, {{"type", "MySoundButtonScr"}, {"soundButton", false}}}}};
    auto* go = engine.InstantiateJson(button, "test");
    EXPECT_TRUE(box->aus->isPlaying());
    // The test makes no call to the box: the click itself has to reach both tracks, and the second
    // click starts them again.
    go->GetComponent<qx::Button>()->onClick.Invoke();
    EXPECT_FALSE(MyConst::isMusic);
    EXPECT_TRUE(MyConst::isSound);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("music", 1), 0);
    EXPECT_FALSE(box->aus->isPlaying());
    EXPECT_FALSE(box->ausStay->isPlaying());
    go->GetComponent<qx::Button>()->onClick.Invoke();
    EXPECT_TRUE(box->aus->isPlaying());
    EXPECT_TRUE(box->ausStay->isPlaying());
}
