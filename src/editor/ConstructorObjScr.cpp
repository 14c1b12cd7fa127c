/*
 * Lets the map editor move, size, colour, link and delete one placed object. Awake binds the
 * object's parts and registers it with ConstructionScr; the edit methods then change the transform
 * or sprite and refresh the ghost and lines that depend on them. Parenthood is not stored in a
 * field: it is read from the transform tree, so the tree and the helper lines must be updated
 * together. A path is a list of markers kept in ConMoveScr, and a negative move type means no
 * path. Delete detaches the object from its parent, linked models and editor lists before it
 * destroys it.
 */
#include "editor/ConstructorObjScr.h"
#include "editor/CustomSpriteManager.h"

#include "editor/AddMyItemScr.h"
#include "editor/ConDopObjScr.h"
#include "editor/ConEditScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConParam.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/GhostScr.h"
#include "presentation/MyLine.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "mapdata/TypeCode.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

#include <cmath>

// In content the key "type" names the component class, so the type code is "typeCode".
QX_COMPONENT(ConstructorObjScr) {
    r.field("typeCode", &ConstructorObjScr::type)
        .field("size", &ConstructorObjScr::size)
        .field("isCell", &ConstructorObjScr::isCell)
        .field("isScale", &ConstructorObjScr::isScale)
        .field("isConst", &ConstructorObjScr::isConst)
        .field("isWtoH", &ConstructorObjScr::isWtoH)
        .field("affectColorToChildren", &ConstructorObjScr::affectColorToChildren)
        .field("isConstLayer", &ConstructorObjScr::isConstLayer)
        .field("posShift", &ConstructorObjScr::posShift)
        .field("scaleShift", &ConstructorObjScr::scaleShift)
        .field("minScale", &ConstructorObjScr::minScale)
        .field("dopObj", &ConstructorObjScr::dopObj)
        .field("id", &ConstructorObjScr::id)
        .field("rotateSpeed", &ConstructorObjScr::rotateSpeed)
        .field("state", &ConstructorObjScr::state)
        .field("myColor", &ConstructorObjScr::myColor)
        .field("defColor", &ConstructorObjScr::defColor)
        .field("defLayer", &ConstructorObjScr::defLayer)
        .field("myObj", &ConstructorObjScr::myObj)
        .method("GoOldColor", &ConstructorObjScr::GoOldColor)
        .method("SetCurve", &ConstructorObjScr::SetCurve);
}

