/*
 * Keeps the list of objects touching this piece and pulls the parent tile toward them. Activate
 * and Dectivate only edit that list and the sound; FixedUpdate rounds the way to each object to
 * one of eight headings, lights its arrow and pushes the tile by the average. The active flag
 * remembers that arrows may be lit, so they are dimmed once after the list runs empty.
 */
#include "world/ShiftPieceScr.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(ShiftPieceScr) {
    r.field("arrows", &ShiftPieceScr::arrows).field("disColor", &ShiftPieceScr::disColor);
}

namespace {
int Quantise(float v) {
    // Applied to each part of a unit vector: (0.95, 0.31) becomes (1, 0), plain east, while (0.8,
    // 0.6) becomes (1, 1).
    return v < -0.33f ? -1 : v > 0.33f ? 1 : 0;
}
} // namespace

void ShiftPieceScr::Awake() {
    qx::Transform* parent = transform()->parent();
    sts = parent ? parent->gameObject()->GetComponent<ShiftTileScr>() : nullptr;
    aus = GetComponent<qx::AudioSource>();
}

int ShiftPieceScr::ArrowOf(int x, int y) {
    if (x == 0 && y == -1) return 4;
    if (x == 1) return y == -1 ? 3 : y == 0 ? 2 : 1;
    if (x == -1) return y == 1 ? 7 : y == 0 ? 6 : 5;
    return 0; // north, and no heading at all
}

void ShiftPieceScr::DimArrows() {
    for (auto& a : arrows)
        if (qx::SpriteRenderer* sr = a.get()) sr->color = disColor;
}

void ShiftPieceScr::FixedUpdate() {
    // Objects destroyed while touching no longer pull.
    std::erase_if(goList, [](const qx::Ref<qx::GameObject>& g) { return !g; });
    if (goList.empty()) {
        if (active) {
            DimArrows();
            active = false;
        }
        return;
    }
    active = true;
    // All arrows go dark before the current headings are lit, or one left from the last step would
    // stay on.
    DimArrows();
    moveTo = {};
    const qx::Vector3 me = transform()->position();
    for (auto& g : goList) {
        qx::Vector3 v = g->transform()->position() - me;
        const float len = v.magnitude();
        // An object right at the piece's centre has no usable heading; it adds no pull but still
        // counts in the average.
        v = len > 1e-5f ? v * (1 / len) : qx::Vector3{};
        const int hx = Quantise(v.x), hy = Quantise(v.y);
        moveTo = moveTo + qx::Vector3{static_cast<float>(hx), static_cast<float>(hy), 0};
        const int arrow = ArrowOf(hx, hy);
        if (qx::SpriteRenderer* sr = static_cast<size_t>(arrow) < arrows.size() ? arrows[static_cast<size_t>(arrow)].get() : nullptr) sr->color = qx::Color::white();
        // With several objects the last in the list decides the pitch.
        if (qx::AudioSource* a = aus.get()) a->pitch = 0.7f + 0.05f * static_cast<float>(arrow);
    }
    // One object east and one north give (0.5, 0.5); one east and one west cancel out. The list is
    // not empty here, so n is at least 1.
    const float n = static_cast<float>(goList.size());
    if (ShiftTileScr* tile = sts.get()) tile->moveDirection(qx::Vector2{moveTo.x / n, moveTo.y / n});
}

void ShiftPieceScr::Activate(qx::GameObject* source) {
    if (!source) return;
    // A source is listed once, since a repeat would weigh double in the average.
    if (std::none_of(goList.begin(), goList.end(), [source](const qx::Ref<qx::GameObject>& g) { return g.get() == source; })) goList.emplace_back(source);
    qx::AudioSource* a = aus.get();
    if (a && MyConst::isSound && GameScr::forMeAndMyStuff(source) && !a->isPlaying()) a->Play();
}

void ShiftPieceScr::Dectivate(qx::GameObject* source) {
    if (!source) {
        goList.clear();
        active = false;
        if (qx::AudioSource* a = aus.get()) a->Stop();
        return;
    }
    if (GameScr::forMeAndMyStuff(source))
        if (qx::AudioSource* a = aus.get()) a->Stop();
    // The active flag stays set, which lets the next FixedUpdate dim the arrows if this was the
    // last source.
    std::erase_if(goList, [source](const qx::Ref<qx::GameObject>& g) { return g.get() == source; });
}
