#include "mapdata/SetObjScr.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "mapdata/CatalogueEntry.h"
#include "mapdata/EvaluationError.h"
#include "mapdata/ExpressionChars.h"
#include "mapdata/IParameters.h"
#include "mapdata/MapFormat.h"
#include "mapdata/MathParserProxy.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/TypeCode.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/AlphaSwingScr.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"
#include "world/ShifTriggerScr.h"
#include "world/ShiftTileScr.h"
#include "world/SynchSRandBC.h"

#include <algorithm>
#include <cmath>

QX_COMPONENT(SetObjScr) {
    r.field("affectColorToChildren", &SetObjScr::affectColorToChildren)
        .field("child_Gameobject", &SetObjScr::child_Gameobject)
        .method("SetColor", &SetObjScr::SetColor)
        .method("SetLayer", &SetObjScr::SetLayer)
        .method("setSize", &SetObjScr::setSize)
        .method("SaveOldTr", &SetObjScr::SaveOldTr)
        .method("RefreshTr", &SetObjScr::RefreshTr)
        .method("RefreshPos", &SetObjScr::RefreshPos)
        .method("RefreshSize", &SetObjScr::RefreshSize)
        .method("RefreshEnable", &SetObjScr::RefreshEnable)
        .method("Resume", &SetObjScr::Resume)
        .method("RefreshMoveType", &SetObjScr::RefreshMoveType)
        .method("SaveOldColor", &SetObjScr::SaveOldColor)
        .method("RefreshColor", &SetObjScr::RefreshColor)
        .method("SaveOldParams", &SetObjScr::SaveOldParams)
        .method("RefreshParams", &SetObjScr::RefreshParams);
}

namespace {

std::string_view Item(SetObjScr::Items items, size_t i) {
    return i < items.size() ? items[i] : std::string_view();
}

std::string Text(qx::Vector3 v) {
    std::string out = "(";
    out += MyFunc::ToString(v.x);
    out += ", ";
    out += MyFunc::ToString(v.y);
    out += ", ";
    out += MyFunc::ToString(v.z);
    out += ')';
    return out;
}

// Unit cells a fill covers along one side: i = 0, 1, ... while i < w.
double CellsAlong(float w) {
    return std::isfinite(w) && w > 0 ? std::ceil(static_cast<double>(w)) : 0;
}

// Record objects in a tree, its root included, counted without recursing once per level.
size_t RecordsInTree(qx::Transform* root) {
    size_t records = 0;
    qx::WalkStack open(root->gameObject());
    while (!open.Empty()) {
        const qx::GameObject* g = open.Pop();
        if (qx::GetComponentQuick<SetObjScr>(g)) ++records;
        for (qx::Transform* c : g->transform()->Children())
            open.Push(c->gameObject());
    }
    return records;
}

} // namespace

void SetObjScr::Awake() {
    objIsCopy = false;
}

qx::GameObject& SetObjScr::Target() const {
    qx::GameObject* o = Obj();
    if (!o) throw std::runtime_error("access through a null or destroyed reference");
    return *o;
}

std::string SetObjScr::Where() const {
    return recordLine > 0 ? "line " + std::to_string(recordLine) : "record '" + gameObject()->name + "'";
}

void SetObjScr::SetInfo(const Record& record, std::shared_ptr<const MapLoadContext> context) {
    load = std::move(context);
    // Indices into allObjSymb: I, M, C, R, ×, ¶.
    enum { MAIN, MOVE, COLOR, ROTATE, VARS, PARAMETERS };
    const auto& g = record.groups;
    if (g[MAIN]) SetMainInfo(*g[MAIN], record.parentRecord, record.position);
    if (g[MOVE]) SetMoveInfo(*g[MOVE]);
    if (g[ROTATE]) SetRotationInfo(*g[ROTATE]);
    if (g[COLOR]) SetColorInfo(*g[COLOR]);
    // Expressions first: the parameters evaluate them.
    if (g[VARS]) SetExpressionsInfo(*g[VARS]);
    if (g[PARAMETERS]) SetParametersInfo(*g[PARAMETERS]);
}

