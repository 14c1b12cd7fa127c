/*
 * Drives an Animator by hand through a small state machine and checks what comes out: the current
 * state, the events fired, and the poses written to sprites, positions, colours and group alpha.
 * The fixture builds a hero object with a child, loads the controller from JSON text, and the
 * tests then set parameters and call Advance with chosen time steps. Because state and clock carry
 * over from one Advance to the next, the order and size of the steps decide each expected value.
 * The last test feeds the loader faulty controllers and expects exceptions.
 */
#include "RenderFixture.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"

using namespace qx;
using nlohmann::json;

// Receives animation events.
class StepCounter : public Component {
public:
    std::vector<int> steps;
    void Step(int n) { steps.push_back(n); }
};
// Clip events name their function as text, so the method is registered under the same "Step" that
// the JSON uses.
QX_COMPONENT(StepCounter) { r.method("Step", &StepCounter::Step); }

namespace {
// The numbers here are what the tests calculate with. Idle's event lies a quarter of the way
// through its loop, while hit's lies exactly on the clip's end, so it fires only if the end itself
// counts. Run takes its speed from a parameter that defaults to 1, so its clock keeps normal time
// until a test sets "speed".
const char* kController = R"({
  "parameters": {"isRun": "bool", "speed": {"type": "float", "default": 1}, "hit": "trigger"},
  "default": "idle",
  "clips": {
    "idle": {"length": 1, "loop": true,
             "curves": [{"property": "sprite", "keys": [[0, "square"], [0.5, "circle"]]}],
             "events": [{"time": 0.25, "function": "Step", "args": [1]}]},
    "run": {"length": 0.5, "loop": true,
            "curves": [{"path": "body", "property": "position", "keys": [[0, [0, 0]], [0.5, [2, 1]]]},
                       {"property": "color", "keys": [[0, "#FFFFFF"], [0.5, "#FFFFFF00"]]}]},
    "hit": {"length": 0.5, "loop": false, "events": [{"time": 0.5, "function": "Step", "args": [9]}]}
  },
  "states": {"idle": {"clip": "idle"}, "run": {"clip": "run", "speedParameter": "speed"}, "hit": {"clip": "hit"}},
  "transitions": [
    {"from": "idle", "to": "run", "conditions": [["isRun", "true"]]},
    {"from": "run", "to": "idle", "conditions": [["isRun", "false"]]},
    {"from": "any", "to": "hit", "conditions": [["hit"]]},
    {"from": "hit", "to": "idle", "exitTime": 1}
  ]})";
} // namespace

class AnimatorTest : public RenderTest {
protected:
    AnimatorTest() {
        go = engine.CreateGameObject("hero");
        // Run's position curve has the path "body", which is found as a child of the Animator's
        // object; the curves without a path pose the hero itself.
        body = engine.CreateGameObject("body", go->transform());
        sr = go->AddComponent<SpriteRenderer>();
        counter = go->AddComponent<StepCounter>();
        anim = go->AddComponent<Animator>();
        anim->SetController(AnimatorController::FromJson(json::parse(kController), "hero"));
    }
    GameObject* go;
    GameObject* body;
    SpriteRenderer* sr;
    StepCounter* counter;
    Animator* anim;
};

TEST_F(AnimatorTest, ParametersDriveStateChanges) {
    const float dt = 0.1f;
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("idle"));
    anim->Advance(dt);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("idle"));
    anim->SetBool("isRun", true);
    anim->Advance(dt);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("run"));
    // The state's speed parameter scales its clock.
    anim->SetFloat("speed", 2.f);
    anim->Advance(dt);
    // The step that entered run already counted 0.1 s on run's clock at speed 1. This step adds
    // 0.1 * 2 = 0.2 s, so 0.3 s of a 0.5 s clip gives 0.6.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, (0.1f + 0.2f) / 0.5f, 1e-5);
    // A trigger leads from any state and is used up by the transition.
    anim->SetTrigger("hit");
    anim->Advance(dt);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("hit"));
    anim->Advance(dt);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("hit"));
    // The hit clip plays out, then its exit time returns to idle; isRun is still on, so run follows.
    for (int i = 0; i < 4; ++i) anim->Advance(dt);
    // Hit's clock stood at 0.2 s before the loop. Three steps bring it to its 0.5 s end and fire
    // the event, and the fourth takes the exit to idle.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("idle"));
    anim->Advance(dt);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("run"));
    // Only hit's 9 appears: both visits to idle ended at 0.1 s, short of its event at 0.25 s.
    EXPECT_EQ(counter->steps, (std::vector<int>{9}));

    EXPECT_TRUE(anim->Play("idle", 0.5f));
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6);
    LogCapture log;
    EXPECT_FALSE(anim->Play("fly"));
    anim->SetBool("nope", true);
    // Setting an unknown parameter must not create it, so reading it back still gives false.
    EXPECT_FALSE(anim->GetBool("nope"));
    EXPECT_TRUE(log.Contains("fly"));
    EXPECT_TRUE(log.Contains("nope"));
}

