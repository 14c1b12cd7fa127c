// The editor's small panels in the window: the move-type setter's panel, the recolour panel, the
// parent and child tool buttons, the value copier's side switch, and the ghost at a path point.
#include "EditorScreen.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConDopObjScr.h"
#include "editor/ConEditScr.h"
#include "editor/ConMoveScr.h"
#include "editor/DownDependScr.h"
#include "editor/DownMoveTypeParams.h"
#include "editor/DownParamsScr.h"
#include "editor/DownRecolorParams.h"
#include "editor/DownSetterParamParameters.h"
#include "editor/GhostScr.h"
#include "editor/ParamSwitcher.h"
#include "editor/ParameterSetter.h"
#include "foundation/MyFunc.h"
#include "mapdata/TypeCode.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace {

// Adds to the editor fixture what these tests need to see both ends of a change: the record that
// reached the saved map "blank", the back-links kept by a placed object, and the colour a widget
// shows.
class SmallPanelsTest : public EditorScreenTest {
protected:
    // Returns the first saved record that starts with the type code and a semicolon. The semicolon
    // is part of the match, so code 5 finds "5;..." and not "50;...". It reads the saved map, so
    // SaveMap has to run first. With no match it returns an empty string, in which a later search
    // for the parameters finds nothing and the check fails.
    std::string Record(int code) {
        const auto saved = SavedRecords("blank");
        const std::string prefix = std::to_string(code) + ";";
        const auto it = std::find_if(saved.begin(), saved.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
        return it == saved.end() ? std::string() : *it;
    }
    // Confirms before saving, in that order. An ASSERT in a helper leaves only the helper, so
    // after a failed save the calling test goes on and fails at its own checks.
    void SaveMap() {
        SaveLoadMap::instance->ConfirmSave();
        ASSERT_TRUE(SaveLoadMap::instance->Save());
    }
    // A link is held on both sides: the setter's model lists its objects, and each linked object
    // lists the model in linkedParams. This looks at the object's side and compares addresses, so
    // another setter with equal values does not count.
    static bool Links(const ConstructorObjScr* c, const ConParam* model) {
        return std::any_of(c->linkedParams.begin(), c->linkedParams.end(), [&](const auto& p) { return p.get() == model; });
    }
    // The path must name a widget that carries a Graphic, since the component is used without a
    // null check.
    qx::Color ColourOf(std::string_view path) { return Widget(path)->GetComponent<qx::Graphic>()->color; }
};

// A level maker places a move-type setter and a block, opens the setter's panel, types type 2, cycles
// it with the picture button and links the block: the map keeps the type and the target.
TEST_F(SmallPanelsTest, ALevelMakerCyclesAMoveTypeSetterAndLinksABlock) {
    // The block covers y 0 to 2, so the taps at {5, 1} further down land in its middle.
    ConstructorObjScr* block = Place(0, {5, 0}, {5, 2});
    ConstructorObjScr* setter = Place(TypeCode::MOVE_TYPE_SETTER, {0, 0}, {0, 0});
    ASSERT_TRUE(block && setter);
    auto* model = setter->ParamAs<ParameterSetter>();
    ASSERT_NE(model, nullptr);
    // A fresh setter already holds one value, -1, so param.at(0) can be read before anything is
    // typed.
    EXPECT_EQ(model->param, std::vector<std::string>{"-1"});

    Select({0, 0});
    // The instance is held by its base type. The cast therefore also proves that the move-type
    // panel is the one that took the slot, and not another setter panel.
    auto* panel = dynamic_cast<DownMoveTypeParams*>(DownSetterParams::instance.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Widget("Params/MoveType")->activeInHierarchy());
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Edit) << "showing the panel keeps the tool mode";
    EXPECT_EQ(panel->currentType, -1);

