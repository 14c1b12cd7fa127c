/*
 * Turns a tagged label into styled runs in one pass from left to right. The current style is the
 * top of a colour stack, the top of a size stack and a count of open bold tags. A recognised tag
 * first closes off the plain text before it and then takes effect on what follows, while anything
 * else stays part of the plain text. Tags left open at the end simply hold to the end.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

#include "platform/ui/Utf8.h"

namespace qx {

namespace {

// Accepts a name or # with 6 or 8 hex digits, optionally in matching quotes. Names are compared
// exactly, so "Red" is refused.
std::optional<Color> ParseTagColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {{"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}},     {"red", {1, 0, 0, 1}},
                                  {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
                                  {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}};
    for (auto& n : names)
        if (v == n.name) return n.c;
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    // Alpha starts at 255 because six digits fill only the first three entries: #FF8000 becomes
    // 255, 128, 0, 255.
    uint32_t bytes[4] = {0, 0, 0, 255};
    for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        auto part = v.substr(1 + k * 2, 2);
        auto [p, ec] = std::from_chars(part.data(), part.data() + 2, bytes[k], 16);
        // from_chars may stop after one valid digit, so the end pointer is checked too; "#F"
        // followed by a non-hex character is refused.
        if (ec != std::errc() || p != part.data() + 2) return std::nullopt;
    }
    return Color{bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

std::optional<float> ParseTagSize(std::string_view v) {
    float f = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value must be a number above 0 and up to 1000. Writing the test as !(f > 0) also
    // turns away NaN.
    if (ec != std::errc() || p != v.data() + v.size() || !(f > 0.f) || f > 1000.f) return std::nullopt;
    return f;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view src, float baseSize, Color baseColor, bool baseBold) {
    // The bottom entry of each stack is the base style and is never popped, so back() always has
    // something to return.
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{baseSize};
    int boldDepth = 0;
    std::vector<TextRun> runs;
    auto style = [&] {
        TextRun r;
        r.color = colors.back();
        r.bold = baseBold || boldDepth > 0;
        r.size = sizes.back();
        return r;
    };
    auto emit = [&](std::string_view piece, TextRun r) {
        if (piece.empty()) return;
        // Compares with the last run only, so "a<b></b>c" comes out as a single run "ac".
        if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold && runs.back().size == r.size)
            runs.back().text += piece;
        else {
            r.text = std::string(piece);
            runs.push_back(std::move(r));
        }
    };
    // Applies the tag between '<' and '>' when it is one of ours.
    auto apply = [&](std::string_view tag) {
        if (tag == "b") return ++boldDepth, true;
        if (tag == "/b") {
            if (boldDepth == 0) return false;
            return --boldDepth, true;
        }
        if (tag == "/color") {
            if (colors.size() == 1) return false;
            return colors.pop_back(), true;
        }
        if (tag == "/size") {
            if (sizes.size() == 1) return false;
            return sizes.pop_back(), true;
        }
        if (tag.starts_with("color=")) {
            auto c = ParseTagColor(tag.substr(6));
            if (!c) return false;
            // The tag's alpha is scaled by the base alpha, so a faded label fades its coloured
            // parts as well: alpha 1 on a base of 0.5 gives 0.5. An enclosing colour tag's alpha
            // plays no part.
            colors.push_back({c->r, c->g, c->b, c->a * baseColor.a});
            return true;
        }
        if (tag.starts_with("size=")) {
            auto s = ParseTagSize(tag.substr(5));
            if (!s) return false;
            sizes.push_back(*s);
            return true;
        }
        return false;
    };

    size_t i = 0, plainStart = 0;
    while (i < src.size()) {
        if (src[i] == '<') {
            size_t close = src.find('>', i + 1);
            // Taken before apply changes the stacks, since the text in front of the tag belongs to
            // the old style.
            TextRun before = style();
            if (close != std::string_view::npos && apply(src.substr(i + 1, close - i - 1))) {
                emit(src.substr(plainStart, i - plainStart), before);
                i = plainStart = close + 1;
                continue;
            }
        }
        // After a refused tag the scan moves on by one character only, so in "<x <b>" the inner
        // <b> is still found.
        ++i;
    }
    emit(src.substr(plainStart), style());
    return runs;
}

float EstimateTextWidth(std::string_view s, float size) {
    // Four code points at size 20 give 4 * 0.55 * 20 = 44.
    return static_cast<float>(utf8::CodePointCount(s)) * kAdvancePerSize * size;
}

} // namespace qx
