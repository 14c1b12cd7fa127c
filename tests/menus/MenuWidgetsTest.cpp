/*
 * Tests small menu components one at a time, on objects built by hand instead of the menu scene.
 * The usual pattern is to create an inactive object, add the component, fill its fields and then
 * activate it, because the component reads those fields when it wakes. Stored preferences and a
 * few statics carry state between components, and the fixture resets the statics on both sides of
 * a test. Timed behaviour is checked by running a counted number of frames.
 */
#include "ui/UiFixture.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/DeveloperCheats.h"
#include "menus/AllStarsCheck.h"
#include "menus/BadWordsFilter.h"
#include "menus/BgInMenu.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "menus/ControllCameraInMenu.h"
#include "menus/MenuCoinScr.h"
#include "menus/TestMenuScr.h"
#include "online/PlayGameServices.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/TempDataFolder.h"

using namespace qx;

namespace {

// Stands in for the platform's games service: sign-in succeeds at once, and each reported
// achievement id is kept in call order, repeats included.
class CountingProvider : public GamesServiceProvider {
public:
    std::vector<std::string> reported;
    void Activate() override {}
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    void ReportProgress(const std::string& id, double, std::function<void(bool)>) override { reported.push_back(id); }
    void ShowAchievementsUI() override {}
    GamesServiceUser LocalUser() const override { return {}; }
};

} // namespace

class MenuWidgetsTest : public UiTest {
protected:
    // The counters are static, so coins counted by an earlier test would otherwise shift the
    // starting number here.
    MenuWidgetsTest() { MenuCoinScr::nowCoin = MenuCoinScr::wasCoin = 0; }
    ~MenuWidgetsTest() override {
        MenuCoinScr::nowCoin = MenuCoinScr::wasCoin = 0;
        TestMenuScr::invincible = -1;
        unsetenv(DeveloperCheats::ENV);
    }
    CountingProvider& Games() {
        auto* s = engine.CreateGameObject("PlayGameServices")->AddComponent<PlayGameServices>();
        auto p = std::make_unique<CountingProvider>();
        // The reference is taken before the pointer is moved away. The service owns the provider
        // from then on, so the reference holds only while the service keeps it.
        CountingProvider& ref = *p;
        s->SetProvider(std::move(p));
        return ref;
    }
    // Builds a coin counter and hands its label and twinkle back through the references. The label
    // is already active, so the fields are filled right after AddComponent and before the step
    // that starts the counter.
    MenuCoinScr* Counter(Text*& label, GameObject*& twinkle) {
        label = Widget<Text>("coins", {50, 50}, {100, 30});
        twinkle = engine.CreateGameObject("twinkle", canvasGo->transform());
        twinkle->SetActive(false);
        auto* c = label->gameObject()->AddComponent<MenuCoinScr>();
        c->coinText = label;
        c->twinkle = twinkle;
        engine.Step();
        return c;
    }
    TempDataFolder data;
};

TEST_F(MenuWidgetsTest, CoinCounterCountsUpTheCoinsWonSinceTheLastMenu) {
    PlayerPrefs::SetInt("coin", 20);
    Text* label = nullptr;
    GameObject* twinkle = nullptr;
    MenuCoinScr* first = Counter(label, twinkle);
    EXPECT_EQ(label->text, "20");
    EXPECT_FALSE(twinkle->activeSelf());
    // Only the component goes; the static counters remember that 20 was the last number shown.
    DestroyImmediate(first->gameObject());

    for (int i = 0; i < 5; ++i) MenuCoinScr::AddCoin(1);  // a game in between
    EXPECT_EQ(PlayerPrefs::GetInt("coin", 0), 25);

    // This counter starts from the remembered 20 with 25 stored, so it has five coins to count up,
    // and the twinkle shows while it does.
    Counter(label, twinkle);
    EXPECT_TRUE(twinkle->activeSelf());
    // After 45 frames the number must be strictly between 20 and 25; another 50 frames are enough
    // to finish and hide the twinkle.
    engine.RunFrames(45);
    const int midway = std::stoi(label->text);
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 25);
    engine.RunFrames(50);
    EXPECT_EQ(label->text, "25");
    EXPECT_FALSE(twinkle->activeSelf());
}

// No counter has started, so the static count is still 0. AddCoin must begin from the stored 40
// and give 42; adding to the static alone would store 2.
TEST_F(MenuWidgetsTest, CoinsAddToTheStoredTotalEvenBeforeAnyMenu) {
    PlayerPrefs::SetInt("coin", 40);
    MenuCoinScr::AddCoin(2);
    EXPECT_EQ(PlayerPrefs::GetInt("coin", 0), 42) << "a level started straight from the command line";
}

