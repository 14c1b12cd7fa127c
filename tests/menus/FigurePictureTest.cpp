// Preview figures drawn into the interface's small picture: the skin the way it was drawn, the
// colours, and a fresh picture only when asked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "menus/CosmeticsManager.h"
#include "menus/HeroSkin.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/MenuHeroColor.h"
#include "menus/SimpleVisualHero.h"
#include "menus/UIHeroCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/MarkedSkin.h"
#include "support/TempDataFolder.h"

// Builds a hero figure and its camera from one template, changes the look, and compares single
// pixels of the rendered picture with known colours. The fixture finds both components in its
// constructor, and At turns a distance from the figure into a pixel, so the checks don't depend on
// where the figure stands. A changed look reaches the picture only after a render, either at once
// through Render or by running frames after asking for one. The icon tests at the end skip the
// fixture and the camera: they write preferences first, build small objects from JSON and read
// their image colours.
class FigurePictureTest : public ::testing::Test {
protected:
    FigurePictureTest() {
        qx::GameObject* go = engine.Instantiate("menu/UIHero", qx::Vector3{50, 20, 0});
        hero = go->GetComponent<SimpleVisualHero>();
        cam = go->GetComponent<UIHeroCamera>();
    }
    // The picture's pixel that shows the world point `offset` away from the figure.
    qx::Color32 At(float dx, float dy) const {
        // The orthographic size is half the height of the view, so the lower left corner lies one
        // size below and left of the centre. With size s and a textureHeight of 128, a unit is 2s
        // / 128 and the view centre falls on pixel s / unit = 64. Both axes use the same unit,
        // which holds only for a square picture.
        const qx::Camera& c = *cam->cam;
        const qx::Vector3 figure = hero->transform()->position();
        const qx::Vector3 centre = c.transform()->position();
        const float unit = 2 * c.orthographicSize / UIHeroCamera::textureHeight;
        const int x = static_cast<int>((figure.x + dx - centre.x + c.orthographicSize) / unit);
        const int y = static_cast<int>((figure.y + dy - centre.y + c.orthographicSize) / unit);
        return cam->rt->GetPixel32(x, y);
    }

    // Members are built in this order and destroyed in reverse, so the data folder is there before
    // the engine starts and outlasts it.
    TempDataFolder data;
    qx::Engine engine;
    SimpleVisualHero* hero = nullptr;
    UIHeroCamera* cam = nullptr;
};

TEST_F(FigurePictureTest, TheSkinShowsWithItsFirstRowOnTopOverTheBodyColour) {
    // Stops the test here on a null pointer, since At and the lines below dereference all three.
    ASSERT_TRUE(hero && cam && cam->rt);
    EXPECT_EQ(cam->rt->width(), 128);
    EXPECT_EQ(cam->rt->name, "Hero");
    // Green differs from the red and blue marks of the skin, so each pixel tells whether body or
    // skin was drawn there.
    hero->SetBodyColor(qx::Color(0, 1, 0, 1));
    hero->SetSkin(MarkedSkin());
    cam->Render();
    // Positive offsets point up, so a skin drawn upside down would lose its red cell here.
    EXPECT_EQ(At(-0.42f, 0.33f), (qx::Color32{255, 0, 0, 255})) << "top-left cell";
    EXPECT_EQ(At(0.42f, -0.43f), (qx::Color32{0, 0, 255, 255})) << "bottom-right cell";
    EXPECT_EQ(At(0.f, 0.40f), (qx::Color32{0, 255, 0, 255})) << "the body above the skin";
    EXPECT_EQ(At(-0.2f, 0.f), (qx::Color32{0, 255, 0, 255})) << "transparent cells show the body";
    EXPECT_EQ(cam->rt->GetPixel32(0, 0).a, 0) << "outside the figure";
    // A code that does not decode keeps the figure as it is.
    hero->SetFull("0\u00a5FFFFFFFF;nonsense");
    // The body part of that code is a valid white, so a body that is still green shows that
    // nothing is applied unless the whole code decodes.
    EXPECT_EQ(hero->BodyColor(), qx::Color(0, 1, 0, 1));
    hero->SetFull("");
    EXPECT_EQ(hero->BodyColor(), qx::Color::white());
    cam->Render();
    EXPECT_EQ(At(-0.2f, 0.f), (qx::Color32{255, 255, 255, 255})) << "no skin: the white body";
}

TEST_F(FigurePictureTest, ThePictureIsDrawnOnceAtTheEndOfTheFrameItIsAskedIn) {
    engine.RunFrames(1);
    hero->SetBodyColor(qx::Color(1, 0, 0, 1));
    // This only asks for a picture; the frame run next draws it.
    cam->UpdateTexture();
    engine.RunFrames(1);
    EXPECT_EQ(At(0.f, 0.40f), (qx::Color32{255, 0, 0, 255}));
    hero->SetBodyColor(qx::Color(0, 0, 1, 1));
    engine.RunFrames(2);
    // The figure is blue by now, yet two frames leave the red picture alone because neither was
    // asked to draw.
    EXPECT_EQ(At(0.f, 0.40f), (qx::Color32{255, 0, 0, 255})) << "not asked: the old picture";
    cam->SetRendering(true);
    engine.RunFrames(1);
    EXPECT_EQ(At(0.f, 0.40f), (qx::Color32{0, 0, 255, 255}));
}

