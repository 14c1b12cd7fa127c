#include "mapdata/SaveLoadMap.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "mapdata/MapExpressionWorld.h"
#include "mapdata/SetObjScr.h"
#include "mapdata/TypeCode.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Sprite.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefetch.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>

#include <nlohmann/json.hpp>

QX_COMPONENT(SaveLoadMap) {
    r.field("world", &SaveLoadMap::world).field("progressbarPanel", &SaveLoadMap::progressbarPanel).order(-500);
}

namespace {

const nlohmann::json* FindComponent(const nlohmann::json& node, std::string_view type) {
    if (!node.is_object() || !node.contains("components")) return nullptr;
    for (const auto& c : node.at("components"))
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

// What a load reads of a catalogue template, found once for the run: loaded templates stay as they
// are, so a node's address names it.
struct CatalogueParts {
    const nlohmann::json* entry; // its ConstructorObjScr settings
    const nlohmann::json* help;  // its ConObjHelp, which names the play template
};
const CatalogueParts& PartsOf(const nlohmann::json& node) {
    static std::unordered_map<const nlohmann::json*, CatalogueParts> known;
    if (auto it = known.find(&node); it != known.end()) return it->second;
    const CatalogueParts parts{FindComponent(node, "ConstructorObjScr"), FindComponent(node, "ConObjHelp")};
    return known.emplace(&node, parts).first->second;
}

CatalogueEntry ReadEntry(const nlohmann::json* data, int code) {
    CatalogueEntry entry{code};
    if (!data) return entry;
    // In content the key "type" names the component class, so the type code is "typeCode".
    const int said = data->contains("typeCode") ? qx::ReadNumber<int>(data->at("typeCode")) : code;
    if (data->contains("isCell")) entry.isCell = qx::ReadNumber<bool>(data->at("isCell"));
    if (data->contains("isScale")) entry.isScale = qx::ReadNumber<bool>(data->at("isScale"));
    // The template's number is the type code, whatever the template says.
    if (said != code)
        qx::Log::Warning("SaveLoadMap: catalogue entry " + std::to_string(code) + " says it is type " +
                         std::to_string(said));
    return entry;
}

} // namespace

std::string SaveLoadMap::Quoted(std::string_view s) {
    std::string out = "'";
    out += s;
    out += '\'';
    return out;
}

SaveLoadMap::SaveLoadMap() : expressionWorld(std::make_unique<MapExpressionWorld>(*this)) {}
SaveLoadMap::~SaveLoadMap() = default;

void SaveLoadMap::Awake() {
    instance = this;
    MyConst::PATH_TO_MAPS = (qx::Storage::DataFolder() / "maps").string();
    GS = GetComponent<GameScr>();
    if (!GS) {
        AwakeInEditor();
        return;
    }
    if (!world) {
        world = qx::GameObject::Find("world");
        if (!world) {
            qx::Log::Warning("SaveLoadMap: the scene has no \"world\"; one is made");
            world = gameObject()->engine()->CreateGameObject("world");
        }
    }
    LoadStuff();
    cp = transform()->GetChild(0);
    if (!sceneFile.empty()) {
        LoadFile(sceneFile);
    } else if (loadMap.empty() && !requestedFile.empty()) {
        LoadFile(requestedFile);
    } else {
        requestedFile.clear();
        Load();
    }
}

void SaveLoadMap::OnDestroy() {
    if (gameObject()->engine()->ShuttingDown()) requestedFile.clear();
}

void SaveLoadMap::DecodeMapInfo(std::string_view info, bool& dash, bool& hook, qx::Color& skyColor,
                                int& lines, int& cameraSize, int& maxX, int& maxY, int& minX, int& minY) {
    const MapFormat::LegacyHeader h =
        MapFormat::DecodeLegacyHeader(info, {dash, hook, skyColor, lines, cameraSize, maxX, maxY, minX, minY});
    dash = h.dash;
    hook = h.hook;
    skyColor = h.skyColor;
    lines = h.lines;
    cameraSize = h.cameraSize;
    maxX = h.maxX;
    maxY = h.maxY;
    minX = h.minX;
    minY = h.minY;
}

void SaveLoadMap::PlayMapFile(qx::Engine& engine, const std::string& path) {
    SetMapFile(path);
    engine.LoadSceneNow("LoadMap");
}

std::string SaveLoadMap::PlayedMapName() {
    if (!loadMap.empty() || requestedFile.empty()) return loadMap;
    return std::filesystem::path(requestedFile).stem().string();
}

void SaveLoadMap::SetMapFile(const std::string& path) {
    requestedFile = path;
    loadMap.clear();
}

void SaveLoadMap::LoadStuff() {
    // Only the count here: each entry's template is parsed when a record of its type code first
    // asks for it, so a level pays for the few kinds it holds, not the whole catalogue.
    const int count = qx::Engine::CountTemplates(stuffPath);
    listGo.assign(static_cast<size_t>(count), std::string());
    cosList.clear();
    cosList.reserve(static_cast<size_t>(count));
    for (int code = 0; code < count; ++code) cosList.push_back(CatalogueEntry{code});
    unread.assign(static_cast<size_t>(count), true);
    shiftTilePrefab.clear();
    try {
        qx::Engine::LoadTemplate(SHIFT_TILE_PREFAB);
        shiftTilePrefab = SHIFT_TILE_PREFAB;
    } catch (const std::exception& e) {
        qx::Log::Error(std::string("SaveLoadMap: ") + e.what());
    }
}

void SaveLoadMap::ReadStuff(int code) {
    const size_t at = static_cast<size_t>(code);
    if (at >= unread.size() || !unread[at]) return;
    unread[at] = false;
    const std::string path = stuffPath + "/" + std::to_string(code);
    std::string prefab;
    try {
        const CatalogueParts& parts = PartsOf(qx::Engine::LoadTemplate(path));
        cosList[at] = ReadEntry(parts.entry, code);
        if (parts.help) prefab = parts.help->value("originalPrefab", "");
    } catch (const std::exception& e) {
        // The entry keeps its code and plain settings: the list is read by type code.
        qx::Log::Error("SaveLoadMap: catalogue entry " + std::to_string(code) + ": " + e.what());
    }
    if (prefab.empty())
        qx::Log::Error("SaveLoadMap: catalogue entry " + std::to_string(code) + " names no play template");
    listGo[at] = std::move(prefab);
}

const CatalogueEntry* SaveLoadMap::Catalogue(int type) {
    if (type < 0 || type >= static_cast<int>(cosList.size())) return nullptr;
    ReadStuff(type);
    return &cosList[static_cast<size_t>(type)];
}

std::string SaveLoadMap::MapFilePath() {
    return (std::filesystem::path(MyConst::PATH_TO_MAPS) / (loadMap + MyConst::MAP_FORMAT)).string();
}

std::optional<std::string> SaveLoadMap::ReadMapText(const std::string& path, MapFormat::MapEntries* extras) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        qx::Log::Warning("SaveLoadMap: no map file " + path);
        return std::nullopt;
    }
    if (size > MAX_MAP_FILE_BYTES) {
        qx::Log::Warning("SaveLoadMap: map file " + path + " is larger than " +
                         std::to_string(MAX_MAP_FILE_BYTES) + " bytes; not loaded");
        return std::nullopt;
    }
    const std::optional<std::string> bytes = qx::Storage::ReadFile(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    try {
        MapFormat::MapFile file = MapFormat::ReadMapFile(qx::AsBytes(*bytes));
        if (!file.mapText) qx::Log::Warning("SaveLoadMap: " + path + " holds no text map");
        if (extras) *extras = std::move(file.extras);
        return std::move(file.mapText);
    } catch (const std::exception& e) {
        qx::Log::Warning("SaveLoadMap: " + path + " cannot be unpacked: " + e.what());
        return std::nullopt;
    }
}

