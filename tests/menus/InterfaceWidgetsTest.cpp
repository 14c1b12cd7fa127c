/*
 * Checks the small behaviours that menu objects are built from: buttons that show, hide and flip
 * objects, tinted and toggled buttons, message boxes that go away by themselves, and image effects
 * that run over frames. Most tests build a widget on the canvas, fill its fields, call it or send
 * it pointer and key input, and then compare visibility, colour or text. Several widgets read
 * their fields when they wake, so their objects are built inactive and switched on last. Timed
 * effects are checked by running a number of frames on either side of the moment when they should
 * change.
 */
#include "ui/UiFixture.h"

#include "menus/MyButtonController.h"
#include "menus/MyButtonTextScr.h"
#include "menus/MyErrorMsgScr.h"
#include "menus/MyImageColorScr.h"
#include "menus/MyToggleButtonScr.h"
#include "menus/MyUIStuffColorised.h"
#include "menus/OnClickGOMasScr.h"
#include "menus/OnClickGOScr.h"
#include "menus/SparkleAlphaScr.h"
#include "foundation/MyConst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace qx;

namespace {

// Notes each id that a finished effect passes on, so a test can count how often the action ran and
// with which id.
class RelayProbe : public Component, public DoSmthOnScr {
public:
    std::vector<int> done;
    void doThis(int id) override { done.push_back(id); }
    void undoThis(int) override {}
};

} // namespace

class WidgetsTest : public UiTest {
protected:
    GameObject* Go(const std::string& name, bool active = true) {
        GameObject* go = engine.CreateGameObject(name, canvasGo->transform());
        go->SetActive(active);
        return go;
    }
};

