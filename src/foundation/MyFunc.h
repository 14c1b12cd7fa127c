#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qx {
class Transform;
}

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
    // Strict: the device's own mark only, no fallback. Throws std::invalid_argument on a bad text.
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

    // Pairs of items as (x, y, 0); a trailing odd item is ignored.
    static std::vector<qx::Vector3> ToVec3(const std::vector<std::string>& value);

    // floor(d) into the target range; NaN gives 0, out-of-range values are clamped.
    static int DoubleToInt(double d);
    static std::uint64_t DoubleToULong(double d);
    static int ClampDoubleAndFloorToInt(double val, double min, double max);
    static std::uint64_t ClampDoubleAndFloorToLong(double val, double min, double max);
    static std::uint32_t ClampDoubleAndFloor(double val, double min, double max);

    // ---- Colours ----
    struct Color32 {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        constexpr bool operator==(const Color32&) const = default;
    };

    // "RRGGBBAA", upper case, no "#"; channels rounded half to even and limited to 0..255.
    static std::string ToString(qx::Color clr);
    // "#" optional, 3, 4, 6 or 8 hex digits; a failure logs the text and gives (0,0,0,0).
    static qx::Color ToColor(std::string_view color);
    // The same parse without logging; the alpha is replaced by alpha.
    static qx::Color ToColor(std::string_view color, float alpha);
    // The text must come without "#": one is always put in front. No logging.
    static qx::Color setColor(std::string_view clr_str);
    static Color32 ToColor32(std::string_view color);
    static constexpr qx::Color setColor(float r, float g, float b) {
        return {r / 255.f, g / 255.f, b / 255.f, 1.f};
    }
    static constexpr qx::Color setColor(float r, float g, float b, float a) {
        return {r / 255.f, g / 255.f, b / 255.f, a};
    }
    // Colour numbers hold 0xAARRGGBB in their integer part.
    static qx::Color ToColor(double clr);
    static qx::Color DoubleToColor(double value) { return ToColor(value); }
    static qx::Color ToColor(std::uint64_t hexClr);
    static double DoubleFromColor(qx::Color value);
    // No masking: a channel outside 0..255 spills into its neighbours.
    static double FromRGBA(double r, double g, double b, double a);
    static double FromRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // Items 0..3 as 0..255 integers; a missing channel reads 0 and a missing alpha 255.
    static qx::Color ToColor(const std::vector<std::string>& value);
    static qx::Color IntToColor(const std::array<int, 4>& value);
    static std::array<int, 4> ColorToInt(qx::Color value);
    // '255;128;0;255;'
    static std::string OldToString(qx::Color value);
    // Pixel-skin texts: ";"-ended colour texts.
    static std::vector<qx::Color> ToImgMas(std::string_view str);
    static std::vector<qx::Color> ToImgList(std::string_view str) { return ToImgMas(str); }
    static std::string ToString(const std::vector<qx::Color>& clrList, std::string_view rr);
    static void saveColor(std::string_view key, qx::Color clr);
    static qx::Color getColor(std::string_view key, qx::Color defaultValue);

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

    // ---- Numbers ----
    static float Unlerp(float value, float min, float max);
    static float RescaleValue(float value, float min_from, float max_from, float min_to, float max_to);
    // Scaled in single precision, halves to even: Round(1.005f, 2) is 1.
    static float Round(float value, int after_zero);
    static qx::Vector2 Round(qx::Vector2 value, int after_zero);
    static qx::Vector3 Round(qx::Vector3 value, int after_zero);
    // mode 1: towards zero onto the grid; 0: nearest for positive values; other: one cell further.
    static float NearestCells(float value, float cells_size, int mode);
    static qx::Vector3 PixelMove(qx::Vector3 pos, float pixel_size);
    // param + spd, reflected at the bounds (spd changes sign there).
    static float swing(float param, float min_value, float max_value, float& spd);
    static int CounterLinker(int a, int b) { return a < b ? a : 0; }
    static void Switch(float& x1, float& x2) { std::swap(x1, x2); }
    static float Acot(float x);
    static bool IsListValueType(int value) { return value >= 5 && value <= 9; }
    static bool IsDigitOrDot(char c) { return c == '.' || (c >= '0' && c <= '9'); }
    // ASCII letters and "_": the formula texts that use it name things in ASCII.
    static bool IsAlpha(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static int timeFrom1970();

    // ---- Geometry in the x/y plane ----
    static float dist(qx::Vector3 v1, qx::Vector3 v2);
    static float dist(qx::Vector2 v1);
    static float dist(float x1, float y1, float x2, float y2);
    static qx::Vector3 MoveTowards(qx::Vector3 current, qx::Vector3 target, float maxDistanceDelta);
    // Degrees in -180..180; type != 0 mirrors it (180 minus the angle).
    static float getAngle(qx::Vector3 v1, qx::Vector3 v2, int type);
    // angle in radians; z of point kept.
    static qx::Vector3 getPos(qx::Vector3 point, float length, float angle);
    static bool inSection(float dot, float x, float y);
    // Strictly inside: a point on an edge is outside.
    static bool inRectangle(qx::Vector2 target, qx::Vector2 rectangleMid, qx::Vector2 rectangleHalfEdge);
    static qx::Vector2 NearestToRectangle(qx::Vector2 target, qx::Vector2 rectangleMid,
                                          qx::Vector2 rectangleHalfEdge);
    // Whether cord has crossed finish on x or y, seen from startcord.
    static bool Finished(qx::Vector3 cord, qx::Vector3 startcord, qx::Vector2 finish);

    // The play camera as the on-screen tests see it: the camera controller publishes its position and
    // the view-size component its half-extents while they live. Unset means no play camera: nothing is
    // on screen.
    static inline std::function<qx::Vector3()> cameraPosition;
    static inline std::function<qx::Vector2()> cameraSize;
    static bool inCamera(qx::Vector3 position);
    // Sound effects are on and the position is on screen.
    static bool IsPlaySound(qx::Vector3 position);
    static bool IsPlaySound(const qx::Transform* posTr);

    // The first object named name: a direct child, or with goIn anywhere in the subtree (the parent
    // itself first, inactive ones included). Nothing when the parent has no children.
    static qx::Transform* FindTr(qx::Transform* parrent, std::string_view name, bool goIn);

    // Sorting layer of a map layer number.
    static std::string GetLayerName(int layer_id);

    // ---- Values that may be missing ----
    // Missing: a null pointer or handle, an engine object already destroyed, an empty optional, an
    // empty function. Plain values never are. A raw pointer to an engine object is only safe to ask
    // until the end of the frame it was destroyed in; hold a qx::Ref beyond that.
    template <class T> static bool IsReallyNull(const T& obj) {
        if constexpr (std::is_pointer_v<T>) {
            using U = std::remove_cv_t<std::remove_pointer_t<T>>;
            if (obj == nullptr) return true;
            if constexpr (std::is_base_of_v<qx::Object, U>)
                return !obj->IsAlive();
            else if constexpr (std::is_polymorphic_v<U>) {
                // An interface a component implements.
                if (auto* o = dynamic_cast<const qx::Object*>(obj)) return !o->IsAlive();
            }
            return false;
        } else if constexpr (requires { obj.expired(); })
            return obj.expired();
        else if constexpr (requires { obj.has_value(); })
            return !obj.has_value();
        else if constexpr (requires { typename T::traits_type; })
            return false; // texts are values; a text view compared with nullptr would read a null C string
        else if constexpr (requires { obj == nullptr; })
            return obj == nullptr;
        else
            return false;
    }
    template <class T> static bool IsReallyNotNull(const T& obj) { return !IsReallyNull(obj); }
    template <class T> static bool IsReally(const T& obj, const T& toCompareWith) {
        return obj == toCompareWith;
    }

    template <class T, class F>
    static auto IfNotNull(const T& obj, const F& func, std::invoke_result_t<const F&, const T&> ifnull) {
        if (IsReallyNull(obj) || IsReallyNull(func)) return ifnull;
        return std::invoke(func, obj);
    }
    template <class T, class F> static void IfNotNull(const T& obj, const F& func) {
        if (IsReallyNull(obj) || IsReallyNull(func)) return;
        std::invoke(func, obj);
    }
    template <class T> static T ReplaceOnNull(const T& obj, const T& ifnull) {
        return IsReallyNull(obj) ? ifnull : obj;
    }
    template <class T, class F, class R> static R TransformInto(const T& obj, const F& func, R& result) {
        result = std::invoke(func, obj);
        return result;
    }
    template <class T, class... U> static bool Some(const T& obj, const U&... toCompare) {
        return ((obj == toCompare) || ...);
    }
    template <class T, class... U> static bool None(const T& obj, const U&... toCompare) {
        return !Some(obj, toCompare...);
    }

    // A list position counted from the start (0 is the first) or from the end (1 is the last).
    struct ListIndex {
        int value = 0;
        bool fromEnd = false;
        constexpr ListIndex(int v, bool end = false) : value(v), fromEnd(end) {}
    };
    static constexpr ListIndex FromEnd(int n) { return {n, true}; }
    template <class T> static bool TryGet(const std::vector<T>& list, ListIndex i, T& output) {
        long long at = i.fromEnd ? (long long)list.size() - i.value : i.value;
        if (at < 0 || at >= (long long)list.size()) {
            output = T{};
            return false;
        }
        output = list[size_t(at)];
        return true;
    }
    template <class T, class P>
    static std::pair<std::vector<T>, std::vector<T>> Partition(const std::vector<T>& input,
                                                               const P& predicate) {
        std::pair<std::vector<T>, std::vector<T>> out;
        for (const auto& item : input)
            (std::invoke(predicate, item) ? out.first : out.second).push_back(item);
        return out;
    }
    template <class S, class F> static void ForEach(S&& e, const F& action) {
        for (auto&& item : e)
            std::invoke(action, item);
    }
};
