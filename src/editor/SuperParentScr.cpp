/*
 * Lets a dragged rectangle catch many placed objects and then treats them as one. Update reads the
 * touch, stretches the rectangle from press to release, and ends in ObjectRelease for the edit
 * tool or LinkRelease for the link and child tools. The first fills cosList and makes the group
 * the selected object, so operations called on it reach the live members; the second fills
 * paramCosList and calls setSelected on the catch. The setters for position, size and angle pass
 * on differences measured from the group's own values.
 */
#include "editor/SuperParentScr.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "foundation/MyFunc.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

QX_COMPONENT(SuperParentScr) {
    r.field("area", &SuperParentScr::area);
}

namespace {
// Out of reach of the pointer while a rectangle is drawn.
constexpr qx::Vector3 AWAY{1000, 1000, 0};

// The result is zero inside the box. For a box from (0, 0) to (2, 1) and the point (5, 5), dx is 3
// and dy is 4, so the distance is 5.
float DistanceTo(const qx::Bounds2D& b, qx::Vector2 p) {
    const qx::Vector2 lo = b.min(), hi = b.max();
    const float dx = std::max({lo.x - p.x, 0.f, p.x - hi.x});
    const float dy = std::max({lo.y - p.y, 0.f, p.y - hi.y});
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

void SuperParentScr::Awake() {
    instance = this;
    Init();
    gameObject()->SetActive(false);
}

void SuperParentScr::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void SuperParentScr::Init() {
    // The group is no map object: it takes no id and joins no list.
    sr = GetComponent<qx::SpriteRenderer>();
    bc = GetComponent<qx::BoxCollider2D>();
}

// Returns a fresh list, so callers need no null test and a member call that changes cosList does
// not disturb their loops.
std::vector<ConstructorObjScr*> SuperParentScr::Members() const {
    std::vector<ConstructorObjScr*> live;
    live.reserve(cosList.size());
    for (const auto& c : cosList)
        if (c) live.push_back(c.get());
    return live;
}

// The tool tests mirror those for objects and links in Update. Change both together, or a press
// could be claimed that starts no rectangle.
bool SuperParentScr::Catches() {
    const SuperParentScr* group = instance.get();
    if (!group || !group->gameObject()->activeSelf()) return false;
    using M = ConstructorMode;
    const M mode = ConstructionScr::mode;
    if (mode == M::Edit) return ConstructionScr::selectMode == 1;
    if (mode == M::Trigger || mode == M::Catalog) return ConstructionScr::addT != 0 && ConstructionScr::paramSelectMode == 1;
    if (mode == M::AddChild || mode == M::RemoveChild) return ConstructionScr::dependSelectMode == 1;
    return false;
}

// ---- switching on and off

void SuperParentScr::Reset() {
    rotateSpeed = 0;
    // SetSize and SetAngle measure from the group's size and angle, so from zero the next value is
    // passed on whole.
    size = {0, 0};
    // Set on the transform directly: the group's own SetAngle would turn the members too.
    transform()->SetEulerAngles({0, 0, 0});
    if (sr) {
        sr->color = qx::Color::white();
        sr->sortingOrder = 0;
    }
    myColor = qx::Color::white();
    state = 1;
}

void SuperParentScr::SetActive(bool on, bool changeSelCos, bool forCopy) {
    // While a drag runs, switching is ignored, so the group is not reset or hidden halfway
    // through.
    if (isMouse) return;
    Reset();
    if (changeSelCos) {
        if (on) {
            if (ConstructorObjScr* sel = ConstructionUIScr::selCos.get(); sel && sel != this) sel->ShowCountur(false);
            if (forCopy)
                if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setInspector(true, this);
            ConstructionUIScr::selCos = this;
        } else {
            ShowOutlines(false);
            // Cry looks in cosList for a lone member, so it has to come before the clear.
            if (ConstructionScr::mode == ConstructorMode::Edit) Cry();
            cosList.clear();
            paramCosList.clear();
        }
    }
    gameObject()->SetActive(on);
}

void SuperParentScr::Cry() {
    ShowOutlines(false);
    const std::vector<ConstructorObjScr*> live = Members();
    // Both counts must be 1: a list of three with one survivor takes the other branch.
    if (cosList.size() == 1 && live.size() == 1) {
        live.front()->setSelected(true);
    } else if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) {
        ui->setInspector(false, nullptr);
    }
}

void SuperParentScr::ShowOutlines(bool shown) const {
    for (ConstructorObjScr* c : Members())
        c->ShowCountur(shown);
}

// ---- the rectangle

void SuperParentScr::Update() {
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs) return;
    using M = ConstructorMode;
    const M mode = ConstructionScr::mode;
    if (!isMouse && (!cs->isWork || mode == M::None || mode == M::Build)) return;
    mp = {cs->mousePos.x, cs->mousePos.y};
    const int count = qx::Input::touchCount();
    const qx::Touch first = count > 0 ? qx::Input::GetTouch(0) : qx::Touch{};
    const bool press = count == 1 && first.phase == qx::TouchPhase::Began &&
                       !qx::EventSystem::IsPointerOverUI(first.fingerId);
    // No touch at all also counts as a release, so a drag ends even if the Ended phase was never
    // seen.
    const bool release = isMouse && (count == 0 || first.phase == qx::TouchPhase::Ended ||
                                     first.phase == qx::TouchPhase::Canceled);
    const bool objects = mode == M::Edit && ConstructionScr::selectMode == 1;
    const bool links = ((mode == M::Trigger || mode == M::Catalog) && ConstructionScr::addT != 0 &&
                        ConstructionScr::paramSelectMode == 1) ||
                       ((mode == M::AddChild || mode == M::RemoveChild) && ConstructionScr::dependSelectMode == 1);
    if (!objects && !links) return;
    if (press) {
        transform()->SetPosition(AWAY);
        if (objects) {
            ShowOutlines(false);
            cosList.clear();
        } else {
            paramCosList.clear();
        }
        BeginRectangle();
    } else if (!isMouse) {
        return;
    }
    // This also runs on the frames of the press and the release, so the release step works with
    // the latest mid and my_size.
    FollowRectangle();
    if (!release) return;
    // Cleared before the release step, since SetActive does nothing while isMouse is set and would
    // ignore any call made from there.
    isMouse = false;
    if (objects)
        ObjectRelease();
    else
        LinkRelease();
    if (area) area->SetActive(false);
}

