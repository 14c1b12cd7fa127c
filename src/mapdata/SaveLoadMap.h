#pragma once
#include "mapdata/CatalogueEntry.h"
#include "mapdata/IdIndex.h"
#include "mapdata/MapFormat.h"
#include "mapdata/MapInfo.h"
#include "mapdata/MapLoadContext.h"
#include "mapdata/MathParserProxy.h"
#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Events.h"
#include "platform/codecs/Codec.h"

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ConstructorObjScr;
class ConstructionScr;
class EditorState;
class GameScr;
class SetObjScr;
class MapExpressionWorld;
namespace qx {
class AsyncFileRead;
class Engine;
} // namespace qx

// The map loader and saver of a scene.
//
// In a play scene it sits on the level controller's object and builds the whole level when it is
// created; afterwards it is the scene's record id -> object table, and holds the map header and the
// expression evaluator. Maps come from other players: a record that cannot be built is skipped with
// a log line naming its file line, and the load always goes on to the end. The file format itself is
// MapFormat's; the loader keeps the names the rest of the game knows it by.
namespace qx {
class Sprite;
}

class SaveLoadMap : public qx::Component {
public:
    using MapEntries = MapFormat::MapEntries;
    using Groups = MapFormat::Groups;

    static constexpr const std::array<std::uint8_t, 6>& qxmap = MapFormat::qxmap;
    static inline const std::string& main_symbol = MapFormat::main_symbol;
    static inline const std::string& move_symbol = MapFormat::move_symbol;
    static inline const std::string& color_symbol = MapFormat::color_symbol;
    static inline const std::string& rotate_symbol = MapFormat::rotate_symbol;
    static inline const std::string& var_symbol = MapFormat::var_symbol;
    static inline const std::string& parameter_symbol = MapFormat::parameter_symbol;
    static constexpr char devide_symbol = MapFormat::devide_symbol;
    static inline const std::string& dev_in_param = MapFormat::dev_in_param;
    static inline const std::string& double_pipe = MapFormat::double_pipe;
    static inline const std::vector<std::string>& allObjSymb = MapFormat::allObjSymb;

    static bool IsArchive(qx::ByteView bytes) { return MapFormat::IsArchive(bytes); }
    static qx::Bytes PackMap(const MapEntries& entries) { return MapFormat::PackMap(entries); }
    static MapEntries UnpackMap(qx::ByteView archive) { return MapFormat::UnpackMap(archive); }
    static Groups SeparateInfo(const std::vector<std::string>& info, const std::vector<std::string>& symbols,
                               bool afterAddForFirstSymbols) {
        return MapFormat::SeparateInfo(info, symbols, afterAddForFirstSymbols);
    }
    // The legacy header decoder in the loader's own form: one parameter per value, left as it was
    // where the line lacks the field.
    static void DecodeMapInfo(std::string_view info, bool& dash, bool& hook, qx::Color& skyColor, int& lines,
                              int& cameraSize, int& maxX, int& maxY, int& minX, int& minY);

    // ---- the scene component

    static inline qx::Ref<SaveLoadMap> instance; // the last loader created
    // Relative name of the map to load, without extension, under the maps folder.
    static inline std::string loadMap;
    // A map file this scene always plays (a challenge level's), set before the loader wakes; it
    // goes before loadMap and requestedFile, which stay for the scenes after it.
    std::string sceneFile;
    // Where the catalogue's editor templates are: "<stuffPath>/<type code>".
    static inline std::string stuffPath = "constructor/stuff";
    static inline const std::string SHIFT_TILE_PREFAB = "LoadGame/ShiftObj";
    // Records and cell copies one map may create (tests lower it).
    static constexpr int MAX_MAP_OBJECTS = 100000;
    static inline int maxMapObjects = MAX_MAP_OBJECTS;
    // Bare text maps are read whole; archives cap what they inflate themselves.
    static constexpr size_t MAX_MAP_FILE_BYTES = size_t(64) << 20;
    // Record parents nest a few levels in any map made by hand; every level costs every walk up a
    // tree (colliders, parent checks), so a chain past this starts again under the world.
    static constexpr int MAX_PARENT_DEPTH = 256;
    // Log lines one map load may write; a file of a million faults gets these and a count of the rest.
    static constexpr size_t MAX_LOG_LINES = 200;

    qx::Ref<qx::GameObject> world;   // root of the map's objects (set in the scene)
    qx::Ref<qx::Transform> cp;       // checkpoint container: this object's first child
    std::vector<std::string> listGo; // play template of each type code
    std::vector<CatalogueEntry> cosList; // catalogue settings of each type code
    std::vector<bool> unread; // type codes whose template the play load has not read yet
    std::string shiftTilePrefab;
    qx::Ref<GameScr> GS;
    qx::Ref<ConstructionScr> CS; // the editor, in the editor scene
    MapInfo mapInfo;
    MathParserProxy mparser;
    // The pictures and curves the map file carries, as stored: read with the map, written by a save.
    MapFormat::MapEntries extraEntries;
    // In play, the carried pictures by sprite name and the carried curves by curve name.
    std::map<std::string, std::shared_ptr<qx::Sprite>> customSprites;
    std::map<std::string, std::string> curves;
    // Raised in the editor with what a map carries, before its records are built.
    static inline qx::Event<const MapFormat::MapEntries&> extrasRead;
    // A carried picture: PNG of at most MAX_SPRITE_SIDE pixels a side, or null.
    static constexpr int MAX_SPRITE_SIDE = 1024;
    static std::shared_ptr<qx::Sprite> DecodeSprite(std::string_view png);

    SaveLoadMap();
    ~SaveLoadMap() override;

