#pragma once
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

// A 1920 x 1080 screen over a main camera centred on the origin, 108 pixels a world unit, with the
// input state cleared before and after: fingers fed at world points land where a test expects.
class PointerStage {
public:
    explicit PointerStage(qx::Engine& engine) {
        qx::Input::Reset();
        qx::Screen::width = 1920;
        qx::Screen::height = 1080;
        qx::GameObject* camGo = engine.CreateGameObject("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform()->SetPosition({0, 0, -10});
        camGo->AddComponent<qx::Camera>()->orthographicSize = 5;
    }
    ~PointerStage() { qx::Input::Reset(); }
    PointerStage(const PointerStage&) = delete;
    PointerStage& operator=(const PointerStage&) = delete;

    static qx::Vector2 ScreenAt(float x, float y) { return {960 + 108 * x, 540 + 108 * y}; }
};
