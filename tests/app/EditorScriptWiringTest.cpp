// Logic wired by editor scripts through the buttons, panels and taps (the runs of `quorvex --headless
// --edit`), saved, then the saved map played without a window: each wiring does what it was wired for.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GraveScr.h"
#include "gameplay/LastWord.h"
#include "platform/ui/Text.h"
#include "foundation/MyPool.h"
#include "logic/TextObj.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "support/TempDataFolder.h"
#include "world/GunScr.h"
#include "world/MoveAndBack.h"

#include <string>

namespace {

// An editor script written a line a step: taps and drags at world points, clicks, typed rows.
struct EditorScript {
    int step = 0;
    std::string text;
    std::string chosen; // the catalogue entry in hand: a second press on it would let it go

    EditorScript& Line(const std::string& what) {
        text += std::to_string(step++) + " " + what + "\n";
        return *this;
    }
    static std::string At(float x, float y) { return std::to_string(x) + " " + std::to_string(y); }
    EditorScript& Click(const std::string& name) {
        if (name == "Edit") chosen.clear(); // leaving the build tool lets the entry go
        return Line("click " + name);
    }
    EditorScript& Tap(float x, float y) { return Line("down pointer " + At(x, y)).Line("up pointer " + At(x, y)); }
    // The catalogue entry, then a press dragged over the field.
    EditorScript& Put(const std::string& entry, float x0, float y0, float x1, float y1) {
        if (chosen != entry) Click(entry);
        chosen = entry;
        return Line("down pointer " + At(x0, y0)).Line("move pointer " + At(x1, y1)).Line("up pointer " + At(x1, y1));
    }
    EditorScript& Put(const std::string& entry, float x, float y) { return Put(entry, x, y, x, y); }
    EditorScript& Type(const std::string& field, const std::string& value) {
        return Line("focus " + field).Line("type " + value).Line("down Return").Line("up Return");
    }
    // A "+" pressed, objects tapped, the "+" pressed again.
    EditorScript& Link(const std::string& add, std::initializer_list<std::pair<float, float>> taps) {
        Click(add);
        for (auto [x, y] : taps) Tap(x, y);
        return Click(add);
    }
};

// Ground, the start on the left and the finish on the right; the build tool is left on.
EditorScript Level() {
    EditorScript s;
    s.Click("Build").Put("4 Ground tile", -6, -2, 12, -2).Put("2 Checkpoint", -4, -1).Put("2 Checkpoint", 11, -1);
    return s;
}

class EditorScriptWiringTest : public ::testing::Test {
protected:
    // The script run in the editor on a new map, which it saves; then the saved map is played.
    void EditThenPlay(EditorScript script, int steps, const std::string& keys = "", const std::string& map = "wired") {
        script.Click("Save");
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "edit.txt", script.text));
        HeadlessOptions edit;
        edit.edit = map;
        edit.input = (data.path / "edit.txt").string();
        RunHeadless(engine, edit);
        const auto file = qx::Storage::ReadFile(data.path / "maps" / (map + ".qxmap")).value_or("");
        records = MapFormat::SplitTextMap(MapFormat::ReadMapFile(qx::AsBytes(file)).mapText.value_or("")).records;
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "play.txt", keys.empty() ? "# still\n" : keys));
        HeadlessOptions play;
        play.map = (data.path / "maps" / (map + ".qxmap")).string();
        play.input = (data.path / "play.txt").string();
        play.steps = steps;
        summary = RunHeadless(engine, play);
        ASSERT_NE(SaveLoadMap::instance.get(), nullptr);
    }
    // The played object of the saved record that starts with `prefix` ("73;" the first piston).
    qx::GameObject* Played(const std::string& prefix) const {
        for (const std::string& r : records)
            if (r.rfind(prefix, 0) == 0) {
                const size_t from = r.find(';') + 1;
                return SaveLoadMap::instance->GetObject(r.substr(from, r.find(';', from) - from));
            }
        ADD_FAILURE() << "no record " << prefix << " in " << testing::PrintToString(records);
        return nullptr;
    }
    bool Saved(const std::string& record) const {
        return std::find(records.begin(), records.end(), record) != records.end();
    }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    std::vector<std::string> records;
    nlohmann::json summary;
};

TEST_F(EditorScriptWiringTest, ATriggerFiresASetterThatMovesAPlatform) {
    EditorScript s = Level();
    s.Put("37 Trigger block", 0, -1).Put("44 Position setter", 2, 1).Put("0 Block", 6, 1);
    s.Click("Edit").Tap(0, -1).Link("Trigger/cat0/add", {{2, 1}});
    s.Click("Edit").Tap(2, 1).Type("Setter/x", "9").Type("Setter/y", "3").Link("Setter/cat/add", {{6, 1}});
    EditThenPlay(s, 150, "0 down RightArrow\n");
    EXPECT_TRUE(Saved("37;3;0;-1;0.5;0.5;;¶;1;1;4;§;§;¶;")) << testing::PrintToString(records);
    EXPECT_TRUE(Saved("44;4;2;1;1;1;;¶;9;3;5;¶;")) << testing::PrintToString(records);
    const qx::GameObject* block = Played("0;");
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->transform()->position().x, 9, 1e-3) << "the hero ran through the trigger";
    EXPECT_NEAR(block->transform()->position().y, 3, 1e-3);
}

