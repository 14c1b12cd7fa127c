#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Shared text forms of values, record splitting and small helpers. Everything is static.
//
// Text forms travel between devices inside maps, records, preferences and messages, so every
// reader falls back to a default instead of rejecting a bad value.
class MyFunc {
public:
    MyFunc() = delete;

    // Separator written by OldToString (the map format's field end).
    static inline char rr = ';';
    static inline bool isDeterminatorSymbInit = false;
    // The device's decimal mark; we format and parse without a locale, so it is always ".".
    static inline char determinatorFloatSymb = '.';

    // ---- Numbers ----
    static char InitParseGlobalization();
    // "." or "," as decimal mark; anything unreadable reads 0.
    static float ToFloat(std::string_view value);
    // Strict: "." only, no fallback. Throws std::invalid_argument on a bad text.
    static float ToFloat2(std::string_view value);
    // Optional white space and sign around decimal digits; anything else (and overflow) reads 0.
    static int ToInt(std::string_view value);
    static int ToInt(int b) { return b; }
    // Only exactly "0" is false.
    static bool ToBool(std::string_view value) { return value != "0"; }

    // General format, at most 7 significant digits: '2.5', '1E-05', '1.234568E+07'.
    static std::string ToString(float value);
    static std::string ToString(int value);
    static std::string ToString(std::int64_t value);
    static std::string ToString(bool value) { return value ? "1" : "0"; }
    // A literal text would silently pick the bool overload.
    static std::string ToString(const char*) = delete;

    // floor(d) into the target range; NaN gives 0, out-of-range values are clamped.
    static int DoubleToInt(double d);
    static std::uint64_t DoubleToULong(double d);
    static int ClampDoubleAndFloorToInt(double val, double min, double max);
    static std::uint64_t ClampDoubleAndFloorToLong(double val, double min, double max);
    static std::uint32_t ClampDoubleAndFloor(double val, double min, double max);

    // ---- Records, sections and lists ----
    // Pieces each ended by sepSymb; text after the last separator is dropped.
    static std::vector<std::string> Separator(std::string_view value, std::string_view sepSymb);
    static std::vector<std::string> Separator(std::string_view value, char sepSymb) {
        return Separator(value, std::string_view(&sepSymb, 1));
    }
    // At most maxListLength pieces, the last one taking the rest (<= 1: no limit).
    static std::vector<std::string> Separator(std::string_view value, std::string_view sepSymb,
                                              int maxListLength);
    static std::vector<std::string> Separator(std::string_view value, char sepSymb, int maxListLength) {
        return Separator(value, std::string_view(&sepSymb, 1), maxListLength);
    }
    // Pieces ending with sepSymbEnd (kept), which does not count inside double quotes.
    static std::vector<std::string> Separator(std::string_view value, std::string_view sepSymbStart,
                                              std::string_view sepSymbEnd);
    static std::vector<std::string> Separator(std::string_view value, char sepSymbStart, char sepSymbEnd) {
        return Separator(value, std::string_view(&sepSymbStart, 1), std::string_view(&sepSymbEnd, 1));
    }

    // Groups fields into sections opened and closed by their tag.
    static std::map<std::string, std::vector<std::string>>
    SeparateInfo(const std::vector<std::string>& info, const std::vector<std::string>& symbols,
                 bool afterAddForFirstSymbols);
    static std::string AddInfo(std::string_view str, std::string_view symb, std::string_view rr);

    // Every item followed by rr.
    static std::string ToString(const std::vector<std::string>& list, std::string_view rr);
    static std::string ToString(const std::vector<std::string>& list, char rr) {
        return ToString(list, std::string_view(&rr, 1));
    }
    // Colours, floats, ints, bools and texts in their text forms; anything else is skipped.
    static std::vector<std::string> ToStringList(const std::vector<std::any>& list);

    // Items packed into one field, joined by "‖".
    static std::vector<std::string> SplitList(std::string_view list);
    static std::string JoinList(const std::vector<std::string>& list);
    static std::string JoinList(const std::vector<int>& list);

    // Version prefix: digits followed by the one-character mark v_code ("¥").
    static int GetVersion(std::string_view str, std::string_view v_code);
    static std::string RemoveVersionString(std::string_view str, std::string_view v_code);
    // Versioned texts are written without a prefix: returns str unchanged.
    static std::string SetVersion(std::string_view str, int version, std::string_view v_code);

    // "m:ss".
    static std::string Time(int seconds);
    // MD5 of the text as 32 lower-case hex digits.
    static std::string CreateHash(std::string_view str);
};
