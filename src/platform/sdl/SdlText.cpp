/*
 * Turns styled text into positioned textures for the renderer and measures it without drawing.
 * Layout splits the parsed runs into lines by their widths, then fetches a texture for each piece
 * and places it; Measure uses the same widths but creates no textures. Both draw on a font cache
 * keyed by size and style, while the texture cache also keys on the text itself. EndFrame advances
 * the frame counter that stamps each texture's last use and drops the stale ones, so a laid out
 * block is meant for drawing soon, not for keeping.
 */
#include "platform/sdl/SdlText.h"

#include <cmath>
#include <filesystem>

#include "platform/Log.h"

namespace qx {

namespace {
const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
}

// Either early return leaves regularPath empty, which is what ok() reports as false. The renderer
// is only borrowed, and this object must go before it, because destroying an SDL renderer also
// frees its textures.
SdlText::SdlText(SDL_Renderer* r) : renderer(r) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text: ") + TTF_GetError());
        return;
    }
    // With an error_code, exists answers false on a file system error instead of throwing.
    std::error_code ec;
    std::string regular = std::string(kFontDir) + "DejaVuSans.ttf";
    std::string bold = std::string(kFontDir) + "DejaVuSans-Bold.ttf";
    if (!std::filesystem::exists(regular, ec)) {
        Log::Error("text: no font at " + regular + " (package fonts-dejavu-core)");
        return;
    }
    regularPath = regular;
    // An empty boldPath tells Font to thicken the regular face instead.
    boldPath = std::filesystem::exists(bold, ec) ? bold : std::string();
    // Sizes are asked for as line heights in pixels; the font is opened in points.
    if (TTF_Font* probe = TTF_OpenFont(regularPath.c_str(), 100)) {
        // Opening at 100 points keeps the rounding of the whole-pixel height small. A height of
        // 120 would give 1.2, so a 24 pixel request opens at 20 points. If the probe fails, the
        // ratio stays 1.
        heightPerPoint = static_cast<float>(TTF_FontHeight(probe)) / 100.f;
        TTF_CloseFont(probe);
    }
}

SdlText::~SdlText() {
    for (auto& [k, c] : cache) SDL_DestroyTexture(c.texture);
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
}