    void Awake() override;
    void OnDestroy() override;
    // Sizes the catalogue tables by type code and finds the shift-tile template.
    void LoadStuff();
    // Reads the catalogue template of a type code into the tables, once per load of the scene.
    void ReadStuff(int code);
    // The play load of loadMap, a name under the maps folder.
    void Load();
    // The play load of a map file anywhere (one named on the command line).
    void LoadFile(const std::string& path);
    // Loads the "LoadMap" scene playing the map file at path. The loader reads the file while it is
    // created, as it reads loadMap, so the header and the checkpoints are there before the level
    // controller wakes; the level's restarts read it again.
    static void PlayMapFile(qx::Engine& engine, const std::string& path);
    // The name of the map being played: loadMap, or the stem of the file PlayMapFile plays.
    static std::string PlayedMapName();
    // The file the next "LoadMap" scene plays, for a caller that loads the scene itself.
    static void SetMapFile(const std::string& path);

    qx::GameObject* GetObject(std::string_view id) const;
    // The number written in decimal: a record id written with leading zeros is found only by its text.
    qx::GameObject* GetObject(int id) const { return GetObject(std::to_string(id)); }
    // One entry per id, in order; null where no object has that id.
    std::vector<qx::GameObject*> GetObjects(const std::vector<std::string>& ids) const;
    SetObjScr* GetSOS(std::string_view id) const;
    SetObjScr* GetSOS(int id) const { return GetSOS(std::to_string(id)); }
    const std::string& GetLastWord() const { return mapInfo.lastWords; }
    void SetLastWord(std::string text) { mapInfo.lastWords = std::move(text); }

    // The catalogue settings of a type code, or null outside the catalogue.
    const CatalogueEntry* Catalogue(int type);
    // Objects built from records, keyed by id text, in file order.
    const std::vector<std::pair<std::string, qx::Ref<qx::GameObject>>>& WorldList() const {
        return worldList;
    }
    // What the records of the current load are handed (null before the first load).
    const std::shared_ptr<MapLoadContext>& LoadContext() const { return context; }
    // Where the map file of loadMap is.
    static std::string MapFilePath();
    // What was loaded: the object count, the header's values and the objects per type code.
    nlohmann::json Summary() const;
    // A map name that stays inside the maps folder: not empty, not absolute, no ".." part.
    static bool IsSafeMapName(std::string_view name);

    // ---- the editor (the scene has a ConstructionScr and no level controller)

    // The floor being edited, when it is one (floorType from_lift is one of the player's own floors).
    static inline std::optional<FloorFileInfo> loadMapInfo;
    std::shared_ptr<EditorState> editorState; // the editor's view, made when first read or written
    EditorState& View();
    qx::Ref<qx::GameObject> progressbarPanel; // shown while a map opens (set in the scene)
    float progress = 0;                       // of the records built, 0 to 1

    // Starts the editor load of loadMap and returns at once: the file is read off the main thread and
    // the objects are built on it when the bytes arrive.
    void LoadForEdit();
    bool Loading() const { return loading; }
    // The editor's save. False, with a message, while the map is still loading, or after a load that
    // failed or skipped records until ConfirmSave: saving then would replace the whole map with the
    // part that loaded.
    bool Save();
    // Writes the map file of that name beside the old one and renames it over it; false when the
    // name is refused or the file cannot be written (the old file is then left as it was).
    bool Save(const std::string& name);
    // The record lines of a subtree, depth first, an object before its children.
    void RunTree(qx::Transform* root, std::string& writer) const;
    void SavePreview();
    ConstructorObjScr* GetCOS(std::string_view id) const;
    static void ClearLoadMapInfo() { loadMapInfo.reset(); }
    void DisplayLog(const std::string& text, bool error);
    // Why the editor may not save yet ("" when it may).
    const std::string& SaveBlockReason() const { return saveBlock; }
    // The user has seen the message and wants the map saved as it is now.
    void ConfirmSave() { saveBlock.clear(); }

private:
    static std::optional<std::string> ReadMapText(const std::string& path, MapFormat::MapEntries* extras = nullptr);
    void TakeExtras(MapFormat::MapEntries extras);
    static std::string Quoted(std::string_view s); // 'text', for log lines
    // The editor scene's start: the editor's world and catalogue, then the load of its map.
    void AwakeInEditor();
    qx::Routine EditLoad(std::string path);
    void AfterRead(qx::AsyncFileRead& read);
    void BuildForEdit(const std::string& text);
    void HideProgress();
    void BlockSave(std::string why);
    // A play load in its stages: the text and its header, the objects of its records, their parents,
    // the records applied, then every object's Init.
    struct Build;
    void LoadText(const std::string& path);
    void BuildRecords(const MapFormat::TextLines& map, Build& build);
    void OrderParents(Build& build) const;
    void ApplyRecords(Build& build);
    void InitObjects();
    void Register(std::string_view id, qx::GameObject* go);
    friend struct MapLoadContext;
    std::shared_ptr<MapLoadContext> MakeContext();

    // The file PlayMapFile plays: kept for the level's restarts (they reload the scene), forgotten
    // when a map is asked for by name or the engine shuts down.
    static inline std::string requestedFile;
    std::string loadedPath; // the file the last load read

    std::vector<std::pair<std::string, qx::Ref<qx::GameObject>>> worldList;
    IdIndex worldIndex; // over worldList's ids
    auto Ids() const {
        return [this](size_t place) -> const std::string& { return worldList[place].first; };
    }
    std::unique_ptr<MapExpressionWorld> expressionWorld;
    std::shared_ptr<MapLoadContext> context;
    bool loading = false;
    std::string saveBlock;
};
