// Bots on the movers of this folder: carried by a belt and lifted by a piston like the hero.
#include "BotRig.h"
#include "world/MoveAndBack.h"
#include "world/MoveAndBackTile.h"
#include "world/TravelatorScr.h"

TEST_F(BotRig, ABotIsCarriedByABeltAndLiftedByAPiston) {
    qx::GameObject* belt = Floor(-6, 6);
    auto* t = belt->AddComponent<TravelatorScr>();
    t->SetSpeed(-3);
    BotMove* bm = Bot(0, 0);
    ASSERT_TRUE(Grounded(bm));
    // Read after settling, since the belt has been moving the bot from its first contact. From
    // here 30 steps at -3 make -1.5 units.
    const float x = Pos(bm).x;
    Steps(30);
    EXPECT_NEAR(Pos(bm).x - x, 30 * -3.f / 60, 1e-3);

    Floor(14, 26, -2);
    qx::GameObject* piston = engine.Instantiate("objects/piston", qx::Vector3{20, -1, 0});
    auto* tile = piston->GetComponentInChildren<MoveAndBackTile>();
    ASSERT_NE(tile, nullptr);
    tile->GetComponent<qx::BoxCollider2D>()->SetSize({3, 1});
    BotMove* rider = Bot(20, -0.5f);
    ASSERT_TRUE(Grounded(rider));
    piston->GetComponent<MoveAndBack>()->Activate(nullptr);
    // Taken before the first moving frame as the distance to keep.
    const float offset = Pos(rider).y - tile->transform()->position().y;
    float worst = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        Steps(1);
        // Keeps the largest deviation over four seconds, so a moment of lost contact or sinking
        // shows even if the bot is back in place at the end.
        worst = std::max(worst, std::fabs(Pos(rider).y - tile->transform()->position().y - offset));
    }
    EXPECT_LT(worst, 2e-3f);
    EXPECT_TRUE(Grounded(rider));
}
