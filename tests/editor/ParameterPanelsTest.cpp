// The parameter panels: every object with parameters opens one, its rows are typed by the values'
// kinds, and what is typed there is what the saved map holds.
#include "EditorScreen.h"

#include "editor/CatalogScr.h"
#include "editor/ConParam.h"
#include "editor/DownParamsParent.h"
#include "editor/DownParamsScr.h"
#include "editor/DownShiftObjectController.h"
#include "editor/DownTriggerParam.h"
#include "editor/IFControllerParam.h"
#include "editor/LogicLooks.h"
#include "editor/MusicParams.h"
#include "editor/ParameterControllShift.h"
#include "editor/ParameterTrigger.h"
#include "foundation/MyFunc.h"
#include "mapdata/TypeCode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace {

TEST(TypedValueFields, AnEditIsStoredInItsKindsFormOrRefused) {
    const qx::Vector2 none{0, 0}, zeroToTen{0, 10};
    const struct {
        int kind;
        const char* typed;
        qx::Vector2 range;
        std::optional<std::string> stored;
    } rows[] = {
        {0, "1", none, "1"},
        {0, "yes", none, "1"},
        {0, "2", none, std::nullopt},
        {1, "12", none, "12"},
        {1, "12", zeroToTen, "10"},
        {1, "-4", zeroToTen, "0"},
        {1, "3.7", none, "3"},
        {1, "1e12", none, "1000000000"},
        {1, "abc", none, std::nullopt},
        {1, "nan", none, std::nullopt},
        {2, "2,5", none, "2.5"},
        {2, "12", zeroToTen, "10"},
        {2, "inf", none, std::nullopt},
        {2, "1e300", none, MyFunc::ToString(1'000'000.f)},
        {2, "", none, std::nullopt},
        {3, "#ff0000", none, "FF0000FF"},
        {3, "00FF0080", none, "00FF0080"},
        {3, "12345", none, std::nullopt},
        {4, "a\nb", none, "a<br>b"},
        {4, "", none, ""},
        {6, "3, 1\xE2\x80\x96" "2", none, "3\xE2\x80\x96" "1\xE2\x80\x96" "2"},
        {6, "1\xE2\x80\x96x", none, std::nullopt},
        {7, "2.5 10", none, "2.5\xE2\x80\x96" "10"},
        {6, "", none, ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(IFControllerParam::Normalise(r.kind, r.typed, r.range), r.stored) << r.kind << " " << r.typed;
}

// A list row puts its items in its order and, for a set, keeps each once.
TEST(TypedValueFields, AListRowSortsItsItemsAndASetKeepsEachOnce) {
    const auto up = ParamListSort::Ascending, down = ParamListSort::Descending, none = ParamListSort::None;
    const std::string bar = "\xE2\x80\x96";
    const struct {
        int kind;
        ParamListSort sort;
        bool set;
        std::string typed, stored;
    } rows[] = {
        {7, up, false, "10 2.5", "2.5" + bar + "10"},        // by value, not by text
        {7, down, false, "2.5 10", "10" + bar + "2.5"},
        {6, none, false, "3 1 3", "3" + bar + "1" + bar + "3"},
        {6, up, true, "3 1 3 -2", "-2" + bar + "1" + bar + "3"},
        {6, none, true, "3 3", "3"},
        {5, down, false, "0 1 0", "1" + bar + "0" + bar + "0"},
        {9, up, false, "pear" + bar + "apple", "apple" + bar + "pear"}, // texts by their text
        {9, up, true, "b" + bar + "a" + bar + "b", "a" + bar + "b"},
        {2, up, true, "3", "3"},                                // not a list: as it is
    };
    for (const auto& r : rows)
        EXPECT_EQ(IFControllerParam::Normalise(r.kind, r.typed, {0, 0}, r.sort, r.set), r.stored)
            << r.kind << " " << r.typed;
}

class ParameterPanelsTest : public EditorScreenTest {
protected:
    std::vector<DownParamsParent*> ShownPanels() {
        std::vector<DownParamsParent*> shown;
        for (qx::Transform* child : DownParamsScr::instance->transform()->Children())
            if (auto* p = child->gameObject()->GetComponent<DownParamsParent>(); p && child->gameObject()->activeSelf())
                shown.push_back(p);
        return shown;
    }
    std::vector<std::string> SavedParameters(int id) {
        SaveLoadMap::instance->ConfirmSave();
        EXPECT_TRUE(SaveLoadMap::instance->Save());
        const std::string mark = "¶;";
        for (const auto& r : SavedRecords("blank")) {
            const auto fields = MyFunc::Separator(r, ';');
            if (fields.size() < 2 || fields[1] != std::to_string(id)) continue;
            const size_t open = r.find(mark);
            if (open == std::string::npos) return {};
            const size_t from = open + mark.size();
            return MyFunc::Separator(r.substr(from, r.find(mark, from) - from), ';');
        }
        ADD_FAILURE() << "no record " << id;
        return {};
    }
    static std::string Typed(int kind, const std::string& now) {
        switch (kind) {
        case 0: return now == "0" ? "1" : "0";
        case 1: return now == "2" ? "3" : "2";
        case 2: return "2.5";
        case 3: return now == "FF0000FF" ? "00FF00FF" : "FF0000FF";
        case 6: return "1\xE2\x80\x96" "2";
        default: return "typed";
        }
    }
};

// Every object whose editor template carries a parameter model opens exactly one panel, and a value
// typed into its first row is what the saved map holds.
TEST_F(ParameterPanelsTest, EveryObjectWithParametersOpensItsPanelAndKeepsWhatIsTyped) {
    int walked = 0, typed = 0;
    for (int code = 0; code < TypeCode::COUNT; ++code) {
        ConstructorObjScr* cos = EditorSceneTest::Place(code, {-6, -3});
        ASSERT_NE(cos, nullptr) << code;
        if (!cos->parameters) {
            cos->Delete();
            engine.Step();
            continue;
        }
        SCOPED_TRACE("type " + std::to_string(code));
        ++walked;
        cs->Select(cos);
        engine.Step();
        const auto shown = ShownPanels();
        ASSERT_EQ(shown.size(), 1u) << "one panel serves each object with parameters";
        DownParamsParent* panel = shown.front();
        const ConParam& model = *cos->parameters;
        const size_t values = std::max(model.valueType.size(), model.param.size());
        IFControllerParam* row = panel->ifclist.empty() ? nullptr : panel->ifclist.front().get();
        if (row && values > 0 && code != TypeCode::PARAMETER_SETTER) {
            const int kind = model.valueType.empty() ? 4 : model.valueType.front();
            if (!panel->rowPrefab.empty()) {
                // A row a flag hides is still the value's row.
                EXPECT_EQ(panel->ifclist.size(), values) << "a row for every value";
                EXPECT_EQ(row->typeIF, kind);
                if (!model.valueNames.empty() && row->label) {
                    EXPECT_EQ(row->label->text, model.valueNames.front());
                }
            }
            // A flag is switched, every other kind typed.
            const std::string text = Typed(kind, model.param.front());
            if (kind == 0) {
                ASSERT_TRUE(row->toggle && row->toggle->gameObject()->activeInHierarchy());
                EXPECT_FALSE(row->field->gameObject()->activeSelf()) << "a flag shows its switch only";
                finger.Press(*row->toggle->gameObject());
            } else {
                TypeInto(row->field ? row->field->gameObject() : nullptr, text);
            }
            const auto expected = IFControllerParam::Normalise(row->typeIF, text, row->minMax);
            ASSERT_TRUE(expected.has_value());
            const auto saved = SavedParameters(cos->id);
            ASSERT_FALSE(saved.empty());
            EXPECT_EQ(saved.front(), *expected);
            ++typed;
        }
        cos->Delete();
        engine.Step();
    }
    EXPECT_GT(walked, 60);
    EXPECT_GT(typed, 50);
}

// A value typed into a panel row redraws the looks that show it on the placed object.
TEST_F(ParameterPanelsTest, TypingAValueRedrawsTheObjectsLook) {
    const auto firstRow = [&](ConstructorObjScr* cos) -> IFControllerParam* {
        cs->Select(cos);
        engine.Step();
        const auto shown = ShownPanels();
        if (shown.size() != 1 || shown.front()->ifclist.empty()) return nullptr;
        return shown.front()->ifclist.front().get();
    };
    ConstructorObjScr* colour = EditorSceneTest::Place(TypeCode::COLOUR_SETTER, {-6, -3});
    auto* tint = colour->gameObject()->GetComponent<SColLook>();
    ASSERT_NE(tint, nullptr);
    IFControllerParam* row = firstRow(colour);
    ASSERT_NE(row, nullptr);
    TypeInto(row->field ? row->field->gameObject() : nullptr, "00FF00FF");
    EXPECT_EQ(tint->tmp1->color, (qx::Color{0, 1, 0, 1}));
    EXPECT_EQ(tint->tmp2->color, (qx::Color{0, 1, 0, 1}));

    ConstructorObjScr* action = EditorSceneTest::Place(TypeCode::ACTIVATION_SETTER, {-3, -3});
    auto* look = action->gameObject()->GetComponent<ParamLook_GO>();
    ASSERT_NE(look, nullptr);
    ASSERT_EQ(look->listGo.size(), 3u);
    row = firstRow(action);
    ASSERT_NE(row, nullptr);
    TypeInto(row->field ? row->field->gameObject() : nullptr, "2");
    EXPECT_FALSE(look->listGo[1]->activeSelf());
    EXPECT_TRUE(look->listGo[2]->activeSelf());
}

// A level maker wires a trigger through its panel: the on-enter tab, "+", a tap on a setter; the
// on-exit tab, "+", a tap on another. The saved map holds both lists.
TEST_F(ParameterPanelsTest, ATriggerIsWiredThroughItsTabsAndButtons) {
    ConstructorObjScr* onEnter = Place(TypeCode::POSITION_SETTER, {6, -3}, {6, -3});
    ConstructorObjScr* onExit = Place(TypeCode::ENABLE_SETTER, {9, -3}, {9, -3});
    ConstructorObjScr* trigger = Place(TypeCode::TRIGGER_BLOCK, {2, -3}, {3, -2});
    ASSERT_TRUE(onEnter && onExit && trigger);
    Select({2.5f, -2.5f});
    auto* model = trigger->ParamAs<ParameterTrigger>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(Widget("Params/Trigger")->activeInHierarchy());
    // A panel's first showing paints its catalogue before the catalogue wakes: its buttons keep their
    // own colours all the same.
    EXPECT_NEAR(Widget("Params/Trigger/cat0/add")->GetComponent<qx::Graphic>()->color.g, MyFunc::ToColor("6FCF97").g, 1e-3);

    Press("Params/Trigger/cat0/add");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Trigger);
    finger.Tap({6, -3});
    Press("Params/Trigger/tab1");
    EXPECT_EQ(ConstructionScr::dcMode, 1);
    Press("Params/Trigger/cat1/add");
    finger.Tap({9, -3});
    ASSERT_EQ(model->onEnter.size(), 1u);
    ASSERT_EQ(model->onExit.size(), 1u);
    EXPECT_EQ(model->onEnter[0].get(), onEnter);
    EXPECT_EQ(model->onExit[0].get(), onExit);
    auto* panel = DownTriggerParam::instance.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->catOnEnter->buttons.size(), 1u);
    EXPECT_EQ(panel->catOnExit->buttons.size(), 1u);
    // Entries of setters show their tag over their number.
    ASSERT_FALSE(panel->catOnExit->buttons.empty());

    const auto saved = SavedParameters(trigger->id);
    const std::vector<std::string> expected{"1", "1", std::to_string(onEnter->id), "§", std::to_string(onExit->id), "§"};
    EXPECT_EQ(saved, expected);
    Press("Params/Trigger/cat1/add");
    EXPECT_EQ(ConstructionScr::addT, 0) << "a second press ends the link action";
}