std::shared_ptr<MapLoadContext> SaveLoadMap::MakeContext() {
    auto c = std::make_shared<MapLoadContext>();
    c->world = world ? world->transform() : nullptr;
    c->checkpoints = cp;
    const qx::Ref<SaveLoadMap> self(this);
    c->catalogue = [self](int type) { return self ? self->Catalogue(type) : nullptr; };
    c->compile = [self](const std::string& expression, const std::string& name) {
        if (self) self->mparser.Compile(expression, name);
    };
    c->shiftTilePrefab = shiftTilePrefab;
    c->budget = std::make_shared<ObjectBudget>(maxMapObjects);
    c->version = [self]() { return self ? self->mapInfo.version : 0.f; };
    c->object = [self](std::string_view id) { return self ? self->GetObject(id) : nullptr; };
    c->record = [self](std::string_view id) { return self ? self->GetSOS(id) : nullptr; };
    c->evaluate = [self](std::string_view expression, std::string_view name) -> std::optional<double> {
        if (!self) return std::nullopt;
        return self->mparser.Parse(expression, name);
    };
    c->fillText = [self](std::string_view text, std::string_view name) -> std::optional<std::string> {
        if (!self) return std::nullopt;
        return self->mparser.ParseTextWithExpressions(text, name);
    };
    return c;
}