TEST_F(EditorScriptWiringTest, APulseFiresAGunThatShootsOnlyWhenFired) {
    // Both guns are typed not to fire by themselves; the pulse fires the first every quarter second.
    EditorScript s = Level();
    s.Put("38 Pulse block", 2, 1).Put("53 Aimed gun", 4, 1).Put("53 Aimed gun", 7, 1);
    s.Click("Edit").Tap(4, 1).Click("Values/rows/Fires by itself/toggle").Type("Values/Seconds between shots", "0.1");
    s.Tap(7, 1).Click("Values/rows/Fires by itself/toggle");
    s.Tap(2, 1).Type("Relay/Period (s)", "0.25").Link("Relay/cat/add", {{4, 1}});
    EditThenPlay(s, 62);
    EXPECT_TRUE(Saved("38;3;2;1;1;1;;¶;0.25;4;¶;")) << testing::PrintToString(records);
    EXPECT_TRUE(Saved("53;4;4;1;1;1;;¶;0;0.1;6;¶;")) << testing::PrintToString(records);
    std::vector<const GunScr*> guns;
    for (const char* prefix : {"53;4;", "53;5;"}) {
        const qx::GameObject* go = Played(prefix);
        guns.push_back(go ? go->GetComponent<GunScr>() : nullptr);
        ASSERT_NE(guns.back(), nullptr) << prefix;
    }
    const MyPool* pool = guns[0]->pool.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->queue, 4) << "a shot at each pulse of the first second, not one every 0.1 s";
    EXPECT_NE(guns[0]->bullet.get(), nullptr);
    EXPECT_EQ(guns[1]->bullet.get(), nullptr) << "the gun nothing fires stays quiet";
}

TEST_F(EditorScriptWiringTest, AShiftControllerStartedByATriggerPushesAPushBlock) {
    EditorScript s = Level();
    s.Put("37 Trigger block", 0, -1).Put("113 Activation setter", 4, 1).Put("58 Shift controller", 3, 1)
        .Put("14 Push block", 8, 0);
    s.Click("Edit").Tap(0, -1).Link("Trigger/cat0/add", {{4, 1}});
    s.Click("Edit").Tap(4, 1).Link("Setter/cat/add", {{3, 1}});
    s.Click("Edit").Tap(3, 1).Type("Shift/Direction 0-7", "2").Link("Shift/cat/add", {{8, 0}});
    EditorScript still = s;
    EditThenPlay(s, 150, "0 down RightArrow\n");
    EXPECT_TRUE(Saved("58;5;3;1;1;1;;¶;2;4;6;¶;")) << testing::PrintToString(records);
    const qx::GameObject* pushed = Played("14;");
    ASSERT_NE(pushed, nullptr);
    const float raised = pushed->transform()->position().y;
    EditThenPlay(still, 150, "", "still");
    pushed = Played("14;");
    ASSERT_NE(pushed, nullptr);
    EXPECT_GT(raised, pushed->transform()->position().y + 0.5f) << "pushed up only once the hero set it off";
}

TEST_F(EditorScriptWiringTest, ATextLabelCountsWhatIsInsideTheTriggerBlockItLinks) {
    // Two crates fall into a wide pad; the label linked to the pad counts them.
    EditorScript s = Level();
    s.Put("37 Trigger block", 3, -1, 6, -1).Put("5 Crate", 3.5f, 2).Put("5 Crate", 5.5f, 2)
        .Put("94 Text label", 0, 2);
    s.Click("Edit").Tap(0, 2).Type("Setter/Text", " in the pad").Link("Setter/cat/add", {{4.5f, -1}});
    EditThenPlay(s, 150);
    const qx::GameObject* label = Played("94;");
    ASSERT_NE(label, nullptr);
    const auto* text = label->GetComponent<TextObj>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Shown(), "2 in the pad") << testing::PrintToString(records);
}