TEST_F(ParameterPanelsTest, AShiftControllerLinksPushBlocksAndTypesItsDirection) {
    ConstructorObjScr* block = Place(TypeCode::PUSH_BLOCK, {6, -3}, {6, -3});
    ConstructorObjScr* shift = Place(TypeCode::SHIFT_CONTROLLER, {2, -3}, {2, -3});
    ASSERT_TRUE(block && shift);
    Select({2, -3});
    auto* model = shift->ParamAs<ParameterControllShift>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(Widget("Params/Shift")->activeInHierarchy());
    auto* panel = DownShiftObjectController::instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ifclist.size(), 2u);
    Press("Params/Shift/cat/add");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Catalog);
    finger.Tap({6, -3});
    ASSERT_EQ(model->objects.size(), 1u);
    EXPECT_EQ(panel->catalog->buttons.size(), 1u);
    TypeInto(panel->ifclist[0]->field->gameObject(), "10");
    EXPECT_EQ(model->param.at(0), "0") << "past 7 the direction wraps";
    TypeInto(panel->ifclist[0]->field->gameObject(), "2");
    TypeInto(panel->ifclist[1]->field->gameObject(), "abc");
    EXPECT_EQ(model->param.at(1), "4") << "a speed that is no number is refused";
    EXPECT_EQ(panel->ifclist[1]->field->text, "4");
    const std::vector<std::string> expected{"2", "4", std::to_string(block->id)};
    EXPECT_EQ(SavedParameters(shift->id), expected);
}