const MapLoadContext* MapLoadContext::Of(const qx::Component&) {
    SaveLoadMap* loader = SaveLoadMap::instance.get();
    if (!loader) return nullptr;
    // A scene's loader serves its objects before and between loads too (the editor loads none).
    if (!loader->context) loader->context = loader->MakeContext();
    return loader->context.get();
}

std::vector<qx::GameObject*> MapLoadContext::Objects(const std::vector<std::string>& ids) const {
    std::vector<qx::GameObject*> out;
    out.reserve(ids.size());
    for (const std::string& id : ids)
        out.push_back(object ? object(id) : nullptr);
    return out;
}

void SaveLoadMap::Register(std::string_view id, qx::GameObject* go) {
    worldList.emplace_back(std::string(id), go);
    worldIndex.Insert(id, worldList.size() - 1, Ids());
}

bool SaveLoadMap::IsSafeMapName(std::string_view text) {
    // Names come from floor lists and rooms: nothing may lead out of the maps folder.
    const std::filesystem::path name(text);
    bool refused = text.empty() || name.is_absolute() || name.has_root_path();
    for (const auto& part : name)
        refused = refused || part == "..";
    return !refused;
}

void SaveLoadMap::Load() {
    if (!IsSafeMapName(loadMap)) {
        worldList.clear();
        worldIndex.Clear();
        qx::Log::Warning("SaveLoadMap: refused map name " + Quoted(loadMap));
        return;
    }
    LoadText(MapFilePath());
}

void SaveLoadMap::LoadFile(const std::string& path) {
    LoadText(path);
}

// One load's records between its stages. Every record's fields are views into the map text, its
// groups spans over them: nothing is copied.
struct SaveLoadMap::Build {
    struct Pending {
        // A plain pointer, checked against the world list before use: a handle would give every record
        // a life token that outlives the load.
        SetObjScr* sos;
        std::uint32_t fieldsBegin;
        std::uint32_t spansBegin;
        std::uint32_t spansEnd;
        int line;
        std::string_view parentId; // empty: none
        std::array<float, 2> position; // x and y as read, unchecked
    };
    static constexpr size_t none = SIZE_MAX;

    std::vector<std::string_view> fields;
    std::vector<MapFormat::GroupSpan> spans;
    // Every registered record has its pending entry at the same index as its world list entry.
    std::vector<Pending> pending;
    std::vector<size_t> parentOf; // the world list index of each record's parent, or none

    // A parent link the load does not follow: the record stays in its container.
    void CutParent(size_t i, const std::string& why) {
        qx::Log::Warning("SaveLoadMap: line " + std::to_string(pending[i].line) + ": parent id " +
                         Quoted(pending[i].parentId) + " " + why + "; the record stays where it is");
        parentOf[i] = none;
        const MapFormat::GroupSpan& mainSpan = spans[pending[i].spansBegin];
        if (mainSpan.count > 6) fields[pending[i].fieldsBegin + mainSpan.begin + 6] = {};
    }
};

void SaveLoadMap::LoadText(const std::string& path) {
    worldList.clear();
    worldIndex.Clear();
    loadedPath = path;
    context = MakeContext();
    MapFormat::MapEntries extras;
    const std::optional<std::string> text = ReadMapText(path, &extras);
    TakeExtras(std::move(extras));
    if (!text || text->empty()) return;
    const qx::LogBudget logBudget(MAX_LOG_LINES, "lines about " + path);
    const MapFormat::TextLines map = MapFormat::SplitTextLines(*text);

    // The header, the level controller and the expression language come before any object.
    mapInfo.Set(std::string(map.header.value_or("")));
    if (GS) GS->SetMainInfo(mapInfo);
    mparser.DefineFunctionsAndVars();
    mparser.SetWorld(expressionWorld.get());

    Build build;
    BuildRecords(map, build);
    OrderParents(build);
    ApplyRecords(build);
    InitObjects();
}