void SetObjScr::SetMainInfo(Items items, SetObjScr* parentRecord,
                            const std::optional<std::array<float, 2>>& position) {
    // Numbers that are not finite would poison positions and sizes: they read 0 like bad text.
    auto number = [&](size_t i, const char* what) {
        const float v = position && (i == 2 || i == 3) ? (*position)[i - 2] : MyFunc::ToFloat(Item(items, i));
        if (std::isfinite(v)) return v;
        qx::Log::Warning(Where().append(": ").append(what).append(" '").append(Item(items, i)).append(
            "' is not a finite number; read as 0"));
        return 0.f;
    };
    type = MyFunc::ToInt(Item(items, 0));
    isCell = TypeCode::IsCell(type);

    objIsCopy = false;
    gameObject()->name = Item(items, 1);
    blockId = MyFunc::ToInt(Item(items, 1));

    const qx::Vector3 pos{number(2, "x"), number(3, "y"), 0};
    transform()->SetPosition(pos);
    if (type == TypeCode::CHECKPOINT) qx::Log::Debug(std::string("setPos: ").append(Text(pos)));
    if (items.size() > 8) gameObject()->SetActive(MyFunc::ToInt(items[8]) == 1);
    if (items.size() > 7) transform()->SetEulerAngles({0, 0, number(7, "angle")});
    setSize(number(4, "width"), number(5, "height"));

    if (items.size() > 6 && !items[6].empty()) {
        realParent = parentRecord;
        realParentObject = parentRecord ? parentRecord->gameObject() : nullptr;
        if (realParent)
            realParent->setChild(this);
        else
            qx::Log::Info(Where().append(": parent id '").append(items[6]).append("' names no object"));
    }
    SetLayer(0);
}

SetObjScr* SetObjScr::LiveOn(const qx::GameObject* go, SetObjScr* sos) {
    if (!go || !sos) return nullptr;
    for (const auto& c : go->Components())
        if (c.get() == sos) return sos->IsAlive() ? sos : nullptr;
    return nullptr;
}

void SetObjScr::setSize(float w, float h) {
    const CatalogueEntry* entry = load && load->catalogue ? load->catalogue(type) : nullptr;
    if (entry && entry->isCell) {
        // A refused fill keeps the size the object shows, so a restore does not ask again.
        if (FillCells(w, h)) lastSize = {w, h};
        return;
    }
    lastSize = {w, h};
    if (entry && entry->isScale) {
        Target().transform()->SetLocalScale({w, h, 0});
    } else if (type == TypeCode::PUSH_BLOCK) {
        if (auto* tile = qx::GetComponentQuick<ShiftTileScr>(gameObject())) tile->SetSize({w, h});
    } else if (auto* sizer = qx::GetComponentQuick<SynchSRandBC>(gameObject())) {
        sizer->setSize(w, h, false);
    }
}

void SetObjScr::ClearCells() {
    for (auto& copy : cellCopies)
        if (copy) qx::DestroyImmediate(copy.get());
    cellCopies.clear();
    transform()->SetLocalPosition(transform()->localPosition() - cellShift);
    cellShift = {};
    objIsCopy = false;
}

bool SetObjScr::FillCells(float w, float h) {
    const double columns = CellsAlong(w);
    const double rows = CellsAlong(h);
    const double cells = columns * rows;
    // Every copy repeats the records hanging below the object too (a refill in play comes after they
    // were put there), so they count once per copy; the copies of the present fill do not.
    size_t records = RecordsInTree(transform());
    for (const auto& copy : cellCopies)
        if (copy) records -= std::min(records, RecordsInTree(copy->transform()));
    const double copies = cells > 1 ? (cells - 1) * static_cast<double>(records) : 0;
    ObjectBudget* budget = load ? load->budget.get() : nullptr;
    const int limit = budget ? budget->Limit() : SaveLoadMap::MAX_MAP_OBJECTS;
    bool allowed = copies <= limit;
    if (allowed && budget) {
        // The present copies are replaced, so their share is free for the new ones.
        budget->GiveBack(cellsCharged);
        allowed = budget->Take(static_cast<int>(copies));
        if (!allowed) budget->Take(cellsCharged);
    }
    if (!allowed) {
        // Refused before anything is cleared: a size setter asking too much leaves the block as it is.
        qx::Log::Warning(Where() + ": a cell fill of " + MyFunc::ToString(w) + " x " + MyFunc::ToString(h) +
                         " would pass the map's limit of " + std::to_string(limit) +
                         " objects; the object keeps its cells");
        return false;
    }
    // A second fill (a size setter, a restore) replaces the first instead of adding to it.
    ClearCells();
    cellsCharged = budget ? static_cast<int>(copies) : 0;
    // The given position is the centre of the block of cells.
    cellShift = {0.5f - w / 2, 0.5f - h / 2, 0};
    transform()->SetLocalPosition(transform()->localPosition() + cellShift);
    // A side of no cells leaves nothing to copy, however long the other side is; otherwise both sides
    // are within the limit.
    if (cells <= 1) return true;
    for (int i = 0; i < static_cast<int>(columns); ++i) {
        for (int j = 0; j < static_cast<int>(rows); ++j) {
            if (i == 0 && j == 0) continue; // the object itself is the first cell
            qx::GameObject* copy = qx::Instantiate(Obj(), transform());
            copy->transform()->SetLocalPosition({static_cast<float>(i), static_cast<float>(j), 0});
            copy->transform()->SetLocalEulerAngles({0, 0, 0});
            cellCopies.emplace_back(copy);
            objIsCopy = true;
        }
    }
    return true;
}