TEST_F(MenuWidgetsTest, StoryStarsSwitchAppearsAtTwentyAndFlips) {
    for (int stars : {19, 20}) {
        // Writes all 30 keys each round, ones below the limit and zeros above, so the total is
        // exactly 19 and then exactly 20.
        for (int i = 0; i < 30; ++i) PlayerPrefs::SetInt("story_star" + std::to_string(i), i < stars ? 1 : 0);
        GameObject* btn = engine.CreateGameObject("btn", canvasGo->transform());
        btn->SetActive(false);
        GameObject* starsView = engine.CreateGameObject("stars", canvasGo->transform());
        GameObject* normalView = engine.CreateGameObject("normal", canvasGo->transform());
        GameObject* holder = engine.CreateGameObject("check", canvasGo->transform());
        // Inactive while it is being set up, so the component wakes with its fields filled and
        // counts the stars at the SetActive(true) below.
        holder->SetActive(false);
        auto* check = holder->AddComponent<AllStarsCheck>();
        check->enableOnStarsBtn = btn;
        check->enableOnStars = {starsView};
        check->disableOnStars = {normalView};
        holder->SetActive(true);
        EXPECT_EQ(btn->activeSelf(), stars >= 20) << stars;
        // Reaching twenty stars only offers the switch. The normal view stays until the button is
        // clicked.
        EXPECT_FALSE(starsView->activeSelf()) << stars;
        EXPECT_TRUE(normalView->activeSelf()) << stars;
        if (stars < 20) continue;
        check->Click();
        EXPECT_EQ(PlayerPrefs::GetInt("story_star_show", 0), 1);
        EXPECT_TRUE(starsView->activeSelf());
        EXPECT_FALSE(normalView->activeSelf());
        check->Click();
        // The default is the opposite of the expected value, so a key that was never written would
        // fail the check instead of passing as 0.
        EXPECT_EQ(PlayerPrefs::GetInt("story_star_show", 1), 0);
        EXPECT_FALSE(starsView->activeSelf());
    }
}

TEST_F(MenuWidgetsTest, ChallengeAchievementsNeedFifteenLevels) {
    CountingProvider& games = Games();
    AllStarsCheck::CheckChallengeAchievements();
    EXPECT_TRUE(games.reported.empty()) << "a fresh install";
    // Fourteen counted levels, one short of the fifteen needed; cm15 below completes them.
    for (int i = 1; i <= 14; ++i) PlayerPrefs::SetInt("cm" + std::to_string(i), 1);
    PlayerPrefs::SetInt("cm16", 1);  // outside 0 to 15: not counted
    AllStarsCheck::CheckChallengeAchievements();
    EXPECT_TRUE(games.reported.empty());
    PlayerPrefs::SetInt("cm15", 1);
    AllStarsCheck::CheckChallengeAchievements();
    EXPECT_EQ(games.reported, std::vector<std::string>{PlayGameServices::AchievementId(PlayGameServices::CHALLENGE_LEVELS)});
    games.reported.clear();
    // The fifteen keys cm0_all to cm14_all meet the second condition.
    for (int i = 0; i < 15; ++i) PlayerPrefs::SetInt("cm" + std::to_string(i) + "_all", 1);
    AllStarsCheck::CheckChallengeAchievements();
    // Two reports, not one: the check does not remember what it reported before, so the levels
    // achievement is sent again ahead of the new one.
    EXPECT_EQ(games.reported.size(), 2u);
    EXPECT_EQ(games.reported[1], PlayGameServices::AchievementId(PlayGameServices::CHALLENGE_ALL_TASKS));
}