void SaveLoadMap::BuildRecords(const MapFormat::TextLines& map, Build& build) {
    std::vector<std::string_view>& fields = build.fields;
    std::vector<MapFormat::GroupSpan>& spans = build.spans;
    build.pending.reserve(map.records.size());
    worldList.reserve(map.records.size());
    worldIndex.Reserve(map.records.size(), Ids());
    qx::Transform* worldTr = world ? world->transform() : nullptr;
    int overLimit = 0;
    for (size_t i = 0; i < map.records.size(); ++i) {
        const int line = map.recordLines[i];
        // Spelled out only for a log line.
        auto where = [line] {
            return std::string("SaveLoadMap: line ").append(std::to_string(line)).append(": ");
        };
        const size_t fieldsBegin = fields.size();
        const size_t spansBegin = spans.size();
        // A skipped record gives its fields and groups back.
        auto skip = [&] {
            fields.resize(fieldsBegin);
            spans.resize(spansBegin);
        };
        MapFormat::SplitFields(map.records[i], fields);
        const std::span<const std::string_view> recordFields(fields.data() + fieldsBegin,
                                                             fields.size() - fieldsBegin);
        MapFormat::GroupFields(recordFields, allObjSymb, true, spans);
        // The leading group is always read first: the main one.
        const MapFormat::GroupSpan mainSpan = spans[spansBegin];
        const std::span<const std::string_view> main = recordFields.subspan(mainSpan.begin, mainSpan.count);
        if (main.size() < 6) {
            qx::Log::Warning(where() + "a record needs six leading fields, this one has " +
                             std::to_string(main.size()) + "; skipped");
            skip();
            continue;
        }
        const int type = MyFunc::ToInt(main[0]);
        if (type >= 0) ReadStuff(type);
        if (type < 0 || type >= static_cast<int>(listGo.size()) ||
            listGo[static_cast<size_t>(type)].empty()) {
            qx::Log::Warning(where() + "unknown type code " + Quoted(main[0]) + "; skipped");
            skip();
            continue;
        }
        const std::string_view id = main[1];
        if (worldIndex.Find(id, Ids()) != IdIndex::npos) {
            qx::Log::Warning(where() + "id " + Quoted(id) + " is already taken; skipped");
            skip();
            continue;
        }
        if (!context->budget->Take(1)) {
            if (overLimit++ == 0)
                qx::Log::Warning(where() + "the map's limit of " + std::to_string(maxMapObjects) +
                                 " objects is reached; further records are skipped");
            skip();
            continue;
        }
        qx::Transform* parent = type == TypeCode::CHECKPOINT && cp ? cp.get() : worldTr;
        // Built where the record places it: thousands of new bodies at one spot would make every
        // creation and every later move meet all the others.
        const std::array<float, 2> position{MyFunc::ToFloat(main[2]), MyFunc::ToFloat(main[3])};
        auto coordinate = [](float v) { return std::isfinite(v) ? v : 0.f; };
        const qx::Vector3 at{coordinate(position[0]), coordinate(position[1]), 0};
        qx::GameObject* go = nullptr;
        try {
            go = gameObject()->engine()->Instantiate(listGo[static_cast<size_t>(type)], at, parent);
        } catch (const std::exception& e) {
            qx::Log::Error(where() + "type " + std::to_string(type) + " cannot be built: " + e.what());
            skip();
            continue;
        }
        Register(id, go);
        // Fresh from its template, nothing in it is being destroyed: the first live one is the one.
        SetObjScr* sos = nullptr;
        for (const auto& c : go->Components())
            if (c->IsAlive() && (sos = qx::ComponentCast<SetObjScr>(c.get()))) break;
        if (!sos) sos = go->AddComponent<SetObjScr>();
        // Known before any record is applied, so a child that comes first sees its parent's kind.
        sos->type = type;
        sos->recordLine = line;
        const std::string_view parentId = main.size() > 6 ? main[6] : std::string_view();
        build.pending.push_back({sos, static_cast<std::uint32_t>(fieldsBegin),
                                 static_cast<std::uint32_t>(spansBegin), static_cast<std::uint32_t>(spans.size()),
                                 line, parentId, position});
    }
    if (overLimit > 1)
        qx::Log::Warning("SaveLoadMap: " + std::to_string(overLimit) + " records skipped over the limit");
}

