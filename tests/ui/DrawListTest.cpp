#include "UiFixture.h"

#include "platform/ui/Text.h"

using namespace qx;

TEST_F(UiTest, DrawItemsComeInHierarchyOrderWithClipsAndGroupAlpha) {
    auto* back = Widget("back", {400, 300}, {800, 600});
    back->color = {0, 0, 1, 1};
    auto* panel = Widget("panel", {200, 200}, {200, 100});
    panel->sprite = "ui/panel";
    panel->gameObject()->AddComponent<RectMask>();
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* bar = Widget("bar", {100, 50}, {200, 20}, panel->gameObject());
    bar->sprite = "ui/bar";
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.25f;
    auto* fromRight = Widget("fromRight", {100, 20}, {200, 20}, panel->gameObject());
    fromRight->sprite = "ui/bar";
    fromRight->type = ImageType::Filled;
    fromRight->fillOrigin = 1;
    fromRight->fillAmount = 0.5f;
    Widget("off", {10, 10}, {10, 10})->gameObject()->SetActive(false);
    Widget("disabled", {10, 10}, {10, 10})->SetEnabled(false);
    Widget("invisible", {10, 10}, {10, 10}, panel->gameObject())->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    // A canvas with a higher sorting order draws after this one.
    GameObject* topGo = engine.CreateGameObject("Top");
    topGo->AddComponent<Canvas>()->sortingOrder = 2;
    topGo->GetComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->sortingOrder = 1;
    Widget<Text>("title", {400, 580}, {200, 40}, topGo)->text = "Hi";

    auto list = BuildUIDrawList();
    ASSERT_EQ(list.items.size(), 5u);
    using K = UIDrawItem::Kind;
    const auto& it = list.items;
    EXPECT_EQ(it[0].kind, K::Rect);
    EXPECT_EQ(it[0].color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(it[0].clipped);
    EXPECT_EQ(it[1].kind, K::Sprite);
    EXPECT_EQ(it[1].color.a, 0.5f);
    EXPECT_EQ(it[2].rect, (qx::Rect{100, 190, 50, 20}));
    EXPECT_EQ(it[2].uv, (qx::Rect{0, 0, 0.25f, 1}));
    EXPECT_TRUE(it[2].clipped);
    EXPECT_EQ(it[2].clip, (qx::Rect{100, 150, 200, 100}));
    EXPECT_EQ(it[2].color.a, 0.5f);
    EXPECT_EQ(it[3].kind, K::Sprite);
    EXPECT_EQ(it[3].rect, (qx::Rect{200, 160, 100, 20}));
    EXPECT_EQ(it[3].uv, (qx::Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(it[4].kind, K::Text);
    EXPECT_EQ(it[4].text, "Hi");
}
