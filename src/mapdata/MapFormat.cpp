/*
 * Turns map files into text and back, and cuts that text into lines, fields and groups. Reading
 * goes from the signature check through the archive to decoded text; SplitTextLines then yields
 * records, SplitFields their fields, and GroupFields the runs of fields that belong to each tag.
 * SplitTextMap and SeparateInfo wrap the view-based versions and copy the results, while the views
 * and spans are valid just as long as the text or field list they refer to. No call leaves state
 * behind for the next.
 */
#include "mapdata/MapFormat.h"

#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/codecs/TextEncoding.h"
#include "platform/codecs/ZipArchive.h"

#include <algorithm>
#include <exception>
#include <cmath>
#include <unordered_set>

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    // The size test must come first: with a longer tail the subtraction would wrap round and
    // substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool IsBlank(std::string_view line) {
    // An empty line counts as blank, because all_of over nothing is true.
    return std::all_of(line.begin(), line.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
    });
}

// Legacy numbers were read as decimals with either mark and cut to integers.
int LegacyInt(const std::string& field) {
    const float f = MyFunc::ToFloat(field);
    // Casting a float outside int's range is undefined, so the bound of 2^31 is tested before the
    // cast. Within it the cast cuts toward zero: -1.9 gives -1.
    if (!std::isfinite(f) || std::fabs(f) >= 2147483648.f) return 0;
    return static_cast<int>(f);
}

// The head of a field for a log line, cut before a UTF-8 sequence.
std::string Excerpt(std::string_view field) {
    constexpr size_t kShown = 80;
    if (field.size() <= kShown) return std::string(field);
    size_t cut = kShown;
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence. If a two-byte character starts at byte
    // 79, field[80] is its second byte, so the cut moves back to 79 and the character is left out
    // whole.
    while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(field.substr(0, cut)).append("\u2026");
}

} // namespace

bool MapFormat::IsArchive(qx::ByteView bytes) {
    return bytes.size() >= qxmap.size() && std::equal(qxmap.begin(), qxmap.end(), bytes.begin());
}

qx::Bytes MapFormat::PackMap(const MapEntries& entries) {
    std::vector<qx::ZipInput> in;
    in.reserve(entries.size());
    for (const auto& [name, text] : entries)
        in.push_back({name, qx::AsBytes(text)});
    return qx::ZipArchive::Pack(in);
}

MapFormat::MapEntries MapFormat::UnpackMap(qx::ByteView archive) {
    MapEntries out;
    std::unordered_set<std::string> seen;
    for (qx::ZipEntry& e : qx::ZipArchive::Unpack(archive)) {
        // The set takes a copy of the name, so e.name is still intact when it is moved into the
        // result.
        if (seen.insert(e.name).second)
            out.emplace_back(std::move(e.name), qx::TextEncoding::DecodeWithBom(e.data));
    }
    return out;
}

MapFormat::Groups MapFormat::SeparateInfo(const std::vector<std::string>& info,
                                          const std::vector<std::string>& symbols,
                                          bool afterAddForFirstSymbols) {
    // The views keep the positions of info, so a span's begin and count apply to info directly.
    const std::vector<std::string_view> fields(info.begin(), info.end());
    std::vector<GroupSpan> spans;
    GroupFields(fields, symbols, afterAddForFirstSymbols, spans);
    Groups result;
    for (const GroupSpan& g : spans) {
        const auto first = info.begin() + g.begin;
        // A tag that opened without items still gets an entry with an empty list, unlike a tag
        // that never occurred.
        result[symbols[g.tag]].assign(first, first + g.count);
    }
    return result;
}

void MapFormat::SplitFields(std::string_view record, std::vector<std::string_view>& out) {
    // "1;2;3" gives "1" and "2", since no mark ends the 3, and "1;;" gives "1" and an empty field.
    for (size_t start = 0, end; (end = record.find(devide_symbol, start)) != std::string_view::npos;
         start = end + 1)
        out.push_back(record.substr(start, end - start));
}

