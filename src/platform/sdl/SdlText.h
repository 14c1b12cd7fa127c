#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Math.h"
#include "platform/render/RichText.h"
#include "platform/render/Texture2D.h"

namespace qx {

// A styled piece of text placed in a block, in raster pixels from the block's top-left, y down.
struct PlacedRun {
    SDL_Texture* texture = nullptr;
    float x = 0, y = 0, w = 0, h = 0;
    Color32 color;
};

struct TextBlock {
    std::vector<PlacedRun> runs;
    float width = 0, height = 0;
};

// DejaVu Sans through SDL2_ttf: fonts by pixel size and style, and white glyph textures of text runs
// (tinted when drawn), kept while they are in use.
class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    bool ok() const { return !regularPath.empty(); }

    // Lays out text whose lines are `pixelSize` raster pixels tall. alignment: 0 left, 1 centre,
    // 2 right within the block; wrapWidth > 0 breaks lines at spaces to fit it. Each line but the
    // last moves the next one down by its height times lineSpacing.
    TextBlock Layout(std::string_view text, float pixelSize, bool richText, Color base, int alignment,
                     float wrapWidth = 0, float lineSpacing = 1.f);
    Vector2 Measure(std::string_view text, float pixelSize, bool richText, float lineSpacing = 1.f);
    // Drops glyph textures unused for a while; call once a frame.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, bool bold, bool italic);
    SDL_Texture* RunTexture(const std::string& text, int pixelSize, bool bold, bool italic, int& w, int& h);
    float RunWidth(const std::string& text, int pixelSize, bool bold, bool italic);

    SDL_Renderer* renderer;
    std::string regularPath, boldPath;
    float heightPerPoint = 1.f;  // font height in pixels per point
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    struct Cached {
        SDL_Texture* texture;
        int w, h;
        uint64_t lastUsed;
    };
    std::map<std::tuple<std::string, int, bool, bool>, Cached> cache;
    uint64_t frame = 0;
};

} // namespace qx