// The formula switch shows each number's formula field in place of its value, keeps it for the next
// object, and a formula typed there is the map's expression of that value.
TEST_F(ParameterPanelsTest, TheFormulaSwitchShowsFormulasAndKeepsItsModeForTheNextObject) {
    ConstructorObjScr* first = Place(TypeCode::POSITION_SETTER, {4, -3}, {4, -3});
    ConstructorObjScr* second = Place(TypeCode::CONDITION_RELAY, {7, -3}, {7, -3});
    ASSERT_TRUE(first && second);
    Select({4, -3});
    auto* panel = Widget("Params/Setter")->GetComponent<DownParamsParent>();
    ASSERT_TRUE(panel && panel->ifclist.size() == 2);
    auto shows = [](IFControllerParam* row) {
        return std::pair(row->field->gameObject()->activeSelf(), row->exprField->gameObject()->activeSelf());
    };
    EXPECT_EQ(shows(panel->ifclist[0].get()), std::pair(true, false)) << "values first";
    Press("Params/Setter/mode");
    EXPECT_EQ(shows(panel->ifclist[0].get()), std::pair(false, true));
    TypeInto(panel->ifclist[1]->exprField->gameObject(), "THIS.x+1");
    EXPECT_EQ(first->parameters->expressions, (std::vector<std::string>{"", "THIS.x+1"}));

    // The condition relay's text row keeps both fields; the mode is still on.
    Select({7, -3});
    auto* relay = Widget("Params/Relay")->GetComponent<DownParamsParent>();
    ASSERT_TRUE(relay && !relay->ifclist.empty());
    EXPECT_EQ(shows(relay->ifclist[0].get()), std::pair(true, true)) << "a text row keeps its value and its formula";
    Select({4, -3});
    EXPECT_TRUE(panel->proMode);
    EXPECT_EQ(shows(panel->ifclist[0].get()), std::pair(false, true));
    EXPECT_EQ(panel->ifclist[1]->exprField->text, "THIS.x+1");
    Press("Params/Setter/mode");
    EXPECT_EQ(shows(panel->ifclist[0].get()), std::pair(true, false));

    SaveLoadMap::instance->ConfirmSave();
    ASSERT_TRUE(SaveLoadMap::instance->Save());
    const auto saved = SavedRecords("blank");
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const std::string& r) {
        return r.rfind("44;", 0) == 0 && r.find("×;;THIS.x+1;×;") != std::string::npos;
    })) << testing::PrintToString(saved);
}

