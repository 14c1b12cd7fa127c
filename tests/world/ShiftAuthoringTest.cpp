// The rules applied when template values are edited: axis types kept to 0-2, arrows along directions.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/AcselTileScr.h"
#include "world/FingerTileScr.h"
#include "world/ShifTriggerScr.h"
#include "world/ShiftAfterTouch.h"
#include "world/ShiftConstSpeed.h"
#include "world/ShiftController.h"

namespace {

class ShiftAuthoringTest : public ::testing::Test {
protected:
    // A piece of T with both arrows shown, its type then edited to `type`.
    template <class T>
    T* Piece(int type) {
        qx::GameObject* piece = engine.CreateGameObject("piece");
        // Each call replaces w and h, so the checks look at the arrows of the piece made last. The
        // arrows are not handed to the component; it has to find them itself.
        w = engine.CreateGameObject("arrow_w", piece->transform());
        h = engine.CreateGameObject("arrow_h", piece->transform());
        T* t = piece->template AddComponent<T>();
        t->type = type;
        return t;
    }
    // An arrow sprite for a pusher, its direction then edited to `dir`.
    template <class T>
    qx::Transform* Arrow(qx::Vector2 dir) {
        qx::GameObject* go = engine.CreateGameObject("pusher");
        qx::GameObject* arrow = engine.CreateGameObject("arrow", go->transform());
        T* t = go->template AddComponent<T>();
        t->arrowSprite = arrow->AddComponent<qx::SpriteRenderer>();
        t->direction = dir;
        // Unlike Piece, this runs OnValidate itself, so the returned arrow is already turned.
        t->OnValidate();
        return arrow->transform();
    }

    TempDataFolder data;
    qx::Engine engine;
    qx::GameObject* w = nullptr;
    qx::GameObject* h = nullptr;
};

} // namespace

TEST_F(ShiftAuthoringTest, AnAxisTypeOutsideTheTableIsCorrectedAndTheArrowsFollow) {
    const struct {
        // Values outside 0 to 2 go to the opposite end and are not taken modulo 3: -1 and -40 give
        // 2, while 3 and 7 give 0, where 7 modulo 3 would be 1.
        int edited, kept;
        // Type 0 shows both arrows, 1 the w arrow alone and 2 the h arrow alone.
        bool wShown, hShown;
    } cases[] = {
        {-1, 2, false, true}, {-40, 2, false, true}, {3, 0, true, true}, {7, 0, true, true},
        {0, 0, true, true},   {1, 1, true, false},   {2, 2, false, true},
    };
    for (const auto& c : cases) {
        for (bool finger : {true, false}) {
            SCOPED_TRACE(std::string(finger ? "finger " : "tilt ").append(std::to_string(c.edited)));
            // Both branches are cast to the shared base, since the conditional operator needs one
            // type.
            AxisTileScr* t = finger ? static_cast<AxisTileScr*>(Piece<FingerTileScr>(c.edited))
                                    : static_cast<AxisTileScr*>(Piece<AcselTileScr>(c.edited));
            t->OnValidate();
            EXPECT_EQ(t->type, c.kept);
            EXPECT_EQ(w->activeSelf(), c.wShown);
            EXPECT_EQ(h->activeSelf(), c.hShown);
        }
    }
}

TEST_F(ShiftAuthoringTest, EachPusherTurnsItsArrowAlongItsDirection) {
    const struct {
        qx::Vector2 dir;
        // Angles are counter-clockwise from east and signed, so south is -90 and not 270. The last
        // direction, about -26.6 degrees, is off the 45-degree grid, so a table of eight angles
        // would not be enough.
        float degrees;
    } cases[] = {{{1, 0}, 0}, {{1, 1}, 45}, {{0, 1}, 90}, {{-1, 1}, 135}, {{-1, 0}, 180}, {{0, -1}, -90},
                 {{2, -1}, std::atan2(-1.f, 2.f) * 57.2957795f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees));
        for (qx::Transform* arrow : {Arrow<ShifTriggerScr>(c.dir), Arrow<ShiftController>(c.dir),
                                     Arrow<ShiftAfterTouch>(c.dir), Arrow<ShiftConstSpeed>(c.dir)})
            EXPECT_NEAR(arrow->localEulerAngles().z, c.degrees, 1e-3f) << arrow->parent()->gameObject()->name;
    }
}
