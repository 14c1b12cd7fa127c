/*
 * Holds the steps shared by effects built from child objects. Record stores each child's local
 * position in the caller's list and Restore matches children to that list by index, so the order
 * of a group's children must not change between the two. No state is kept here, and a null group
 * counts as one without pieces.
 */
#include "gameplay/EffectPieces.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

std::vector<qx::Transform*> EffectPieces::Of(const qx::GameObject* group) {
    if (!group) return {};
    return group->transform()->Children();
}

void EffectPieces::Record(const qx::GameObject* group, std::vector<qx::Vector3>& starts) {
    const auto pieces = Of(group);
    // Starting from the size already stored protects the first positions: with 3 stored and 5
    // pieces, only indexes 3 and 4 are added, and a piece that has since moved does not overwrite
    // its start.
    for (size_t i = starts.size(); i < pieces.size(); ++i)
        starts.push_back(pieces[i]->localPosition());
}

bool EffectPieces::Restore(const qx::GameObject* group, const std::vector<qx::Vector3>& starts) {
    const auto pieces = Of(group);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i >= starts.size()) return false;
        qx::GameObject* go = pieces[i]->gameObject();
        go->SetActive(true);
        pieces[i]->SetLocalPosition(starts[i]);
        // Without this a reused piece would keep the speed of its last flight.
        if (auto* rb = go->GetComponent<qx::Rigidbody2D>()) rb->SetVelocity({0, 0});
    }
    return true;
}

void EffectPieces::Tint(const qx::GameObject* group, qx::Color color) {
    for (qx::Transform* t : Of(group))
        if (auto* sr = t->gameObject()->GetComponent<qx::SpriteRenderer>()) sr->color = color;
}

void EffectPieces::Paint(const qx::GameObject* body, std::vector<qx::Vector3>& bodyStarts,
                         qx::Color bodyColor, const qx::GameObject* pants,
                         std::vector<qx::Vector3>& pantsStarts, qx::Color pantsColor) {
    Record(body, bodyStarts);
    Record(pants, pantsStarts);
    Tint(body, bodyColor);
    Tint(pants, pantsColor);
}

void EffectPieces::Ignore(const qx::GameObject* group, const std::vector<qx::Collider2D*>& others) {
    for (qx::Transform* t : Of(group))
        if (auto* c = t->gameObject()->GetComponent<qx::Collider2D>())
            for (qx::Collider2D* o : others)
                if (o) qx::Physics2D::IgnoreCollision(c, o, true);
}
