#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace qx {

QX_COMPONENT(Text) {
    r.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("richText", &Text::richText)
        .field("bold", &Text::bold)
        .field("wrap", &Text::wrap)
        .field("lineSpacing", &Text::lineSpacing);
}

namespace {

constexpr float kLineHeight = 1.2f;

struct Glyph {
    std::string_view bytes;
    size_t run;
    float advance;
    bool space, newline;
};

struct Line {
    size_t begin, end;  // glyph range
    float width = 0, height = 0;
};

// Breaks glyphs into lines no wider than maxWidth (when positive).
std::vector<Line> BreakLines(const std::vector<Glyph>& g, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    auto width = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t k = b; k < e; ++k) w += g[k].advance;
        return w;
    };
    auto push = [&](size_t b, size_t e) {
        size_t trimmed = e;
        while (trimmed > b && g[trimmed - 1].space) --trimmed;  // trailing blanks take no room
        lines.push_back({b, trimmed, width(b, trimmed), 0});
    };
    float w = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].newline) {
            push(start, i);
            start = i + 1, w = 0, lastSpace = SIZE_MAX;
            continue;
        }
        if (maxWidth > 0 && i > start && !g[i].space && w + g[i].advance > maxWidth + 1e-3f) {
            if (lastSpace != SIZE_MAX && lastSpace > start) {
                push(start, lastSpace);
                start = lastSpace + 1;
            } else {
                push(start, i);
                start = i;
            }
            while (start < i && g[start].space) ++start;
            w = width(start, i);
            lastSpace = SIZE_MAX;
        }
        if (g[i].space) lastSpace = i;
        w += g[i].advance;
    }
    push(start, g.size());
    return lines;
}

} // namespace

std::vector<TextLayoutRun> Text::Layout() {
    RectTransform* rt = rectTransform();
    Rect box = rt->ScreenRect();
    float ppu = rt->PixelsPerUnit().y;
    Color base = DrawColor();
    std::vector<TextRun> runs = richText ? ParseRichText(text, fontSize, base, bold)
                                         : std::vector<TextRun>{{text, base, bold, fontSize}};
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string_view s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            size_t n = utf8::Next(s, i) - i;
            std::string_view b = s.substr(i, n);
            bool nl = b == "\n";
            glyphs.push_back({b, r, nl ? 0.f : kAdvancePerSize * runs[r].size * ppu, b == " " || b == "\t", nl});
            i += n;
        }
    }
    std::vector<Line> lines = BreakLines(glyphs, wrap ? box.width : 0.f);
    float total = 0;
    for (auto& l : lines) {
        float size = 0;
        for (size_t k = l.begin; k < l.end; ++k) size = std::max(size, runs[glyphs[k].run].size);
        if (size == 0) size = fontSize;
        l.height = size * ppu * kLineHeight * lineSpacing;
        total += l.height;
    }
    int a = static_cast<int>(alignment);
    int col = a % 3, row = a / 3;
    float top = box.y + box.height;
    if (row == 1) top -= (box.height - total) * 0.5f;
    else if (row == 2) top = box.y + total;

    std::vector<TextLayoutRun> out;
    for (auto& l : lines) {
        float x = box.x;
        if (col == 1) x += (box.width - l.width) * 0.5f;
        else if (col == 2) x += box.width - l.width;
        float y = top - l.height;
        for (size_t k = l.begin; k < l.end;) {
            size_t run = glyphs[k].run;
            TextLayoutRun piece;
            float w = 0;
            for (; k < l.end && glyphs[k].run == run; ++k) piece.text += glyphs[k].bytes, w += glyphs[k].advance;
            piece.rect = {x, y, w, l.height};
            piece.fontSize = runs[run].size * ppu;
            piece.color = runs[run].color;
            piece.bold = runs[run].bold;
            out.push_back(std::move(piece));
            x += w;
        }
        top = y;
    }
    return out;
}

Vector2 Text::preferredSize() {
    std::vector<TextRun> runs = richText ? ParseRichText(text, fontSize, color, bold)
                                         : std::vector<TextRun>{{text, color, bold, fontSize}};
    float w = 0, lineW = 0, h = 0, lineSize = 0;
    auto endLine = [&] {
        w = std::max(w, lineW);
        h += (lineSize > 0 ? lineSize : fontSize) * kLineHeight * lineSpacing;
        lineW = lineSize = 0;
    };
    for (auto& r : runs) {
        std::string_view s = r.text;
        for (size_t i = 0; i < s.size(); i = utf8::Next(s, i)) {
            if (s[i] == '\n') {
                endLine();
                continue;
            }
            lineW += kAdvancePerSize * r.size;
            lineSize = std::max(lineSize, r.size);
        }
    }
    endLine();
    return {w, h};
}

void Text::Populate(UIDrawList& list) {
    for (auto& run : Layout())
        if (!run.text.empty()) list.AddText(run.rect, run.text, run.fontSize, run.bold, run.color);
}

} // namespace qx