// The song block's note is kept within the notes it can play, written as name and octave.
TEST_F(ParameterPanelsTest, TheSongPanelKeepsTheNoteInRangeAndTheVolumeForTheNextNote) {
    ConstructorObjScr* song = Place(TypeCode::SONG_CUBE, {4, -3}, {4, -3});
    ASSERT_NE(song, nullptr);
    Select({4, -3});
    ASSERT_TRUE(Widget("Params/Song")->activeInHierarchy());
    auto* panel = Widget("Params/Song")->GetComponent<MusicParams>();
    ASSERT_NE(panel, nullptr);
    const auto& param = song->parameters->param;
    const struct {
        const char* typed;
        const char* stored;
    } notes[] = {{"B3", "H3"}, {"C0", "C2"}, {"C9", "C8"}, {"A1", "A1"}, {"G#0", "G#2"}, {"D8", "D8"},
                 {"D#8", "D#7"}, {"E", "E7"}, {"Q5", "E5"}, {"H4", "H4"}};
    for (const auto& n : notes) {
        panel->SetStringNote(n.typed);
        EXPECT_EQ(param.at(0), n.stored) << n.typed;
    }
    panel->SetStringNote("D8");
    Press("Params/Song/up");
    EXPECT_EQ(param.at(0), "D#7") << "past the highest note the top octave comes round";
    Press("Params/Song/n0");
    EXPECT_EQ(param.at(0), "C7");
    Press("Params/Song/o3");
    EXPECT_EQ(param.at(0), "C3");
    EXPECT_EQ(Widget("Params/Song/note")->GetComponent<qx::InputField>()->text, "C3");

    panel->ChangeParam(1, "0.5");
    EXPECT_EQ(param.at(1), "1") << "the volume waits for the next note";
    Press("Params/Song/down");
    EXPECT_EQ(param.at(0), "H2");
    EXPECT_EQ(param.at(1), "0.5");
    const std::vector<std::string> saved = SavedParameters(song->id);
    EXPECT_EQ(saved, (std::vector<std::string>{"H2", "0.5"}));
}

} // namespace

