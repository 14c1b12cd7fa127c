// What placed logic blocks show of their values in the editor.
#include "EditorInput.h"

#include "editor/ConParam.h"
#include "editor/DummyConfig.h"
#include "editor/LogicLooks.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "mapdata/TypeCode.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"

namespace {

using Strings = std::vector<std::string>;

bool Near(qx::Color a, qx::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

// A 20 x 18 skin text, top row first: the first pixel red, the last blue, the rest grey.
std::string SkinText() {
    std::vector<qx::Color> px(20 * 18, qx::Color{0.5f, 0.5f, 0.5f, 1});
    px.front() = {1, 0, 0, 1};
    px.back() = {0, 0, 1, 1};
    return MyFunc::ToString(px, ";");
}

size_t Decodes(const qx::LogCapture& log) {
    size_t n = 0;
    for (const auto& l : log.Lines())
        n += l.text.rfind("Skin: ", 0) == 0;
    return n;
}

class EditorLooksTest : public EditorSceneTest {
protected:
    ConstructorObjScr* Figure(const Strings& values) {
        ConstructorObjScr* c = Place(TypeCode::DISPLAY_FIGURE, {0, 0});
        c->SetParameter(values);
        return c;
    }
};

TEST_F(EditorLooksTest, TheFigureShowsItsColoursFacingAndThePlayersOwnColours) {
    struct Row {
        const char* what;
        Strings values, exprs;
        bool mirrored;
        qx::Color head, legs;
    };
    const qx::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, body{0.2f, 0.4f, 0.6f, 1}, white = qx::Color::white(),
                    black = qx::Color::black();
    const Row rows[] = {
        {"plain values", {"FF0000FF", "00FF00FF", "1", ""}, {}, true, red, green},
        {"\"true\" is no mirroring", {"FF0000FF", "00FF00FF", "true", ""}, {}, false, red, green},
        {"the player's colours by word", {"FF0000FF", "00FF00FF", "0", ""}, {"  PRIMARY ", "SECONDARY"}, false, body,
         black},
        {"words swap places", {"FF0000FF", "00FF00FF", "0", ""}, {"SECONDARY", "PRIMARY"}, false, black, body},
        {"other text keeps the values", {"FF0000FF", "00FF00FF", "0", ""}, {"THIS", ""}, false, red, green},
    };
    qx::PlayerPrefs::SetString("body", MyFunc::ToString(body));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ConstructorObjScr* c = Place(TypeCode::DISPLAY_FIGURE, {0, 0});
        c->SetExpressions(r.exprs);
        c->SetParameter(r.values);
        auto* look = c->gameObject()->GetComponent<DummyConfig>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->head->flipX, r.mirrored);
        EXPECT_EQ(look->legs->flipX, r.mirrored);
        EXPECT_EQ(look->skin->flipX, r.mirrored);
        EXPECT_TRUE(Near(look->head->color, r.head));
        EXPECT_TRUE(Near(look->legs->color, r.legs));
        c->Delete();
    }
    // Without saved colours the words give white and black.
    qx::PlayerPrefs::DeleteKey("body");
    ConstructorObjScr* c = Place(TypeCode::DISPLAY_FIGURE, {0, 0});
    c->SetExpressions({"PRIMARY"});
    c->SetParameter(Strings{"FF0000FF", "00FF00FF", "0", ""});
    EXPECT_TRUE(Near(c->gameObject()->GetComponent<DummyConfig>()->head->color, white));
}

