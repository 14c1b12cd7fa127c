/*
 * Keeps one games-service object alive across scenes and passes sign-in and achievement calls to
 * its provider. Awake settles which object is the instance and gives it a provider, Start signs
 * in, and the static helpers go through the instance. Achievement identifiers come from the
 * catalogue, indexed by the enum's value.
 */
#include "online/PlayGameServices.h"

#include <string>

#include "online/PlayGameServicesCatalogue.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"

QX_COMPONENT(PlayGameServices) {
    r.method("TryConnect", &PlayGameServices::TryConnect)
        .method("UnlockAchievements", &PlayGameServices::UnlockAchievements)
        .method("ShowAchievements", &PlayGameServices::ShowAchievements);
}

QX_COMPONENT(AchievementsOnAwake) {
    r.field("id", &AchievementsOnAwake::id);
}

void PlayGameServices::Awake() {
    if (instance && instance.get() != this) {
        // The one from the first scene serves on.
        qx::Destroy(gameObject());
        // Leaving here keeps the duplicate from replacing the instance or creating a provider.
        return;
    }
    instance = this;
    gameObject()->engine()->DontDestroyOnLoad(gameObject());
    // A provider set before Awake is kept.
    if (!provider) provider = std::make_unique<LocalGamesService>();
}

void PlayGameServices::Start() {
    // A duplicate awaiting removal must not sign in a second time.
    if (instance.get() == this) TryConnect();
}

void PlayGameServices::OnDestroy() {
    // The check matters when a duplicate goes: without it, its removal would clear the reference
    // to the surviving object.
    if (instance.get() == this) instance = nullptr;
}

void PlayGameServices::SetProvider(std::unique_ptr<GamesServiceProvider> p) {
    provider = std::move(p);
}

void PlayGameServices::TryConnect() {
    // After a successful sign-in further calls do nothing. After a failed one isActive is still
    // false, so calling again retries.
    if (isActive || !provider) return;
    provider->Activate();
    // The answer may come after this object is destroyed; the reference then tests false and the
    // handler leaves.
    qx::Ref<PlayGameServices> self(this);
    provider->Authenticate([self](bool success) {
        if (!self) return;
        self->isActive = success;
        qx::Log::Info(std::string("ProcessAuthentication: ") + (success ? "True" : "False"));
        if (!success) qx::Log::Info("Login Unsuccessful");
    });
}

void PlayGameServices::UnlockAchievements(const std::string& achievements_id) {
    if (provider) provider->ReportProgress(achievements_id, 100.0, nullptr);
}

void PlayGameServices::ShowAchievements() {
    qx::Log::Info("ShowAchievements");
    if (provider) provider->ShowAchievementsUI();
}

GamesServiceUser PlayGameServices::GetUser() const {
    return provider ? provider->LocalUser() : GamesServiceUser{};
}

std::string PlayGameServices::AchievementId(Achievement a) {
    const auto& all = AchievementCatalogue();
    const auto i = static_cast<size_t>(a);
    // ACHIEVEMENT_COUNT and values beyond the catalogue give an empty id, which Unlock skips.
    return i < all.size() ? all[i].id : std::string();
}

void PlayGameServices::Unlock(Achievement a) {
    if (PlayGameServices* s = instance.get()) {
        const std::string id = AchievementId(a);
        if (!id.empty()) s->UnlockAchievements(id);
    }
}

int PlayGameServices::StoryStars() {
    int sum = 0;
    // Reads story_star0 to story_star29, counting a chapter with no stored value as 0. Seven
    // chapters with 3 stars make 21 and reach the needed 20; six make 18 and do not.
    for (int i = 0; i < STORY_CHAPTERS_COUNTED; ++i) sum += qx::PlayerPrefs::GetInt("story_star" + std::to_string(i), 0);
    return sum;
}

void PlayGameServices::CheckStoryStars() {
    if (StoryStars() >= STORY_STARS_NEEDED) Unlock(STORY_STARS);
}

void AchievementsOnAwake::Start() {
    // Ids other than 0 unlock nothing, including the default -1.
    if (id == 0 && PlayGameServices::instance) PlayGameServices::Unlock(PlayGameServices::FOREIGN_FLOOR);
}
