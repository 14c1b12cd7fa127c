/*
 * Plays a small JSON timeline against real objects and checks where the curve puts a transform and
 * which components receive signals. The fixture builds a timeline object and a bound object, each
 * with a child, and puts a CueTaker at each place a signal goes. Tests then move time with
 * Advance, or with an engine frame, and read the recorded cues.
 */
#include "RenderFixture.h"

#include <nlohmann/json.hpp>

#include "platform/Registry.h"
#include "platform/render/PlayableDirector.h"

using namespace qx;
using nlohmann::json;

// Takes the timeline's signals.
class CueTaker : public Component {
public:
    std::vector<std::string> cues;
    void Cue(std::string name) { cues.push_back(std::move(name)); }
};
// Registers Cue under the name that the timeline's signals give as their function.
QX_COMPONENT(CueTaker) { r.method("Cue", &CueTaker::Cue); }

namespace {
// The signals aren't listed in order of time, so firing in order can't come from their place in
// the list. Without a binding a signal goes to the timeline's own object; binding 0 is the first
// entry of bindings, and a path leads on to a child.
const char* kLine = R"({"length": 2,
  "curves": [{"path": "box", "property": "position", "keys": [[0, [0, 0]], [2, [4, 0]]]}],
  "signals": [{"time": 1.5, "binding": 0, "function": "Cue", "args": ["late"]},
              {"time": 0, "function": "Cue", "args": ["start"]},
              {"time": 1, "binding": 0, "path": "eye", "function": "Cue", "args": ["eye"]}]})";
} // namespace

class PlayableDirectorTest : public RenderTest {
protected:
    PlayableDirectorTest() {
        GameObject* go = engine.CreateGameObject("timeline");
        box = engine.CreateGameObject("box", go->transform())->transform();
        own = go->AddComponent<CueTaker>();
        GameObject* spider = engine.CreateGameObject("spider");
        bound = spider->AddComponent<CueTaker>();
        eye = engine.CreateGameObject("eye", spider->transform())->AddComponent<CueTaker>();
        director = go->AddComponent<PlayableDirector>();
        director->bindings = {Ref<GameObject>(spider)};
        director->SetTimeline(PlayableDirector::FromJson(json::parse(kLine), "test"));
        director->Play();
    }
    Transform* box;
    CueTaker *own, *bound, *eye;
    PlayableDirector* director;
};

TEST_F(PlayableDirectorTest, SignalsFireOnceInTimeOrderAndCurvesFollow) {
    // The curve runs from 0 to 4 in 2 s, so x is 4 * 1.25 / 2 = 2.5, and the signal at 1.5 s is
    // still ahead.
    for (int i = 0; i < 5; ++i) director->Advance(0.25f);  // to 1.25 s
    EXPECT_EQ(own->cues, std::vector<std::string>{"start"});
    EXPECT_EQ(eye->cues, std::vector<std::string>{"eye"});
    EXPECT_TRUE(bound->cues.empty());
    EXPECT_NEAR(box->localPosition().x, 2.5f, 1e-4);
    director->Advance(5.f);  // past the end: the last pose holds and the timeline stops
    EXPECT_EQ(bound->cues, std::vector<std::string>{"late"});
    EXPECT_NEAR(box->localPosition().x, 4.f, 1e-4);
    EXPECT_FALSE(director->playing());
    director->Advance(1.f);
    EXPECT_EQ(bound->cues.size(), 1u);
}

TEST_F(PlayableDirectorTest, SpeedZeroHoldsTheTimelineAndSpeedOneResumesIt) {
    director->Advance(0.5f);
    director->Pause();
    EXPECT_EQ(director->GetSpeed(), 0.f);
    for (int i = 0; i < 10; ++i) director->Advance(0.5f);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    EXPECT_NEAR(box->localPosition().x, 1.f, 1e-4);
    EXPECT_TRUE(eye->cues.empty());
    EXPECT_TRUE(director->playing());  // held, not stopped
    director->Resume();
    // 0.5 + 0.75 = 1.25 s, as the ten steps at speed 0 added nothing.
    director->Advance(0.75f);
    EXPECT_EQ(eye->cues, std::vector<std::string>{"eye"});
    EXPECT_NEAR(box->localPosition().x, 2.5f, 1e-4);
    // Through the engine: the frame moves it on by game time times its speed.
    director->SetSpeed(2);
    // 1.25 + 0.1 * 2 = 1.45 s.
    engine.Frame(0.1f);
    EXPECT_NEAR(director->time(), 1.45, 1e-4);
}

TEST_F(PlayableDirectorTest, ALoopingTimelinePassesEachSignalOnceARound) {
    json j = json::parse(kLine);
    j["loop"] = true;
    director->SetTimeline(PlayableDirector::FromJson(j, "loop"));
    director->Play();
    director->Advance(0.1f);
    // With a length of 2 s, start is passed at 0, 2 and 4 s, eye at 1 and 3, and late at 1.5 and
    // 3.5.
    director->Advance(4.f);  // to 4.1 s: two more rounds begun
    EXPECT_EQ(own->cues.size(), 3u);
    EXPECT_EQ(eye->cues.size(), 2u);
    EXPECT_EQ(bound->cues.size(), 2u);
    EXPECT_TRUE(director->playing());
}