// Every control of a value row, driven by an editor script: a flag's switch, a number's − and +, a
// colour from the picker, a list's item buttons (added in order, each once, one tapped away) and a
// row a flag shows. The saved map holds what each control set.
TEST_F(EditorScriptWiringTest, EachKindOfValueRowIsSetThroughItsOwnControl) {
    EditorScript s = Level();
    s.Put("53 Aimed gun", 0, 1).Put("32 Power up", 2, 1).Put("92 Sky setter", 4, 1).Put("83 Point remover", 6, 1)
        .Put("98 Camera target", 8, 1);
    s.Click("Edit").Tap(0, 1).Click("Values/rows/Fires by itself/toggle");
    // The edit panel's layer field: two steps up.
    s.Click("EditMenu/Links/layerUp").Click("EditMenu/Links/layerUp");
    s.Click("Values/rows/Seconds between shots/plus").Click("Values/rows/Seconds between shots/plus")
        .Click("Values/rows/Bullet speed/minus");
    // Power 0-4: up past the top stays at 4.
    s.Tap(2, 1);
    for (int i = 0; i < 6; ++i) s.Click("Values/rows/Power 0-4/plus");
    s.Tap(4, 1).Click("Values/rows/Colour/swatch").Click("Picker/Red").Click("Picker/Done");
    s.Tap(6, 1);
    for (const char* item : {"5", "2", "5", "9"}) s.Type("Setter/rows/Indices/item", item).Click("Setter/rows/Indices/add");
    s.Click("Setter/rows/Indices/list/9");
    s.Tap(8, 1).Click("Values/rows/Change size/toggle").Type("Values/New size", "24");
    EditThenPlay(s, 2);
    const auto values = [this](const std::string& prefix) {
        for (const std::string& r : records)
            if (r.rfind(prefix, 0) == 0) {
                const size_t from = r.find("¶;") + std::string("¶;").size();
                return r.substr(from, r.find("¶;", from) - from);
            }
        return std::string("no record ") + prefix;
    };
    EXPECT_EQ(values("53;"), "0;2.5;5.5;") << "decimals step by a half";
    for (const std::string& r : records)
        if (r.rfind("53;", 0) == 0) {
            EXPECT_NE(r.find("C;3D405BFF;2;C;"), std::string::npos) << "the gun's own colour, layer 2: " << r;
        }
    EXPECT_EQ(values("32;"), "1;4;");
    EXPECT_EQ(values("92;"), "E63946FF;");
    EXPECT_EQ(values("83;"), "0‖2‖5;") << "the template's 0, then 5 and 2 in order, the second 5 and the 9 tapped away gone";
    EXPECT_EQ(values("98;"), "10;1;24;1;");
}

// The map's options, switched in the editor's Map window: graves off, checkpoints that count deaths,
// and a closing text. The saved map plays with them: no grave where the hero died, and the win panel
// shows the text. The same level with the options left as they are leaves a grave.
TEST_F(EditorScriptWiringTest, MapOptionsSwitchedInTheEditorTakeEffectInPlay) {
    EditorScript plain = Level();
    plain.Put("8 Kill block", 2, -1);
    EditorScript s = plain;
    s.Click("Map").Click("Options/Window/grave").Click("Options/Window/checkpoint")
        .Type("Options/Window/wordsField", "Thanks for the run").Click("Map");
    const std::string right = "0 down RightArrow\n";
    EditThenPlay(s, 120, right, "options");
    ASSERT_TRUE(SaveLoadMap::instance);
    const MapInfo& header = SaveLoadMap::instance->mapInfo;
    EXPECT_EQ(header.graveMode, 0);
    EXPECT_EQ(header.CPmode, 1);
    EXPECT_EQ(header.lastWords, "Thanks for the run");
    ASSERT_TRUE(GameParameter::instance);
    EXPECT_FALSE(GameParameter::instance->SetGrave);
    EXPECT_FALSE(GameParameter::instance->OneWaySave);
    EXPECT_TRUE(GameParameter::instance->CPShowDeathCount);
    EXPECT_GE(summary["level"]["deaths"].get<int>(), 1) << summary.dump();
    const auto graveShown = [this] {
        const GraveScr* grave = engine.FindObjectOfType<GraveScr>(true);
        return grave && grave->gameObject()->activeInHierarchy();
    };
    EXPECT_FALSE(graveShown()) << "graves are off";

    EditThenPlay(plain, 120, right, "plain");
    EXPECT_GE(summary["level"]["deaths"].get<int>(), 1);
    EXPECT_TRUE(graveShown()) << "a map leaves graves on by default";

    // Without the kill block the hero reaches the finish, and the win panel says the closing text.
    EditorScript win = Level();
    win.Click("Map").Type("Options/Window/wordsField", "Thanks for the run").Click("Map");
    EditThenPlay(win, 400, right, "winning");
    ASSERT_TRUE(summary["level"]["won"].get<bool>()) << summary.dump();
    bool said = false;
    for (const LastWord* w : engine.FindObjectsOfType<LastWord>())
        if (const auto* label = w->GetComponent<qx::Text>()) said |= label->text.find("Thanks for the run") != std::string::npos;
    EXPECT_TRUE(said);
}

} // namespace
