/*
 * Builds a small menu from JSON and checks it from the outside: its place on screen, its response
 * to taps and the commands it draws. The template refers to components, methods and sprites by
 * name, so the component registration and the sprite must exist before it is instantiated.
 */
#include "UiFixture.h"

#include <nlohmann/json.hpp>

#include "platform/Registry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace qx;

class ClickCounter : public Component {
public:
    int total = 0;
    void Add(int n) { total += n; }
};
// Registers the type and its Add method under the names that the template's "type", "component"
// and "method" entries use.
QX_COMPONENT(ClickCounter) { r.method("Add", &ClickCounter::Add); }

TEST_F(UiTest, WidgetsComeFromTemplatesWithTheirFieldsAndBoundEvents) {
    // The sprite is registered under the name that the Image below looks up, and kept so that its
    // texture can be compared with the drawn one.
    auto btn = MakeSprite("test/btn");
    auto node = nlohmann::json::parse(R"({
      "name": "Menu",
      "components": [{"type": "Canvas", "scaleMode": "ConstantPixelSize", "scaleFactor": 2}, {"type": "ClickCounter"}],
      "children": [{
        "name": "Play",
        "components": [
          {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "anchoredPosition": [-10, 10], "sizeDelta": [80, 40]},
          {"type": "Image", "color": "#FF8000", "sprite": "test/btn"},
          {"type": "Button", "transition": "None",
           "onClick": [{"target": "", "component": "ClickCounter", "method": "Add", "arg": 5}]}
        ],
        "children": [{"name": "Label", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "text": "<b>Play</b>", "fontSize": 12, "alignment": "MiddleCenter", "raycastTarget": false}
        ]}]
      }]
    })");
    GameObject* menu = engine.InstantiateJson(node, "test menu");
    GameObject* play = GameObject::Find("Play");
    ASSERT_NE(play, nullptr);
    // 80 × 40 units at scale 2, 10 units in from the bottom-right corner.
    EXPECT_EQ(play->GetComponent<RectTransform>()->ScreenRect(), (qx::Rect{620, 20, 160, 80}));
    // This is the button's centre: 620 + 160 / 2 and 20 + 80 / 2. Two clicks with argument 5 bring
    // the total to 10.
    Tap({700, 60});
    Tap({700, 60});
    EXPECT_EQ(menu->GetComponent<ClickCounter>()->total, 10);

    auto cmds = Drawn();
    // Stops here on a wrong count, as the checks below index both entries. The parent's image
    // comes before the child's label.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].texture, btn->texture);
    EXPECT_EQ(cmds[0].color, (Color{1, 128 / 255.f, 0, 1}));
    EXPECT_EQ(cmds[1].text, "<b>Play</b>");
    EXPECT_EQ(cmds[1].alignH, TextAnchorH::Center);
    // Font size 12 at canvas scale 2. The command's text above keeps its markup.
    EXPECT_FLOAT_EQ(cmds[1].pixelSize, 24.f);

    // A name that is not a value of its kind is a content fault, not a silent default.
    auto bad = nlohmann::json::parse(R"({"name": "Bad", "components": [{"type": "Slider", "direction": "Sideways"}]})");
    EXPECT_THROW(engine.InstantiateJson(bad, "bad slider"), ContentError);
}
