/*
 * Fills a grid with randomly chosen copies at creation, and separately mirrors another renderer's
 * sprite on a repeating timer. The grid's cell count comes from size and dx, its spacing from the
 * first piece's sprite.
 */
#include "story/RandomSpriteInCube.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(RandomSpriteInCube) {
    r.field("goList", &RandomSpriteInCube::goList)
        .field("size", &RandomSpriteInCube::size)
        .field("p", &RandomSpriteInCube::p)
        .field("dx", &RandomSpriteInCube::dx);
}

QX_COMPONENT(CopySpriteToMe) {
    r.field("targetSr", &CopySpriteToMe::targetSr)
        .field("timer", &CopySpriteToMe::timer)
        .method("Check", &CopySpriteToMe::Check);
}

qx::Vector2 RandomSpriteInCube::SpriteSize(const qx::SpriteRenderer* sr) {
    if (!sr) return {};
    const qx::Rect rect = sr->LocalRect();
    return {rect.width, rect.height};
}

int RandomSpriteInCube::CellsAcross(float extent, float divisor) {
    // The cells a = 0, 1, ... while extent / divisor > a; a divisor of 0 or less places nothing.
    if (!(divisor > 0)) return 0;
    // A part cell counts as a whole one: extent 5 over divisor 2 gives 2.5, so 3 cells.
    const float n = extent / divisor;
    return n > 0 ? static_cast<int>(std::ceil(n)) : 0;
}

void RandomSpriteInCube::Awake() {
    qx::Transform* parent = transform()->parent();
    if (goList.empty() || !goList.front() || !parent) return;
    // The first piece sets the spacing for all, whatever piece a cell draws.
    delta = SpriteSize(goList.front()->GetComponent<qx::SpriteRenderer>());
    if (size.x == 0 && size.y == 0) size = SpriteSize(parent->gameObject()->GetComponent<qx::SpriteRenderer>());
    qx::Engine* engine = gameObject()->engine();
    const int across = CellsAcross(size.x, dx), up = CellsAcross(size.y, dx);
    for (int a = 0; a < across; ++a)
        for (int j = 0; j < up; ++j) {
            if (qx::Random::Value() >= p) continue;
            const qx::GameObject* piece = goList[static_cast<size_t>(qx::Random::Range(0, static_cast<int>(goList.size())))].get();
            if (!piece) continue;
            qx::GameObject* copy = engine->Instantiate(piece, parent);
            copy->SetActive(true);
            // Centres the grid on the parent when dx is 2 and pieces are 2 wide: over a width of 4
            // the two columns land at 0 + 1 - 2 = -1 and 2 + 1 - 2 = 1. A dx of 0 never reaches
            // this division, since CellsAcross then returns 0.
            copy->transform()->SetLocalPosition({a * delta.x + delta.x / dx - size.x / dx,
                                                 j * delta.y + delta.y / dx - size.y / dx, 0});
        }
}

void CopySpriteToMe::Awake() {
    Invoke("Check", timer);
}

void CopySpriteToMe::Check() {
    auto* own = GetComponent<qx::SpriteRenderer>();
    if (own && targetSr) own->sprite = targetSr->sprite;
    // Queued again even when a renderer is missing, so copying starts once both exist.
    Invoke("Check", timer);
}