TEST_F(AnimatorTest, EventsFireOncePerPlayEvenOverLongFrames) {
    struct Case {
        std::vector<float> frames;
        size_t events;
    };
    // Idle's event sits at 0.25 s of a 1 s loop.
    const Case cases[] = {
        {{0.2f}, 0},
        {{0.25f}, 1},
        {{0.2f, 0.1f, 0.1f}, 1},
        {{0.3f, 1.0f}, 2},
        {{3.1f}, 3},
    };
    for (auto& c : cases) {
        // Play puts the clock back to 0 and the list is emptied, which keeps one case from
        // affecting the next. An event landing exactly on a step's end counts in that step and not
        // again in the following one. A single step of 3.1 s passes 0.25, 1.25 and 2.25, hence
        // three events.
        anim->Play("idle");
        counter->steps.clear();
        for (float f : c.frames) anim->Advance(f);
        EXPECT_EQ(counter->steps.size(), c.events) << c.frames.size() << " frames, first " << c.frames[0];
    }
}

TEST_F(AnimatorTest, ClipsPoseSpritesPositionsAndColours) {
    anim->Advance(0.1f);
    EXPECT_EQ(sr->sprite, Sprites::Get("square"));
    // The clock goes from 0.1 to 0.6 s, past the sprite key at 0.5. It also passes idle's event at
    // 0.25, which puts a 1 in the counter's steps.
    anim->Advance(0.5f);
    EXPECT_EQ(sr->sprite, Sprites::Get("circle"));
    anim->SetBool("isRun", true);
    // The whole step counts for run, which is then halfway through its 0.5 s: the body is midway
    // from (0, 0) to (2, 1), and alpha midway from 1 to 0.
    anim->Advance(0.25f);
    Vector3 p = body->transform()->localPosition();
    EXPECT_NEAR(p.x, 1.f, 1e-5);
    EXPECT_NEAR(p.y, 0.5f, 1e-5);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-5);
    // Animators step in the engine's frames too.
    anim->Play("idle");
    engine.RunFrames(15);  // a quarter second
    EXPECT_EQ(counter->steps, (std::vector<int>{1}));
}

TEST_F(AnimatorTest, AnAlphaCurveFadesAnInterfaceGroupAndLeavesOthersAlone) {
    // An interface whose panel fades out once, and a plain object on the same curve's path elsewhere.
    GameObject* ui = engine.CreateGameObject("ui");
    GameObject* panel = engine.CreateGameObject("panel", ui->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* rootGroup = ui->AddComponent<CanvasGroup>();
    auto* fade = ui->AddComponent<Animator>();
    fade->SetController(AnimatorController::FromJson(json::parse(R"({"default": "shown", "states": {
        "shown": {"clip": {"length": 1}},
        "gone": {"clip": {"length": 2, "loop": false,
                          "curves": [{"path": "panel", "property": "alpha", "keys": [[0, 1], [2, 0]]}]}}}})"), "ui"));
    fade->Advance(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "the default state leaves the panel as it is";
    fade->Play("gone");
    struct Step {
        float dt, alpha;
    };
    // The steps add up to 0.5, 1.5 and 4.5 s on a 2 s fade, so alpha is 1 - 0.25, then 1 - 0.75.
    // The last step overshoots the end, and as the clip doesn't loop it holds its final 0.
    for (const Step& s : {Step{0.5f, 0.75f}, Step{1.f, 0.25f}, Step{3.f, 0.f}}) {
        fade->Advance(s.dt);
        EXPECT_NEAR(group->alpha, s.alpha, 1e-5) << "after " << s.dt;
    }
    EXPECT_FLOAT_EQ(rootGroup->alpha, 1) << "only the curve's path fades";
    // A path without a group: nothing to fade, nothing else touched.
    auto* lone = engine.CreateGameObject("lone")->AddComponent<Animator>();
    lone->SetController(AnimatorController::FromJson(json::parse(R"({"states": {"gone": {"clip": {"length": 1,
        "curves": [{"property": "alpha", "keys": [[0, 0.5]]}]}}}})"), "lone"));
    lone->Advance(0.5f);
    EXPECT_EQ(lone->gameObject()->GetComponent<CanvasGroup>(), nullptr);
}

TEST(AnimatorController, FaultyDataIsRefusedWithTheName) {
    // Each text breaks one rule: no states, a zero length, an unknown property, an unknown sprite,
    // key times running backwards, a transition to an undefined state, a condition on an
    // undeclared parameter, and a clip name that isn't defined.
    for (const char* bad : {
             R"({"states": {}})",
             R"({"states": {"a": {"clip": {"length": 0}}}})",
             R"({"states": {"a": {"clip": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}}})",
             R"({"states": {"a": {"clip": {"curves": [{"property": "sprite", "keys": [[0, "no_such_sprite"]]}]}}}})",
             R"({"states": {"a": {"clip": {"curves": [{"property": "rotation", "keys": [[1, 0], [0, 1]]}]}}}})",
             R"({"states": {"a": {"clip": {}}}, "transitions": [{"from": "a", "to": "b"}]})",
             R"({"states": {"a": {"clip": {}}}, "transitions": [{"from": "a", "to": "a", "conditions": [["x"]]}]})",
             R"({"states": {"a": {"clip": "missing_clip"}}})",
         }) {
        // Returning normally is a failure. So is any other exception type, including the JSON
        // library's own, which don't derive from std::runtime_error.
        try {
            AnimatorController::FromJson(json::parse(bad), "ctl");
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("\""), std::string::npos) << e.what();
        }
    }
}