void SaveLoadMap::OrderParents(Build& build) const {
    // Every object exists now, so parents and targets may come later in the file.
    build.parentOf.assign(build.pending.size(), Build::none);
    for (size_t i = 0; i < build.pending.size(); ++i) {
        if (build.pending[i].parentId.empty()) continue;
        if (const size_t at = worldIndex.Find(build.pending[i].parentId, Ids()); at != IdIndex::npos)
            build.parentOf[i] = at;
    }
}

void SaveLoadMap::ApplyRecords(Build& build) {
    // Records go in file order, except that a parent named before its own line is applied first:
    // placing it would otherwise carry its children away from the world positions their lines give.
    constexpr size_t none = Build::none;
    std::vector<size_t>& parentOf = build.parentOf;
    // The record of entry i while its object and the component itself are still there.
    auto liveRecord = [&](size_t i) {
        return SetObjScr::LiveOn(worldList[i].second.get(), build.pending[i].sos);
    };
    std::vector<char> state(build.pending.size(), 0); // 0 waiting, 1 on the current chain, 2 applied
    std::vector<int> depth(build.pending.size(), 0);  // parents above each applied record
    std::vector<size_t> chain;
    auto apply = [&](size_t i) {
        if (const size_t up = parentOf[i]; up != none && depth[up] >= MAX_PARENT_DEPTH)
            build.CutParent(i, "would nest the record deeper than " + std::to_string(MAX_PARENT_DEPTH) +
                                   " parents");
        depth[i] = parentOf[i] == none ? 0 : depth[parentOf[i]] + 1;
        state[i] = 2;
        const Build::Pending& p = build.pending[i];
        SetObjScr* const sos = liveRecord(i);
        if (!sos) return;
        SetObjScr::Record record;
        const std::string_view* recordFields = build.fields.data() + p.fieldsBegin;
        for (std::uint32_t s = p.spansBegin; s < p.spansEnd; ++s) {
            const MapFormat::GroupSpan& span = build.spans[s];
            record.groups[span.tag] = SetObjScr::Items(recordFields + span.begin, span.count);
        }
        if (parentOf[i] != none) record.parentRecord = liveRecord(parentOf[i]);
        record.position = p.position;
        try {
            sos->SetInfo(record, context);
        } catch (const std::exception& e) {
            qx::Log::Warning("SaveLoadMap: line " + std::to_string(p.line) +
                             ": record not fully applied: " + e.what());
        }
    };
    for (size_t i = 0; i < build.pending.size(); ++i) {
        // Up the parents to one already applied, or to one on this chain: a loop, which is cut where it
        // closes, so that its first record is applied first, before anything hangs below it (a cell
        // fill would copy whatever already does).
        size_t loopStart = none;
        for (size_t at = i; state[at] == 0;) {
            state[at] = 1;
            chain.push_back(at);
            const size_t up = parentOf[at];
            if (up == none) break;
            if (state[up] == 1) {
                loopStart = static_cast<size_t>(std::find(chain.begin(), chain.end(), up) - chain.begin());
                build.CutParent(up, "closes a loop of parents");
                break;
            }
            at = up;
        }
        if (loopStart != none) apply(chain[loopStart]);
        for (size_t k = chain.size(); k-- > 0;)
            if (k != loopStart) apply(chain[k]);
        chain.clear();
    }
}