namespace {

// Looks up a part by path and gives null when either the transform or the part is absent, so
// optional parts need just one null test at the caller.
qx::GameObject* Part(qx::Transform* t, std::string_view path) {
    qx::Transform* found = t ? t->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// The ghost wears the object's current look: made at creation, followed when the look changes.
void DressGhost(qx::GameObject* ghost, qx::GameObject* main, bool make) {
    if (!ghost) return;
    auto* g = ghost->GetComponent<GhostScr>();
    // SetSize, SetColor and SetSprite pass make as false, so they update a ghost that already has
    // its GhostScr and do nothing for one that lacks it. Awake passes true.
    if (!g && make) g = ghost->AddComponent<GhostScr>();
    if (g) g->Init(main);
}

} // namespace

// The order matters: Init finds sr, ghost and movePoint, which the lines after it use. A ghost is
// dressed only for an object with its own sprite renderer.
void ConstructorObjScr::Awake() {
    Init();
    InitParams();
    if (sr) DressGhost(ghost.get(), gameObject(), true);
    // Keeps the first marker as the pattern for later ones. AddMovePoint moves movePoint on to the
    // newest marker, so movePoint cannot serve as the pattern itself.
    mpPrefab = movePoint;
    cdos = movePoint ? movePoint->GetComponent<ConDopObjScr>() : nullptr;
}

// An object removed through Delete has been unregistered there already, so for it this is a second
// Unregister call. Menu objects, and objects destroyed while isCopy is set, skip the call.
void ConstructorObjScr::OnDestroy() {
    if (isMenu || ConstructionUIScr::isCopy) return;
    if (ConstructionScr* cs = ConstructionScr::instance.get()) cs->Unregister(this);
}

void ConstructorObjScr::Init() {
    sr = GetComponent<qx::SpriteRenderer>();
    bc = GetComponent<qx::BoxCollider2D>();
    // The clipboard's hidden duplicate is no placed object: it takes an id when a paste activates a copy.
    if (ConstructionScr* cs = ConstructionScr::instance.get(); cs && !ConstructionUIScr::isCopy) {
        // The id is requested before Register, while this object is not yet registered.
        id = cs->GetIdForCos();
        cs->Register(this);
        if (AddMyItemScr::isCreate)
            if (AddMyItemScr* library = AddMyItemScr::instance.get()) library->cosList.emplace_back(this);
    }
    moveInfo = GetComponent<ConMoveScr>();
    qx::Transform* t = transform();
    moveStuff = Part(t, "Move");
    if (moveStuff) {
        qx::Transform* m = moveStuff->transform();
        // The children of "Move" are taken by position, so their order in the template must not
        // change. A missing child leaves its reference null, and the methods test for that before
        // use.
        moveLine = m->GetChild(0) ? m->GetChild(0)->gameObject() : nullptr;
        ghost = m->GetChild(1) ? m->GetChild(1)->gameObject() : nullptr;
        movePoint = moveLine && moveLine->transform()->GetChild(0)
                        ? moveLine->transform()->GetChild(0)->gameObject()
                        : nullptr;
        if (qx::Transform* l = m->GetChild(2)) speedLine = l->gameObject()->GetComponent<MyLine>();
        if (speedLine) speedLine->worldCord = true;
    }
    if (qx::GameObject* l = Part(t, "Depend/line")) {
        dependLine = l->GetComponent<MyLine>();
        if (dependLine) {
            dependLine->worldCord = true;
            dependLine->layerName = "Front";
            dependLine->layer = 100;
        }
    }
    if (qx::GameObject* c = Part(t, "Depend/child")) childTr = c->transform();
    if (qx::GameObject* a = Part(t, "Additional Sprites")) additionalSpritesTr = a->transform();
    selectCountur = Part(t, "Other/Countur");
    disableCountur = Part(t, "Other/Disabled");
    // Puts the object's own marker at index 0 of the path. The empty test keeps a filled list as
    // it is, so a repeated Init adds no second point 0. moveAllCdos relies on this layout when it
    // starts at index 1.
    if (moveInfo && moveInfo->mpList.empty() && movePoint) moveInfo->mpList.emplace_back(movePoint.get());
}

// The flag makes the lookup happen once, so further calls cost nothing and leave parameters as it
// is.
void ConstructorObjScr::InitParams() {
    if (isInitParams) return;
    isInitParams = true;
    parameters = GetComponent<ConParam>();
}

// The parent given to objects that leave their container. It is null when no ConstructionScr
// exists.
qx::Transform* ConstructorObjScr::WorldRoot() const {
    ConstructionScr* cs = ConstructionScr::instance.get();
    return cs ? cs->worldTr.get() : nullptr;
}

std::string ConstructorObjScr::Where() const {
    return std::string("object ").append(std::to_string(id));
}

// ---- geometry

qx::Vector3 ConstructorObjScr::GetPosition() const {
    return transform()->position();
}

// Brings the angle into the range from 0 up to but not including 360. For example, -90 stays -90
// after fmod and becomes 270, and 450 becomes 90.
float ConstructorObjScr::GetAngle() const {
    float a = std::fmod(transform()->eulerAngles().z, 360.f);
    if (a < 0) a += 360.f;
    return a >= 360.f || a == 0.f ? 0.f : a; // no "-0", and a rounding up to 360 is 0
}

// Rounds to the editor's fixed number of decimals, as addPos does, so typed and dragged positions
// share one precision. Unlike addPos, it makes no call to refresh the path line or the subtree's
// parameter lines.
void ConstructorObjScr::SetPosition(qx::Vector3 position) {
    transform()->SetPosition(MyFunc::Round(position, MyConst::ROUND_AFTER_DOT));
    RedrawParentLine();
}

// Rounds the sum rather than the amount, so repeated small moves do not pile up extra decimals.
// The lines are refreshed after the transform has moved because they depend on the new position.
void ConstructorObjScr::addPos(qx::Vector3 amount) {
    transform()->SetPosition(MyFunc::Round(transform()->position() + amount, MyConst::ROUND_AFTER_DOT));
    RedrawParentLine();
    if (getMoveType() >= 0) refreshMoveLine();
    ParamLinesOfSubtree();
}

void ConstructorObjScr::SetAngle(float angle) {
    transform()->SetEulerAngles({0, 0, MyFunc::Round(angle, MyConst::ROUND_AFTER_DOT)});
}

// Turns by the amount without the rounding that SetAngle applies.
void ConstructorObjScr::addAngle(float amount) {
    transform()->Rotate(amount);
    ParamLinesOfSubtree();
}

// Stores the size the object really takes, which can differ from the request. With isScale and a
// minScale of 0.5, a request of 0.2 by 3 becomes 0.5 by 3, or 0.5 by 0.5 when isWtoH is set. With
// isConst the size stays as it was, but the collider and the ghost are still brought in line with
// it.
void ConstructorObjScr::SetSize(qx::Vector2 wh) {
    const float a = MyFunc::Round(wh.x, MyConst::ROUND_AFTER_DOT);
    const float b = MyFunc::Round(wh.y, MyConst::ROUND_AFTER_DOT);
    if (!isConst) {
        // The stored size is positive even for a negative request, and a spike strip is held at
        // height 1. For a scaled object the block below replaces this value.
        size = {std::fabs(a), type == TypeCode::SPIKE_STRIP ? 1.f : std::fabs(b)};
        if (isScale) {
            const float w = a > minScale ? a : minScale;
            const float h = isWtoH ? w : (b > minScale ? b : minScale);
            size = {w, h};
            if (additionalSpritesTr) additionalSpritesTr->SetLocalScale({w, h, 1});
            if (ghost) ghost->transform()->SetLocalScale({w, h, 1});
        } else if (sr) {
            // The sprite gets the rounded request with its sign, while size above holds the
            // absolute value.
            sr->size = {a, b};
        }
    }
    if (bc) bc->SetSize(size);
    DressGhost(ghost.get(), gameObject(), false);
}

// Ignores the whole change if either side would fall to 0 or below, so a drag cannot turn the
// object inside out.
void ConstructorObjScr::addSize(qx::Vector2 amount) {
    if (isConst || size.x + amount.x <= 0 || size.y + amount.y <= 0) return;
    qx::Vector2 next = size + amount;
    // A scaled object grows equally on both sides: the side with a change leads, and y leads when
    // both have one. From 2 by 3, an amount of (0.5, 0) gives 2.5 by 3.5. SetSize then applies
    // minScale and isWtoH.
    if (isScale && amount.x != amount.y) {
        if (amount.y == 0)
            next.y = size.y + amount.x;
        else
            next.x = size.x + amount.y;
    }
    size = next;
    SetSize(size);
}

// ---- looks

void ConstructorObjScr::SetInitColor() {
    if (!sr) return;
    defColor = myColor = sr->color;
    defLayer = sr->sortingOrder;
}

// myColor is set even without a sprite renderer. The ghost is dressed last so that it picks up the
// new colour.
void ConstructorObjScr::SetColor(qx::Color clr) {
    myColor = clr;
    if (sr) sr->color = clr;
    if (affectColorToChildren && additionalSpritesTr)
        for (qx::SpriteRenderer* s :
             additionalSpritesTr->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true))
            s->color = clr;
    DressGhost(ghost.get(), gameObject(), false);
}

