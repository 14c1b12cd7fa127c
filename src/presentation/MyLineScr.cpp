/*
 * Extends SpriteLine with a second colour, points that follow transforms, and edits to single
 * points. Points live in the shared dots list, and the create methods fill it before Rebuild makes
 * the pieces. Later changes go through changeDot or repaint existing pieces, without a full
 * rebuild here.
 */
#include "presentation/MyLineScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

using qx::Vector3;

QX_COMPONENT(MyLineScr) {
    r.base<SpriteLine>()
        .field("colorDarker", &MyLineScr::colorDarker)
        .field("target", &MyLineScr::target)
        .method("CreateLine", static_cast<void (MyLineScr::*)()>(&MyLineScr::CreateLine))
        .method("RefreshTarget", &MyLineScr::RefreshTarget)
        .method("addDot", static_cast<void (MyLineScr::*)()>(&MyLineScr::addDot))
        .method("clear", &MyLineScr::clear)
        .method("Destroy", &MyLineScr::Destroy);
}

// Only the second dot, index 1, takes the darker colour.
void MyLineScr::ColourDot(int index, qx::GameObject& dot) { Paint(dot, index == 1 ? colorDarker : color); }

void MyLineScr::CreateLine() { Rebuild(); }

void MyLineScr::CreateLine(const std::vector<Vector3>& points) {
    *dots = points;
    Rebuild();
}

void MyLineScr::CreateLine(const std::vector<qx::Ref<qx::Transform>>& targets) {
    target = targets;
    for (auto& t : target)
        if (t) dots->push_back(worldCord ? t->position() : t->localPosition());
    Rebuild();
}

void MyLineScr::setColor(qx::Color main, qx::Color darker) {
    color = main;
    colorDarker = darker;
    FindChildren();
    if (dotsTr)
        for (int i = 0; i < dotsTr->childCount(); ++i) ColourDot(i, *dotsTr->GetChild(i)->gameObject());
    if (lineTr)
        for (qx::Transform* t : lineTr->Children()) Paint(*t->gameObject(), color);
}

void MyLineScr::RefreshTarget() {
    // Target i moves point i, so both lists must be in the same order; surplus entries on either
    // side are ignored.
    size_t n = std::min(target.size(), dots->size());
    for (size_t i = 0; i < n; ++i) {
        // A target that is gone leaves its point at the last position.
        if (!target[i]) continue;
        Vector3 p = worldCord ? target[i]->position() : target[i]->localPosition();
        Vector3 d = p - (*dots)[i];
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) continue;  // closer than 0.00001
        // In local mode the comparison uses the plain local point, but changeDot receives the
        // placed one.
        changeDot(static_cast<int>(i), worldCord ? p : Placed(p));
    }
}

void MyLineScr::CreateLineForPoint(int index) {
    SpriteLine::CreateLineForPoint(index);
    // A segment joins a point to the one before it, so index 0 has none. For index 3, dots 2 and 3
    // are put back on their stored points.
    if (index <= 0 || static_cast<size_t>(index) >= dots->size()) return;
    for (int k : {index - 1, index})
        if (qx::GameObject* dot = DotPiece(k)) dot->transform()->SetPosition(Placed((*dots)[static_cast<size_t>(k)]));
}

void MyLineScr::addDot() { AppendCopyOfLast(); }

void MyLineScr::addDot(Vector3 position) {
    // The copy becomes the new last point and is then moved, so the earlier point stays put.
    AppendCopyOfLast();
    changeLastDot(position);
}

void MyLineScr::changeLastDot(Vector3 position) {
    if (!dots->empty()) changeDot(static_cast<int>(dots->size()) - 1, position);
}

void MyLineScr::clear() {
    // Targets are kept, but with no points left RefreshTarget has nothing to move.
    DestroyPieces();
    dots->clear();
}

// Removes the whole object, not just this component.
void MyLineScr::Destroy() { gameObject()->engine()->Destroy(gameObject()); }