    Type("Params/MoveType/value0/field", "2");
    EXPECT_EQ(model->param.at(0), "2");
    EXPECT_EQ(panel->currentType, 2);
    // Looks the widget up again on each call, so the same lambda still works after the editor is
    // reopened below.
    auto picture = [&] { return Widget("Params/MoveType/cycle")->GetComponent<qx::Image>()->sprite; };
    // Types start at -1 and sprites at 0, so a type's picture sits at type + 1: type 2 shows
    // sprite 3, type -1 shows sprite 0.
    EXPECT_EQ(picture(), qx::Sprites::Get(panel->sprites.at(3)));

    // The button steps 2 -> 3 -> -1 -> 0, each with its picture, into the stored value.
    const struct {
        int type;
        const char* stored;
    } steps[] = {{3, "3"}, {-1, "-1"}, {0, "0"}};
    // Each pass starts from the type the last one left, so the order of the rows matters. After 3
    // the cycle wraps to -1, and the pictures expected are sprites 4, 0 and 1.
    for (const auto& s : steps) {
        Press("Params/MoveType/cycle");
        EXPECT_EQ(panel->currentType, s.type);
        EXPECT_EQ(model->param.at(0), s.stored);
        EXPECT_EQ(picture(), qx::Sprites::Get(panel->sprites.at(static_cast<size_t>(s.type + 1)))) << s.type;
    }
    // The cycle button writes to the model and the picture but leaves the text row alone. By now
    // the row reads 2 while the stored type is 0, so the row's text must not be taken for the
    // current value.
    EXPECT_EQ(Widget("Params/MoveType/value0/field")->GetComponent<qx::InputField>()->text, "2")
        << "the row keeps what it showed";

    // Linking: the add button, a tap on the block; the entry is the block's id.
    Press("Params/MoveType/cat/add");
    // addT is the link action under way: 1 adds, 2 removes, 0 is none. The catalogue's Selected()
    // marks the matching button, 0 for add and 1 for remove.
    EXPECT_EQ(ConstructionScr::addT, 1);
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Catalog);
    EXPECT_EQ(panel->catalog->Selected(), 0);
    finger.Tap({5, 1});
    ASSERT_EQ(model->ObjectsCount(), 1);
    // Both sides of the link are checked, because unlinking and saving depend on the model's list
    // and the object's back-link agreeing.
    EXPECT_EQ(model->objects[0].get(), block);
    EXPECT_TRUE(Links(block, model));
    ASSERT_EQ(panel->catalog->buttons.size(), 1u);
    EXPECT_EQ(panel->catalog->buttons[0]->GetComponentInChildren<qx::Text>(true)->text, std::to_string(block->id));
    finger.Tap({5, 1}); // tapped again: still one link
    EXPECT_EQ(model->ObjectsCount(), 1);
    Press("Params/MoveType/cat/add");
    EXPECT_EQ(ConstructionScr::addT, 0) << "pressed twice: the link mode is off";

    SaveMap();
    const std::string record = Record(TypeCode::MOVE_TYPE_SETTER);
    // The stored type comes first and the target's id after it, between two paragraph signs. With
    // a block whose id is 3 the text searched for is "¶;0;3;¶;".
    const std::string params = std::string("¶;0;").append(std::to_string(block->id)).append(";¶;");
    EXPECT_NE(record.find(params), std::string::npos) << record;

    // Opened again: the link and the type come back, and the panel shows the type's picture.
    ResetEditorStatics();
    // From here on the test fetches the ui, the selection, the model and the panel anew instead of
    // using pointers taken in the first session.
    Open("blank");
    engine.Step();
    ui = ConstructionUIScr::instance.get();
    Select({0, 0});
    ConstructorObjScr* again = ConstructionUIScr::selCos.get();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->type, TypeCode::MOVE_TYPE_SETTER);
    auto* reread = again->ParamAs<ParameterSetter>();
    EXPECT_EQ(reread->param, std::vector<std::string>{"0"});
    ASSERT_EQ(reread->ObjectsCount(), 1);
    // The reloaded target is a new object, so it is known by its type, 0, and not by the old
    // pointer.
    EXPECT_EQ(reread->objects[0]->type, 0);
    auto* reopened = dynamic_cast<DownMoveTypeParams*>(DownSetterParams::instance.get());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->currentType, 0);
    EXPECT_EQ(picture(), qx::Sprites::Get(reopened->sprites.at(1)));

    // The largest typed number steps on as the cycle's arithmetic says, without overflowing.
    Type("Params/MoveType/value0/field", "2147483647");
    // The expected 3 is what (type + 2) % 5 - 1 gives for the five types from -1 to 3: 2147483649
    // % 5 is 4, and 4 - 1 is 3. The same formula takes 2 to 3, 3 to -1 and -1 to 0. Done in 32
    // bits, the addition would overflow for this input.
    Press("Params/MoveType/cycle");
    EXPECT_EQ(reopened->currentType, 3);
    EXPECT_EQ(reread->param.at(0), "3");
}

