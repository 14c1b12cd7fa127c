#pragma once
#include "EditorFixture.h"
#include "platform/Transform.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <string_view>

// A finger on the editor's field, given in world points: each call is one frame.
struct EditorFinger {
    qx::Engine& engine;

    static qx::Vector2 Screen(qx::Vector2 world) {
        const qx::Vector3 s = qx::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Down(qx::Vector2 world, int finger = 0) {
        qx::Input::FeedTouch(finger, Screen(world), true);
        engine.Step();
    }
    void Move(qx::Vector2 world, int finger = 0) { Down(world, finger); }
    void Up(qx::Vector2 world, int finger = 0) {
        qx::Input::FeedTouch(finger, Screen(world), false);
        engine.Step();
    }
    void Tap(qx::Vector2 world) {
        Down(world);
        Up(world);
    }
    // A finger down and up on the centre of an interface object.
    void Press(qx::GameObject& widget) {
        const qx::Rect r = qx::RectTransform::Of(&widget)->ScreenRect();
        const qx::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        qx::Input::FeedTouch(0, c, true);
        engine.Step();
        qx::Input::FeedTouch(0, c, false);
        engine.Step();
    }
    void Key(qx::KeyCode k) {
        qx::Input::FeedKey(k, true);
        engine.Step();
        qx::Input::FeedKey(k, false);
        engine.Step();
    }
};

// The statics the editor shares, back to their start between tests.
inline void ResetEditorStatics() {
    ConstructionScr::mode = ConstructorMode::None;
    ConstructionScr::stuffId = -1;
    ConstructionScr::selectMode = ConstructionScr::paramSelectMode = ConstructionScr::dependSelectMode = 0;
    ConstructionScr::addT = ConstructionScr::dcMode = 0;
    ConstructionUIScr::selCos = nullptr;
    ConstructionUIScr::selCdos = nullptr;
    ConstructionUIScr::isCopy = false;
    qx::Input::Reset();
}

// The editor scene opened on an empty map, with a finger and a way to place catalogue objects.
class EditorSceneTest : public EditorTest {
protected:
    void SetUp() override {
        ResetEditorStatics();
        WriteMap("blank", Lines({kHeader}));
        Open("blank");
        cs = ConstructionScr::instance.get();
    }
    void TearDown() override { ResetEditorStatics(); }

    ConstructorObjScr* Place(int code, qx::Vector2 at) {
        qx::GameObject* go = engine.Instantiate(cs->stuffList[static_cast<size_t>(code)], cs->worldTr.get());
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* cos = go->GetComponent<ConstructorObjScr>();
        cos->SetInitColor();
        return cos;
    }

    ConstructionScr* cs = nullptr;
    EditorFinger finger{engine};
};
