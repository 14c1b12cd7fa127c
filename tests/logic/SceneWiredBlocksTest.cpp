// Blocks wired in scenes and templates: the activation setter, the event setter, the super tile's
// light setting and the camera-parameter block that sets nothing.
#include "logic/LogicFixture.h"
#include "logic/SetterCamPar.h"
#include "logic/SetterEvents.h"
#include "logic/SetterITAS.h"
#include "logic/SuperTileEditor.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ITileActivateScr.h"

namespace {
// Notes what reached it; a lamp toggles, a door has no toggle of its own.
class ActivationProbe : public qx::Component, public ITileActivateScr {
public:
    // Each call adds its word and a space, so two activations read "on on "; the expected strings
    // in the tests therefore end in a space.
    std::string seen;
    qx::GameObject* from = nullptr;
    void Activate(qx::GameObject* o) override { Note("on", o); }
    void Dectivate(qx::GameObject* o) override { Note("off", o); }
    // `seen` keeps the whole order of calls, while `from` keeps the last caller alone.
    void Note(const char* what, qx::GameObject* o) {
        seen += what;
        seen += ' ';
        from = o;
    }
};
class LampProbe : public ActivationProbe {
public:
    void Switch(qx::GameObject* o) override { Note("switch", o); }
};
} // namespace

QX_COMPONENT(ActivationProbe) {}
QX_COMPONENT(LampProbe) {}

class SceneWiredTest : public LogicTest {
protected:
    // A setter over a lamp, a door and an object with no activation target, wired before it wakes.
    SetterITAS* Setter(int activateNew, bool activate) {
        lamp = engine.CreateGameObject("lamp")->AddComponent<LampProbe>();
        door = engine.CreateGameObject("door")->AddComponent<ActivationProbe>();
        qx::GameObject* plain = engine.CreateGameObject("plain");
        qx::GameObject* go = engine.CreateGameObject("setter");
        // The object is off while it is built, so the setter wakes at SetActive(true) with goList
        // already filled. Added to an active object it would wake on an empty list, and itasMas
        // would miss the lamp and the door.
        go->SetActive(false);
        go->AddComponent<qx::SpriteRenderer>();
        auto* setter = go->AddComponent<SetterITAS>();
        setter->activateNew = activateNew;
        setter->activate = activate;
        setter->goList = {lamp->gameObject(), plain, door->gameObject()};
        go->SetActive(true);
        return setter;
    }
    // Each call of Setter replaces both probes with new ones, so a loop over cases starts with an
    // empty `seen` every time.
    LampProbe* lamp = nullptr;
    ActivationProbe* door = nullptr;
};

TEST_F(SceneWiredTest, TheActivationSetterActsByItsModeOnEveryTargetAsTheSource) {
    struct Case {
        // A negative mode leaves the choice to `activate`: -1 with true gives "on", -1 or -7 with
        // false gives "off". From 0 up the flag is ignored: 0 with true still switches off and 1
        // with false still switches on. 2 toggles and 3 calls nothing.
        int activateNew;
        bool activate;
        // What each probe has noted after two fires, hence every word twice.
        std::string lamp, door;
        size_t switchLines;
    } cases[] = {
        {-1, true, "on on ", "on on ", 0},
        {-1, false, "off off ", "off off ", 0},
        {-7, false, "off off ", "off off ", 0},
        {0, true, "off off ", "off off ", 0},
        {1, false, "on on ", "on on ", 0},
        {2, true, "switch switch ", "", 2},
        {3, true, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activateNew);
        SetterITAS* setter = Setter(c.activateNew, c.activate);
        // Three objects are wired but only the lamp and the door have an activation target, so two
        // entries remain. They are there before the first frame runs.
        ASSERT_EQ(setter->itasMas.size(), 2u);
        engine.RunFrames(1);
        EXPECT_FALSE(setter->GetComponent<qx::SpriteRenderer>()->enabled());
        // Capture starts after the setup, so only lines written by the two fires are counted.
        qx::LogCapture log;
        setter->DoIt();
        setter->DoIt();
        EXPECT_EQ(lamp->seen, c.lamp);
        EXPECT_EQ(door->seen, c.door);
        // In mode 3 nothing is called and `from` stays null, so the caller is checked only where
        // the lamp was reached.
        if (!c.lamp.empty()) {
            EXPECT_EQ(lamp->from, setter->gameObject());
        }
        // Counts log lines that read exactly "Switch". The lamp's own toggle writes a lower-case
        // word to `seen` and not to the log, so mode 2 gives two lines for two fires although two
        // targets are wired.
        size_t switches = 0;
        for (const auto& line : log.Lines())
            switches += line.text == "Switch";
        EXPECT_EQ(switches, c.switchLines);
    }
}

TEST_F(SceneWiredTest, TheActivationSetterCollectsItsTargetsOnceAndAnEmptyListDoesNothing) {
    SetterITAS* setter = Setter(1, true);
    setter->goList.clear(); // later changes are not seen
    setter->DoIt();
    EXPECT_EQ(lamp->seen, "on ");
    // This object is active when the component is added, so the setter wakes with nothing wired;
    // the fire must then pass without a target.
    auto* empty = engine.CreateGameObject("empty")->AddComponent<SetterITAS>();
    empty->DoIt();
    EXPECT_TRUE(empty->itasMas.empty());
}