int ConstructorObjScr::GetLayer() const {
    return sr ? sr->sortingOrder : 0;
}

std::string ConstructorObjScr::GetLayerName(int layer_id) {
    return MyFunc::GetLayerName(layer_id);
}

// Moves the additional sprites by the same shift as the main one, which keeps their order relative
// to it. Going from 5 to 12 shifts by 7, so a part at 6 ends at 13. All of them take the sorting
// layer name of the main sprite's new layer.
void ConstructorObjScr::SetLayer(int layer) {
    if (isConstLayer || !sr) return;
    // Must be computed before sortingOrder is overwritten, or the shift would be 0.
    const int shift = layer - sr->sortingOrder;
    const std::string name = GetLayerName(layer);
    sr->sortingOrder = layer;
    sr->SetSortingLayerName(name);
    if (!additionalSpritesTr) return;
    for (qx::SpriteRenderer* s :
         additionalSpritesTr->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true)) {
        s->SetSortingLayerName(name);
        s->sortingOrder += shift;
    }
}

// spriteEntry changes together with the sprite, so it names the custom sprite actually worn and
// not a name that was merely requested.
void ConstructorObjScr::SetSprite(const std::string& spriteName) {
    // Custom sprites are named "custom/<name>.png" in records; until the table has the name the
    // object keeps its sprite.
    if (const CustomSpriteManager* table = CustomSpriteManager::instance.get())
        if (std::shared_ptr<qx::Sprite> sprite = table->Find(spriteName); sprite && sr) {
            sr->sprite = sprite;
            spriteEntry = spriteName;
        }
    DressGhost(ghost.get(), gameObject(), false);
}