TEST_F(EditorLooksTest, TheFigureDrawsItsSkinOnceAndKeepsItForTextItCannotRead) {
    const std::string skin = SkinText();
    qx::PlayerPrefs::SetString("nowSkin", "skin3");
    qx::PlayerPrefs::SetString("skin3", skin);
    ConstructorObjScr* c = Figure({"FFFFFFFF", "000000FF", "0", "SELF"});
    auto* look = c->gameObject()->GetComponent<DummyConfig>();
    const auto drawn = look->skin->sprite;
    ASSERT_NE(drawn, nullptr);
    const qx::Texture2D& tex = *drawn->texture;
    ASSERT_EQ(tex.width(), 20);
    ASSERT_EQ(tex.height(), 18);
    // The text's first row is the picture's top.
    EXPECT_TRUE(Near(tex.GetPixel(0, 17), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(tex.GetPixel(19, 0), {0, 0, 1, 1}));
    EXPECT_EQ(tex.filterMode, qx::FilterMode::Point);

    const size_t decodes = Decodes(log);
    for (int i = 0; i < 3; ++i)
        c->SetParameter(0, "FF00FFFF"); // refreshes, skin unchanged
    EXPECT_EQ(Decodes(log), decodes) << "an unchanged skin is not decoded again";
    EXPECT_EQ(look->skin->sprite, drawn);

    for (const char* unreadable : {"plain text", "qxSkin1", "FF0000FF;"}) {
        SCOPED_TRACE(unreadable);
        c->SetParameter(3, unreadable);
        EXPECT_EQ(look->skin->sprite, drawn) << "the previous skin stays";
    }
    // A skin given as text: the prefix, then the compressed colours.
    c->SetParameter(3, DummyConfig::qxSkin1 + MyFileManager::Compress(skin));
    ASSERT_NE(look->skin->sprite, drawn);
    EXPECT_TRUE(Near(look->skin->sprite->texture->GetPixel(0, 17), {1, 0, 0, 1}));
    qx::PlayerPrefs::DeleteKey("nowSkin");
    qx::PlayerPrefs::DeleteKey("skin3");
}

TEST_F(EditorLooksTest, BlockLooksFollowTheirValues) {
    // The ability block: the picture of the chosen ability, the adder or remover colour, the hidden form.
    ConstructorObjScr* ability = Place(TypeCode::ABILITY_CONTROLLER, {0, 0});
    auto* state = ability->gameObject()->GetComponent<AbilityControllerState>();
    ASSERT_NE(state, nullptr);
    ability->SetParameter(Strings{"3", "1", "1"});
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(state->btnList[static_cast<size_t>(i)]->activeSelf(), i == 3) << i;
    EXPECT_TRUE(Near(state->normalSetterSR->color, state->removerColor));
    EXPECT_TRUE(Near(ability->myColor, state->removerColor));
    EXPECT_TRUE(state->hidedSetter->activeSelf());
    EXPECT_FALSE(state->normalSetter->activeSelf());
    ability->SetParameter(Strings{"1", "0", "0"});
    EXPECT_FALSE(state->btnList[3]->activeSelf());
    EXPECT_TRUE(state->btnList[1]->activeSelf());
    EXPECT_TRUE(Near(state->hidedSetterSR->color, state->adderColor));
    EXPECT_FALSE(state->hidedSetter->activeSelf());

    // The enable setter: its colour and word follow value 0.
    ConstructorObjScr* enable = Place(TypeCode::ENABLE_SETTER, {2, 0});
    auto* onOff = enable->gameObject()->GetComponent<VariableColorChanger>();
    ASSERT_NE(onOff, nullptr);
    for (auto [value, on] : {std::pair{"1", true}, std::pair{"0", false}}) {
        enable->SetParameter(Strings{value, "5"});
        enable->ReSetParams(); // a linking model takes a stored list once every object exists
        EXPECT_EQ(onOff->tmp->text, on ? "On" : "Off");
        EXPECT_TRUE(Near(onOff->sr->color, on ? onOff->onColor : onOff->offColor));
    }

    // The control tile's light, the colour setter's label colour, the button's label.
    ConstructorObjScr* tile = Place(TypeCode::CONTROL_TILE, {4, 0});
    auto* light = tile->gameObject()->GetComponent<SuperTileLook>();
    ASSERT_NE(light, nullptr);
    tile->SetParameter(Strings{"1"});
    EXPECT_TRUE(light->tileLight->activeSelf());
    tile->SetParameter(Strings{"0"});
    EXPECT_FALSE(light->tileLight->activeSelf());

    // The colour setter paints its code and its number; text that is no colour is transparent black.
    ConstructorObjScr* colour = Place(TypeCode::COLOUR_SETTER, {6, 0});
    auto* tint = colour->gameObject()->GetComponent<SColLook>();
    ASSERT_NE(tint, nullptr);
    ASSERT_NE(tint->tmp1, nullptr);
    ASSERT_NE(tint->tmp2, nullptr);
    for (auto [value, shown] : {std::pair{"FF0000FF", qx::Color{1, 0, 0, 1}}, std::pair{"00FF0080", qx::Color{0, 1, 0, 0.5f}},
                                std::pair{"no colour", qx::Color{0, 0, 0, 0}}}) {
        SCOPED_TRACE(value);
        colour->SetParameter(Strings{value, "2"});
        colour->ReSetParams(); // a linking model takes a stored list once every object exists
        EXPECT_TRUE(Near(tint->tmp1->color, shown));
        EXPECT_TRUE(Near(tint->tmp2->color, shown));
    }

    ConstructorObjScr* button = Place(TypeCode::BUTTON, {8, 0});
    auto* label = button->gameObject()->GetComponent<ButtonConfig>();
    ASSERT_NE(label, nullptr);
    button->SetParameter(Strings{"FF8800FF", "§", "§"});
    button->ReSetParams(); // a linking model takes a stored list once every object exists
    EXPECT_EQ(label->text->text, "FF8800FF");
}

TEST_F(EditorLooksTest, APickingLookShowsTheChosenObjectTurnedByItsAngle) {
    qx::GameObject* go = engine.CreateGameObject("block");
    auto* model = go->AddComponent<ConParam>();
    model->param = {"x", "1"};
    auto* look = go->AddComponent<ParamLook_GO>();
    look->param_id = 1;
    for (int i = 0; i < 3; ++i)
        look->listGo.emplace_back(engine.CreateGameObject("part" + std::to_string(i), go->transform()));
    const auto shown = [&] {
        std::string s;
        for (const auto& p : look->listGo)
            s += p->activeSelf() ? '1' : '0';
        return s;
    };
    struct Row {
        const char* value;
        std::string shown;
    };
    // Only the object the value names shows; a value naming none hides them all.
    for (const Row& r : {Row{"1", "010"}, Row{"0", "100"}, Row{"2", "001"}, Row{"3", "000"}, Row{"-1", "000"},
                         Row{"text", "100"}}) {
        SCOPED_TRACE(r.value);
        model->SetParam(1, r.value);
        EXPECT_EQ(shown(), r.shown);
    }
    // With angles the chosen object turns; a value past the angles turns nothing.
    look->listAngle = {0, 90, 180};
    model->SetParam(1, "2");
    EXPECT_FLOAT_EQ(look->listGo[2]->transform()->localEulerAngles().z, 180);
    EXPECT_FLOAT_EQ(look->listGo[1]->transform()->localEulerAngles().z, 0);
    look->listAngle = {0, 90};
    look->listGo[2]->transform()->SetLocalEulerAngles({0, 0, 10});
    model->SetParam(1, "2");
    EXPECT_FLOAT_EQ(look->listGo[2]->transform()->localEulerAngles().z, 10);
    model->SetParam(1, "1");
    EXPECT_FLOAT_EQ(look->listGo[1]->transform()->localEulerAngles().z, 90);
    EXPECT_EQ(shown(), "010");

    // A value index beyond both lists leaves the objects as they are.
    look->param_id = 5;
    model->SetParam(1, "0");
    EXPECT_EQ(shown(), "010");
}

TEST_F(EditorLooksTest, TheActivationSetterNamesItsAction) {
    ConstructorObjScr* setter = Place(TypeCode::ACTIVATION_SETTER, {0, 0});
    auto* look = setter->gameObject()->GetComponent<ParamLook_GO>();
    ASSERT_NE(look, nullptr);
    ASSERT_EQ(look->listGo.size(), 3u);
    for (int action = 0; action < 3; ++action) {
        setter->SetParameter(Strings{std::to_string(action)});
        setter->ReSetParams(); // a linking model takes a stored list once every object exists
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(look->listGo[static_cast<size_t>(i)]->activeSelf(), i == action) << action << " " << i;
    }
}

} // namespace