namespace {
using PanelHelpersTest = ParameterPanelsTest;

// The helper buttons fill value rows from the selection or the map: a position setter takes its own
// place, a size setter its own size, a camera zone the map's bounds (an open one is not copied) or
// view size; each button shows only for the objects it serves.
TEST_F(PanelHelpersTest, HelperButtonsFillTheRowsFromTheSelectionOrTheMap) {
    ConstructorObjScr* mover = Place(TypeCode::POSITION_SETTER, {4, -2}, {4, -2});
    ConstructorObjScr* sizer = Place(TypeCode::SIZE_SETTER, {6, -2}, {6, -2});
    ConstructorObjScr* zone = Place(TypeCode::CAMERA_ZONE, {-5, -2}, {-5, -2});
    ASSERT_TRUE(mover && sizer && zone);
    MapInfo& info = SaveLoadMap::instance->mapInfo;
    info.minX = -12;
    info.maxX = 40;
    info.minY = -3;
    info.maxY = MapInfo::NO_MAX;
    info.cameraSize = 22;

    Select({4, -2});
    EXPECT_TRUE(Widget("Params/Setter/copyPos/here")->activeInHierarchy());
    EXPECT_FALSE(Widget("Params/Setter/copySize/own")->activeInHierarchy());
    Press("Params/Setter/copyPos/here");
    EXPECT_EQ(SavedParameters(mover->id), (std::vector<std::string>{"4", "-2"}));

    Select({6, -2});
    sizer->size = {2.5f, 0.75f}; // a logic block keeps its face size: the helper reads the field
    EXPECT_FALSE(Widget("Params/Setter/copyPos/here")->activeInHierarchy());
    Press("Params/Setter/copySize/own");
    EXPECT_EQ(SavedParameters(sizer->id), (std::vector<std::string>{"2.5", "0.75"}));

    Select({-5, -2});
    Press("Params/Values/copyCamera/map");
    auto values = SavedParameters(zone->id);
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(values.begin() + 1, values.begin() + 5),
              (std::vector<std::string>{"-12", "40", "-3", "0"}))
        << "min x, max x, min y, and max y kept: the map leaves it open";
    Press("Params/Values/copyCamera/view");
    EXPECT_EQ(SavedParameters(zone->id).at(1), "22");
}