void MapFormat::GroupFields(std::span<const std::string_view> fields, const std::vector<std::string>& symbols,
                            bool afterAddForFirstSymbols, std::vector<GroupSpan>& out) {
    // Without symbols there is no tag 0 to open below.
    if (symbols.empty()) return;
    // out may already hold the groups of earlier records. Without this mark their tags would count
    // as opened and this record's groups would be lost.
    const size_t first = out.size(); // this record's groups start here
    // Most fields are numbers: the first byte turns them away without a compare call.
    auto tagOf = [&](std::string_view f) -> int {
        for (size_t t = 0; t < symbols.size(); ++t) {
            const std::string& s = symbols[t];
            // The sizes are equal here, so f.empty() just keeps f[0] from being read on an empty
            // field.
            if (s.size() == f.size() && (f.empty() || s[0] == f[0]) && s == f) return static_cast<int>(t);
        }
        return -1;
    };
    // A group is read once: its tag met again opens nothing.
    auto opened = [&](int tag) {
        return std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                           [tag](const GroupSpan& g) { return g.tag == static_cast<std::uint32_t>(tag); });
    };
    auto open = [&](int tag, size_t at) {
        out.push_back({static_cast<std::uint32_t>(tag), static_cast<std::uint32_t>(at), 0});
    };
    int current = 0;
    bool inside = false;
    bool opening = afterAddForFirstSymbols; // the first group still ends at the first new tag
    if (afterAddForFirstSymbols) {
        open(0, 0);
        inside = true;
    }
    size_t strays = 0; // the first is logged, the rest counted: a line may hold a million
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        if (!inside) {
            if (const int tag = tagOf(field); tag >= 0) {
                current = tag;
                // A repeated tag leaves inside false, so its items are treated as strays until a
                // tag not yet opened appears. In M 1 M M 2 M the group M holds just the 1, and the
                // 2 is a stray.
                inside = !opened(tag);
                if (inside) open(tag, i + 1);
            } else if (strays++ == 0) {
                qx::Log::Warning("unexpected symbol: " + Excerpt(field));
            }
            continue;
        }
        // An implicit first group needs no closing tag: a new tag ends it and starts the next
        // group in one step. Its own tag is already opened, so it falls through to the closing
        // test below.
        if (opening) {
            if (const int tag = tagOf(field); tag >= 0) {
                current = tag;
                if (!opened(tag)) {
                    open(tag, i + 1);
                    opening = false;
                    continue;
                }
            }
        }
        // Only the group being read is open, and it is the last one: its items are consecutive fields.
        const std::string& closing = symbols[static_cast<size_t>(current)];
        // Once opening is over, just the current tag closes the group, and another symbol inside
        // it is an ordinary item: M 1 C M gives M the items 1 and C.
        if (closing.size() == field.size() && (field.empty() || closing[0] == field[0]) && closing == field)
            inside = false;
        else
            ++out.back().count;
    }
    if (strays > 1) qx::Log::Warning("\u2026 and " + std::to_string(strays - 1) + " more unexpected symbols");
}

MapFormat::LegacyHeader MapFormat::DecodeLegacyHeader(std::string_view info, LegacyHeader h) {
    qx::Log::Debug(std::string(info));
    const std::vector<std::string> fields = MyFunc::Separator(info, devide_symbol);
    // Field 0 is the word before the first mark, so reading starts at 1. A missing field leaves
    // the start value, but one that is present and not finite or out of range sets 0 through
    // LegacyInt.
    auto read = [&](std::size_t i, auto&& apply) {
        if (i < fields.size()) apply(LegacyInt(fields[i]));
    };
    read(1, [&](int v) { h.dash = v != 0; });
    read(2, [&](int v) { h.hook = v != 0; });
    // The field is cut to an integer before the division: 50 gives 0.5, and 49.9 gives 0.49.
    read(3, [&](int v) { h.skyColor.r = v / 100.f; });
    read(4, [&](int v) { h.skyColor.g = v / 100.f; });
    read(5, [&](int v) { h.skyColor.b = v / 100.f; });
    read(6, [&](int v) { h.lines = v; });
    read(7, [&](int v) { h.cameraSize = v; });
    read(8, [&](int v) { h.maxX = v; });
    read(9, [&](int v) { h.maxY = v; });
    read(10, [&](int v) { h.minX = v; });
    read(11, [&](int v) { h.minY = v; });
    return h;
}

std::optional<std::string> MapFormat::EntryItem(std::string_view entry, std::string_view prefix, std::string_view suffix) {
    // Using <= also refuses an empty item: "custom/.png" is exactly 7 + 4 characters and gives
    // nothing, while "custom/a.png" gives "a". It also keeps the length computed below from
    // wrapping.
    if (entry.size() <= prefix.size() + suffix.size() || !entry.starts_with(prefix) || !entry.ends_with(suffix))
        return std::nullopt;
    return std::string(entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size()));
}

