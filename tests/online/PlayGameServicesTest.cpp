/*
 * Checks PlayGameServices with its default local service, which keeps unlocks in a JSON file, and
 * with a fake provider that records what it is asked. Make() creates the component and steps the
 * engine once, after which sign-in has been tried and tests can read isActive, unlock achievements
 * or open the achievements window. The static instance is shared by all tests, so the fixture
 * clears it at the end of each.
 */
#include "ui/UiFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "menus/AchievementsWindow.h"
#include "menus/ListOfButtons.h"
#include "online/PlayGameServices.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

using namespace qx;

namespace {

// A provider that records what it is asked and answers as told.
class FakeProvider : public GamesServiceProvider {
public:
    int authentications = 0;
    bool answer = true;
    std::vector<std::string> reported;
    int screens = 0;
    void Activate() override {}
    // Answers before returning, so a test can read isActive straight after TryConnect without
    // stepping the engine.
    void Authenticate(std::function<void(bool)> done) override {
        ++authentications;
        done(answer);
    }
    // Stores the identifier and the percentage as one string, for example "x@100", and leaves the
    // completion callback uncalled.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)>) override {
        reported.push_back(id + "@" + std::to_string(static_cast<int>(progress)));
    }
    void ShowAchievementsUI() override { ++screens; }
    GamesServiceUser LocalUser() const override { return {"fake-id", "fake"}; }
};

// No file counts as no unlocks. Malformed JSON or a missing "unlocked" key throws and fails the
// test.
std::map<std::string, std::string> UnlockedOnDisk() {
    auto text = Storage::ReadFile(LocalGamesService::FilePath());
    if (!text) return {};
    return nlohmann::json::parse(*text).at("unlocked").get<std::map<std::string, std::string>>();
}

} // namespace

class PlayGameServicesTest : public UiTest {
protected:
    // A leftover instance would make the next test's component look like the second service, which
    // removes itself. This body runs before the base class is destroyed.
    ~PlayGameServicesTest() override { PlayGameServices::instance = nullptr; }
    PlayGameServices* Make() {
        auto* s = engine.CreateGameObject("PlayGameServices")->AddComponent<PlayGameServices>();
        engine.Step();
        return s;
    }
    TempDataFolder data;
};

TEST_F(PlayGameServicesTest, LocalSignInKeepsOnePlayerIdAcrossRuns) {
    LogCapture log;
    PlayGameServices* s = Make();
    EXPECT_TRUE(s->isActive);
    EXPECT_TRUE(log.Contains("ProcessAuthentication: True"));
    const GamesServiceUser first = s->GetUser();
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix "local-".
    EXPECT_EQ(first.id.rfind("local-", 0), 0u) << first.id;
    EXPECT_FALSE(first.userName.empty());

    // The next run of the game: another component, the same player.
    DestroyImmediate(s->gameObject());
    EXPECT_FALSE(PlayGameServices::instance);
    PlayGameServices* again = Make();
    // The first component is gone, so an equal id has to come from storage outside it.
    EXPECT_EQ(again->GetUser().id, first.id);
}

TEST_F(PlayGameServicesTest, UnlocksAreKeptByIdentifierOnce) {
    PlayGameServices* s = Make();
    const std::string stars = PlayGameServices::AchievementId(PlayGameServices::STORY_STARS);
    ASSERT_FALSE(stars.empty());
    s->UnlockAchievements(stars);
    auto unlocked = UnlockedOnDisk();
    ASSERT_EQ(unlocked.size(), 1u);
    // The stored value for the first unlock is remembered, because unlocking again must leave it
    // as it was.
    const std::string when = unlocked.at(stars);
    s->UnlockAchievements(stars);
    EXPECT_EQ(UnlockedOnDisk().at(stars), when);

    LogCapture log;
    // An empty identifier and one of 500 characters are both refused with one warning each, so two
    // warnings are counted and the file still has one entry.
    s->UnlockAchievements("");
    s->UnlockAchievements(std::string(500, 'x'));
    EXPECT_EQ(UnlockedOnDisk().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

    // All seven have their own identifiers.
    std::set<std::string> ids;
    // The set drops duplicates, so a size of seven proves that the identifiers differ, and the
    // last check that none of them is empty.
    for (int a = 0; a < PlayGameServices::ACHIEVEMENT_COUNT; ++a)
        ids.insert(PlayGameServices::AchievementId(static_cast<PlayGameServices::Achievement>(a)));
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_FALSE(ids.contains(""));
}

TEST_F(PlayGameServicesTest, UnreadableFileFailsTheSignInAndIsLeftAlone) {
    {
        // The unnamed stream is closed at the end of this statement, so the broken text is on disk
        // before the service reads it.
        std::ofstream(LocalGamesService::FilePath()) << "{not json";
    }
    LogCapture log;
    PlayGameServices* s = Make();
    EXPECT_FALSE(s->isActive);
    EXPECT_TRUE(log.Contains("ProcessAuthentication: False"));
    EXPECT_TRUE(log.Contains("Login Unsuccessful"));
    // An unlock after the failed sign-in must not replace the unreadable file with a new one.
    s->UnlockAchievements(PlayGameServices::AchievementId(PlayGameServices::TEST_NICKNAME));
    EXPECT_EQ(*Storage::ReadFile(LocalGamesService::FilePath()), "{not json");
}

TEST_F(PlayGameServicesTest, SignInIsAskedOnlyUntilItSucceeds) {
    GameObject* go = engine.CreateGameObject("PlayGameServices");
    // The object stays inactive until the fake is in place; otherwise the component would sign in
    // through its default provider first.
    go->SetActive(false);
    auto* s = go->AddComponent<PlayGameServices>();
    auto fake = std::make_unique<FakeProvider>();
    // Ownership moves to the component in SetProvider, so this plain pointer is valid only while
    // the component keeps that provider.
    FakeProvider* p = fake.get();
    p->answer = false;
    s->SetProvider(std::move(fake));
    go->SetActive(true);
    engine.Step();
    EXPECT_EQ(p->authentications, 1);
    EXPECT_FALSE(s->isActive);
    // The retry brings the count to 2 and succeeds; the TryConnect after it must leave the count
    // there.
    p->answer = true;
    s->TryConnect();
    EXPECT_TRUE(s->isActive);
    s->TryConnect();
    EXPECT_EQ(p->authentications, 2) << "a signed-in service is not asked again";
    s->ShowAchievements();
    EXPECT_EQ(p->screens, 1);
    EXPECT_EQ(s->GetUser().id, "fake-id");

    // Failed or not, achievements are reported.
    s->isActive = false;
    s->UnlockAchievements("x");
    EXPECT_EQ(p->reported, std::vector<std::string>{"x@100"});
}

TEST_F(PlayGameServicesTest, OnlyTheFirstServiceStays) {
    PlayGameServices* first = Make();
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad);
    GameObject* second = engine.CreateGameObject("PlayGameServices");
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    Ref<GameObject> secondRef(second);
    second->AddComponent<PlayGameServices>();
    engine.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(PlayGameServices::instance.get(), first);
}