// Opens a font on first request and then serves it from the cache. The size is clamped before the
// key is built, so requests for 2 and 4 pixels share one entry.
TTF_Font* SdlText::Font(int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) / heightPerPoint)));
    bool boldFile = bold && !boldPath.empty();
    TTF_Font* f = TTF_OpenFont((boldFile ? boldPath : regularPath).c_str(), points);
    // Bold is synthesized only when the bold file is absent; applying it to the real bold face
    // would thicken it twice. Italic is always synthesized.
    if (f) TTF_SetFontStyle(f, (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    // A failed open is stored as null too, so it is not tried again for every run; callers must
    // check for null.
    fonts[key] = f;
    return f;
}

// A missing font, empty text or a failed measurement counts as zero width.
float SdlText::RunWidth(const std::string& text, int pixelSize, bool bold, bool italic) {
    TTF_Font* f = Font(pixelSize, bold, italic);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// The cache owns the returned texture. On failure the result is null, nothing is cached and the
// next call tries again. The text is rendered white, so a single texture serves any colour through
// tinting.
SDL_Texture* SdlText::RunTexture(const std::string& text, int pixelSize, bool bold, bool italic, int& w, int& h) {
    auto key = std::make_tuple(text, pixelSize, bold, italic);
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = frame;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* f = Font(pixelSize, bold, italic);
    if (!f || text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    cache[key] = {t, w, h, frame};
    return t;
}

// Works in two passes: the first fills the lines and learns their widths and heights, the second
// places them. Alignment needs the widest line, which is known only after the first pass.
TextBlock SdlText::Layout(std::string_view text, float pixelSize, bool richText, Color base, int alignment,
                          float wrapWidth, float lineSpacing) {
    struct Piece {
        std::string text;
        int px;
        bool bold, italic;
        Color color;
        float w;
    };
    std::vector<std::vector<Piece>> lines(1);
    std::vector<float> widths(1, 0.f), heights(1, 0.f);
    for (auto& run : ParseRichText(text, base, pixelSize, richText)) {
        if (run.newLine) {
            lines.emplace_back();
            widths.push_back(0);
            heights.push_back(0);
        }
        int px = std::clamp(static_cast<int>(std::lround(pixelSize * run.sizeScale)), 1, 256);
        heights.back() = std::max(heights.back(), static_cast<float>(px));
        // Appends a piece to the current line and keeps that line's width in step.
        auto add = [&](const std::string& s) {
            if (s.empty()) return;
            float w = RunWidth(s, px, run.bold, run.italic);
            lines.back().push_back({s, px, run.bold, run.italic, run.color, w});
            widths.back() += w;
        };
        if (wrapWidth <= 0) {
            add(run.text);
            continue;
        }
        // Word by word: a word that does not fit starts a new line (a lone long word stays whole).
        size_t i = 0;
        while (i < run.text.size()) {
            size_t sp = run.text.find(' ', i);
            // The word keeps its trailing space, so the space counts towards the fit and the
            // pieces join up without extra spacing.
            std::string word = run.text.substr(i, sp == std::string::npos ? std::string::npos : sp + 1 - i);
            i = sp == std::string::npos ? run.text.size() : sp + 1;
            float w = RunWidth(word, px, run.bold, run.italic);
            // With a wrap width of 100, a line at 80 and a word of 30, 110 is too wide and the
            // word moves down. The check for a width above 0 stops an overlong word from leaving
            // an empty line before it.
            if (widths.back() > 0 && widths.back() + w > wrapWidth) {
                lines.emplace_back();
                widths.push_back(0);
                heights.push_back(static_cast<float>(px));
            }
            add(word);
        }
    }
    TextBlock block;
    for (size_t l = 0; l < lines.size(); ++l) {
        // A line that received no run still takes up the base height.
        if (heights[l] == 0) heights[l] = pixelSize;
        block.width = std::max(block.width, widths[l]);
    }
    float y = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        // Alignment is relative to the widest line, not to wrapWidth. With a block 200 wide, a
        // line of 120 starts at 40 when centred and at 80 when right-aligned.
        float x = alignment == 1 ? (block.width - widths[l]) * 0.5f : alignment == 2 ? block.width - widths[l] : 0.f;
        for (auto& p : lines[l]) {
            int tw = 0, th = 0;
            SDL_Texture* t = RunTexture(p.text, p.px, p.bold, p.italic, tw, th);
            if (t) {
                // Runs of one line share its bottom; the glyph box is taller than the line.
                float h = static_cast<float>(th);
                // Centres the glyph box on the bottom px pixels of the line. For a line and px of
                // 24 and a box of 28, the top is y + 24 - 28 + 2, two pixels above the line.
                block.runs.push_back({t, x, y + heights[l] - h + (h - static_cast<float>(p.px)) * 0.5f,
                                      static_cast<float>(tw), h, Color32::From(p.color)});
            }
            x += p.w;
        }
        y += l + 1 < lines.size() ? heights[l] * lineSpacing : heights[l];
    }
    block.height = y;
    return block;
}

// Walks the runs once, closing a line whenever a new one starts; it does not wrap. Two lines of 20
// pixels at a spacing of 1.5 measure 20 * 1.5 + 20 = 50. With no runs, the result is zero wide and
// pixelSize tall.
Vector2 SdlText::Measure(std::string_view text, float pixelSize, bool richText, float lineSpacing) {
    float widest = 0, line = 0, lineH = 0, total = 0;
    bool first = true;
    for (auto& run : ParseRichText(text, Color::white(), pixelSize, richText)) {
        if (run.newLine || first) {
            if (!first) {
                widest = std::max(widest, line);
                total += (lineH > 0 ? lineH : pixelSize) * lineSpacing;
            }
            line = 0;
            lineH = 0;
            first = false;
        }
        int px = std::clamp(static_cast<int>(std::lround(pixelSize * run.sizeScale)), 1, 256);
        line += RunWidth(run.text, px, run.bold, run.italic);
        lineH = std::max(lineH, static_cast<float>(px));
    }
    widest = std::max(widest, line);
    // The last line is added without lineSpacing, as in Layout.
    total += lineH > 0 ? lineH : pixelSize;
    return {widest, total};
}

void SdlText::EndFrame() {
    ++frame;
    // The whole cache is walked only on every 60th frame. A texture last used on frame 10 survives
    // the check at 300 (age 290) and goes at 360 (age 350).
    if (frame % 60 != 0) return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > 300) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace qx