TEST_F(SceneWiredTest, TheEventSetterInvokesItsWiredEventAndTheCameraBlockSetsNothing) {
    qx::GameObject* go = engine.CreateGameObject("events");
    go->AddComponent<qx::SpriteRenderer>();
    auto* events = go->AddComponent<SetterEvents>();
    int calls = 0;
    events->events.AddListener([&] { ++calls; });
    events->DoIt();
    events->DoIt();
    EXPECT_EQ(calls, 2);
    engine.RunFrames(1);
    EXPECT_FALSE(go->GetComponent<qx::SpriteRenderer>()->enabled());

    qx::GameObject* camGo = engine.CreateGameObject("camera block");
    camGo->AddComponent<qx::SpriteRenderer>();
    auto* cam = camGo->AddComponent<SetterCamPar>();
    // Two values go in and none may come out: the block keeps no parameters, and Refresh must cope
    // with that.
    cam->SetParameters({"3", "4"}, 0);
    cam->Refresh();
    EXPECT_TRUE(cam->GetParameters().empty());
    // No frame has run since this object was made, so the sprite is already hidden without one;
    // the event setter above is checked after a frame.
    EXPECT_FALSE(camGo->GetComponent<qx::SpriteRenderer>()->enabled());
}

TEST_F(SceneWiredTest, TheSuperTileSettingShowsItsLightAfterEachSettingAndEachRespawn) {
    Logic({Decoration(18)});
    // An expression that gives a value beats the parameter: "0" with expression "1" is stored as
    // "1". An empty expression, or one that fails such as xmp(-1,0), leaves the parameter
    // standing. With no parameter at all the earlier isOn is kept, so true is stored as "1" and
    // false as "0".
    struct Case {
        std::vector<std::string> par;
        std::string expr;
        bool before; // isOn before the setting
        bool shown;
        std::vector<std::string> stored;
    } cases[] = {
        {{"1"}, "", false, true, {"1"}},   {{"0"}, "1", false, true, {"1"}},
        {{"1"}, "0", false, false, {"0"}}, {{"1"}, "xmp(-1,0)", false, true, {"1"}},
        {{}, "", true, true, {"1"}},       {{}, "", false, false, {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr);
        qx::GameObject* tile = engine.CreateGameObject("tile");
        qx::GameObject* light = engine.CreateGameObject("light");
        // The light starts in the opposite state to the expected one, so a setting that never
        // touched it would fail the check.
        light->SetActive(!c.shown);
        auto* editor = tile->AddComponent<SuperTileEditor>();
        editor->tileLight = light;
        editor->isOn = c.before;
        // Expressions must be in place before SetParameters, since the light and the stored value
        // are checked straight after that call.
        editor->SetExpressions({c.expr});
        editor->SetParameters(c.par, 0);
        EXPECT_EQ(light->activeSelf(), c.shown);
        EXPECT_EQ(editor->GetParameters(), c.stored);
    }

    // A value found at Init shows from the next respawn on.
    qx::GameObject* light = engine.CreateGameObject("light");
    light->SetActive(false);
    auto* editor = engine.CreateGameObject("tile")->AddComponent<SuperTileEditor>();
    editor->tileLight = light;
    editor->SetExpressions({"1"});
    // Init works out the expression and sets isOn but leaves the light alone; Refresh, the respawn
    // step, is what carries isOn over to the light.
    editor->Init();
    EXPECT_TRUE(editor->isOn);
    EXPECT_FALSE(light->activeSelf());
    editor->Refresh();
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(SceneWiredTest, AControlTileRecordSwitchesItsLitPartAtLoadAndARespawnShowsTheSetting) {
    Logic({"80;50;5;5;1;1;;¶;0;¶;×;1;×;", "80;51;7;5;1;1;;¶;1;¶;", "80;52;9;5;1;1;;",
           "80;53;11;5;1;1;;¶;1;¶;×;0;×;"});
    // False both when the block has no "tileLight" child and when that child is off, so an
    // expected false doesn't tell the two apart.
    auto lit = [&](const char* id) {
        qx::Transform* part = Obj(id)->transform()->Find("tileLight");
        return part && part->gameObject()->activeSelf();
    };
    // Record 50 has parameter 0 but expression 1, so it is lit; 51 is lit by its parameter 1; 52
    // has no parameter and stays dark; 53 has parameter 1 but expression 0, so it is dark.
    const std::vector<bool> expected{true, true, false, false};
    const char* ids[] = {"50", "51", "52", "53"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(lit(ids[i]), expected[i]) << ids[i];
    // Writing isOn directly, against the loaded state of both tiles, shows that the respawn reads
    // the current setting and not the one from the map.
    Block<SuperTileEditor>("52")->isOn = true;
    Block<SuperTileEditor>("51")->isOn = false;
    Gs().RespawnFromStage();
    EXPECT_TRUE(lit("52"));
    EXPECT_FALSE(lit("51"));
}
