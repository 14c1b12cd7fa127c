#pragma once
#include "platform/Math.h"
#include "platform/codecs/Codec.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The map file byte for byte: the signed container, the text map inside it, the field symbols, the
// grouping of a record's fields by tag and the legacy header. Plain functions of bytes and text: the
// play loader, the editor, the web client and the benchmarks share them without a scene.
class MapFormat {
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
    // The fields of a record appended to out as views: each ends with devide_symbol, text after the
    // last one is dropped.
    static void SplitFields(std::string_view record, std::vector<std::string_view>& out);
    // Where one group lies among the fields it was read from: its tag (an index into the symbols) and
    // its items, fields [begin, begin + count).
    struct GroupSpan {
        std::uint32_t tag = 0;
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
    };
    // The grouping of SeparateInfo, with the same log lines, as spans appended to out in reading order:
    // the play load groups thousands of records without copying a field.
    static void GroupFields(std::span<const std::string_view> fields, const std::vector<std::string>& symbols,
                            bool afterAddForFirstSymbols, std::vector<GroupSpan>& out);

    // The values of a legacy header ('info;' then eleven integers: dash, hook, red, green and blue in
    // hundredths, lines, camera size, maxX, maxY, minX, minY).
    struct LegacyHeader {
        bool dash = true;
        bool hook = true;
        qx::Color skyColor{0.5f, 0.5f, 0.5f, 1.f};
        int lines = 0;
        int cameraSize = 15;
        int maxX = 100000;
        int maxY = 100000;
        int minX = -100000;
        int minY = -100000;
    };
    // Decodes a legacy header over the given values: fields the line lacks keep them, and the sky colour
    // keeps its alpha. The line is logged.
    static LegacyHeader DecodeLegacyHeader(std::string_view info, LegacyHeader start);

    // The whole map file: signature, then the archive of the text map and the editor's view.
    static qx::Bytes WriteMapFile(std::string_view mapText, std::string_view stateText, const MapEntries& extras = {});

    struct MapFile {
        bool archived = false;
        std::optional<std::string> mapText;   // first entry ending ".qxmap", or the whole bare file
        std::optional<std::string> stateText; // first entry ending ".qxes"
        // The pictures and curves the map carries ("custom/NAME.png", "curves/NAME.curve"), as stored.
        MapEntries extras;
    };
    static constexpr std::string_view SPRITE_PREFIX = "custom/";
    static constexpr std::string_view SPRITE_SUFFIX = ".png";
    static constexpr std::string_view CURVE_PREFIX = "curves/";
    static constexpr std::string_view CURVE_SUFFIX = ".curve";
    // A curve's content: the signature, then "x;y" of each point joined by ";".
    static constexpr std::string_view CURVE_SIGNATURE{"\x89QXCrrv1", 8};
    static constexpr size_t MAX_CURVE_POINTS = 1000;
    // A path shaped by a curve: the curve field's width is this many world units, and the path starts
    // where the object stands.
    static constexpr float CURVE_SPAN = 10;
    // The points of a curve's content, or nothing without the signature. Points that are not finite,
    // or past MAX_CURVE_POINTS, are left out and counted in `skipped`.
    static std::optional<std::vector<qx::Vector2>> CurvePoints(std::string_view content, size_t* skipped = nullptr);
    // What stands between prefix and suffix of an entry name of that kind, or nothing.
    static std::optional<std::string> EntryItem(std::string_view entry, std::string_view prefix, std::string_view suffix);
    // Reads a map file in either form: the archive, or a bare UTF-8 text map (byte-order mark honoured).
    // Throws qx::CodecError when the signature is there but the archive cannot be read.
    static MapFile ReadMapFile(qx::ByteView fileBytes);
    // Whether bytes from outside (a download, an imported file) are a map file the loader reads: the
    // container holding a text map, or a bare text map. "" when they are; otherwise why not.
    static std::string WhyNotAMapFile(qx::ByteView fileBytes);
    // A text map: no NUL bytes, and its first field a header's (a version number, or "info").
    static bool IsMapText(std::string_view text);

    struct TextMap {
        std::optional<std::string> header;
        std::vector<std::string> records; // every further line that is not blank, in order
        std::vector<int> recordLines;     // the file line (1 is the header) of each record
    };
    // Cuts a text map into its header line and record lines (line ends: LF, CR LF or CR).
    static TextMap SplitTextMap(std::string_view text);
    // The same as views into text.
    struct TextLines {
        std::optional<std::string_view> header;
        std::vector<std::string_view> records;
        std::vector<int> recordLines;
    };
    static TextLines SplitTextLines(std::string_view text);
};