// The same entry button does two things, depending on addT: it blinks the object when no action is
// on and unlinks it when the remove action is. Both are tried on one link, so the count shows
// which press took it away.
TEST_F(SmallPanelsTest, RemovingThroughTheCatalogueEntryUnlinks) {
    ConstructorObjScr* block = Place(0, {5, 0}, {5, 2});
    Place(TypeCode::MOVE_TYPE_SETTER, {0, 0}, {0, 0});
    Select({0, 0});
    auto* model = ConstructionUIScr::selCos->ParamAs<ParameterSetter>();
    Press("Params/MoveType/cat/add");
    finger.Tap({5, 1});
    ASSERT_EQ(model->ObjectsCount(), 1);
    auto* panel = DownSetterParams::instance.get();
    // With no link action an entry only blinks its object.
    Press("Params/MoveType/cat/add");
    Press(panel->catalog->buttons.at(0)->gameObject());
    EXPECT_EQ(model->ObjectsCount(), 1);
    Press("Params/MoveType/cat/remove");
    EXPECT_EQ(ConstructionScr::addT, 2);
    EXPECT_EQ(panel->catalog->Selected(), 1);
    Press(panel->catalog->buttons.at(0)->gameObject());
    EXPECT_EQ(model->ObjectsCount(), 0);
    // The entry removes the link from the block as well as from the setter; a back-link left
    // behind would still name a setter that no longer targets it.
    EXPECT_FALSE(Links(block, model));
    EXPECT_TRUE(panel->catalog->buttons.empty());
    // addT is static and does not belong to the panel, so the panel has to reset it on being
    // hidden, or the remove action would stay on with no button to show it.
    Widget("Params/MoveType")->SetActive(false);
    EXPECT_EQ(ConstructionScr::addT, 0) << "hiding the panel ends the action";
}