void SuperParentScr::BeginRectangle() {
    if (area) area->SetActive(true);
    isMouse = true;
    start_pos = mp;
}

void SuperParentScr::FollowRectangle() {
    mid = (mp + start_pos) / 2;
    // my_size keeps its sign: from (4, 3) to (0, 1) it is (-4, -2), with mid at (2, 2). Only the
    // drawn sprite takes the absolute size, 4 by 2.
    my_size = mp - start_pos;
    if (!area) return;
    area->transform()->SetPosition({mid.x, mid.y, 0});
    if (auto* s = area->GetComponent<qx::SpriteRenderer>()) s->size = {std::fabs(my_size.x), std::fabs(my_size.y)};
}

std::vector<ConstructorObjScr*> SuperParentScr::Inside(qx::Vector2 centre, qx::Vector2 extent) const {
    std::vector<ConstructorObjScr*> caught;
    const ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs) return caught;
    const qx::Vector2 half = extent / 2;
    for (const auto& c : cs->cosList) {
        // The group must not become its own member: an operation passed on to the members would
        // then call itself without end.
        if (!c || c.get() == this) continue;
        const qx::Vector3 p = c->GetPosition();
        // Strictly inside; either drag direction gives the same rectangle.
        if (MyFunc::inRectangle({p.x, p.y}, centre, half)) caught.push_back(c.get());
    }
    return caught;
}

void SuperParentScr::CatchObjects(qx::Vector2 from, qx::Vector2 to) {
    ShowOutlines(false);
    cosList.clear();
    start_pos = from;
    mp = to;
    FollowRectangle();
    ObjectRelease();
}

void SuperParentScr::ObjectRelease() {
    for (ConstructorObjScr* c : Inside(mid, my_size))
        cosList.emplace_back(c);
    if (cosList.empty()) {
        // Nothing inside: a tap on (or right beside) one object takes that object alone.
        const ConstructionScr* cs = ConstructionScr::instance.get();
        ConstructorObjScr* picked = cs ? cs->ObjectAt(mp) : nullptr;
        // Takes the first object in list order within PICK_RADIUS of mp, not the nearest. Level
        // with a box whose right edge is at x = 1, a release at 1.15 picks it and one at 1.25 does
        // not. A long drag that caught nothing ends here too.
        for (size_t i = 0; !picked && cs && i < cs->cosList.size(); ++i) {
            ConstructorObjScr* c = cs->cosList[i].get();
            if (c && c->bc && c->gameObject()->activeInHierarchy() && DistanceTo(c->bc->bounds(), mp) <= PICK_RADIUS)
                picked = c;
        }
        if (picked) cosList.emplace_back(picked);
    }
    ShowOutlines(true);
    if (cosList.empty()) return;
    // Moves the group alone, where SetPosition would shift the members as well. Later moves are
    // measured from this point of release.
    transform()->SetPosition({mp.x, mp.y, 0});
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get())
        ui->setInspector(true, this);
    else
        ConstructionUIScr::selCos = this;
}

