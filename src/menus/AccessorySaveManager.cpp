/*
 * Keeps the owned and the equipped accessories in memory and turns them to and from the list text
 * stored in PlayerPrefs. GetOwned and GetEquipped load both tables on first use, and Forget makes
 * the next use load them again. The same parser reads other players' accessories from network
 * properties, but with a different rule: a damaged save keeps its readable items, while a damaged
 * property is refused as a whole.
 */
#include "menus/AccessorySaveManager.h"

#include <algorithm>
#include <charconv>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/SkinText.h"
#include "menus/Cosmetic.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "multiplayer/RoomProps.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {
// Takes plain digits only. The first character is checked because from_chars would accept a minus
// sign. '12x' fails since the end is not reached, and a number too large for int fails through ec.
bool ReadId(std::string_view piece, int& id) {
    if (piece.empty() || piece.front() < '0' || piece.front() > '9') return false;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    return ec == std::errc() && end == piece.data() + piece.size();
}

// One colour from three channel properties; none when the red one is missing.
qx::Color FromProps(const qx::NetProps& props, const std::string& r, const std::string& g,
                    const std::string& b, qx::Color fallback) {
    if (!props.contains(r)) return fallback;
    auto read = [&](const std::string& key, float& v) {
        auto it = props.find(key);
        // A missing green or blue keeps the fallback's channel: with a white fallback and only red
        // sent as 0.2, the colour is 0.2, 1, 1.
        if (it == props.end()) return;
        const float read = it->second.asFloat(v);
        // Values are held between 0 and 1: 1.7 becomes 1 and -0.2 becomes 0.
        v = read >= 0.f ? std::min(read, 1.f) : 0.f; // NaN too
    };
    read(r, fallback.r);
    read(g, fallback.g);
    read(b, fallback.b);
    fallback.a = 1;
    return fallback;
}

bool Known(const CosmeticTable& table, int id) {
    return std::any_of(table.begin(), table.end(), [id](const auto& e) { return e.first == id; });
}
} // namespace

CosmeticTable AccessoryHelper::ParseCosmeticString(std::string_view text, bool* clean) {
    CosmeticTable table;
    // Text over the limit is not read at all: the table stays empty and the result counts as
    // damaged.
    bool ok = text.size() <= kMaxListText;
    std::string_view rest = ok ? text : std::string_view();
    while (!rest.empty()) {
        // The last item needs no ';', as a failed find is cut to the rest's length: '3;5' gives 3
        // and then 5. Empty items, as in '3;;5', are skipped without counting as damage.
        const std::size_t end = std::min(rest.find(';'), rest.size());
        std::string_view item = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (item.empty()) continue;
        // The separator is added at the end so that an item with an id alone contains one too.
        const std::vector<std::string> pieces =
            MyFunc::Separator(std::string(item) + AccessorySaveManager::customColorSeparator,
                              AccessorySaveManager::customColorSeparator);
        int id = 0;
        // A repeated id counts as damage, and the first one stays.
        bool itemOk = ReadId(pieces.front(), id) && !Known(table, id);
        std::vector<qx::Color32> colors;
        // One unreadable colour drops the whole item. Colours are matched to parts by position, so
        // leaving out just that one would shift those after it.
        for (std::size_t i = 1; itemOk && i < pieces.size(); ++i) {
            const auto c = HeroSkinAndBodyColor::ReadColor(pieces[i]);
            itemOk = c.has_value();
            if (c) colors.push_back(qx::Color32::From(*c));
        }
        if (itemOk)
            table.emplace_back(id, std::move(colors));
        else
            ok = false;
    }
    if (!ok)
        qx::Log::Warning(std::string("Accessory list damaged, unreadable items left out: ")
                             .append(SkinText::ForLog(text)));
    if (clean) *clean = ok;
    return table;
}