// This setter keeps its target as an id in its first value, with "-1" for none, and not as an
// entry in a list. Picking a second figure therefore replaces the first, and the old figure's
// back-link and line have to go with it.
TEST_F(SmallPanelsTest, TheRecolourPanelPicksOneFigureAndLetsItGo) {
    ConstructorObjScr* first = Place(TypeCode::DISPLAY_FIGURE, {5, 0}, {5, 0});
    ConstructorObjScr* second = Place(TypeCode::DISPLAY_FIGURE, {-5, 0}, {-5, 0});
    ConstructorObjScr* block = Place(0, {0, 4}, {0, 4});
    ConstructorObjScr* setter = Place(TypeCode::RECOLOUR_SETTER, {0, 0}, {0, 0});
    ASSERT_TRUE(first && second && block && setter);
    auto* model = setter->ParamAs<ParameterSetter>();
    ASSERT_NE(model, nullptr);
    Select({0, 0});
    ASSERT_TRUE(Widget("Params/Recolor")->activeInHierarchy());
    auto* panel = DownRecolorParams::instance.get();
    ASSERT_NE(panel, nullptr);

    // The add button toggles, green while picking; either way the taps go to the setter.
    const struct {
        int addT;
        const char* colour;
    } toggles[] = {{1, "66BF72"}, {0, "61A3C7"}, {1, "66BF72"}};
    // An odd number of presses leaves picking on for the taps that follow. The mode is checked
    // each time because it stays Catalog even when the button has gone back to its resting colour.
    for (const auto& t : toggles) {
        Press("Params/Recolor/add");
        EXPECT_EQ(ConstructionScr::addT, t.addT);
        EXPECT_EQ(ColourOf("Params/Recolor/add"), MyFunc::setColor(t.colour));
        EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Catalog);
    }

    finger.Tap({0, 4}); // not a figure: ignored
    EXPECT_EQ(model->param.at(0), "-1");
    finger.Tap({5, 0});
    EXPECT_EQ(model->param.at(0), std::to_string(first->id));
    EXPECT_EQ(panel->target.get(), first);
    // No remove is pressed between the two figures, so this tap has to undo the first link by
    // itself: one line remains, and only the second figure still names the model.
    finger.Tap({-5, 0});
    EXPECT_EQ(model->param.at(0), std::to_string(second->id));
    EXPECT_EQ(model->lines.size(), 1u) << "one figure, one line";
    EXPECT_FALSE(Links(first, model));
    EXPECT_TRUE(Links(second, model));

    Press("Params/Recolor/remove");
    EXPECT_EQ(model->param.at(0), "-1");
    // Letting go also ends picking, yet the setter still receives taps, as with the toggles above.
    // That is why the next tap on {5, 0} links the figure without the add button being pressed
    // again.
    EXPECT_EQ(ConstructionScr::addT, 0);
    EXPECT_EQ(ColourOf("Params/Recolor/add"), MyFunc::setColor("61A3C7"));
    EXPECT_EQ(panel->target.get(), nullptr);
    EXPECT_TRUE(model->lines.empty()) << "letting go takes the line along";
    EXPECT_FALSE(Links(second, model));

    // Linked again and saved: the record holds the figure's id, and it comes back linked.
    finger.Tap({5, 0});
    SaveMap();
    // The id is copied into a string before the editor is reset, so the check after reloading does
    // not have to read it from the old object.
    const std::string firstId = std::to_string(first->id);
    // The id is the only value between the paragraph signs, with no type before it as in the
    // move-type setter's record.
    EXPECT_NE(Record(TypeCode::RECOLOUR_SETTER).find(std::string("¶;").append(firstId).append(";¶;")), std::string::npos)
        << Record(TypeCode::RECOLOUR_SETTER);
    ResetEditorStatics();
    Open("blank");
    engine.Step();
    ConstructorObjScr* again = nullptr;
    // Finds the reloaded setter by its type. The loop keeps the last match, which is enough
    // because the map holds one such setter.
    for (const auto& c : ConstructionScr::instance->cosList)
        if (c && c->type == TypeCode::RECOLOUR_SETTER) again = c.get();
    ASSERT_NE(again, nullptr);
    auto* reread = again->ParamAs<ParameterSetter>();
    EXPECT_EQ(reread->param.at(0), firstId);
    // The line is not saved as such; the loaded setter has it again because its id was resolved to
    // a figure.
    EXPECT_EQ(reread->lines.size(), 1u);
}

