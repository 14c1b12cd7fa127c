#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// An engine with an 800 × 600 screen, a canvas of one pixel per unit and an event system.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        qx::Input::Reset();
        qx::Screen::width = 800;
        qx::Screen::height = 600;
        canvasGo = engine.CreateGameObject("Canvas");
        canvas = canvasGo->AddComponent<qx::Canvas>();
        canvas->scaleMode = qx::CanvasScaleMode::ConstantPixelSize;
        qx::RectTransform::Of(canvasGo);
        engine.CreateGameObject("EventSystem")->AddComponent<qx::EventSystem>();
    }
    ~UiTest() override {
        qx::Input::Reset();
        qx::Screen::width = 1920;
        qx::Screen::height = 1080;
    }

    // A rectangle with the given anchors, pivot, position and size.
    qx::GameObject* Rect(const std::string& name, qx::GameObject* parent, qx::Vector2 anchorMin, qx::Vector2 anchorMax,
                         qx::Vector2 pivot, qx::Vector2 pos, qx::Vector2 size) {
        qx::GameObject* go = engine.CreateGameObject(name, parent ? parent->transform() : canvasGo->transform());
        auto* rt = qx::RectTransform::Of(go);
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }
    // An image centred at `centre` (canvas units from the bottom-left corner of the parent).
    template <class W = qx::Image>
    W* Widget(const std::string& name, qx::Vector2 centre, qx::Vector2 size, qx::GameObject* parent = nullptr) {
        qx::GameObject* go = Rect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        if constexpr (!std::is_base_of_v<qx::Graphic, W>) go->AddComponent<qx::Image>();  // widgets need a hit area
        return go->AddComponent<W>();
    }

    // One frame with finger `id` down at / lifted at `p`.
    void Down(qx::Vector2 p, int id = 1) {
        qx::Input::FeedTouch(id, p, true);
        engine.Step();
    }
    void Up(qx::Vector2 p, int id = 1) {
        qx::Input::FeedTouch(id, p, false);
        engine.Step();
    }
    void Tap(qx::Vector2 p, int id = 1) {
        Down(p, id);
        Up(p, id);
    }
    // Down at `from`, then moves in `steps` frames to `to`, still down.
    void Drag(qx::Vector2 from, qx::Vector2 to, int steps = 4, int id = 1) {
        Down(from, id);
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            qx::Input::FeedTouch(id, from + (to - from) * t, true);
            engine.Step();
        }
    }
    std::string Name(qx::GameObject* go) { return go ? go->name : "(none)"; }
    // This frame's interface drawing.
    std::vector<qx::ScreenDrawCommand> Drawn() {
        qx::ScreenDrawList list;
        qx::DrawUI(list);
        return list.Commands();
    }
    // A registered 8 × 8 sprite, with nine-slice borders when asked.
    static std::shared_ptr<qx::Sprite> MakeSprite(const std::string& name, float border = 0) {
        auto s = qx::Sprite::Create(qx::Texture2D::Create(8, 8, qx::Color::white()), {0, 0, 8, 8}, {0.5f, 0.5f}, 8,
                                    {border, border, border, border});
        s->name = name;
        qx::Sprites::Register(name, s);
        return s;
    }

    qx::Engine engine;
    qx::GameObject* canvasGo = nullptr;
    qx::Canvas* canvas = nullptr;
};