// The point remover's indices are a set in rising order: typed out of order and twice, they are
// stored sorted and once each; read back into the row they show so.
TEST_F(PanelHelpersTest, ThePointRemoversIndicesAreStoredSortedAndOnceEach) {
    ConstructorObjScr* remover = Place(TypeCode::POINT_REMOVER, {4, -2}, {4, -2});
    ASSERT_NE(remover, nullptr);
    Select({4, -2});
    TypeRow("Params/Setter", 0, "5, 2, 5, 0");
    EXPECT_EQ(SavedParameters(remover->id).at(0), "0\xE2\x80\x96" "2\xE2\x80\x96" "5");
    remover->SetParameter(0, "9\xE2\x80\x96" "1");
    Select({-6, 3});
    Select({4, -2});
    auto* panel = Widget("Params/Setter")->GetComponent<DownParamsParent>();
    ASSERT_FALSE(panel->ifclist.empty());
    EXPECT_EQ(panel->ifclist.front()->Value(), "1\xE2\x80\x96" "9");
}

// The controls beside a row's value: a flag shows the rows it governs only while it is on and the
// rows close up; opening the colour picker reports nothing, a colour picked in it is stored; a list's
// item buttons stand in the items' order and a tap on one takes that item out.
TEST_F(PanelHelpersTest, RowControlsShowWhatTheyGovernAndStoreOnlyWhatThePlayerSets) {
    ConstructorObjScr* target = Place(TypeCode::CAMERA_TARGET, {4, -2}, {4, -2});
    ConstructorObjScr* sky = Place(TypeCode::SKY_SETTER, {6, -2}, {6, -2});
    ConstructorObjScr* remover = Place(TypeCode::POINT_REMOVER, {8, -2}, {8, -2});
    ASSERT_TRUE(target && sky && remover);
    auto* values = Widget("Params/Values")->GetComponent<DownParamsParent>();
    auto y = [](const IFControllerParam* row) { return row->GetComponent<qx::RectTransform>()->anchoredPosition.y; };

    Select({4, -2});
    ASSERT_EQ(values->ifclist.size(), 4u);
    EXPECT_FALSE(values->ifclist[2]->gameObject()->activeSelf()) << "the new size waits for Change size";
    EXPECT_FALSE(values->ifclist[3]->gameObject()->activeSelf());
    const float closed = Widget("Params/Values")->GetComponent<qx::RectTransform>()->sizeDelta.y;
    finger.Press(*values->ifclist[1]->toggle->gameObject());
    EXPECT_TRUE(values->ifclist[2]->gameObject()->activeSelf());
    EXPECT_TRUE(values->ifclist[3]->gameObject()->activeSelf());
    EXPECT_LT(y(values->ifclist[2].get()), y(values->ifclist[1].get()));
    EXPECT_LT(y(values->ifclist[3].get()), y(values->ifclist[2].get()));
    EXPECT_GT(Widget("Params/Values")->GetComponent<qx::RectTransform>()->sizeDelta.y, closed);
    EXPECT_EQ(SavedParameters(target->id), (std::vector<std::string>{"10", "1", "15", "1"}));

    Select({6, -2});
    IFControllerParam* colour = values->ifclist.at(0).get();
    ASSERT_TRUE(colour->swatch && colour->swatch->gameObject()->activeInHierarchy());
    EXPECT_FALSE(colour->stepper->activeSelf()) << "a colour has no steps";
    sky->SetParameter(0, "12345678");
    Select({4, -2});
    Select({6, -2});
    finger.Press(*colour->swatch->gameObject());
    EXPECT_TRUE(Widget("ColorPicker/Picker")->activeSelf());
    EXPECT_EQ(SavedParameters(sky->id), (std::vector<std::string>{"12345678"})) << "opening it changes nothing";
    Press("ColorPicker/Picker/Green");
    EXPECT_EQ(SavedParameters(sky->id), (std::vector<std::string>{"2A9D8FFF"}));
    EXPECT_EQ(colour->field->text, "2A9D8FFF");
    Press("ColorPicker/Picker/Done");
    EXPECT_FALSE(Widget("ColorPicker/Picker")->activeSelf());

    Select({8, -2});
    auto* setter = Widget("Params/Setter")->GetComponent<DownParamsParent>();
    IFControllerParam* list = setter->ifclist.at(0).get();
    ASSERT_TRUE(list->listPart && list->listPart->activeInHierarchy());
    auto labels = [list] {
        std::string s;
        for (qx::Transform* b : list->buttonsParent->Children())
            s += b->gameObject()->GetComponentInChildren<qx::Text>()->text + " ";
        return s;
    };
    EXPECT_EQ(labels(), "0 ");
    for (const char* item : {"7", "3"}) {
        TypeInto(list->itemField->gameObject(), item);
        Press(Widget("Params/Setter/rows/Indices/list/add"));
    }
    EXPECT_EQ(labels(), "0 3 7 ") << "each item at its place in the order";
    finger.Press(*list->buttonsParent->Children().at(1)->gameObject());
    EXPECT_EQ(labels(), "0 7 ");
    EXPECT_EQ(SavedParameters(remover->id).at(0), "0\xE2\x80\x96" "7");
}
} // namespace

