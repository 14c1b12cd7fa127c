#pragma once
#include "editor/ConstructorObjScr.h"
#include "mapdata/MapInfo.h"
#include "mapdata/MathParserProxy.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/codecs/Codec.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class GameScr;
class SetObjScr;
class MapExpressionWorld;

// The map loader and saver of a scene, and the map file container with the record grouping.
//
// In a play scene it sits on the level controller's object and builds the whole level when it is
// created; afterwards it is the scene's record id -> object table, and holds the map header and the
// expression evaluator. Maps come from other players: a record that cannot be built is skipped with
// a log line naming its file line, and the load always goes on to the end.
class SaveLoadMap : public qx::Component {
public:
    // Entry name → content, in archive order.
    using MapEntries = std::vector<std::pair<std::string, std::string>>;
    // Tag → items of its group.
    using Groups = std::map<std::string, std::vector<std::string>>;

    // First six bytes of every map file we write: 0x89 "QXMap", then a ZIP archive.
    static constexpr std::array<std::uint8_t, 6> qxmap = {0x89, 'Q', 'X', 'M', 'a', 'p'};
    static constexpr std::string_view MAP_ENTRY = "map.qxmap";
    static constexpr std::string_view STATE_ENTRY = "state.qxes";

    static inline const std::string main_symbol = "I";
    static inline const std::string move_symbol = "M";
    static inline const std::string color_symbol = "C";
    static inline const std::string rotate_symbol = "R";
    static inline const std::string var_symbol = "\u00D7";       // ×
    static inline const std::string parameter_symbol = "\u00B6"; // ¶
    static constexpr char devide_symbol = ';';
    static inline const std::string dev_in_param = "\u00A7"; // §
    static inline const std::string double_pipe = "\u2016";  // ‖
    static inline const std::vector<std::string> allObjSymb = {main_symbol,   move_symbol, color_symbol,
                                                               rotate_symbol, var_symbol,  parameter_symbol};

    static bool IsArchive(qx::ByteView bytes);
    // A complete ZIP archive with one Deflate entry per pair, in the given order, at the default level.
    static qx::Bytes PackMap(const MapEntries& entries);
    // Every entry of a ZIP archive in archive order, decoded as UTF-8 (a later entry with the name of an
    // earlier one is dropped). Throws qx::CodecError on a damaged archive or one over the size limit.
    static MapEntries UnpackMap(qx::ByteView archive);

    // Groups the fields of one record by tag; with afterAddForFirstSymbols the leading fields form the
    // first tag's group without an opening tag. Stray fields are logged and dropped.
    static Groups SeparateInfo(const std::vector<std::string>& info, const std::vector<std::string>& symbols,
                               bool afterAddForFirstSymbols);

    // A legacy header ('info;' then eleven integers: dash, hook, red, green and blue in hundredths,
    // lines, camera size, maxX, maxY, minX, minY). The line is logged; fields it lacks leave their
    // parameter as it was, and the sky colour keeps its alpha.
    static void DecodeMapInfo(std::string_view info, bool& dash, bool& hook, qx::Color& skyColor, int& lines,
                              int& cameraSize, int& maxX, int& maxY, int& minX, int& minY);

    // The whole map file: signature, then the archive of the text map and the editor's view.
    static qx::Bytes WriteMapFile(std::string_view mapText, std::string_view stateText);

    struct MapFile {
        bool archived = false;
        std::optional<std::string> mapText;   // first entry ending ".qxmap", or the whole bare file
        std::optional<std::string> stateText; // first entry ending ".qxes"
    };
    // Reads a map file in either form: the archive, or a bare UTF-8 text map (byte-order mark honoured).
    // Throws qx::CodecError when the signature is there but the archive cannot be read.
    static MapFile ReadMapFile(qx::ByteView fileBytes);

    struct TextMap {
        std::optional<std::string> header;
        std::vector<std::string> records; // every further line that is not blank, in order
        std::vector<int> recordLines;     // the file line (1 is the header) of each record
    };
    // Cuts a text map into its header line and record lines (line ends: LF, CR LF or CR).
    static TextMap SplitTextMap(std::string_view text);

    // ---- the scene component

    static inline qx::Ref<SaveLoadMap> instance; // the last loader created
    // Relative name of the map to load, without extension, under the maps folder.
    static inline std::string loadMap;
    // A full file path that replaces loadMap when set (the headless runner's --map).
    static inline std::string loadMapFile;
    // Where the catalogue's editor templates are: "<stuffPath>/<type code>".
    static inline std::string stuffPath = "constructor/stuff";
    static inline const std::string SHIFT_TILE_PREFAB = "LoadGame/ShiftObj";
    // Records and cell copies one map may create (tests lower it).
    static constexpr int MAX_MAP_OBJECTS = 100000;
    static inline int maxMapObjects = MAX_MAP_OBJECTS;
    // Bare text maps are read whole; archives cap what they inflate themselves.
    static constexpr size_t MAX_MAP_FILE_BYTES = size_t(64) << 20;

    qx::Ref<qx::GameObject> world;   // root of the map's objects (set in the scene)
    qx::Ref<qx::Transform> cp;       // checkpoint container: this object's first child
    std::vector<std::string> listGo; // play template of each type code
    std::vector<std::unique_ptr<ConstructorObjScr>> cosList; // catalogue settings of each type code
    std::string shiftTilePrefab;
    qx::Ref<GameScr> GS;
    MapInfo mapInfo;
    MathParserProxy mparser;

    SaveLoadMap();
    ~SaveLoadMap() override;

    void Awake() override;
    // Fills the catalogue tables in type-code order and finds the shift-tile template.
    void LoadStuff();
    // The play load of loadMap (or loadMapFile).
    void Load();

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
    const ConstructorObjScr* Catalogue(int type) const;
    // Objects built from records, keyed by id text, in file order.
    const std::vector<std::pair<std::string, qx::Ref<qx::GameObject>>>& WorldList() const {
        return worldList;
    }
    // Counts objects a record is about to create against the map's limit; false (and nothing
    // counted) when they would pass it.
    bool TakeObjects(int count);
    // Where the map file of loadMap (or loadMapFile) is.
    static std::string MapFilePath();
    // What was loaded: the object count, the header's values and the objects per type code.
    nlohmann::json Summary() const;

private:
    std::optional<std::string> ReadMapText();
    void Register(const std::string& id, qx::GameObject* go);

    std::vector<std::pair<std::string, qx::Ref<qx::GameObject>>> worldList;
    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, IdHash, std::equal_to<>> worldIndex;
    std::unique_ptr<MapExpressionWorld> expressionWorld;
    int objectsMade = 0;
};