// State 0 shows the "Disabled" mark, and any other value hides it.
void ConstructorObjScr::SetState(int value) {
    state = value;
    if (disableCountur) disableCountur->SetActive(state == 0);
}

// Brings the ghost and the selected marker in line with the tool mode. Outside Move mode the
// shared selCdos is cleared, so no marker stays selected.
void ConstructorObjScr::checkContur() {
    const bool moving = ConstructionScr::mode == ConstructorMode::Move;
    if (ghost) ghost->SetActive(moving);
    ConstructionUIScr::selCdos = moving && getMoveType() >= 0 ? cdos : nullptr;
}

// ---- parents and children

bool ConstructorObjScr::IsChild() const {
    return ParentCos() != nullptr;
}

// Climbs three levels and then checks that the container is the owner's childTr. Without that
// check, anything nested equally deep under another part of an object would count as its child.
ConstructorObjScr* ConstructorObjScr::ParentCos() const {
    // container, "Depend", parent
    qx::Transform* container = transform()->parent();
    qx::Transform* depend = container ? container->parent() : nullptr;
    qx::Transform* owner = depend ? depend->parent() : nullptr;
    auto* cos = owner ? owner->gameObject()->GetComponent<ConstructorObjScr>() : nullptr;
    return cos && cos->childTr.get() == container ? cos : nullptr;
}

void ConstructorObjScr::addChild(qx::GameObject* child) {
    if (!child || !childTr || child == gameObject()) return;
    // Never under itself: a loop of parents would leave the world.
    if (childTr->IsChildOf(child->transform())) return;
    // The former parent must be read before SetParent, since ParentCos follows the current tree.
    // Its line is refreshed too, because it has just lost a child.
    ConstructorObjScr* former = nullptr;
    if (auto* c = child->GetComponent<ConstructorObjScr>()) former = c->ParentCos();
    child->transform()->SetParent(childTr.get(), true);
    if (former && former != this) former->refreshLine();
    refreshLine();
}

// Detaches first, so a null parent, or one without this component, leaves the object at the world
// root. The same holds when addChild refuses the parent because it lies below this object.
void ConstructorObjScr::setParent(qx::GameObject* parent) {
    removeParent();
    if (auto* cos = parent ? parent->GetComponent<ConstructorObjScr>() : nullptr) cos->addChild(gameObject());
    refreshLine();
}

void ConstructorObjScr::removeParent() {
    ConstructorObjScr* former = ParentCos();
    if (!former) return;
    transform()->SetParent(WorldRoot(), true);
    former->refreshLine();
}

// The holder is looked up before the move and may be another object than this one; in that case
// both lines are refreshed.
void ConstructorObjScr::removeChild(qx::GameObject* child) {
    if (!child) return;
    auto* c = child->GetComponent<ConstructorObjScr>();
    ConstructorObjScr* holder = c ? c->ParentCos() : nullptr;
    child->transform()->SetParent(WorldRoot(), true);
    refreshLine();
    if (holder && holder != this) holder->refreshLine();
}

