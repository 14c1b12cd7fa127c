// Presses, drags and releases of world colliders through the input layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/input/WorldPointer.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/PointerStage.h"

namespace {

// Writes what it hears as "<object>.<event>@<world x>".
class PointerProbe : public qx::Component, public qx::IWorldPointerHandler {
public:
    // May stay null: the probe then hears events without recording them.
    std::vector<std::string>* out = nullptr;
    bool throws = false;

    // The probe signs itself up, so a test only has to add the component.
    void Awake() override { qx::WorldPointer::Listen(*this); }
    void Note(const char* what, const qx::WorldPointerEvent& e) {
        // Thrown before the note is written, so a faulty probe leaves no entry in the list.
        if (throws) throw std::runtime_error("probe fault");
        // Rounded to whole units, halves away from zero: 0.25 is written as 0 and 5.5 as 6.
        if (out) out->push_back(gameObject()->name + "." + what + "@" + std::to_string(int(std::lround(e.worldPosition.x))));
    }
    void OnWorldPointerDown(const qx::WorldPointerEvent& e) override { Note("down", e); }
    void OnWorldPointerDrag(const qx::WorldPointerEvent& e) override { Note("drag", e); }
    void OnWorldPointerUp(const qx::WorldPointerEvent& e) override { Note("up", e); }
    void OnWorldPointerClick(const qx::WorldPointerEvent& e) override { Note("click", e); }
};

} // namespace

QX_COMPONENT(PointerProbe) {}

namespace {

class WorldPointerTest : public ::testing::Test {
protected:
    WorldPointerTest() { qx::Log::SetQuiet(true); }

    static qx::Vector2 Screen(float x, float y) { return PointerStage::ScreenAt(x, y); }
    // Makes a 2 by 2 collider centred at x, so x = 5 covers 4 to 6. Smaller z is nearer to the
    // viewer. Without a probe the result is null.
    PointerProbe* Box(const char* name, float x, float z = 0, bool probe = true) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition({x, 0, z});
        go->AddComponent<qx::BoxCollider2D>()->SetSize({2, 2});
        if (!probe) return nullptr;
        auto* p = go->AddComponent<PointerProbe>();
        p->out = &heard;
        return p;
    }
    // One call is one frame: the touch is fed first and the step then delivers it. Touches that
    // must share a frame have to be fed by hand.
    void Finger(int id, float x, bool down) {
        qx::Input::FeedTouch(id, Screen(x, 0), down);
        engine.Step();
    }

    qx::Engine engine;
    // Declared after the engine, because it is constructed from it.
    PointerStage stage{engine};
    std::vector<std::string> heard;
};

} // namespace

TEST_F(WorldPointerTest, PressDragAndReleaseGoToThePressedObject) {
    Box("a", 0);
    Box("b", 5);
    engine.Step();
    Finger(1, 0.25f, true);
    Finger(1, 1, true);
    Finger(1, 3, true);   // dragged off: still the pressed object's drag
    Finger(1, 3, false);  // lifted off it: up, no click
    // The finger moves from 5 to 5.5 in the same frame as it lifts, so no drag is reported, just
    // up and click at the new place.
    Finger(2, 5, true);
    Finger(2, 5.5f, false);  // lifted over it: up and click
    EXPECT_EQ(heard, (std::vector<std::string>{"a.down@0", "a.drag@1", "a.drag@3", "a.up@3", "b.down@5", "b.up@6",
                                               "b.click@6"}));
    heard.clear();
    Finger(3, -4, true);  // nothing there
    Finger(3, -4, false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorldPointerTest, FrontMostHandlerTakesThePressAndBareCollidersDoNotBlock) {
    Box("back", 0, 1);
    Box("front", 0, -1);
    Box("cover", 0, -5, false);  // a trigger area or backdrop without a handler
    engine.Step();
    Finger(1, 0, true);
    Finger(1, 0, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"front.down@0", "front.up@0", "front.click@0"}));
    auto* wp = engine.FindModule<qx::WorldPointer>();
    ASSERT_NE(wp, nullptr);
    // HitTest follows the same rule as a press: it passes over the nearer "cover" and returns the
    // front collider that has a handler.
    qx::Collider2D* hit = wp->HitTest(Screen(0, 0));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->name, "front");
}

TEST_F(WorldPointerTest, FingersAreFollowedApartAndAVanishedFingerLetsGo) {
    Box("a", 0);
    Box("b", 5);
    engine.Step();
    // Both touches are fed before a single step, so the two presses arrive in one frame.
    qx::Input::FeedTouch(1, Screen(0, 0), true);
    qx::Input::FeedTouch(2, Screen(5, 0), true);
    engine.Step();
    qx::Input::FeedTouch(1, Screen(0, 0), false);
    engine.Step();
    // Finger 2 was not fed again, yet a held finger still reports a drag in each later frame, even
    // when it has not moved.
    EXPECT_EQ(heard, (std::vector<std::string>{"a.down@0", "b.down@5", "a.up@0", "a.click@0", "b.drag@5"}));
    heard.clear();
    qx::Input::Reset();  // the window lost its fingers
    engine.Step();
    // The lost finger was still over "b", but letting go this way gives an up without a click.
    EXPECT_EQ(heard, (std::vector<std::string>{"b.up@5"}));
}

TEST_F(WorldPointerTest, InactiveDisabledAndFaultyHandlersAndTheInterface) {
    PointerProbe* off = Box("off", 0);
    off->SetEnabled(false);
    engine.Step();
    Finger(1, 0, true);
    Finger(1, 0, false);
    EXPECT_TRUE(heard.empty());

    // A handler that throws is logged; the other handler on the object still hears.
    off->SetEnabled(true);
    off->throws = true;
    // Both probes share the object and the list, so the "off" entries below can only come from
    // this one, as the first throws before it writes.
    auto* second = off->gameObject()->AddComponent<PointerProbe>();
    second->out = &heard;
    // Created before the press, so that it catches the fault's log line.
    qx::LogCapture log;
    Finger(1, 0, true);
    Finger(1, 0, false);
    EXPECT_TRUE(log.Contains("probe fault"));
    EXPECT_EQ(heard, (std::vector<std::string>{"off.down@0", "off.up@0", "off.click@0"}));

    // A press on the interface stays the interface's.
    heard.clear();
    qx::GameObject* canvasGo = engine.CreateGameObject("Canvas");
    canvasGo->AddComponent<qx::Canvas>();
    engine.CreateGameObject("EventSystem")->AddComponent<qx::EventSystem>();
    qx::GameObject* panel = engine.CreateGameObject("panel", canvasGo->transform());
    panel->AddComponent<qx::Image>();
    auto* rt = panel->GetComponent<qx::RectTransform>();
    // Anchors from 0 to 1 stretch the panel over the whole canvas, so it covers the spot pressed
    // below.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    engine.Step();
    // Makes sure that the interface is really hit there. The working probe still lies underneath,
    // so an empty list then means that the press was kept from it.
    ASSERT_TRUE(qx::EventSystem::Raycast(Screen(0, 0)) != nullptr);
    Finger(1, 0, true);
    Finger(1, 0, false);
    EXPECT_TRUE(heard.empty());
}