void SuperParentScr::LinkRelease() {
    for (ConstructorObjScr* c : Inside(mid, my_size))
        paramCosList.emplace_back(c);
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    // Walks a copy, so a setSelected call that altered paramCosList would not break the loop. The
    // object already selected is skipped, so it is not paired with itself.
    for (const auto& c : std::vector<qx::Ref<ConstructorObjScr>>(paramCosList))
        if (c && c.get() != sel) c->setSelected(true);
}

// ---- the operations, passed on to every member

void SuperParentScr::addPos(qx::Vector3 d) {
    for (ConstructorObjScr* c : Members())
        c->addPos(d);
}

void SuperParentScr::addSize(qx::Vector2 d) {
    for (ConstructorObjScr* c : Members())
        c->addSize(d);
}

void SuperParentScr::addAngle(float d) {
    for (ConstructorObjScr* c : Members())
        c->addAngle(d);
}

void SuperParentScr::addRotateSpeed(float d) {
    rotateSpeed += d;
    for (ConstructorObjScr* c : Members())
        c->addRotateSpeed(d);
}

void SuperParentScr::SetColor(qx::Color c) {
    myColor = c;
    if (sr) sr->color = c;
    for (ConstructorObjScr* m : Members())
        m->SetColor(c);
}

int SuperParentScr::GetLayer() const {
    // Reads the group's own value, which is 0 after Reset, whatever layers the members have.
    return sr ? sr->sortingOrder : 0;
}

void SuperParentScr::SetLayer(int l) {
    if (sr) sr->sortingOrder = l;
    for (ConstructorObjScr* c : Members())
        c->SetLayer(l);
}

void SuperParentScr::SetPosition(qx::Vector3 p) {
    // The difference is taken before the group moves. From (2, 2) to (5, 2) each member is shifted
    // by (3, 0), which keeps the layout between them.
    const qx::Vector3 d = p - transform()->position();
    for (ConstructorObjScr* c : Members())
        c->addPos(d);
    transform()->SetPosition(p);
}

void SuperParentScr::SetAngle(float a) {
    const float d = a - transform()->eulerAngles().z;
    for (ConstructorObjScr* c : Members())
        c->addAngle(d);
    transform()->SetEulerAngles({0, 0, a});
}

void SuperParentScr::addChild(qx::GameObject* child) {
    // Only the first live member receives the child, while the other parenting calls go to all of
    // them.
    const std::vector<ConstructorObjScr*> live = Members();
    if (!live.empty()) live.front()->addChild(child);
}

void SuperParentScr::setParent(qx::GameObject* parent) {
    for (ConstructorObjScr* c : Members())
        c->setParent(parent);
}

void SuperParentScr::removeChild(qx::GameObject* child) {
    for (ConstructorObjScr* c : Members())
        c->removeChild(child);
}

void SuperParentScr::RemoveAllChild() {
    for (ConstructorObjScr* c : Members())
        c->RemoveAllChild();
}

void SuperParentScr::removeParent() {
    for (ConstructorObjScr* c : Members())
        c->removeParent();
}

void SuperParentScr::SetSize(qx::Vector2 s) {
    // After Reset, {3, 1} adds (3, 1) to each member, and a following {4, 1} adds only (1, 0).
    const qx::Vector2 d = s - size;
    for (ConstructorObjScr* c : Members())
        c->addSize(d);
    size = s;
}

void SuperParentScr::Delete() {
    // The list keeps its entries: they read as gone until a new rectangle or switching off.
    for (ConstructorObjScr* c : Members())
        c->Delete();
}

void SuperParentScr::SetState(int s) {
    state = s;
    for (ConstructorObjScr* c : Members())
        c->SetState(s);
}

void SuperParentScr::set(float x, float y, float width, float height, float angle) {
    // The group's own size starts at nothing, so typed values are taken as they come.
    SetPosition({x, y, 0});
    SetSize({width, height});
    SetAngle(angle);
}
