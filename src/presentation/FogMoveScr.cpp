/*
 * Advances an exact position by a velocity each frame, draws a new random heading when the step
 * would cross an edge, and writes the result to the transform.
 */
#include "presentation/FogMoveScr.h"

#include "foundation/MyFunc.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(FogMoveScr) {
    r.field("moveSquare", &FogMoveScr::moveSquare)
        .field("speed", &FogMoveScr::speed)
        .field("dx", &FogMoveScr::dx)
        .field("mainPos", &FogMoveScr::mainPos);
}

qx::Vector3 FogMoveScr::Heading(float x, float y) const {
    qx::Vector2 v{x, y};
    float len = v.magnitude();
    if (len <= 1e-5f) return {};
    // Normalizing keeps the pace equal for every draw: (0.3, 0.4) has length 0.5 and at speed 2
    // becomes (1.2, 1.6).
    return {x / len * speed, y / len * speed, 0};
}

void FogMoveScr::Awake() {
    psevdoPos = transform()->localPosition();
    del = Heading(2 * qx::Random::Value() - 1, 2 * qx::Random::Value() - 1);
}

void FogMoveScr::Update() {
    float dt = qx::Time::deltaTime;
    auto r = [] { return qx::Random::Value(); };
    nextPos = psevdoPos + del * dt;
    if (nextPos.x > moveSquare.x) {
        del = Heading(-r(), 2 * r() - 1);
        // The step is retaken from the last stored position, so the crossing one is dropped: at
        // 4.99 with a limit of 5, a step to 5.01 is replaced by one heading left.
        nextPos = psevdoPos + del * dt;
    }
    if (nextPos.x < -moveSquare.x) {
        del = Heading(r(), 2 * r() - 1);
        nextPos = psevdoPos + del * dt;
    }
    if (nextPos.y > moveSquare.y) {
        float side = 2 * r() - 1;
        del = Heading(side, -r());
        nextPos = psevdoPos + del * dt;
    }
    if (nextPos.y < -moveSquare.y) {
        float side = 2 * r() - 1;
        del = Heading(side, r());
        nextPos = psevdoPos + del * dt;
    }
    psevdoPos = nextPos;
    // Only the drawn position is snapped; feeding it back into psevdoPos could lose steps smaller
    // than the grid, such as 0.016 against 0.0625.
    transform()->SetLocalPosition(dx > 0 ? MyFunc::PixelMove(psevdoPos, dx) : psevdoPos);
}