// Each item ends with DEVIDE_SYMBOL, also the last. ParseCosmeticString splits at ';', so the two
// must agree for the text to be read back.
std::string AccessoryHelper::ToCosmeticString(const CosmeticTable& table) {
    std::string text;
    for (const auto& [id, colors] : table) {
        text += std::to_string(id);
        for (const qx::Color32& c : colors) {
            text += AccessorySaveManager::customColorSeparator;
            text += MyFunc::ToString(c.ToColor());
        }
        text += MyConst::DEVIDE_SYMBOL;
    }
    return text;
}

std::pair<qx::Color, qx::Color> AccessoryHelper::GetPlayerColors(const qx::NetProps& props) {
    return {FromProps(props, RoomProps::BODY_R, RoomProps::BODY_G, RoomProps::BODY_B, qx::Color::white()),
            FromProps(props, RoomProps::PANTS_R, RoomProps::PANTS_G, RoomProps::PANTS_B, qx::Color::black())};
}

// An absent property gives an empty table, meaning that nothing is worn. No value at all means the
// property could not be used, and the caller should keep what the player had on.
std::optional<CosmeticTable> AccessoryHelper::GetPlayerCosmetics(const qx::NetProps& props) {
    auto it = props.find(RoomProps::EQUIPPED_COSMETICS);
    if (it == props.end()) return CosmeticTable{};
    if (!it->second.is(qx::NetValue::Kind::String)) {
        qx::Log::Warning("A player's accessories are no text: left as they were");
        return std::nullopt;
    }
    bool clean = true;
    CosmeticTable table = ParseCosmeticString(it->second.asString(), &clean);
    if (!clean) return std::nullopt;
    return table;
}

void AccessorySaveManager::Init() {
    ownedCosmetics.clear();
    // Without a saved list the default '0' makes accessory 0 owned. Only the ids are taken from
    // the parsed entries.
    for (const auto& entry : AccessoryHelper::ParseCosmeticString(qx::PlayerPrefs::GetString(ownedKey, "0")))
        ownedCosmetics.push_back(entry.first);
    equippedCosmetics = AccessoryHelper::ParseCosmeticString(qx::PlayerPrefs::GetString(equippedKey, ""));
    init = true;
}

// Hands out the table itself; a change made through it reaches PlayerPrefs only with SaveOwned.
std::vector<int>& AccessorySaveManager::GetOwned() {
    if (!init) Init();
    return ownedCosmetics;
}

CosmeticTable& AccessorySaveManager::GetEquipped() {
    if (!init) Init();
    return equippedCosmetics;
}

void AccessorySaveManager::GrantAccessory(int id) {
    // ReadId refuses a minus sign, so a negative id could be written but would be lost at the next
    // load.
    if (id < 0) {
        qx::Log::Warning(std::string("Accessory id refused: ").append(std::to_string(id)));
        return;
    }
    std::vector<int>& owned = GetOwned();
    // An id that is already owned is neither added nor saved again.
    if (std::find(owned.begin(), owned.end(), id) != owned.end()) return;
    owned.push_back(id);
    SaveOwned();
}

void AccessorySaveManager::SaveOwned() {
    std::string text;
    for (int id : GetOwned())
        text.append(std::to_string(id)).append(MyConst::DEVIDE_SYMBOL);
    qx::PlayerPrefs::SetString(ownedKey, text);
}

void AccessorySaveManager::SaveEquipped() {
    qx::PlayerPrefs::SetString(equippedKey, AccessoryHelper::ToCosmeticString(GetEquipped()));
}

// Replaces the whole table, which ends the life of pointers into it. A repeated id keeps its first
// entry, as in the parser, and an instance that is gone is stored without colours. With save off,
// only the memory changes.
void AccessorySaveManager::SetEquipped(const std::vector<std::pair<int, qx::Ref<Cosmetic>>>& equipped, bool save) {
    CosmeticTable& table = GetEquipped();
    table.clear();
    for (const auto& [id, instance] : equipped)
        if (!Known(table, id)) table.emplace_back(id, instance ? instance->CustomColors : std::vector<qx::Color32>{});
    if (save) SaveEquipped();
}

// Changes that were not saved are lost, as the next getter reads PlayerPrefs anew.
void AccessorySaveManager::Forget() {
    init = false;
    ownedCosmetics.clear();
    equippedCosmetics.clear();
}