void ConstructorObjScr::RemoveAllChild() {
    if (!childTr) return;
    // Works on a copy of the list because each SetParent takes a child out of the container being
    // walked.
    const std::vector<qx::Transform*> children = childTr->Children();
    for (qx::Transform* c : children)
        c->SetParent(WorldRoot(), true);
    refreshLine();
}

// The steps run while the object still exists: parent, linked models and parameters are told
// first, then the lists are cleared, and the destroy is requested last.
void ConstructorObjScr::Delete() {
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (type == TypeCode::CHECKPOINT && cs) {
        // Empty references are dropped along with this checkpoint, before the list is refreshed.
        std::erase_if(cs->cpList, [this](const qx::Ref<ConstructorObjScr>& c) { return !c || c.get() == this; });
        cs->refreshCPList();
    }
    removeParent();
    // A copy, so that the loop stays valid if RemoveTarget changes linkedParams, and so that
    // CheckParamLines can still reach the same models afterwards.
    const std::vector<qx::Ref<ConParam>> linked = linkedParams;
    for (const auto& model : linked)
        if (model) model->RemoveTarget(this);
    CheckParamLines(linked);
    if (parameters) parameters->ApproveDeletion();
    // The object and its children leave the lists now: the destroy itself waits for the end of the frame,
    // and an id handed out meanwhile must not count them.
    if (cs) {
        for (ConstructorObjScr* c : GetAllChildren())
            cs->Unregister(c);
        cs->Unregister(this);
    }
    qx::Destroy(gameObject());
}

// ---- path

int ConstructorObjScr::getMoveType() const {
    return moveInfo ? moveInfo->moveType : -1;
}

// Switching a path on puts the marker parts back at the object's position before they are shown
// and the line is redrawn. The shared selCdos is touched only when this object is the selected
// one.
void ConstructorObjScr::setMoveType(int value) {
    if (!moveInfo) return;
    moveInfo->moveType = value;
    if (moveStuff) {
        if (value >= 0) {
            moveStuff->transform()->SetLocalPosition({0, 0, 0});
            if (moveLine) moveLine->transform()->SetPosition(transform()->position());
        }
        moveStuff->SetActive(value >= 0);
    }
    if (value >= 0) refreshMoveLine();
    if (ConstructionUIScr::selCos.get() == this) ConstructionUIScr::selCdos = value >= 0 ? cdos : nullptr;
}

void ConstructorObjScr::SetCurve(std::string name) {
    if (!moveInfo) {
        qx::Log::Warning(Where() + ": this object has no path for a curve to shape");
        return;
    }
    // An empty name clears the curve but leaves the move type alone. With a name, a type of 0 or
    // more is kept, and only an object without a path is given CURVE_MOVE_TYPE.
    if (name.empty()) {
        moveInfo->curve.clear();
    } else {
        moveInfo->curve = std::string(MapFormat::CURVE_PREFIX) + name + std::string(MapFormat::CURVE_SUFFIX);
        if (moveInfo->moveType < 0) setMoveType(CURVE_MOVE_TYPE);
    }
    if (ConEditScr* panel = ConEditScr::instance.get(); panel && ConstructionUIScr::selCos.get() == this) panel->refresh();
}

// Appends a copy of the first marker at the given position and makes it the current one. mpPrefab
// is set in Awake, so before that the call does nothing.
void ConstructorObjScr::AddMovePoint(qx::Vector3 position) {
    if (!moveInfo || !mpPrefab || !moveLine) return;
    qx::GameObject* marker = qx::Instantiate(mpPrefab.get(), moveLine->transform());
    marker->transform()->SetEulerAngles({0, 0, 0});
    marker->transform()->SetPosition(position);
    moveInfo->mpList.emplace_back(marker);
    movePoint = marker;
    cdos = marker->GetComponent<ConDopObjScr>();
    // The label is the marker's index in the list. With point 0 already there, the first added
    // marker makes the size 2 and is labelled 1.
    if (cdos) cdos->setText(static_cast<int>(moveInfo->mpList.size()) - 1);
    refreshMoveLine();
}

