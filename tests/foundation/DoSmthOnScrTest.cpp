#include "foundation/DoSmthOnScr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeTargets.h"
#include "foundation/DSEnableScriptScr.h"
#include "foundation/DSPlaySoundScr.h"
#include "platform/audio/AudioSource.h"
#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

using nlohmann::json;

namespace {

// A caller as a button would be: one relay field.
class RelayHolder : public qx::Component {
public:
    DoSmthRef relay;
};

class DoSmthOnScrTest : public ::testing::Test {
protected:
    ~DoSmthOnScrTest() override { MyConst::isSound = true; }
    qx::Engine engine;
};

} // namespace

QX_COMPONENT(RelayHolder) {
    r.field("relay", &RelayHolder::relay);
}

TEST_F(DoSmthOnScrTest, PlaySoundRelayPlaysOnlyWithSoundOn) {
    auto* go = engine.CreateGameObject("speaker");
    go->SetActive(false);
    auto* relay = go->AddComponent<DSPlaySoundScr>();
    auto* audio = go->AddComponent<qx::AudioSource>(); // added after the relay: taken when it wakes
    audio->clip = qx::AudioClip::Create("beep", std::vector<int16_t>(4410), 1, 44100);
    go->SetActive(true);
    for (bool sound : {true, false}) {
        audio->Stop();
        MyConst::isSound = sound;
        relay->doThis(3);
        relay->undoThis(3);
        EXPECT_EQ(audio->isPlaying(), sound);
    }
}

TEST_F(DoSmthOnScrTest, RelayFieldsHoldAComponentOrAnEnableRecord) {
    json node = {{"name", "root"},
                 {"components",
                  {{{"type", "RelayHolder"},
                    {"relay", {{"enableScript", {{"target", "door"}, {"component", "Probe"}}}}}}}},
                 {"children",
                  {{{"name", "door"}, {"components", {{{"type", "Probe"}, {"enabled", false}}}}},
                   {{"name", "speaker"},
                    {"components",
                     {{{"type", "AudioSource"}},
                      {{"type", "DSPlaySoundScr"}},
                      {{"type", "RelayHolder"}, {"relay", "speaker"}}}}}}}};
    auto* root = engine.InstantiateJson(node, "test");
    auto* holder = root->GetComponent<RelayHolder>();
    auto* door = root->transform()->Find("door")->gameObject()->GetComponent<Probe>();
    ASSERT_TRUE(holder->relay);
    holder->relay->undoThis(0);
    EXPECT_FALSE(door->enabled());
    holder->relay->doThis(0);
    EXPECT_TRUE(door->enabled());

    auto* speaker = root->transform()->Find("speaker")->gameObject();
    EXPECT_EQ(speaker->GetComponent<RelayHolder>()->relay.get(), speaker->GetComponent<DSPlaySoundScr>());

    // A copy gets its own record, pointing into the copy.
    auto* copy = engine.Instantiate(root);
    auto* copyDoor = copy->transform()->Find("door")->gameObject()->GetComponent<Probe>();
    copyDoor->SetEnabled(false);
    copy->GetComponent<RelayHolder>()->relay->doThis(0);
    EXPECT_TRUE(copyDoor->enabled());
    EXPECT_NE(copy->GetComponent<RelayHolder>()->relay.get(), holder->relay.get());
}

TEST_F(DoSmthOnScrTest, AnObjectWithoutARelayIsAContentError) {
    json node = {{"name", "root"}, {"components", {{{"type", "RelayHolder"}, {"relay", ""}}}}};
    EXPECT_THROW(engine.InstantiateJson(node, "test"), qx::ContentError);
}
