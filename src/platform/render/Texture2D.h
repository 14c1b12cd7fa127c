#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace qx {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const;
};

enum class FilterMode { Point, Bilinear };

// An RGBA8 picture made at run time (content sprites, snapshots, decoded PNGs). Pixel coordinates
// count from the bottom-left, y up, as sprite rectangles do; the bytes are kept top row first, the
// order windows and PNG files use, so drawing needs no flip.
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::clear());
    static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Color::clear());
    // A texture whose pixels are drawn the first time anything reads or writes them: `paint` then runs
    // once on the picture filled with `fill`. A run that never shows it (headless) never draws it.
    static std::shared_ptr<Texture2D> Painted(int width, int height, Color fill, std::function<void(Texture2D&)> paint);
    // Decodes a PNG (or JPEG/BMP/TGA); null when the bytes are no picture or the picture is larger
    // than kMaxSide on a side.
    static std::shared_ptr<Texture2D> FromImage(std::string_view bytes);

    static constexpr int kMaxSide = 8192;

    int width() const { return w; }
    int height() const { return h; }

    // Reads outside the picture clamp to the nearest edge pixel; writes outside are ignored.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    // Bottom row first, as GetPixel counts.
    std::vector<Color32> GetPixels32() const;
    // Needs width*height entries, bottom row first; false (and no change) otherwise.
    bool SetPixels32(const std::vector<Color32>& pixels);
    void Fill(Color c);
    // New size, all pixels cleared.
    void Reinitialize(int width, int height);

    // A new texture holding the pixels of a rectangle of `source` (clamped to its edges).
    static std::shared_ptr<Texture2D> CopyRect(const Texture2D& source, int x, int y, int width, int height);
    // Makes this texture an atlas of the given pictures, in order along rows from the bottom-left,
    // `padding` pixels apart, no side longer than `maxSize` (pictures are halved until they fit).
    // Returns where each landed, in 0..1 of the atlas; empty (and no change) for no pictures.
    std::vector<Rect> PackTextures(const std::vector<const Texture2D*>& textures, int padding, int maxSize);

    // Replaces size and pixels with a decoded picture; false (and no change) when it cannot.
    bool LoadImage(std::string_view bytes);
    // The picture as PNG bytes (8-bit RGBA).
    std::string EncodeToPNG() const;

    // Kept for callers that batch their writes: every write already marks the texture changed.
    void Apply() { ++changeCount; }

    // The bytes in upload order (top row first, RGBA).
    const uint8_t* Data() const {
        Realize();
        return pixels.data();
    }
    // Unique per texture for the run, and a counter that moves on every change: the backend
    // re-uploads when it differs from what it last saw.
    uint64_t id() const { return uid; }
    uint64_t version() const { return changeCount; }

    FilterMode filterMode = FilterMode::Point;
    std::string name;

private:
    // Runs a pending paint (see Painted).
    void Realize() const {
        if (pending) Paint();
    }
    void Paint() const;
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    }
    int w = 0, h = 0;
    mutable std::vector<uint8_t> pixels;
    mutable std::function<void(Texture2D&)> pending;
    mutable Color pendingFill;
    uint64_t uid;
    uint64_t changeCount = 1;
};

} // namespace qx