// Moves the object while its path points stay where they are in the world. The markers hang below
// the object and travel with it in addPos, so the amount is subtracted again from each. Point 0 is
// left out and goes with the object.
void ConstructorObjScr::moveAllCdos(qx::Vector3 amount) {
    addPos(amount);
    if (!moveInfo) return;
    for (size_t i = 1; i < moveInfo->mpList.size(); ++i)
        if (qx::GameObject* m = moveInfo->mpList[i].get())
            m->transform()->SetPosition(m->transform()->position() - amount);
}

void ConstructorObjScr::PickNewIds() {
    if (ConstructionScr* cs = ConstructionScr::instance.get()) id = cs->GetUniqIdForCos();
}

// ---- looks that follow parameter values

void ConstructorObjScr::ShowPart(size_t index, bool shown) const {
    if (index < dopObj.size() && dopObj[index]) dopObj[index]->SetActive(shown);
}

void ConstructorObjScr::TextLook(const std::string& value, int index) {
    if (type == TypeCode::SIGN || (type == TypeCode::TEXT_LABEL && index == 0)) {
        if (!dopObj.empty() && dopObj[0])
            if (auto* text = dopObj[0]->GetComponent<qx::TextMesh>()) text->text = value;
    } else if (type == TypeCode::SONG_CUBE) {
        std::string note;
        // Keeps just the note letters and the sharp sign, so "C#4" becomes "C#" and takes colour
        // 1. A text that matches no entry takes colour 0, and "B" and "H" share colour 11.
        for (char c : value)
            if ((c >= 'A' && c <= 'H') || c == '#') note += c;
        static const std::pair<const char*, int> notes[] = {
            {"C", 0}, {"C#", 1}, {"D", 2}, {"D#", 3},  {"E", 4},  {"F", 5}, {"F#", 6},
            {"G", 7}, {"G#", 8}, {"A", 9}, {"A#", 10}, {"B", 11}, {"H", 11}};
        int colour = 0;
        for (const auto& [name, n] : notes)
            if (note == name) colour = n;
        if (sr) sr->color = MyConst::SONG_COLOR()[static_cast<size_t>(colour)];
    }
}

void ConstructorObjScr::NumberLook(int index, float v) {
    // Three looks from two parts: 0 shows both, 1 shows part 0 alone, and 2 shows part 1 alone.
    // Values wrap around, so 3 acts as 0 and -1 acts as 2.
    auto threeWay = [&](float k) {
        if (k > 2) k = 0;
        if (k < 0) k = 2;
        ShowPart(0, k != 2);
        ShowPart(1, k != 1);
    };
    // NaN passes every range test below, and converting it to an integer is undefined, so it is
    // replaced before the switch.
    if (!std::isfinite(v)) v = 0;
    switch (type) {
    case TypeCode::PUSH_BLOCK:
        if (index != 0) return;
        // Eight directions of 45 degrees that wrap at both ends: 8 becomes 0, and -1 becomes 7,
        // which is 315 degrees.
        if (v >= 8) v = 0;
        if (v < 0) v = 7;
        if (!dopObj.empty() && dopObj[0]) dopObj[0]->transform()->SetLocalEulerAngles({0, 0, 45.f * v});
        return;
    case TypeCode::FINGER_TILE:
    case TypeCode::TILT_TILE:
        if (index == 0) threeWay(v);
        return;
    case TypeCode::KEY:
    case TypeCode::LOCK: {
        if (v > 99) v = 0;
        if (v < 0) v = 99;
        const auto& colours = MyConst::SIMPLE_COLOR;
        // After the wrap the value lies within 0 to 99, so the index is not negative, and the
        // modulo repeats the palette when it has fewer colours than that.
        if (sr) sr->color = colours[static_cast<size_t>(static_cast<int>(v)) % colours.size()];
        return;
    }
    case TypeCode::BULL:
        if (index == 0) {
            if (v > 2) v = 0;
            if (v < 0) {
                ShowPart(0, false);
                ShowPart(1, true);
                return;
            }
        }
        threeWay(v);
        return;
    default:
        return;
    }
}