TEST_F(SmallPanelsTest, TheParentAndChildButtonsShowTheToolModeThatIsOn) {
    Place(0, {0, 0}, {0, 0});
    Select({0, 0});
    ASSERT_TRUE(Widget("EditMenu/Links")->activeInHierarchy());
    // The resting colours go through MyFunc::setColor, while the ACTIVE_ colours are put into the
    // expected lists as they are.
    const qx::Color normal = MyFunc::setColor(DownDependScr::NORMAL_ADD);
    const qx::Color removeNormal = MyFunc::setColor(DownDependScr::NORMAL_REMOVE);
    // Reads the three buttons at the moment of the call, in the order parent, child, unchild,
    // which is also the order of each expected list.
    const auto colours = [&] {
        return std::vector<qx::Color>{ColourOf("EditMenu/Links/parent"), ColourOf("EditMenu/Links/child"),
                                      ColourOf("EditMenu/Links/unchild")};
    };
    EXPECT_EQ(colours(), (std::vector<qx::Color>{normal, normal, removeNormal}));

    // Each row starts in the mode the row before it left. Pressing the button that is on returns
    // to Edit; pressing unchild while AddChild is on switches over directly, and the child button
    // must lose its colour in the same step.
    const struct {
        const char* press;
        ConstructorMode mode;
        std::vector<qx::Color> colours;
    } steps[] = {
        {"EditMenu/Links/parent", ConstructorMode::AddParent, {DownDependScr::ACTIVE_ADD, normal, removeNormal}},
        {"EditMenu/Links/parent", ConstructorMode::Edit, {normal, normal, removeNormal}},
        {"EditMenu/Links/child", ConstructorMode::AddChild, {normal, DownDependScr::ACTIVE_ADD, removeNormal}},
        {"EditMenu/Links/unchild", ConstructorMode::RemoveChild, {normal, normal, DownDependScr::ACTIVE_REMOVE}},
        {"EditMenu/Links/unchild", ConstructorMode::Edit, {normal, normal, removeNormal}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        Press(s.press);
        EXPECT_EQ(ConstructionScr::mode, s.mode);
        EXPECT_EQ(colours(), s.colours);
    }
}

// A level maker links a value copier to a sound block through its panel: it takes the block's values,
// and the side switch turns the window to the sound panel, which edits the copier's copy.
TEST_F(SmallPanelsTest, ACopierTakesItsTargetsValuesAndTheSideSwitchShowsTheTargetsPanel) {
    ConstructorObjScr* sound = Place(TypeCode::SOUND_BLOCK, {5, 0}, {5, 0});
    ConstructorObjScr* block = Place(0, {-5, 0}, {-5, 0});
    ConstructorObjScr* copier = Place(TypeCode::PARAMETER_SETTER, {0, 0}, {0, 0});
    auto* model = copier->ParamAs<ParameterSetter>();
    ASSERT_TRUE(sound && block && model);
    // Gives the sound block a value of its own, so that the copy checked below can be told from
    // the edit to 7 made later.
    sound->SetParameter(0, "4");
    Select({0, 0});
    ASSERT_TRUE(Widget("Params/Copier")->activeInHierarchy());
    ParamSwitcher* side = ParamSwitcher::Instance.get();
    ASSERT_NE(side, nullptr);
    EXPECT_FALSE(side->gameObject()->activeSelf()) << "a copier without a target has no other side";

    Press("Params/Copier/add");
    EXPECT_EQ(ConstructionScr::addT, 1);
    EXPECT_EQ(ColourOf("Params/Copier/add"), MyFunc::setColor(DownSetterParamParameters::ADDING));
    finger.Tap({-5, 0}); // a block without values is not copied
    EXPECT_EQ(model->ObjectsCount(), 0);
    finger.Tap({5, 0});
    ASSERT_EQ(model->ObjectsCount(), 1);
    EXPECT_EQ(model->param, sound->parameters->param) << "the new target's values are copied";
    EXPECT_TRUE(side->gameObject()->activeSelf());
    EXPECT_FALSE(DownParamsScr::IsObjectSide()) << "it starts on the copier's own side";

    // The rotation is the state: 0 the target's side, 180 the copier's own.
    for (const auto& [angle, objectSide] : {std::pair{0.f, true}, {180.f, false}, {360.f, true}, {-180.f, false}}) {
        side->transform()->SetEulerAngles({0, 0, angle});
        // 360 and -180 are the same turns as 0 and 180, so the side has to be read from the angle
        // with whole turns taken out, not from the raw number.
        EXPECT_EQ(side->IsObjectSide(), objectSide) << angle;
    }
    // Returns to the copier's own side, so that the press below has a known start to switch from.
    side->SetObjectSide(false);
    Press("Params/Switcher");
    EXPECT_TRUE(DownParamsScr::IsObjectSide());
    EXPECT_TRUE(Widget("Params/Sound")->activeSelf()) << "the target's own panel edits the copier";
    EXPECT_FALSE(Widget("Params/Copier")->activeSelf());
    // The sound panel now writes to the copier's model instead of the sound block. The two checks
    // after it tell the copies apart: 7 in the copier, still 4 in the block.
    Type("Params/Sound/number", "7");
    EXPECT_EQ(model->param.at(0), "7");
    EXPECT_EQ(sound->parameters->param.at(0), "4") << "the block keeps its own values";
    Press("Params/Switcher");
    EXPECT_FALSE(Widget("Params/Sound")->activeSelf());
    EXPECT_TRUE(Widget("Params/Copier")->activeSelf());

    // Handed the same target again, the copier keeps its edited values.
    Press("Params/Copier/add");
    finger.Tap({5, 0});
    // Values are copied when the target changes, not on each tap. Copying again here would put the
    // block's 4 over the edited 7.
    EXPECT_EQ(model->param.at(0), "7");
    SaveMap();
    // The five copied values come first with the edited 7 in front, then a section sign, then the
    // target's id.
    EXPECT_NE(Record(TypeCode::PARAMETER_SETTER).find(std::string("¶;7;1;1;0;0;§;").append(std::to_string(sound->id)).append(";¶;")),
              std::string::npos)
        << Record(TypeCode::PARAMETER_SETTER);

    // Without a target there is no other panel to turn to, so the switch is hidden again, as it
    // was before the first link.
    Press("Params/Copier/remove");
    EXPECT_EQ(model->ObjectsCount(), 0);
    EXPECT_FALSE(side->gameObject()->activeSelf());
}

TEST_F(SmallPanelsTest, TheGhostTakesTheObjectsLookAndStandsAtTheSelectedPoint) {
    ConstructorObjScr* block = Place(0, {0, 0}, {2, 1});
    ASSERT_NE(block, nullptr);
    auto* ghost = block->ghost ? block->ghost->GetComponent<GhostScr>() : nullptr;
    ASSERT_NE(ghost, nullptr);
    const auto* look = ghost->GetComponent<qx::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sprite, block->sr->sprite);
    EXPECT_EQ(look->drawMode, block->sr->drawMode);
    EXPECT_EQ(look->size, block->sr->size);
    // The ghost takes its colour from the object but keeps an alpha of its own, so the two are
    // compared by channel and not as whole colours.
    EXPECT_FLOAT_EQ(look->color.a, GhostScr::ALPHA);
    EXPECT_FLOAT_EQ(look->color.r, block->sr->color.r);

    Select({0, 0});
    ConEditScr* edit = ConEditScr::instance.get();
    ASSERT_NE(edit, nullptr);
    edit->clkMoveType();
    edit->clkAddMovePoint();
    // Adding one point leaves two in the list, and index 1 is the one used from here on.
    ASSERT_EQ(block->moveInfo->mpList.size(), 2u);
    ConDopObjScr* far = block->moveInfo->mpList[1]->GetComponent<ConDopObjScr>();
    // Moves the point away from the block, so that a ghost still standing at the block cannot pass
    // the position check.
    far->transform()->SetPosition({4, 3, 0});
    edit->clkMovePoint(1);
    ASSERT_EQ(ConstructionUIScr::selCdos.get(), far);
    // The ghost is checked only after a frame has run, which gives it the chance to follow the new
    // selection.
    engine.Step();
    EXPECT_EQ(ghost->transform()->position(), far->transform()->position());
    EXPECT_TRUE(look->isActiveAndEnabled());

    // A point of another object selected while this ghost is still on: it neither jumps there nor shows.
    ConstructorObjScr* other = Place(0, {-4, -3});
    other->setMoveType(0);
    other->AddMovePoint(qx::Vector3{-6, -5, 0});
    ASSERT_EQ(other->moveInfo->mpList.size(), 2u);
    // Sets the selection directly instead of through the edit panel, which leaves the first
    // block's ghost object active. That is the case under test, and the assertion below makes sure
    // it still holds.
    ConstructionUIScr::selCdos = other->moveInfo->mpList[1]->GetComponent<ConDopObjScr>();
    ASSERT_TRUE(ghost->gameObject()->activeInHierarchy());
    engine.Step();
    EXPECT_EQ(ghost->transform()->position(), far->transform()->position());
    // Only the renderer goes off; the position stays at the last point of its own object.
    EXPECT_FALSE(look->isActiveAndEnabled());
}

} // namespace
