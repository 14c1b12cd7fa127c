// Developer cheats act only in a developer run.
#include <cstdlib>

#include "foundation/DeveloperCheats.h"
#include "gameplay/LevelFixture.h"
#include "platform/Log.h"

namespace {

// A run started with or without the developer switch, put back afterwards.
class DeveloperRun {
public:
    explicit DeveloperRun(const char* value) {
        if (value) setenv(DeveloperCheats::ENV, value, 1);
        else unsetenv(DeveloperCheats::ENV);
    }
    ~DeveloperRun() { unsetenv(DeveloperCheats::ENV); }
};

} // namespace

TEST_F(LevelTest, InvulnerableHeroesOnlyInADeveloperRun) {
    struct Case {
        const char* env;
        bool invulnerable;
    };
    for (Case c : {Case{nullptr, false}, Case{"0", false}, Case{"yes", false}, Case{"1", true}}) {
        SCOPED_TRACE(c.env ? c.env : "unset");
        DeveloperRun run(c.env);
        Level({kHeader, "2;1;0;0;1;1;;"});
        Gs().heroIsInvinceble = true;  // as a scene or the test panel would set it
        qx::LogCapture log;
        auto* hs = engine.CreateGameObject("second hero")->AddComponent<HeroScr>();
        EXPECT_EQ(hs->isInvulnerability, c.invulnerable);
        EXPECT_EQ(log.Contains("Developer cheat refused"), !c.invulnerable);
        Gs().heroIsInvinceble = false;
        EXPECT_FALSE(engine.CreateGameObject("third hero")->AddComponent<HeroScr>()->isInvulnerability);
    }
}
