#pragma once
#include "EditorInput.h"

#include "editor/ConInspectorScr.h"
#include "editor/DownParamsParent.h"
#include "editor/IFControllerParam.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

#include <initializer_list>
#include <string_view>

// The "Constructor" scene with its interface, driven by taps on its buttons and on the field.
class EditorScreenTest : public EditorSceneTest {
protected:
    void SetUp() override {
        EditorSceneTest::SetUp();
        engine.Step(); // the screen makes its catalogue buttons before the first frame
        ui = ConstructionUIScr::instance.get();
        ASSERT_NE(ui, nullptr);
    }
    qx::GameObject* Widget(std::string_view path) const {
        qx::Transform* t = ui->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    void Press(qx::GameObject* go) {
        ASSERT_NE(go, nullptr);
        finger.Press(*go);
    }
    void Press(std::string_view path) { Press(Widget(path)); }
    void ChooseStuff(int code) { Press(ui->stuffButtons.at(static_cast<size_t>(code)).get()); }
    // Build mode with a catalogue entry, then a drag over the field.
    ConstructorObjScr* Build(int code, qx::Vector2 from, qx::Vector2 to) {
        if (ConstructionScr::mode != ConstructorMode::Build) Press("Top/Build");
        if (ConstructionScr::stuffId != code) ChooseStuff(code);
        finger.Down(from);
        finger.Move(to);
        finger.Up(to);
        return ConstructionUIScr::selCos.get();
    }
    using EditorSceneTest::Place;
    // The catalogue row scrolls; its far entries are chosen as their buttons would choose them.
    ConstructorObjScr* Place(int code, qx::Vector2 from, qx::Vector2 to) {
        if (ConstructionScr::mode != ConstructorMode::Build) Press("Top/Build");
        if (ConstructionScr::stuffId != code) ui->clkStuff(code);
        return Build(code, from, to);
    }
    void Select(qx::Vector2 at) {
        if (ConstructionScr::mode != ConstructorMode::Edit) Press("Top/Edit");
        finger.Tap(at);
    }
    // The field emptied and the text typed, ended by Return.
    void Type(std::string_view field, std::string_view text) { TypeInto(Widget(field), text); }
    // Value row `row` of the parameter panel at `panel` typed.
    void TypeRow(std::string_view panel, size_t row, std::string_view text) {
        qx::GameObject* go = Widget(panel);
        auto* p = go ? go->GetComponent<DownParamsParent>() : nullptr;
        ASSERT_TRUE(p && row < p->ifclist.size() && p->ifclist[row] && p->ifclist[row]->field) << panel << " " << row;
        TypeInto(p->ifclist[row]->field->gameObject(), text);
    }
    // A catalogue's "+", a tap on each object, "+" again to end the link action.
    void Link(std::string_view addButton, std::initializer_list<qx::Vector2> taps) {
        Press(addButton);
        for (qx::Vector2 at : taps)
            finger.Tap(at);
        Press(addButton);
    }
    void TypeInto(qx::GameObject* field, std::string_view text) {
        ASSERT_NE(field, nullptr);
        finger.Press(*field);
        for (size_t n = field->GetComponent<qx::InputField>()->text.size(); n > 0; --n)
            finger.Key(qx::KeyCode::Backspace);
        qx::Input::FeedText(text);
        engine.Step();
        finger.Key(qx::KeyCode::Return);
    }

    ConstructionUIScr* ui = nullptr;
};
