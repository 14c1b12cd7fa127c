/*
 * Gives the rendering tests an engine, a screen of 800 x 600 and helpers that build sprites and
 * cameras and read the draw list back as names.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

// An engine with a screen of known size; the content folder is the game's own.
class RenderTest : public ::testing::Test {
protected:
    // The engine member is constructed before this body runs, so its constructor sees the clock
    // and screen size from before.
    RenderTest() {
        qx::Time::Reset();
        qx::Screen::width = 800;
        qx::Screen::height = 600;
    }
    // Screen is global, so a fixed size is put back for later tests. The engine member is
    // destroyed after this body and sees that size.
    ~RenderTest() override {
        qx::Screen::width = 1920;
        qx::Screen::height = 1080;
    }

    qx::SpriteRenderer* MakeSprite(const std::string& name, const char* sprite = "square", int layer = 2,
                                   int order = 0, qx::Vector3 pos = {}) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition(pos);
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = qx::Sprites::Get(sprite);
        sr->sortingLayer.id = layer;
        sr->sortingOrder = order;
        return sr;
    }
    std::vector<std::string> DrawOrder(uint32_t mask = 0xFFFFFFFFu) {
        std::vector<std::string> names;
        for (auto* r : engine.Module<qx::RenderWorld>().DrawList(mask)) names.push_back(r->gameObject()->name);
        return names;
    }
    qx::Camera* MakeCamera(float size = 5.f, qx::Vector3 pos = {0, 0, -10}) {
        qx::GameObject* go = engine.CreateGameObject("camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(pos);
        auto* cam = go->AddComponent<qx::Camera>();
        // Half the height of the view: 5 shows 10 units over 600 pixels, 60 pixels a unit.
        cam->orthographicSize = size;
        return cam;
    }

    qx::Engine engine;
};