void SaveLoadMap::InitObjects() {
    // The objects of a large map lie all over memory: those a few entries on are fetched meanwhile
    // (handle, object, its list, its components).
    constexpr size_t ahead = 8;
    const size_t count = worldList.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * ahead < count) {
            const qx::Ref<qx::GameObject>& later = worldList[i + 2 * ahead].second;
            qx::Prefetch(later.LifeHandle().get());
            qx::Prefetch(later.Raw());
        }
        if (i + ahead < count)
            if (const qx::GameObject* later = worldList[i + ahead].second.get())
                qx::Prefetch(later->Components().data());
        if (i + ahead / 2 < count)
            if (const qx::GameObject* later = worldList[i + ahead / 2].second.get())
                for (const auto& c : later->Components()) qx::Prefetch(c.get());
        const auto& [id, go] = worldList[i];
        if (!go) continue;
        auto* configurable = ParameterSlots::FirstOf(go.get());
        if (!configurable) continue;
        try {
            configurable->Init();
        } catch (const std::exception& e) {
            qx::Log::Warning("SaveLoadMap: object " + Quoted(id) + ": Init failed: " + e.what());
        }
    }
}

qx::GameObject* SaveLoadMap::GetObject(std::string_view id) const {
    const size_t at = worldIndex.Find(id, Ids());
    return at == IdIndex::npos ? nullptr : worldList[at].second.get();
}

std::vector<qx::GameObject*> SaveLoadMap::GetObjects(const std::vector<std::string>& ids) const {
    std::vector<qx::GameObject*> out;
    out.reserve(ids.size());
    for (const std::string& id : ids)
        out.push_back(GetObject(id));
    return out;
}

SetObjScr* SaveLoadMap::GetSOS(std::string_view id) const {
    qx::GameObject* go = GetObject(id);
    return go ? qx::GetComponentQuick<SetObjScr>(go) : nullptr;
}

nlohmann::json SaveLoadMap::Summary() const {
    std::map<int, int> perType;
    for (const auto& [id, go] : worldList)
        if (const SetObjScr* sos = go ? go->GetComponent<SetObjScr>() : nullptr) ++perType[sos->type];
    nlohmann::json types = nlohmann::json::object();
    for (const auto& [type, count] : perType)
        types[std::to_string(type)] = count;
    const MapInfo& h = mapInfo;
    return {{"map", loadedPath},
            {"objects", worldList.size()},
            {"header",
             {{"version", h.version},
              {"isDash", h.isDash},
              {"isHook", h.isHook},
              {"skyColor", MyFunc::ToString(h.skyColor)},
              {"cameraSize", h.cameraSize},
              {"maxX", h.maxX},
              {"maxY", h.maxY},
              {"minX", h.minX},
              {"minY", h.minY},
              {"graveMode", h.graveMode},
              {"CPmode", h.CPmode},
              {"lastWords", h.lastWords}}},
            {"types", types}};
}

std::shared_ptr<qx::Sprite> SaveLoadMap::DecodeSprite(std::string_view png) {
    // The declared size first (the header's width and height): a small file may ask for a huge picture.
    static constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n", 8);
    if (png.size() < 24 || png.substr(0, 8) != SIGNATURE || png.size() > (size_t(16) << 20)) return nullptr;
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    if (be32(16) == 0 || be32(20) == 0 || be32(16) > MAX_SPRITE_SIDE || be32(20) > MAX_SPRITE_SIDE) return nullptr;
    std::shared_ptr<qx::Texture2D> texture = qx::Texture2D::FromImage(png);
    if (!texture) return nullptr;
    texture->filterMode = qx::FilterMode::Point;
    const qx::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return qx::Sprite::Create(texture, whole, {0, 0}, static_cast<float>(texture->width()));
}

void SaveLoadMap::TakeExtras(MapFormat::MapEntries extras) {
    extraEntries = std::move(extras);
    customSprites.clear();
    curves.clear();
    for (const auto& [entry, bytes] : extraEntries) {
        if (auto name = MapFormat::EntryItem(entry, MapFormat::SPRITE_PREFIX, MapFormat::SPRITE_SUFFIX)) {
            if (auto sprite = DecodeSprite(bytes))
                customSprites[*name] = sprite;
            else
                qx::Log::Warning("SaveLoadMap: the map's picture " + Quoted(entry) + " is no picture it can show");
        } else if (auto curve = MapFormat::EntryItem(entry, MapFormat::CURVE_PREFIX, MapFormat::CURVE_SUFFIX)) {
            curves[*curve] = bytes;
        }
    }
}