namespace {
using SwitchPanelTest = ParameterPanelsTest;

// An object with one on/off value opens the switch panel: it shows what the object keeps, captioned
// with the value's name, and a tap on it writes the other state.
TEST_F(SwitchPanelTest, TheSwitchShowsAndFlipsTheObjectsOneValue) {
    ConstructorObjScr* rotor = Place(TypeCode::ROTOR, {2, -2}, {2, -2});
    ConstructorObjScr* tile = Place(TypeCode::CONTROL_TILE, {5, -2}, {5, -2});
    ASSERT_TRUE(rotor && tile);
    auto* toggle = Widget("Params/Twister/switch")->GetComponent<qx::Toggle>();
    ASSERT_NE(toggle, nullptr);
    const struct {
        qx::Vector2 at;
        ConstructorObjScr* object;
        const char* caption;
        bool was;
    } rows[] = {{{2, -2}, rotor, "Clockwise", true}, {{5, -2}, tile, "On", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        Select(r.at);
        ASSERT_EQ(ShownPanels().size(), 1u);
        EXPECT_TRUE(Widget("Params/Twister")->activeInHierarchy());
        EXPECT_EQ(Widget("Params/Twister/switch/caption")->GetComponent<qx::Text>()->text, r.caption);
        EXPECT_EQ(toggle->isOn, r.was);
        Press("Params/Twister/switch");
        EXPECT_EQ(SavedParameters(r.object->id), (std::vector<std::string>{r.was ? "0" : "1"}));
    }
    Select({2, -2});
    EXPECT_FALSE(toggle->isOn) << "the rotor shows the state it was given";
}
} // namespace