void SetObjScr::setChild(SetObjScr* child) {
    if (!child) return;
    qx::Transform* childTr = child->transform();
    auto putUnder = [&](qx::Transform* what, qx::Transform* where) {
        if (where == what || where->IsChildOf(what)) {
            qx::Log::Warning(child->Where() + ": '" + child->gameObject()->name + "' cannot go under '" +
                             gameObject()->name + "', which is itself or one of its children");
            return false;
        }
        what->SetParent(where, true);
        return true;
    };
    if (child_Gameobject) {
        putUnder(childTr, child_Gameobject.get());
    } else if (TypeCode::AdoptsPushers(type) && child->type == TypeCode::PUSH_BLOCK) {
        // Only the push block's pusher moves: it then pushes this tile.
        qx::Transform* pusher = childTr->GetChild(0);
        if (!pusher || !putUnder(pusher, transform())) return;
        if (auto* trigger = pusher->gameObject()->GetComponent<ShifTriggerScr>()) trigger->RegSTS();
    } else {
        putUnder(childTr, transform());
    }
}

void SetObjScr::SetMoveInfo(Items items) {
    if (items.empty()) return;
    // A curve the map carries, named after the points, shapes the path in their place.
    std::optional<std::vector<qx::Vector2>> curve;
    if (items.size() > 2)
        if (const auto name = MapFormat::EntryItem(items.back(), MapFormat::CURVE_PREFIX, MapFormat::CURVE_SUFFIX)) {
            items = items.first(items.size() - 1);
            const SaveLoadMap* loader = SaveLoadMap::instance.get();
            const auto found = loader ? loader->curves.find(*name) : decltype(loader->curves.end()){};
            if (loader && found != loader->curves.end()) curve = MapFormat::CurvePoints(found->second);
            if (!curve || curve->size() < 2) {
                qx::Log::Warning(Where() + ": the map carries no curve " + *name + " of two points or more; the path keeps its own points");
                curve.reset();
            }
        }
    const size_t coordinates = items.size() > 2 ? items.size() - 2 : 0;
    if (coordinates / 2 > static_cast<size_t>(MAX_PATH_POINTS)) {
        qx::Log::Warning(Where() + ": a path of " + std::to_string(coordinates / 2) +
                         " points passes the limit of " + std::to_string(MAX_PATH_POINTS) + "; no path");
        return;
    }
    if (coordinates % 2 != 0)
        qx::Log::Warning(Where() + ": the path has an odd number of coordinates; the last one is dropped");
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };

    auto* mover = gameObject()->AddComponent<MoveGO>();
    bms = mover;
    mover->mode = MyFunc::ToInt(items[0]);
    if (items.size() > 1) mover->speed = finite(MyFunc::ToFloat(items[1]));
    std::vector<qx::Vector3> points;
    points.reserve(coordinates / 2);
    for (size_t i = 2; i + 1 < items.size(); i += 2)
        points.push_back({finite(MyFunc::ToFloat(items[i])), finite(MyFunc::ToFloat(items[i + 1])), 0});
    if (curve) {
        const qx::Vector3 start = transform()->position();
        const qx::Vector2 first = curve->front();
        points.clear();
        for (const qx::Vector2 p : *curve)
            points.push_back({start.x + (p.x - first.x) * MapFormat::CURVE_SPAN, start.y + (p.y - first.y) * MapFormat::CURVE_SPAN, 0});
    }
    if (points.empty()) return;
    mover->posQueue = std::move(points);
    mover->RevertMovePointsToNewLocalsCords();
}

void SetObjScr::SetRotationInfo(Items items) {
    if (items.empty()) return;
    // A template's own rotator keeps its speed.
    qx::GameObject& target = Target();
    if (target.GetComponent<RotationGO>()) return;
    const float speed = MyFunc::ToFloat(items[0]);
    target.AddComponent<RotationGO>()->speed = std::isfinite(speed) ? speed : 0.f;
}