TEST_F(PlayGameServicesTest, StarsAndSceneUnlocks) {
    PlayGameServices* s = Make();
    // Make() has already signed in through the local service, so the fake sees only what is
    // reported from here on.
    auto fake = std::make_unique<FakeProvider>();
    FakeProvider* p = fake.get();
    s->SetProvider(std::move(fake));
    const std::string stars = PlayGameServices::AchievementId(PlayGameServices::STORY_STARS) + "@100";

    // Stars 0 to 18 make 19, and star 30 lies outside the counted range, so nothing is reported
    // yet. Star 29 is inside it and brings the count to 20, which is enough.
    for (int i = 0; i < 19; ++i) PlayerPrefs::SetInt("story_star" + std::to_string(i), 1);
    PlayerPrefs::SetInt("story_star30", 1);  // stored, not counted
    PlayGameServices::CheckStoryStars();
    EXPECT_TRUE(p->reported.empty());
    PlayerPrefs::SetInt("story_star29", 1);
    PlayGameServices::CheckStoryStars();
    EXPECT_EQ(p->reported, std::vector<std::string>{stars});

    p->reported.clear();
    // Two objects wake with different ids, but only one report is expected, so one of the two ids
    // must stay silent.
    for (int id : {1, 0}) {
        GameObject* go = engine.CreateGameObject("awake");
        go->AddComponent<AchievementsOnAwake>()->id = id;
        engine.Step();
    }
    EXPECT_EQ(p->reported,
              std::vector<std::string>{PlayGameServices::AchievementId(PlayGameServices::FOREIGN_FLOOR) + "@100"});

    // Without the service nothing is reported, and nothing breaks.
    DestroyImmediate(s->gameObject());
    // The provider was handed to the component just destroyed, so p is not read again; these lines
    // only have to run without failing.
    PlayGameServices::Unlock(PlayGameServices::TOP_LIST_LEADER);
    engine.CreateGameObject("awake")->AddComponent<AchievementsOnAwake>()->id = 0;
    engine.Step();
}

TEST_F(PlayGameServicesTest, AchievementsScreenListsAllSevenUnlockedOrNot) {
    PlayGameServices* s = Make();
    s->UnlockAchievements(PlayGameServices::AchievementId(PlayGameServices::CHALLENGE_LEVELS));
    s->UnlockAchievements(PlayGameServices::AchievementId(PlayGameServices::FOREIGN_FLOOR));
    s->ShowAchievements();
    auto* w = engine.FindObjectOfType<AchievementsWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->summary->text, "2 / 7");
    const auto& rows = w->list->GetList();
    ASSERT_EQ(rows.size(), 7u);
    std::vector<bool> unlocked;
    for (auto& r : rows) unlocked.push_back(r->GetComponent<AchievementRow>()->info.unlocked);
    // The unlocked rows sit at 0 and 4 with locked ones between, so the list keeps its own order
    // and does not put unlocked rows first.
    EXPECT_EQ(unlocked, (std::vector<bool>{true, false, false, false, true, false, false}));
    EXPECT_EQ(rows[1]->GetComponent<AchievementRow>()->state->text, "Locked");
    EXPECT_EQ(rows[0]->GetComponent<AchievementRow>()->title->text, "Guest");

    // Closing hides the window but does not destroy it, so w stays usable and the next
    // ShowAchievements brings the same object back.
    w->Close();
    EXPECT_FALSE(w->gameObject()->activeSelf());
    s->UnlockAchievements(PlayGameServices::AchievementId(PlayGameServices::STORY_STARS));
    s->ShowAchievements();  // the same window, shown again and refilled
    EXPECT_EQ(engine.FindObjectsOfType<AchievementsWindow>(true).size(), 1u);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->summary->text, "3 / 7");
}