TEST_F(WidgetsTest, TabButtonShowsHidesAndFlips) {
    GameObject* on = Go("on", false);
    GameObject* off = Go("off", true);
    GameObject* flip = Go("flip", false);
    auto* tab = Widget<OnClickGOMasScr>("tab", {100, 100}, {50, 50});
    tab->enable = {on};
    tab->disable = {off};
    tab->change = {flip};
    struct Step {
        bool value;
        bool on, off, flip;
    };
    // The flipping objects flip whatever the value.
    const Step steps[] = {{true, true, false, true}, {false, false, true, false}, {false, false, true, true}};
    // The third step repeats false: the shown and hidden lists stay as they are, while the
    // flipping object goes from hidden to shown, its third change in three clicks.
    for (const Step& s : steps) {
        tab->click(s.value);
        EXPECT_EQ(on->activeSelf(), s.on) << s.value;
        EXPECT_EQ(off->activeSelf(), s.off) << s.value;
        EXPECT_EQ(flip->activeSelf(), s.flip) << s.value;
    }
    tab->SetBool(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(WidgetsTest, TabButtonClicksOnByItsButtonAndByEscape) {
    GameObject* page = Go("page", false);
    // A button made before the widget gets the widget's "on" click.
    GameObject* bound = Rect("bound", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    bound->AddComponent<Image>();
    bound->AddComponent<Button>();
    // The list is filled after the component has been added, so it must be read at the click and
    // not when the widget binds to its button.
    bound->AddComponent<OnClickGOMasScr>()->enable = {page};
    Tap({100, 100});
    EXPECT_TRUE(page->activeSelf());

    GameObject* other = Go("other", false);
    GameObject* quiet = Rect("quiet", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 100}, {50, 50});
    quiet->AddComponent<Image>();
    quiet->AddComponent<Button>();
    OnClickGOMasScr* unbound = nullptr;
    {
        // AddOnAwake is read at creation: build the tree inactive, set it, then wake it.
        quiet->SetActive(false);
        unbound = quiet->AddComponent<OnClickGOMasScr>();
        unbound->AddOnAwake = false;
        unbound->enable = {other};
        quiet->SetActive(true);
    }
    Tap({300, 100});
    EXPECT_FALSE(other->activeSelf()) << "a widget told not to bind ignores its button";

    // The key works apart from the button, so a widget that was told not to bind still answers
    // Escape. The press is seen in the frame that is run here, and the key is released so that it
    // does not stay down.
    unbound->keyCode = OnClickGOMasScr::escape;
    Input::FeedKey(KeyCode::Escape, true);
    engine.Step();
    Input::FeedKey(KeyCode::Escape, false);
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(WidgetsTest, ClickButtonsFlipThenShowThenHideAndCloseTheirBox) {
    GameObject* a = Go("a", false);
    GameObject* b = Go("b", true);
    auto* w = Widget<OnClickGOScr>("w", {100, 100}, {50, 50});
    // The widget's own object gets a button next to its image, although this test calls click
    // directly.
    w->GetComponent<Image>()->gameObject()->AddComponent<Button>();
    // Flip first, then show: an object in both slots ends shown.
    w->change = a;
    w->enable = a;
    w->disable = b;
    // The order shows in a: flipped from hidden to shown, then shown again. The other way round,
    // it would be shown first and then flipped back to hidden.
    w->click();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The same object that was just hidden, so a single flip must bring it back.
    w->change = b;
    w->enable = nullptr;
    w->disable = nullptr;
    w->click();  // empty slots are skipped
    EXPECT_TRUE(b->activeSelf());

    GameObject* box = Rect("box", nullptr, {0, 0}, {0, 0}, {0, 0}, {400, 300}, {200, 200});
    GameObject* close = Rect("close", box, {0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {30, 30});
    close->AddComponent<Image>();
    close->AddComponent<Button>();
    // Nothing tells the component which box to close; it has to find the box it sits in.
    close->AddComponent<OnClickCloseGOScr>();
    // The box has its lower left corner at 400, 300 and the button's centre lies 20 further each
    // way, which gives 420, 320.
    Tap({420, 320});
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(WidgetsTest, ButtonControllerLabelAndSelectionEvents) {
    auto* label = Widget<Text>("label", {50, 50}, {80, 20});
    auto* c = Go("ctl")->AddComponent<MyButtonController>();
    c->text = label;
    c->SetText("Floors");
    EXPECT_EQ(label->text, "Floors");
    EXPECT_EQ(c->GetText(), "Floors");
    // Both events write to one string, so their order is checked along with their number.
    std::string heard;
    c->onSelected.AddListener([&] { heard += "+"; });
    c->onDeselected.AddListener([&] { heard += "-"; });
    c->SetSelected(true);
    c->SetSelected(false);
    c->SetSelected(true);
    EXPECT_EQ(heard, "+-+");
}

TEST_F(WidgetsTest, TintedButtonFollowsPressAndSelection) {
    GameObject* go = Rect("btn", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {120, 40});
    // The tint finds its label and icon and takes its starting colour when it wakes, so the
    // children and their colours have to be there first.
    go->SetActive(false);
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->pressedColor = {0.2f, 0.2f, 0.2f, 1};
    GameObject* child = Rect("face", go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* icon = child->AddComponent<Image>();
    icon->raycastTarget = false;
    // Blue for the icon and green for the label, so the starting colour reveals which of the two
    // it was taken from.
    icon->color = {0, 0, 1, 1};
    auto* label = child->AddComponent<Text>();
    label->color = {0, 1, 0, 1};
    auto* tint = go->AddComponent<MyButtonTextScr>();
    tint->color = {1, 1, 1, 1};
    tint->selectColor = {1, 0.9f, 0.2f, 1};
    go->SetActive(true);
    EXPECT_EQ(tint->text.get(), label);
    EXPECT_EQ(tint->img.get(), icon);
    EXPECT_EQ(tint->startColor, Color(0, 1, 0, 1)) << "the label's colour wins";

    Down({200, 200});
    EXPECT_EQ(label->color, button->pressedColor);
    EXPECT_EQ(icon->color, button->pressedColor);
    // Releasing gives both parts the starting colour: the icon turns green like the label and does
    // not return to its own blue.
    Up({200, 200});
    EXPECT_EQ(label->color, Color(0, 1, 0, 1));
    EXPECT_EQ(icon->color, Color(0, 1, 0, 1));

    // Kept as copies, because SetSelect writes into the button's colours and must change the
    // normal one while leaving these two alone.
    const Color pressed = button->pressedColor, disabled = button->disabledColor;
    tint->SetSelect(true);
    EXPECT_EQ(label->color, tint->selectColor);
    EXPECT_EQ(button->normalColor, tint->selectColor);
    EXPECT_EQ(button->pressedColor, pressed);
    EXPECT_EQ(button->disabledColor, disabled);
    // Deselecting goes to the tint's white colour, not back to the green that the label had at the
    // start.
    tint->SetSelect(false);
    EXPECT_EQ(icon->color, tint->color);
    EXPECT_EQ(button->normalColor, tint->color);
}

TEST_F(WidgetsTest, ToggleButtonPaintsItsObjectsAndSwitchStaysQuiet) {
    GameObject* sprite = Go("sprite");
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    auto* label = Widget<Text>("label", {10, 10}, {10, 10});
    // Built inactive, because the objects are painted at the moment the toggle is enabled, by
    // which time the list, the state and both colours must be set.
    GameObject* holder = Go("toggle", false);
    auto* t = holder->AddComponent<MyToggleButtonScr>();
    // One object has a sprite renderer and the other a text, and the toggle has to paint both
    // kinds.
    t->gos = {sprite, label->gameObject()};
    t->isOn = true;
    t->enableColor = {0, 1, 0, 1};
    t->disableColor = {1, 0, 0, 1};
    holder->SetActive(true);
    EXPECT_EQ(sr->color, t->enableColor) << "painted when enabled";
    std::vector<bool> heard;
    t->onClick.AddListener([&](bool v) { heard.push_back(v); });
    // Switch turns the toggle off and repaints without telling the listeners.
    t->Switch();
    EXPECT_EQ(sr->color, t->disableColor);
    EXPECT_EQ(label->color, t->disableColor);
    EXPECT_TRUE(heard.empty());
    t->Click();
    EXPECT_EQ(label->color, t->enableColor);
    // The toggle went from on to off by Switch, to on by the first Click and to off by this one.
    // Listeners get the new value, hence true and then false.
    t->Click();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Set paints like the others but stays quiet, so the count of heard clicks remains two.
    t->Set(true);
    EXPECT_EQ(sr->color, t->enableColor);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(WidgetsTest, GroupColouringByColourAndMode) {
    auto* img = Widget("img", {10, 10}, {10, 10});
    auto* txt = Widget<Text>("txt", {30, 10}, {10, 10});
    auto* g = Go("group")->AddComponent<MyUIStuffColorised>();
    g->images = {img};
    g->texts = {txt};
    g->SetColor(Color{0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(img->color, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(txt->color, Color(0.1f, 0.2f, 0.3f, 1));
    // A whole number picks the overload that works by mode: 0 gives the inactive colour, and any
    // other value tried here, even -1, gives the main one.
    for (int mode : {0, 1, 2, -1}) {
        g->SetColor(mode);
        const Color want = mode != 0 ? MyConst::MAIN_UI_COLOR : MyConst::UI_COLOR_DEACTIVE;
        EXPECT_EQ(img->color, want) << mode;
        EXPECT_EQ(txt->color, want) << mode;
    }
}

TEST_F(WidgetsTest, MessageBoxesGoWhenTheirTimeIsUp) {
    // A box as the menu's templates make it: panel, then the label in the panel.
    auto makeBox = [&](float timer) {
        // The box is inactive until its timer is set, so it wakes with the right time.
        GameObject* box = Go("box", false);
        GameObject* panel = engine.CreateGameObject("panel", box->transform());
        auto* label = engine.CreateGameObject("label", panel->transform())->AddComponent<Text>();
        box->AddComponent<MyErrorMsgScr>()->timer = timer;
        box->SetActive(true);
        // The box is handed back as a Ref, which turns false once the object is destroyed; a plain
        // pointer could not be tested for that.
        return std::pair{Ref<GameObject>(box), label};
    };
    auto [stays, stayLabel] = makeBox(0);
    EXPECT_EQ(stays->GetComponent<MyErrorMsgScr>()->txt.get(), stayLabel);
    engine.RunFrames(300);
    ASSERT_TRUE(stays) << "a box made with timer 0 waits for its text";
    stays->GetComponent<MyErrorMsgScr>()->setText("Saved", 1);
    EXPECT_EQ(stayLabel->text, "Saved");
    // The one second is bracketed: the box must still be there after 58 frames and be gone after
    // 62.
    engine.RunFrames(58);
    EXPECT_TRUE(stays);
    engine.RunFrames(4);
    EXPECT_FALSE(stays);

    // A box with a time of its own counts from the moment it wakes, without a call to setText; 32
    // frames take it just past its half second.
    auto [timed, timedLabel] = makeBox(0.5f);
    engine.RunFrames(32);
    EXPECT_FALSE(timed);

    GameObject* note = Go("note");
    auto* msg = note->AddComponent<MyMessageScr>();
    msg->Show();
    // The default show time runs out between frame 170 and frame 185. The note is hidden and not
    // destroyed, which is why it can be switched on again below.
    engine.RunFrames(170);
    EXPECT_TRUE(note->activeSelf());
    engine.RunFrames(15);
    EXPECT_FALSE(note->activeSelf());
    note->SetActive(true);
    // With a show time of 0 the note stays until something else hides it.
    msg->showTime = 0;
    msg->Show();
    engine.RunFrames(400);
    EXPECT_TRUE(note->activeSelf());
}

TEST_F(WidgetsTest, AlphaFadeEndsOnceWithItsActions) {
    GameObject* go = Rect("fade", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {10, 10});
    go->SetActive(false);
    auto* img = go->AddComponent<Image>();
    // So close to full alpha that the first frame completes the fade.
    img->color = {1, 0, 0, 0.995f};
    auto* relay = Go("relay")->AddComponent<RelayProbe>();
    auto* fade = go->AddComponent<MyImageColorScr>();
    fade->dsos = DoSmthRef(relay);
    fade->id = 7;
    go->SetActive(true);
    engine.Step();
    EXPECT_EQ(img->color, Color(1, 0, 0, 1));
    // The fade remains at its target for these frames, and its action must not run a second time.
    engine.RunFrames(5);
    EXPECT_EQ(relay->done, std::vector<int>{7});

    // A new target starts the fade again. Alpha falls by 0.2 a frame from 1 to 0.8 and 0.6, and
    // the third frame stops at 0.5 instead of passing it to 0.4. Only then is the object switched
    // off and the action sent once more.
    fade->needAlpha = 0.5f;
    fade->speed = 0.2f;
    fade->disableAtEnd = true;
    engine.Step();
    EXPECT_FLOAT_EQ(img->color.a, 0.8f);
    EXPECT_TRUE(go->activeSelf());
    engine.Step();
    engine.Step();
    EXPECT_FLOAT_EQ(img->color.a, 0.5f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(relay->done, (std::vector<int>{7, 7}));
}

TEST_F(WidgetsTest, ColourCycleSkipsTheLastColour) {
    const Color r{1, 0, 0, 1}, g{0, 1, 0, 1}, b{0, 0, 1, 1};
    struct Case {
        std::vector<Color> list;
        std::vector<Color> shown;
    };
    // The position starts at 0 and moves on before a colour is shown. With three colours it goes
    // to 1, then wraps to 0 without reaching 2, so blue never appears. A list of one colour keeps
    // showing that colour.
    const Case cases[] = {{{r, g, b}, {g, r, g, r}}, {{r}, {r, r, r}}};
    for (const Case& c : cases) {
        auto* img = Widget("img", {10, 10}, {10, 10});
        auto* cycle = Go("cycle")->AddComponent<MyImageColorChangeScr>();
        cycle->imgList = {img};
        cycle->clrList = c.list;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            cycle->NextColor();
            EXPECT_EQ(img->color, c.shown[i]) << c.list.size() << " colours, call " << i;
        }
    }
    auto* empty = Go("empty")->AddComponent<MyImageColorChangeScr>();
    empty->NextColor();  // nothing to show, nothing to break
    // An empty list leaves the position where it was.
    EXPECT_EQ(empty->id, 0);
}

TEST_F(WidgetsTest, SparkleFlickersBetweenItsBounds) {
    GameObject* go = Rect("spark", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {10, 10});
    go->SetActive(false);
    auto* img = go->AddComponent<Image>();
    // The alpha starts exactly at the lower bound, which makes the first jump predictable.
    img->color = {1, 1, 1, 0.2f};
    auto* s = go->AddComponent<SparkleAlphaScr>();
    s->AlphaRange = {0.2f, 0.9f};
    // Equal limits take the chance out of the waiting time, so every change comes 0.1 seconds
    // after the last.
    s->TimeRange = {0.1f, 0.1f};
    s->mode = 1;
    // The first change happens on waking, before any frame has run.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(img->color.a, 0.9f) << "at the lower bound it goes to the upper one";
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        // Seven frames cover one interval of 0.1 seconds but not two, so each round sees exactly
        // one jump between the bounds.
        engine.RunFrames(7);
        seen.push_back(img->color.a);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.2f, 0.9f, 0.2f, 0.9f}));

    // In this mode the values are not fixed in advance, so only the bounds are checked.
    s->mode = 0;
    for (int i = 0; i < 10; ++i) {
        engine.RunFrames(7);
        EXPECT_GE(img->color.a, 0.2f);
        EXPECT_LE(img->color.a, 0.9f);
    }
    // A mode that the component does not handle must leave the alpha untouched.
    s->mode = 5;
    const float kept = img->color.a;
    engine.RunFrames(30);
    EXPECT_EQ(img->color.a, kept);
}

TEST_F(WidgetsTest, SparkleGridFillsTheRectangle) {
    GameObject* go = Rect("grid", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50});
    GameObject* cell = Rect("cell", go, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {5, 5});
    cell->AddComponent<Image>();
    auto* grid = go->AddComponent<SparkleImageScr>();
    // The size is the number of columns: 100 / 4 gives cells of 25, and a height of 50 holds two
    // rows of them, eight cells with the original included.
    grid->size = 4;
    grid->DoIt();
    EXPECT_FLOAT_EQ(grid->cellSize, 25);
    ASSERT_EQ(go->transform()->childCount(), 8);
    EXPECT_EQ(go->transform()->GetChild(0)->gameObject(), cell) << "the fill image stays first";
    // The eighth cell is in column 3 of row 1, counted from 0. That puts it at x = 3 * 25 = 75 and
    // y = -25, as rows go downwards.
    auto* last = RectTransform::Of(go->transform()->GetChild(7)->gameObject());
    EXPECT_EQ(last->anchoredPosition, Vector2(75, -25));
    EXPECT_EQ(last->sizeDelta, Vector2(25, 25));

    grid->size = 2;  // cells of 50: one row of two
    // Filling again must remove the earlier copies: eight children shrink to two, the original
    // among them.
    grid->DoIt();
    EXPECT_EQ(go->transform()->childCount(), 2);

    grid->color = {0, 1, 1, 1};
    // Recolours the cells that already exist, the original included, without filling the grid
    // again.
    grid->ChangeColor();
    for (Transform* t : go->transform()->Children())
        EXPECT_EQ(t->gameObject()->GetComponent<Image>()->color, grid->color);

    // One column of cells 1 wide over a height of 10000 would need 10000 cells. The cap limits the
    // copies, and the original comes on top of it, hence the + 1.
    RectTransform::Of(go)->sizeDelta = {1, 10000};
    grid->size = 1;
    grid->DoIt();
    EXPECT_EQ(go->transform()->childCount(), SparkleImageScr::MAX_CELLS + 1) << "copies are capped";
}
