/*
 * Turns tagged text into a flat list of styled runs in one pass over the bytes. A stack holds the
 * style in force: a recognised opening tag pushes a changed copy and its closing tag pops it, and
 * both first flush the text gathered under the old style. StripRichText runs the same parser and
 * keeps just text and line breaks, so both agree on what counts as a tag.
 */
#include "platform/render/RichText.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace qx {

namespace {

struct Style {
    Color color;
    bool bold = false, italic = false;
    float sizeScale = 1.f;
};

bool ParseColorValue(std::string_view v, Color& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1);
    if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v.remove_suffix(1);
    static const std::pair<const char*, Color> named[] = {
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},   {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}},
    };
    for (auto& [name, c] : named)
        if (v == name) {
            out = c;
            return true;
        }
    if (v.empty() || v.front() != '#') return false;
    // Hex values go through Color's JSON reader; an exception there becomes false, and the caller
    // then keeps the tag as text.
    try {
        nlohmann::json j = std::string(v);
        out = j.get<Color>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float basePixelSize, bool richText) {
    std::vector<TextRun> runs;
    // The stack stays one longer than openTags: its bottom entry is the base style and is never
    // popped.
    std::vector<Style> stack{{baseColor}};
    std::vector<std::string> openTags;
    TextRun cur;
    bool pendingNewLine = false;
    auto styleRun = [&] {
        const Style& s = stack.back();
        cur.color = s.color;
        cur.bold = s.bold;
        cur.italic = s.italic;
        cur.sizeScale = s.sizeScale;
    };
    auto flush = [&] {
        // An empty run is kept when a line break is pending, so "a", two breaks and "b" give three
        // runs: "a", an empty one and "b", the last two with newLine set.
        if (!cur.text.empty() || pendingNewLine) {
            cur.newLine = pendingNewLine;
            pendingNewLine = false;
            runs.push_back(cur);
        }
        cur = TextRun{};
        styleRun();
    };
    styleRun();
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == '\n') {
            flush();
            pendingNewLine = true;
            ++i;
            continue;
        }
        if (richText && ch == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool closing = !tag.empty() && tag.front() == '/';
                std::string_view body = closing ? tag.substr(1) : tag;
                size_t eq = body.find('=');
                std::string_view key = body.substr(0, eq);
                std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
                bool known = false;
                if (closing) {
                    // Only the innermost open tag can be closed: with b and then i open, a closing
                    // b is kept as text.
                    if (!openTags.empty() && openTags.back() == key) {
                        flush();
                        openTags.pop_back();
                        stack.pop_back();
                        // flush() styled the new run from the old top of the stack, so it is
                        // styled again after the pop.
                        styleRun();
                        known = true;
                    }
                } else {
                    Style s = stack.back();
                    if (key == "b" && value.empty()) s.bold = known = true;
                    else if (key == "i" && value.empty()) s.italic = known = true;
                    else if (key == "color") known = ParseColorValue(value, s.color);
                    else if (key == "size") {
                        float px = 0;
                        auto r = std::from_chars(value.data(), value.data() + value.size(), px);
                        if (r.ec == std::errc() && px > 0 && basePixelSize > 0) {
                            // With a base size of 16, size=32 gives a scale of 2. A nested size
                            // replaces the outer scale and does not multiply it.
                            s.sizeScale = px / basePixelSize;
                            known = true;
                        }
                    }
                    if (known) {
                        flush();
                        stack.push_back(s);
                        openTags.emplace_back(key);
                        styleRun();
                    }
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that began no recognised tag. Only that one byte is taken, so a
        // real tag further on is still found.
        cur.text.push_back(ch);
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The base size must be above 0 or size tags would stay in the text; its exact value has no
    // effect here, since the scale is dropped.
    for (auto& r : ParseRichText(text, Color::white(), 16.f, true)) {
        if (r.newLine) out.push_back('\n');
        out += r.text;
    }
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace qx
