// The editor view kept with a map: its text form read and written, and the capture from the camera.
#include <gtest/gtest.h>

#include "editor/EditorState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace {

TEST(EditorStateCodec, UnreadablePiecesKeepTheOldValue) {
    struct Row {
        const char* text;
        float x, y, size;
    };
    // Read over a view at (3, 3) with size 7.
    const Row rows[] = {
        {"", 3, 3, 7},          {"5;;", 5, 3, 7},           {"0;0;0", 0, 0, 0.5f}, {"1,5;2;100", 1.5f, 2, 100},
        {"-0;4", 3, 4, 7},      {"x;y;z", 3, 3, 7},         {"0.0;-2.5", 0, -2.5f, 7},
        {"1;2;3;4", 1, 2, 3},   {"nan;inf;1e40", 3, 3, 7}, {";;2500", 3, 3, 2500},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EditorState s;
        s.position = {3, 3};
        s.AssignToState(r.text);
        EXPECT_FLOAT_EQ(s.position.x, r.x);
        EXPECT_FLOAT_EQ(s.position.y, r.y);
        EXPECT_FLOAT_EQ(s.size, r.size);
    }
    EditorState s;
    s.AssignToState("12.5;-3;7");
    EXPECT_EQ(s.ToString(), "12.5;-3;7");
    // By index: 0 x, 1 y, 2 size (at least 0.5); others read 0 and write nothing.
    s.Set(2, 0.1f);
    s.Set(0, 4);
    s.Set(3, 9);
    EXPECT_EQ(s.Get(2), 0.5f);
    EXPECT_EQ(s.Get(0), 4);
    EXPECT_EQ(s.Get(3), 0);
    EXPECT_EQ(s.Get(-1), 0);
}

TEST(EditorStateCodec, CapturingTakesTheCameraWithinTheZoomRange) {
    qx::Engine engine;
    qx::GameObject* go = engine.CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<qx::Camera>();
    go->transform()->SetPosition({-2, 6, -10});
    for (auto [ortho, stored] : {std::pair{60.f, 40.f}, {0.1f, 0.5f}, {9.f, 9.f}}) {
        cam->orthographicSize = ortho;
        EditorState s;
        s.AssignToState();
        EXPECT_FLOAT_EQ(s.size, stored);
        EXPECT_FLOAT_EQ(s.position.x, -2);
        EXPECT_FLOAT_EQ(s.position.y, 6);
    }
}

} // namespace
