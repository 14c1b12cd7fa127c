#include "UiFixture.h"

#include "platform/ui/Text.h"

using namespace qx;

TEST_F(UiTest, DrawingFollowsTheTreeWithClipsAndGroupAlpha) {
    auto* back = Widget("back", {400, 300}, {800, 600});
    back->color = {0, 0, 1, 1};
    auto* panel = Widget("panel", {200, 200}, {200, 100});
    panel->sprite = MakeSprite("test/panel");
    panel->gameObject()->AddComponent<RectMask>();
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* bar = Widget("bar", {100, 50}, {200, 20}, panel->gameObject());
    bar->sprite = MakeSprite("test/bar");
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.25f;
    auto* fromRight = Widget("fromRight", {100, 20}, {200, 20}, panel->gameObject());
    fromRight->sprite = bar->sprite;
    fromRight->type = ImageType::Filled;
    fromRight->fillOrigin = 1;
    fromRight->fillAmount = 0.5f;
    Widget("off", {10, 10}, {10, 10})->gameObject()->SetActive(false);
    Widget("disabled", {10, 10}, {10, 10})->SetEnabled(false);
    Widget("invisible", {10, 10}, {10, 10}, panel->gameObject())->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    // A root canvas with a higher sorting order draws after this one, though it came later.
    GameObject* topGo = engine.CreateGameObject("Top");
    topGo->AddComponent<Canvas>()->sortingOrder = 2;
    topGo->GetComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->sortingOrder = 1;
    auto* title = Widget<Text>("title", {400, 580}, {200, 40}, topGo);
    title->text = "<b>Hi</b>";
    title->alignment = TextAnchor::MiddleRight;

    using K = ScreenDrawCommand::Kind;
    auto cmds = Drawn();
    std::vector<K> kinds;
    for (auto& c : cmds) kinds.push_back(c.kind);
    ASSERT_EQ(kinds, (std::vector<K>{K::Rect, K::PushClip, K::Quad, K::Quad, K::Quad, K::PopClip, K::Text}));
    EXPECT_EQ(cmds[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(cmds[1].rect, (qx::Rect{100, 150, 200, 100}));
    EXPECT_EQ(cmds[2].color.a, 0.5f);
    // A quarter of the bar from the left, the texture cut to match; half of the other from the right.
    EXPECT_EQ(cmds[3].corners[0], (Vector2{100, 190}));
    EXPECT_EQ(cmds[3].corners[2], (Vector2{150, 210}));
    EXPECT_EQ(cmds[3].uvs[2], bar->sprite->UV(0.25f, 1));
    EXPECT_EQ(cmds[3].color.a, 0.5f);
    EXPECT_EQ(cmds[4].corners[0], (Vector2{200, 160}));
    EXPECT_EQ(cmds[4].uvs[0], bar->sprite->UV(0.5f, 0));
    EXPECT_EQ(cmds[6].text, "<b>Hi</b>");
    EXPECT_EQ(cmds[6].rect, (qx::Rect{300, 560, 200, 40}));
    EXPECT_TRUE(cmds[6].richText);
    EXPECT_EQ(cmds[6].alignH, TextAnchorH::Right);
    EXPECT_EQ(cmds[6].alignV, TextAnchorV::Middle);

    // The interface is a screen overlay, drawn with the rest each frame.
    bool seen = false;
    for (auto& c : ScreenOverlays::Collect().Commands()) seen |= c.kind == K::Text && c.text == "<b>Hi</b>";
    EXPECT_TRUE(seen);
}

TEST_F(UiTest, LabelsAndSlicedImagesScaleWithTheCanvas) {
    canvas->constantScaleFactor = 2;
    auto* frame = Widget("frame", {100, 100}, {100, 60});
    frame->sprite = MakeSprite("test/frame", 2);
    frame->type = ImageType::Sliced;
    auto* label = Widget<Text>("label", {100, 100}, {100, 60});
    label->fontSize = 12;
    label->text = "при";

    auto cmds = Drawn();
    ASSERT_EQ(cmds.size(), 10u);  // nine slices, one label
    // Borders of 2 texture pixels are 2 canvas units: 4 pixels at scale 2.
    EXPECT_EQ(cmds[0].corners[0], (Vector2{100, 140}));
    EXPECT_EQ(cmds[0].corners[2], (Vector2{104, 144}));
    EXPECT_FLOAT_EQ(cmds[9].pixelSize, 24.f);
    // Measured by the text metrics, in canvas units.
    Vector2 px = TextMetrics::Measure("при", 24.f);
    EXPECT_EQ(label->preferredSize(), (Vector2{px.x / 2, px.y / 2}));
    EXPECT_GT(label->preferredSize().x, 0.f);
}
