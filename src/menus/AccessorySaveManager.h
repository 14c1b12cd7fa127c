#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <optional>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetValue.h"
#include "platform/render/Texture2D.h"

class Cosmetic;

// Accessory ids with their custom colours, in the order of their text.
using CosmeticTable = std::vector<std::pair<int, std::vector<qx::Color32>>>;

class AccessoryHelper {
public:
    AccessoryHelper() = delete;

    // An owned list grows by one id per accessory; a longer text is refused unread.
    static constexpr std::size_t kMaxListText = 16 * 1024;

    // "id?RRGGBBAA?...;" items. An item whose id is no decimal number or repeats an earlier one, or
    // whose colour does not decode, is left out; a text over kMaxListText gives nothing. Any such
    // fault logs one line and clears `clean` when given.
    static CosmeticTable ParseCosmeticString(std::string_view text, bool* clean = nullptr);
    // The writer's form of a table: the reverse of the parser.
    static std::string ToCosmeticString(const CosmeticTable& table);

    // A room player's body and trousers colours from its properties, alpha 1: opaque white without
    // "body_r", opaque black without "pants_r"; a missing green or blue channel keeps that default's.
    static std::pair<qx::Color, qx::Color> GetPlayerColors(const qx::NetProps& props);
    // A room player's equipped accessories: nothing without the property; none (wear what was worn)
    // when the property is no text or any item of it is damaged.
    static std::optional<CosmeticTable> GetPlayerCosmetics(const qx::NetProps& props);
};

// The local player's owned and equipped accessories, read from the preferences on first use and
// kept for the run; every change goes through here.
class AccessorySaveManager {
public:
    AccessorySaveManager() = delete;

    static inline const std::string ownedKey = "ownedCosmetics";
    static inline const std::string equippedKey = "equippedCosmetics";
    static constexpr char customColorSeparator = '?';

    // Reads both lists; a missing owned list owns accessory 0, a missing equipped list wears nothing.
    // A damaged stored list keeps its readable items.
    static void Init();
    static std::vector<int>& GetOwned();
    static CosmeticTable& GetEquipped();
    // Appends and stores an id not owned yet.
    static void GrantAccessory(int id);
    static void SaveOwned();
    static void SaveEquipped();
    // What a figure wears becomes the equipped table, each with its instance's custom colours; saved
    // when asked.
    static void SetEquipped(const std::vector<std::pair<int, qx::Ref<Cosmetic>>>& equipped, bool save);
    // The next use reads the preferences again (another player's preferences were loaded).
    static void Forget();

private:
    static inline bool init = false;
    static inline std::vector<int> ownedCosmetics;
    static inline CosmeticTable equippedCosmetics;
};