void SetObjScr::SetExpressionsInfo(Items items) {
    if (items.empty()) return;
    auto* configurable = ParameterSlots::FirstOf(Obj());
    if (!configurable) return;
    std::vector<std::string> expressions(items.begin(), items.end());
    // THIS is the record, whichever object of its tree takes the expressions (a push block's pusher
    // does): its id goes in now, before anything evaluates them with the taker's own name.
    for (std::string& e : expressions)
        if (!ParameterSlots::IsBlank(e))
            e = MathParserProxy::ReplaceThis(MathParserProxy::RemoveWhiteSpace(e), gameObject()->name);
    // An expression the evaluator cannot read is dropped here, so its constant keeps its value and the
    // load goes on.
    if (load && load->compile) {
        for (size_t i = 0; i < expressions.size(); ++i) {
            if (ParameterSlots::IsBlank(expressions[i])) continue;
            try {
                load->compile(expressions[i], gameObject()->name);
            } catch (const EvaluationError& e) {
                qx::Log::Warning(Where() + ": expression " + std::to_string(i) + " '" +
                                 ExpressionChars::Excerpt(expressions[i]) + "' is rejected (" +
                                 ExpressionChars::Excerpt(e.what(), 240) + "); its constant keeps its value");
                expressions[i].clear();
            }
        }
    }
    configurable->SetExpressions(expressions);
}

void SetObjScr::SetParametersInfo(Items items) {
    if (items.empty()) return;
    auto* configurable = ParameterSlots::FirstOf(Obj());
    if (!configurable) return;
    try {
        configurable->SetParameters(std::vector<std::string>(items.begin(), items.end()), type);
    } catch (const std::exception& e) {
        // Evaluating an expression can still fail on the values it meets.
        qx::Log::Warning(Where() + ": parameters not fully applied: " + e.what());
    }
}

namespace {

struct Drawn {
    std::vector<qx::SpriteRenderer*> sprites;
    std::vector<qx::ParticleSystem*> particles;
    std::vector<qx::SpriteMask*> masks;
    std::vector<AlphaSwingScr*> swings;

    // One set of lists reused by every record of a load (nothing below calls back into a record).
    static Drawn& Scratch() {
        thread_local Drawn drawn;
        drawn.sprites.clear();
        drawn.particles.clear();
        drawn.masks.clear();
        drawn.swings.clear();
        return drawn;
    }
};

// The renderers of an object and its active descendants, in hierarchy order, in one walk.
void CollectDrawn(const qx::GameObject* go, Drawn& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->Components()) {
        if (auto* swing = qx::ComponentCast<AlphaSwingScr>(c.get()); swing && swing->IsAlive())
            out.swings.push_back(swing);
        auto* r = qx::ComponentCast<qx::Renderer>(c.get());
        if (!r || !r->IsAlive()) continue;
        switch (r->kind()) {
        case qx::Renderer::Kind::Sprite:
            out.sprites.push_back(static_cast<qx::SpriteRenderer*>(r));
            break;
        case qx::Renderer::Kind::Particles:
            out.particles.push_back(static_cast<qx::ParticleSystem*>(r));
            break;
        case qx::Renderer::Kind::Mask:
            out.masks.push_back(static_cast<qx::SpriteMask*>(r));
            break;
        default:
            break;
        }
    }
    for (const qx::Transform* child : go->transform()->Children())
        CollectDrawn(child->gameObject(), out);
}

// The record's colour on what it draws.
void ApplyColor(const Drawn& drawn, qx::Color c, bool toChildren) {
    if (toChildren)
        for (qx::SpriteRenderer* sr : drawn.sprites)
            sr->color = c;
    for (qx::ParticleSystem* ps : drawn.particles)
        ps->main.startColor = c;
    // A swinging alpha would otherwise climb past the alpha the record asked for.
    for (AlphaSwingScr* swing : drawn.swings)
        swing->alphaRange = {0, c.a};
}

