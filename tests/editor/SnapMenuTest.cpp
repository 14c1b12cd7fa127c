/*
 * Works the snap-step menu by typing steps and by holding its buttons, and compares three views of
 * the same steps: the buttons listed, the "csm" array in the config file and the inspector's
 * halfMode. Each test starts with the steps 0.5, 2 and 1 and with the menu open. A short touch
 * chooses a step and closes the menu, while a touch of about a second deletes the step, so the
 * number of frames stepped decides which one is tested.
 */
#include "EditorScreen.h"

#include "editor/ConInspectorScr.h"
#include "editor/ConstructorConfig.h"
#include "editor/SnapController.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/ui/InputField.h"

#include <nlohmann/json.hpp>

namespace {

class SnapMenuTest : public EditorScreenTest {
protected:
    void SetUp() override {
        // The config is static and outlives a test, so it is cleared here and again in TearDown.
        // The file is written before the base SetUp, so that it is there when the editor starts.
        ConstructorConfig::EC() = {};
        std::filesystem::create_directories(data.path / "configs");
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(File(), R"({"csm":[0.5,2,1],"lineAppeareance":0})"));
        EditorScreenTest::SetUp();
        menu = SnapController::instance.get();
        ASSERT_NE(menu, nullptr);
        Build(5, {0, 0}, {0, 0}); // the inspector shows for a selected object
        Press("Inspector/Fields/steps");
        ASSERT_TRUE(menu->menu->activeInHierarchy());
    }
    void TearDown() override {
        EditorScreenTest::TearDown();
        ConstructorConfig::EC() = {};
    }
    std::filesystem::path File() const { return data.path / "configs" / "ConstructorConfig.json"; }
    // A missing file or a missing "csm" key reads as an empty list, so the comparison fails
    // instead of the parse.
    std::vector<float> OnDisk() const {
        return nlohmann::json::parse(qx::Storage::ReadFile(File()).value_or("{}"))
            .value("csm", std::vector<float>{});
    }
    // The step buttons as the menu lists them, top to bottom.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (int i = 0; i < menu->btnHolder->childCount(); ++i)
            names.push_back(menu->btnHolder->GetChild(i)->gameObject()->name);
        return names;
    }
    void Type(const std::string& text) {
        menu->ifld->SetText(text);
        Press("Snap/Menu/add");
    }
    // A finger held on a step button for a number of frames, then lifted.
    void Hold(const std::string& step, int frames) {
        // The buttons are keyed by float, which is exact for steps such as 0.5, 1 and 2; at()
        // throws for a step that is not listed.
        qx::GameObject* b = menu->buttons.at(std::stof(step)).get();
        const qx::Rect r = qx::RectTransform::Of(b)->ScreenRect();
        const qx::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        qx::Input::FeedTouch(0, c, true);
        for (int i = 0; i < frames; ++i)
            engine.Step();
        qx::Input::FeedTouch(0, c, false);
        engine.Step();
        engine.Step();
    }

    SnapController* menu = nullptr;
};

} // namespace

TEST_F(SnapMenuTest, StepsAreListedLargestFirstAndNewOnesJoinInOrder) {
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "1", "0.5"}));
    EXPECT_EQ(menu->buttons.at(2.f)->GetComponentInChildren<qx::Text>()->text, "* 2");

    Type("1.5");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "1.5", "1", "0.5"}));
    // The file keeps the order in which steps were added, so 1.5 comes last there although the
    // menu lists it second.
    EXPECT_EQ(OnDisk(), (std::vector<float>{0.5f, 2, 1, 1.5f}));
    // Spaces around the number and its sign are dropped: " -3 " becomes the step 3, the largest,
    // and goes to the top.
    Type(" -3 ");
    EXPECT_EQ(Listed().front(), "3");

    // Nothing, a text that reads 0, and a step already there change nothing.
    for (const char* refused : {"", "   ", "0", "abc", "2"}) {
        Type(refused);
        EXPECT_EQ(Listed().size(), 5u) << refused;
    }
    EXPECT_EQ(OnDisk().size(), 5u);
}

TEST_F(SnapMenuTest, ATapChoosesTheStepAndClosesTheMenu) {
    Hold("0.5", 1);
    EXPECT_EQ(ConInspectorScr::instance->halfMode, 0.5f);
    EXPECT_FALSE(menu->menu->activeInHierarchy());
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(SnapMenuTest, HoldingASecondDeletesTheStepAndShorterKeepsIt) {
    Hold("1", 54); // 0.9 s
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "1", "0.5"}));
    EXPECT_EQ(OnDisk().size(), 3u);

    // The shorter hold counted as a tap and closed the menu, so it is opened again. The inspector
    // is then put on step 1, the one about to be deleted.
    Press("Inspector/Fields/steps");
    ConInspectorScr::instance->ChangeSnap(1);
    // At 60 frames a second, 62 frames are about 1.03 s, just past the limit.
    Hold("1", 62);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "0.5"}));
    EXPECT_EQ(OnDisk(), (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(menu->buttons.count(1.f), 0u);
    EXPECT_TRUE(menu->removalCoroutines.empty());
    // The inspector moved off the step that is gone.
    EXPECT_NE(ConInspectorScr::instance->halfMode, 1.f);
}