TEST_F(FigurePictureTest, AGraveAccessoryIsWornOnTheFiguresGravePicture) {
    CosmeticsManager& cm = *hero->Cosmetics();
    ASSERT_TRUE(cm.AddCosmetic(8));
    // The body is hidden before the grave is shown, so the pixel at the figure's centre belongs to
    // the grave.
    hero->SetVisuals(false);
    hero->SetGrave(true);
    cam->Render();
    // The flower grave replaces the plain one: its stone colour shows where the figure stood.
    const qx::Color32 stone = At(0.f, 0.f);
    EXPECT_EQ(stone, (qx::Color32{0xC8, 0xC2, 0xB0, 255}));
}

TEST(MenuIconsTest, TheHeroIconTakesTheStoredColoursAndTheCellGridTheSkinInTextOrder) {
    TempDataFolder data;
    qx::Engine engine;
    // Stored before the icon is built, because its colours are checked right after creation with
    // no frame run. No pants colour is stored, which is why the pants come out black.
    qx::PlayerPrefs::SetString("body", "FF0000FF");
    qx::GameObject* icon = engine.InstantiateJson(nlohmann::json::parse(R"({"name": "icon",
        "components": [{"type": "Image"}, {"type": "MenuHeroColor", "body": [""], "pants": ["pants"]}],
        "children": [{"name": "pants", "components": [{"type": "Image"}]}]})"), "icon");
    EXPECT_EQ(icon->GetComponent<qx::Image>()->color, qx::Color(1, 0, 0, 1));
    EXPECT_EQ(icon->transform()->Find("pants")->gameObject()->GetComponent<qx::Image>()->color, qx::Color::black());

    nlohmann::json grid = nlohmann::json::parse(R"({"name": "grid", "components": [{"type": "PixelSkinControll"}]})");
    for (int i = 0; i < 4; ++i)
        grid["children"].push_back({{"name", std::to_string(i)}, {"components", {{{"type", "Image"}}}}});
    auto* cells = engine.InstantiateJson(grid, "grid")->GetComponent<PixelSkinControll>();
    // Using at() makes a missing cell throw instead of reading past the list.
    auto cell = [&](int k) { return cells->imgs.at(static_cast<std::size_t>(k))->color; };
    cells->SetSkin("FF0000FF;00FF00FF;");
    EXPECT_EQ(cell(0), qx::Color(1, 0, 0, 1));
    EXPECT_EQ(cell(1), qx::Color(0, 1, 0, 1));
    EXPECT_EQ(cell(2), qx::Color::white()) << "cells past the items keep their colour";
    cells->SetSkin("00000000;nonsense;");
    // The first item, 00000000, is valid and would have cleared this cell, so the text is decoded
    // in full before a cell is painted.
    EXPECT_EQ(cell(0), qx::Color(1, 0, 0, 1)) << "a damaged text changes nothing";
    cells->SetSkin("");
    EXPECT_EQ(cell(3), qx::Color::clear());
}

TEST(MenuIconsTest, AMenuFigurePaintsTheStoredLookOrAFullCodeAndKeepsItForADamagedOne) {
    TempDataFolder data;
    qx::Engine engine;
    qx::PlayerPrefs::SetString("pants", "0000FFFF");
    qx::PlayerPrefs::SetString("skin0", MarkedSkin());
    // nowSkin holds the name of another preference, skin0, and that one holds the skin text.
    qx::PlayerPrefs::SetString("nowSkin", "skin0");
    qx::GameObject* go = engine.InstantiateJson(nlohmann::json::parse(R"({"name": "figure",
        "components": [{"type": "HeroSkinAndBodyColor", "body": ["body"], "pants": ["pants"], "autoMe": true,
                        "heroSkinScr": "skin"}],
        "children": [{"name": "body", "components": [{"type": "Image"}]},
                     {"name": "pants", "components": [{"type": "Image"}]},
                     {"name": "skin", "components": [{"type": "Image", "sprite": "hero_skin"}, {"type": "HeroSkin", "skin": ["skin"]}]}]})"),
        "figure");
    auto color = [&](const char* part) { return go->transform()->Find(part)->gameObject()->GetComponent<qx::Image>()->color; };
    auto skin = [&] { return go->transform()->Find("skin")->gameObject(); };
    EXPECT_EQ(color("body"), qx::Color::white());
    EXPECT_EQ(color("pants"), qx::Color(0, 0, 1, 1));
    ASSERT_TRUE(skin()->activeSelf());
    const auto& tex = *skin()->GetComponent<qx::Image>()->sprite->texture;
    // Texture rows count from the bottom, so the top row is height - 1.
    EXPECT_EQ(tex.GetPixel32(0, tex.height() - 1), (qx::Color32{255, 0, 0, 255})) << "the first row on top";
    auto* look = go->GetComponent<HeroSkinAndBodyColor>();
    // The items after the yen sign are body, pants and skin; the empty skin item switches the skin
    // object off. The escape takes exactly four hex digits, so the colour's leading FF is not
    // swallowed.
    look->Set("0\u00a5FF0000FF;00FF00FF;;");
    EXPECT_EQ(color("body"), qx::Color(1, 0, 0, 1));
    EXPECT_EQ(color("pants"), qx::Color(0, 1, 0, 1));
    EXPECT_FALSE(skin()->activeSelf());
    look->Set("0\u00a5FFFFFFFF;zzz;");
    EXPECT_EQ(color("body"), qx::Color(1, 0, 0, 1)) << "a damaged code changes nothing";
    look->Set("");
    EXPECT_EQ(color("body"), qx::Color::white());
}