// Moves what `go` draws to `layer`, keeping the orders' spacing.
void ApplyLayer(qx::GameObject* go, const Drawn& drawn, int layer) {
    int reference = -1000;
    if (!drawn.sprites.empty() && drawn.sprites.front()->gameObject() == go) {
        reference = drawn.sprites.front()->sortingOrder; // its own sprite
    } else if (auto* own = qx::GetComponentQuick<qx::SpriteRenderer>(go)) {
        reference = own->sortingOrder;
    } else {
        for (const qx::SpriteRenderer* sr : drawn.sprites)
            reference = std::max(reference, sr->sortingOrder);
    }
    const int shift = layer - reference;
    const int sortingLayer = qx::SortingLayer::NameToID(MyFunc::GetLayerName(layer));
    for (qx::SpriteRenderer* sr : drawn.sprites) {
        sr->SetSortingLayerID(sortingLayer);
        sr->sortingOrder += shift;
    }
    if (drawn.particles.empty()) return;
    for (qx::ParticleSystem* ps : drawn.particles)
        ps->sortingOrder += shift;
    // Masks frame the particles: just below and at the last particle order.
    const int last = drawn.particles.back()->sortingOrder;
    for (qx::SpriteMask* mask : drawn.masks) {
        mask->backSortingOrder = last - 2;
        mask->frontSortingOrder = last;
    }
}

} // namespace

void SetObjScr::SetColor(qx::Color c) {
    objectColor = c;
    Drawn& drawn = Drawn::Scratch();
    CollectDrawn(gameObject(), drawn);
    ApplyColor(drawn, c, affectColorToChildren);
}

void SetObjScr::SetLayer(int layer) {
    objectLayer = layer;
    Drawn& drawn = Drawn::Scratch();
    CollectDrawn(gameObject(), drawn);
    ApplyLayer(gameObject(), drawn, layer);
}

void SetObjScr::SetColorInfo(Items items) {
    if (items.empty() || type == TypeCode::TRIGGER_BLOCK) return;
    // A custom sprite the map carries, named after the layer.
    if (const auto name = MapFormat::EntryItem(items.back(), MapFormat::SPRITE_PREFIX, MapFormat::SPRITE_SUFFIX)) {
        const SaveLoadMap* loader = SaveLoadMap::instance.get();
        const auto found = loader ? loader->customSprites.find(*name) : decltype(loader->customSprites.end()){};
        if (loader && found != loader->customSprites.end()) {
            if (auto* own = GetComponent<qx::SpriteRenderer>()) own->sprite = found->second;
        } else {
            qx::Log::Warning(Where() + ": the map carries no picture " + *name);
        }
        items = items.first(items.size() - 1);
        if (items.empty()) return;
    }
    auto layerOf = [&](std::string_view text) {
        const int layer = MyFunc::ToInt(text);
        if (layer >= -MAX_LAYER && layer <= MAX_LAYER) return layer;
        qx::Log::Warning(Where().append(": layer ").append(text).append(" is out of range; limited to ") +
                         std::to_string(MAX_LAYER));
        return layer < 0 ? -MAX_LAYER : MAX_LAYER;
    };
    if (items.size() == 3) {
        qx::Log::Warning(Where() +
                         ": a colour group of three items is neither form; colour and layer unchanged");
        return;
    }
    // Four integers 0-255, then the layer; or one colour text, then the layer.
    const bool wide = items.size() > 2;
    const qx::Color color = wide ? MyFunc::ToColor(std::vector<std::string>(items.begin(), items.begin() + 4))
                                 : MyFunc::ToColor(items[0]);
    const size_t layerAt = wide ? 4 : 1;
    // Colouring leaves the tree as it is, so one walk serves the colour and the layer.
    objectColor = color;
    Drawn& drawn = Drawn::Scratch();
    CollectDrawn(gameObject(), drawn);
    ApplyColor(drawn, color, affectColorToChildren);
    if (items.size() > layerAt) {
        objectLayer = layerOf(items[layerAt]);
        ApplyLayer(gameObject(), drawn, objectLayer);
    }
}

ShiftTileScr* SetObjScr::AddShiftTile() {
    if (auto* own = GetComponent<ShiftTileScr>()) return own;
    qx::Transform* up = transform()->parent();
    if (up)
        if (auto* tile = up->gameObject()->GetComponent<ShiftTileScr>()) return tile;
    const std::string prefab = load ? load->shiftTilePrefab : SaveLoadMap::SHIFT_TILE_PREFAB;
    qx::GameObject* wrapper = nullptr;
    try {
        wrapper = qx::Engine::Current()->Instantiate(prefab, transform()->position(), up);
    } catch (const std::exception& e) {
        qx::Log::Error(Where() + ": no shift tile to wrap the object in: " + e.what());
        return nullptr;
    }
    wrapper->transform()->SetEulerAngles({0, 0, 0});
    transform()->SetParent(wrapper->transform(), true);
    return wrapper->GetComponent<ShiftTileScr>();
}