std::optional<std::vector<qx::Vector2>> MapFormat::CurvePoints(std::string_view content, size_t* skipped) {
    if (!content.starts_with(CURVE_SIGNATURE)) return std::nullopt;
    const std::string_view text = content.substr(CURVE_SIGNATURE.size());
    std::vector<std::string_view> parts;
    // Unlike SplitFields this keeps the text after the last mark, because the final y has none
    // behind it.
    for (size_t from = 0;;) {
        const size_t at = text.find(';', from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    std::vector<qx::Vector2> points;
    size_t left = 0;
    // A last x without a y is passed over and not counted as skipped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const float x = MyFunc::ToFloat(parts[i]), y = MyFunc::ToFloat(parts[i + 1]);
        // Points that are not finite take no place in the limit. Once it is reached, the remaining
        // pairs are still parsed but just counted.
        if (!std::isfinite(x) || !std::isfinite(y) || points.size() == MAX_CURVE_POINTS) {
            ++left;
            continue;
        }
        points.push_back({x, y});
    }
    // Without the signature the function has already returned, so the caller's count is then left
    // untouched.
    if (skipped) *skipped = left;
    return points;
}

qx::Bytes MapFormat::WriteMapFile(std::string_view mapText, std::string_view stateText, const MapEntries& extras) {
    // The map and the view go in ahead of the extras, because ReadMapFile takes the first entry
    // with each ending.
    MapEntries entries{{std::string(MAP_ENTRY), std::string(mapText)}, {std::string(STATE_ENTRY), std::string(stateText)}};
    entries.insert(entries.end(), extras.begin(), extras.end());
    const qx::Bytes archive = PackMap(entries);
    qx::Bytes file(qxmap.size() + archive.size());
    std::copy(qxmap.begin(), qxmap.end(), file.begin());
    std::copy(archive.begin(), archive.end(), file.begin() + qxmap.size());
    return file;
}

MapFormat::MapFile MapFormat::ReadMapFile(qx::ByteView fileBytes) {
    MapFile file;
    if (!IsArchive(fileBytes)) {
        file.mapText = qx::TextEncoding::DecodeWithBom(fileBytes);
        return file;
    }
    file.archived = true;
    std::unordered_set<std::string> seen;
    for (qx::ZipEntry& e : qx::ZipArchive::Unpack(fileBytes.subspan(qxmap.size()))) {
        // The first entry of a name wins, as in UnpackMap, and this covers extras too.
        if (!seen.insert(e.name).second) continue;
        // Pictures and curves stay as stored; the map and the view are text.
        if (EntryItem(e.name, SPRITE_PREFIX, SPRITE_SUFFIX) || EntryItem(e.name, CURVE_PREFIX, CURVE_SUFFIX))
            file.extras.emplace_back(e.name, std::string(qx::AsText(e.data)));
        else if (!file.mapText && EndsWith(e.name, ".qxmap"))
            file.mapText = qx::TextEncoding::DecodeWithBom(e.data);
        else if (!file.stateText && EndsWith(e.name, ".qxes"))
            file.stateText = qx::TextEncoding::DecodeWithBom(e.data);
    }
    return file;
}

bool MapFormat::IsMapText(std::string_view text) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return false;
    const std::string_view first = text.substr(0, text.find_first_of(";\r\n"));
    // The first field must end at a mark on the first line: "12" alone or "12" before a line break
    // is refused. The size test also guards the index after it.
    if (first.size() == text.size() || text[first.size()] != devide_symbol) return false;
    if (first == "info") return true;
    std::string_view digits = first;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    // The second test asks for at least one digit, so "-1.5;" passes while "-;" and ".;" do not.
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',';
    }) && std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string MapFormat::WhyNotAMapFile(qx::ByteView fileBytes) {
    if (fileBytes.empty()) return "the file is empty";
    try {
        // ReadMapFile throws on a damaged archive, which becomes a reason in the handler below.
        // Records are not examined, just the header's first field and NUL bytes.
        const MapFile file = ReadMapFile(fileBytes);
        if (!file.mapText) return "the container holds no map";
        if (!IsMapText(*file.mapText)) return file.archived ? "the map inside the container is no map" : "the file is no map";
    } catch (const std::exception& e) {
        return std::string("the container cannot be read: ") + e.what();
    }
    return "";
}

MapFormat::TextMap MapFormat::SplitTextMap(std::string_view text) {
    TextLines lines = SplitTextLines(text);
    TextMap map;
    if (lines.header) map.header = std::string(*lines.header);
    // The records are copied into strings, so the result outlives text.
    map.records.assign(lines.records.begin(), lines.records.end());
    map.recordLines = std::move(lines.recordLines);
    return map;
}

MapFormat::TextLines MapFormat::SplitTextLines(std::string_view text) {
    TextLines map;
    std::size_t pos = 0;
    int lineNumber = 0;
    // The next '\n' is kept between lines: a file broken by lone '\r's would otherwise scan to its
    // end once per line.
    std::size_t nextLf = text.find('\n');
    while (pos < text.size()) {
        // The next '\n', then a '\r' before it: two scans of a line, where a search for either byte
        // tests every byte against the pair one call at a time.
        if (nextLf < pos) nextLf = text.find('\n', pos);
        // Without a further '\n', nextLf is npos, which is never below pos, so no new search runs
        // and the line is bounded by the end of the text.
        std::size_t end = std::min(nextLf, text.size());
        end = std::min(text.substr(0, end).find('\r', pos), end);
        const std::string_view line = text.substr(pos, end - pos);
        // The pair CR LF is skipped as one line end. At the end of the text the substr is empty
        // and pos moves one past it, which ends the loop.
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        ++lineNumber;
        // The first line becomes the header even when blank; just an empty text has none.
        if (!map.header) {
            map.header = line;
        } else if (!IsBlank(line)) {
            map.records.push_back(line);
            map.recordLines.push_back(lineNumber);
        }
    }
    return map;
}