TEST_F(MenuWidgetsTest, WordFilterBlanksListedWordsAndKeepsTheSpaces) {
    auto* f = engine.CreateGameObject("filter")->AddComponent<BadWordsFilter>();
    f->badDictionary = {"bad", "плохо"};
    // A listed word is cut out and the spaces around it stay, so "a bad word" keeps two spaces in
    // a row. Case is ignored for Cyrillic too, which byte-wise ASCII lowering would miss. Only
    // whole words match: "badge" survives although it begins with a listed word.
    const std::pair<std::string, std::string> cases[] = {
        {"a bad word", "a  word"},
        {"BAD start", " start"},
        {"ПЛОХО и Плохо", " и "},
        {"nothing  here ", "nothing  here "},
        {"badge", "badge"},
        {"", ""},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(f->CheckForBadWords(in), out) << in;
}

TEST_F(MenuWidgetsTest, DeveloperPanelActsOnlyInADeveloperRun) {
    // Makes a panel with its toggle and starts it. The environment variable and invincible must be
    // set before the call, since the panel reads both as it starts.
    auto makePanel = [&](Toggle*& toggle) {
        GameObject* go = engine.CreateGameObject("dev", canvasGo->transform());
        go->SetActive(false);
        auto* p = go->AddComponent<TestMenuScr>();
        toggle = Widget<Toggle>("inv", {10, 10}, {20, 20});
        p->invToggle = toggle;
        go->SetActive(true);
        engine.Step();
        return p;
    };
    Toggle* toggle = nullptr;
    TestMenuScr* refused = makePanel(toggle);
    EXPECT_FALSE(refused->gameObject()->activeSelf());
    // Calling the handlers directly shows that each one refuses by itself; hiding the panel is not
    // the only guard.
    refused->SetMaxLevelHard("5");
    refused->ToggleInv(true);
    EXPECT_EQ(PlayerPrefs::GetInt("cm0", 0), 0);
    EXPECT_EQ(TestMenuScr::invincible, -1);

    setenv(DeveloperCheats::ENV, "1", 1);
    // Set before the panel is made, so its toggle must come up switched on.
    TestMenuScr::invincible = 1;
    int fired = 0;
    TestMenuScr* panel = makePanel(toggle);
    toggle->onValueChanged.AddListener([&](bool) { ++fired; });
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(fired, 0);
    panel->ToggleInv(false);
    EXPECT_EQ(TestMenuScr::invincible, 0);

    PlayerPrefs::SetInt("cm4_c", 1);
    // "3" marks the levels below it: cm0 to cm2 become 1, and cm3 up to cm59 become 0. The _c key
    // stored for level 4 is cleared as well.
    panel->SetMaxLevelHard("3");
    EXPECT_EQ(PlayerPrefs::GetInt("cm2", 0), 1);
    // Reading with default 1 proves that a 0 was really stored, not that the key is absent.
    EXPECT_EQ(PlayerPrefs::GetInt("cm3", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("cm59", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("cm4_c", 1), 0);
    panel->SetMaxLevelStory("7");
    panel->SetMaxLevelStory("seven");  // refused, kept
    EXPECT_EQ(PlayerPrefs::GetInt("Max_story_stage", 0), 7);

    // Static, so it works without a panel: true opens the challenge levels up to cm59 and sets the
    // story stage to 11, false puts both back to 0.
    TestMenuScr::OpenAllLevels(true);
    EXPECT_EQ(PlayerPrefs::GetInt("cm59", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Max_story_stage", 0), 11);
    TestMenuScr::OpenAllLevels(false);
    EXPECT_EQ(PlayerPrefs::GetInt("cm0", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Max_story_stage", 1), 0);
}

TEST_F(MenuWidgetsTest, MenuCameraSlidesBetweenItsViewsAndPanelsFlip) {
    GameObject* cam = engine.CreateGameObject("cam");
    cam->transform()->SetLocalPosition({0, 0, -10});
    GameObject* story = engine.CreateGameObject("storyLayer");
    story->transform()->SetLocalPosition({0, -2000, 0});
    auto* ctl = engine.CreateGameObject("ctl")->AddComponent<ControllCameraInMenu>();
    ctl->cam = cam->transform();
    ctl->story = story->transform();
    // View 1 brings the camera to y -80 and raises the story layer from -2000 to 0. The camera's z
    // has to stay at -10 throughout.
    ctl->CameraControll(1);
    engine.RunFrames(60);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(0, -80, -10));
    EXPECT_EQ(story->transform()->localPosition(), Vector3(0, 0, 0));
    ctl->CameraControll(7);  // no such view
    engine.RunFrames(5);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(0, -80, -10));
    ctl->CameraControll(0);
    // One frame of the way back, so the next call arrives while the slide is still running. Two
    // slides working at once would keep the camera from resting at -80.
    engine.Step();
    ctl->CameraControll(1);  // the way back is stopped, the camera turns round
    engine.RunFrames(60);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3(0, -80, -10));

    GameObject* menu = engine.CreateGameObject("menu");
    menu->SetActive(false);
    GameObject* panelGo = engine.CreateGameObject("panel");
    auto* panel = panelGo->AddComponent<RectTransformScr>();
    panel->menu = menu;
    // The panel hides itself as soon as the component is added; ChangeScale still works on the
    // inactive object.
    EXPECT_FALSE(panelGo->activeSelf());
    panel->ChangeScale();
    EXPECT_TRUE(menu->activeSelf());
    // Menu and panel take turns: the panel's x scale is 0 while the menu shows and 1 once it is
    // hidden again.
    EXPECT_EQ(panelGo->transform()->localScale().x, 0.f);
    panel->ChangeScale();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(panelGo->transform()->localScale().x, 1.f);
}

TEST_F(MenuWidgetsTest, PixelLightFadesWithDistance) {
    GameObject* lightGo = engine.CreateGameObject("light");
    lightGo->transform()->SetPosition({0, 0, 0});
    GameObject* holder = engine.CreateGameObject("pixels");
    // Kept inactive until the pixels exist, so the light finds all its children when it wakes.
    holder->SetActive(false);
    std::vector<Image*> px;
    for (float x : {0.f, 5.f, 20.f}) {
        GameObject* p = engine.CreateGameObject("p", holder->transform());
        p->transform()->SetPosition({x, 0, 0});
        px.push_back(p->AddComponent<Image>());
    }
    auto* light = holder->AddComponent<PixelLightUIScr>();
    light->light = lightGo->transform();
    light->intens = 10;
    light->clr = {1, 0.5f, 0, 1};
    holder->SetActive(true);
    engine.Step();
    // Alpha falls in a straight line with distance and ends at zero: with intens 10, distance 0
    // gives 1, distance 5 gives 1 - 5/10 = 0.5, and distance 20 would give -1 and is held at 0.
    EXPECT_FLOAT_EQ(px[0]->color.a, 1);
    EXPECT_FLOAT_EQ(px[1]->color.a, 0.5f);
    EXPECT_FLOAT_EQ(px[2]->color.a, 0);
    // The colour itself comes from clr undimmed; scaled by alpha as well, green would be 0.25.
    EXPECT_EQ(px[1]->color.g, 0.5f);
}

TEST_F(MenuWidgetsTest, BackgroundDriftEasesAndWinBallsMove) {
    // Seeded: an unseeded draw could put the new drift within one ease step of the old one.
    qx::Random::Seed(7);
    GameObject* bg = engine.CreateGameObject("bg");
    bg->SetActive(false);
    auto* ps = bg->AddComponent<ParticleSystem>();
    auto* drift = bg->AddComponent<BgInMenu>();
    bg->SetActive(true);
    // At 60 frames a second this is 19 seconds, 1140 frames. The 62 more below make 1202, just
    // past the 20 second mark.
    engine.RunFrames(60 * 19);
    EXPECT_EQ(drift->newDir, Vector2(0, 0)) << "the first drift comes after 20 seconds";
    engine.RunFrames(62);
    ASSERT_NE(drift->newDir, Vector2(0, 0));
    const float gap = (drift->newDir - drift->dir).magnitude();
    engine.Step();
    // One step moves dir straight towards newDir by EASE_STEP, so the gap shrinks by exactly that
    // much, or to 0 when less was left.
    EXPECT_NEAR((drift->newDir - drift->dir).magnitude(), std::max(gap - BgInMenu::EASE_STEP, 0.f), 1e-4f);
    EXPECT_TRUE(ps->velocityOverLifetime.enabled);
    EXPECT_EQ(ps->velocityOverLifetime.velocity, drift->dir);

    // Gravity is off, so any speed read afterwards comes from WinBallScr. isWin and mode are set
    // before activation because the throw happens as the ball wakes.
    auto ball = [&](bool isWin, int mode) {
        GameObject* go = engine.CreateGameObject("ball");
        go->SetActive(false);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        auto* b = go->AddComponent<WinBallScr>();
        b->isWin = isWin;
        b->mode = mode;
        go->SetActive(true);
        return body;
    };
    // Mode 1 leaves the ball at rest, while mode 0 gives it a random throw with at most 50
    // sideways.
    Rigidbody2D* still = ball(false, 1);
    EXPECT_EQ(still->velocity(), Vector2(0, 0));
    EXPECT_EQ(still->angularVelocity(), 0.f);
    Rigidbody2D* thrown = ball(false, 0);
    EXPECT_LE(std::fabs(thrown->velocity().x), 50.f);
    EXPECT_GT(thrown->velocity().magnitude(), 0.f);
    Input::FeedAcceleration({0.5f, -0.2f, 0});
    Rigidbody2D* rolling = ball(true, 0);
    engine.Step();
    // A winning ball follows the device tilt at 50 times the reading: 0.5 gives 25 and -0.2 gives
    // -10.
    EXPECT_NEAR(rolling->velocity().x, 25.f, 1e-3f);
    EXPECT_NEAR(rolling->velocity().y, -10.f, 1e-3f);
    // The fed reading is shared input state and would tilt later tests if left in place.
    Input::FeedAcceleration({0, 0, 0});
}