// ---- snapshots

RotationGO* SetObjScr::Rotator() const {
    if (auto* r = Obj() ? Obj()->GetComponent<RotationGO>() : nullptr) return r;
    return GetComponent<RotationGO>();
}

SetObjScr::Snapshot& SetObjScr::Snap() {
    if (!snapshot) snapshot = std::make_unique<Snapshot>();
    return *snapshot;
}

void SetObjScr::SaveOldTr() {
    OldInfo& oldInfo = Snap().oldInfo;
    if (oldInfo.recorded) return;
    qx::Transform* t = transform();
    oldInfo.recorded = true;
    oldInfo.tr = t;
    oldInfo.oldPos = t->position();
    oldInfo.oldAngle = t->eulerAngles();
    oldInfo.oldScale = t->localScale();
    oldInfo.oldState = gameObject()->activeSelf();
    oldInfo.parrent = t->parent();
    oldInfo.moveType = bms ? bms->mode : -1;
    oldInfo.moveSpeed = bms ? bms->speed : 0;
    RotationGO* rot = Rotator();
    oldInfo.rotationSpeed = rot ? rot->speed : 0;
    oldInfo.oldSize = lastSize;
}

const SetObjScr::OldInfo* SetObjScr::RecordedStart() const {
    return snapshot && snapshot->oldInfo.recorded ? &snapshot->oldInfo : nullptr;
}

void SetObjScr::RefreshTr() {
    const OldInfo* oldInfo = RecordedStart();
    if (!oldInfo) return;
    qx::Transform* t = transform();
    // A recorded parent that is gone leaves the object where it is.
    if (oldInfo->parrent) t->SetParent(oldInfo->parrent.get(), true);
    t->SetEulerAngles(oldInfo->oldAngle);
    t->SetLocalScale(oldInfo->oldScale);
    t->SetPosition(oldInfo->oldPos);
    gameObject()->SetActive(oldInfo->oldState);
}

void SetObjScr::RefreshPos() {
    if (const OldInfo* oldInfo = RecordedStart()) transform()->SetPosition(oldInfo->oldPos);
}

void SetObjScr::RefreshSize() {
    const OldInfo* oldInfo = RecordedStart();
    if (!oldInfo) return;
    transform()->SetLocalScale(oldInfo->oldScale);
    // The size given at the start, not the scale: sized blocks and cells keep a scale of 1.
    setSize(oldInfo->oldSize.x, oldInfo->oldSize.y);
}

void SetObjScr::RefreshEnable() {
    if (const OldInfo* oldInfo = RecordedStart()) gameObject()->SetActive(oldInfo->oldState);
}

void SetObjScr::Resume() {
    const OldInfo* oldInfo = RecordedStart();
    if (!oldInfo) return;
    if (RotationGO* rot = Rotator()) rot->speed = oldInfo->rotationSpeed;
    if (bms) bms->speed = oldInfo->moveSpeed;
}

void SetObjScr::RefreshMoveType() {
    const OldInfo* oldInfo = RecordedStart();
    if (oldInfo && bms) bms->mode = oldInfo->moveType;
}

void SetObjScr::SaveOldColor() {
    // The first snapshot stays, like that of the transform: a colour setter given this object later
    // in play must not take the colours another one has already changed.
    std::vector<OldColor>& oldColors = Snap().oldColors;
    if (!oldColors.empty()) return;
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true))
        oldColors.push_back({sr, sr->sortingLayerID(), std::string(sr->sortingLayerName()), sr->color});
}

void SetObjScr::RefreshColor() {
    if (!snapshot) return;
    for (const OldColor& old : snapshot->oldColors) {
        qx::SpriteRenderer* sr = old.sr.get();
        if (!sr) continue;
        sr->SetSortingLayerID(old.oldOrderId);
        sr->SetSortingLayerName(old.layerName);
        sr->color = old.oldColor;
    }
}

void SetObjScr::SaveOldParams() {
    if (snapshot && snapshot->paramsRecorded) return;
    if (auto* configurable = ParameterSlots::FirstOf(Obj())) {
        Snapshot& snap = Snap();
        snap.oldParams = configurable->GetParameters();
        snap.paramsRecorded = true;
    }
}

void SetObjScr::RefreshParams() {
    auto* configurable = ParameterSlots::FirstOf(Obj());
    if (!configurable) return;
    if (snapshot) configurable->SetParameters(snapshot->oldParams, 0);
    else configurable->SetParameters({}, 0);
}
