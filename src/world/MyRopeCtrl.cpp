/*
 * Builds, straightens and strips a chain of cells that are the children of this object. CreateRope
 * replaces all the children with new cells and joins each to the one before through oldGo. The
 * other methods work on whatever children are there, and UpdatePos takes the first and last child
 * as the ends, so child order has to match the order along the rope.
 */
#include "world/MyRopeCtrl.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(MyRopeCtrl) {
    r.field("clr", &MyRopeCtrl::clr)
        .field("cellAmount", &MyRopeCtrl::cellAmount)
        .field("cellSize", &MyRopeCtrl::cellSize)
        .field("cell", &MyRopeCtrl::cell)
        .field("cellSpriteSize", &MyRopeCtrl::cellSpriteSize)
        .field("sprite", &MyRopeCtrl::sprite)
        .field("mode", &MyRopeCtrl::mode)
        .method("CreateRope", &MyRopeCtrl::CreateRope)
        .method("UpdatePos", &MyRopeCtrl::UpdatePos)
        .method("Clear", &MyRopeCtrl::Clear)
        .method("OnValidate", &MyRopeCtrl::OnValidate);
}

namespace {
// Lists the children first, so callers can destroy objects without changing the list they are
// walking.
std::vector<qx::GameObject*> Cells(const qx::Transform* t) {
    std::vector<qx::GameObject*> out;
    for (qx::Transform* c : t->Children())
        out.push_back(c->gameObject());
    return out;
}
} // namespace

void MyRopeCtrl::CreateRope() {
    // Tested before the old cells are destroyed, so an unusable setting leaves the present rope
    // alone.
    if (cellAmount <= 0 || cell.empty()) return;
    qx::Engine* engine = gameObject()->engine();
    for (qx::GameObject* go : Cells(transform()))
        engine->DestroyImmediate(go);
    oldGo = nullptr;
    qx::GameObject* first = nullptr;
    qx::GameObject* last = nullptr;
    for (int i = 0; i < cellAmount; ++i) {
        // With cellSize 1 the cells go to y 0, -1, -2 and so on.
        qx::GameObject* go = engine->Instantiate(cell, qx::Vector3{0, -cellSize * static_cast<float>(i), 0}, transform());
        // A failed cell ends the build: earlier cells stay, and the set-up of the ends below is
        // skipped.
        if (!go) return;
        go->transform()->SetLocalPosition({0, -cellSize * static_cast<float>(i), 0});
        auto* rb = go->GetComponent<qx::Rigidbody2D>();
        if (i > 0) {
            if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) {
                sr->color = clr;
                sr->size = cellSpriteSize;
            }
            if (qx::GameObject* prev = oldGo.get())
                if (auto* hinge = prev->GetComponent<qx::HingeJoint2D>()) {
                    // The previous cell's hinge takes the new body; the anchor, cellSize above the
                    // new cell's origin, is where the previous cell sits.
                    hinge->SetConnectedBody(rb);
                    hinge->SetConnectedAnchor({0, cellSize});
                }
        }
        // Its own point above it, where the cell before hangs; the last keeps it unless it is tied on.
        if (auto* hinge = go->GetComponent<qx::HingeJoint2D>()) hinge->SetConnectedAnchor({0, cellSize});
        if (i == 0) first = go;
        last = go;
        oldGo = go;
    }
    if (mode != 0) return;
    // first and last are set by now, as cellAmount is at least 1 and a failed cell has already
    // returned.
    if (auto* rb = first->GetComponent<qx::Rigidbody2D>()) rb->SetBodyType(qx::RigidbodyType2D::Kinematic);
    if (auto* sr = first->GetComponent<qx::SpriteRenderer>()) sr->size = {0.2f, 0.2f};
    if (auto* hinge = last->GetComponent<qx::HingeJoint2D>()) hinge->SetAutoConfigureConnectedAnchor(true);
}

void MyRopeCtrl::UpdatePos() {
    std::vector<qx::GameObject*> cells = Cells(transform());
    // A single cell would make n zero; with five, n is 4 and the second cell lands a quarter of
    // the way along.
    if (cells.size() < 2) return;
    const qx::Vector3 from = cells.front()->transform()->position();
    const qx::Vector3 to = cells.back()->transform()->position();
    const float n = static_cast<float>(cells.size() - 1);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i]->transform()->SetPosition(qx::Vector3::Lerp(from, to, static_cast<float>(i) / n));
}

void MyRopeCtrl::Clear() {
    qx::Engine* engine = gameObject()->engine();
    for (qx::GameObject* go : Cells(transform())) {
        for (qx::HingeJoint2D* h : go->GetComponents<qx::HingeJoint2D>())
            engine->DestroyImmediate(h);
        for (qx::Rigidbody2D* rb : go->GetComponents<qx::Rigidbody2D>())
            engine->DestroyImmediate(rb);
    }
}

// This is where the sprite is applied: CreateRope sets only colour and size, and neither on the
// first cell outside mode 0.
void MyRopeCtrl::OnValidate() {
    bool firstCell = true;
    for (qx::GameObject* go : Cells(transform())) {
        if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) {
            sr->color = clr;
            sr->sprite = sprite;
            if (!firstCell) sr->size = cellSpriteSize;
        }
        firstCell = false;
    }
}
