/*
 * Holds RGBA8 pictures in main memory and does the work on them: pixel access, filling, PNG
 * encoding, decoding and atlas packing. Pixel access first runs a paint that was put off, through
 * Realize and Paint, so a picture may have a size long before it has bytes. Writes raise
 * changeCount, which a renderer compares with the value it last saw to decide on a new upload.
 * Copying and packing are built on GetPixel32 and SetPixel32, and so inherit their clamped reads
 * and ignored writes.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

// Image codecs from the system's stb package, compiled here with internal linkage so no other
// library that carries its own copy clashes with ours.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace qx {

namespace {
// Starts at 1, so 0 is free to mean "no texture yet" in caches; atomic, so textures made on
// different threads still get different ids.
std::atomic<uint64_t> nextTextureId{1};

// Rounds half away from zero, as lround does, without its library call: x + 0.5 is exact in double
// for every x in 0..255, so the truncation is the rounding. Not a number gives 0.
uint8_t ToByte(float v) {
    const float x = Mathf::Clamp01(v) * 255.f;
    // Written as a negation so that a NaN, for which every comparison is false, also leaves here;
    // converting it to int would be undefined.
    if (!(x > 0.f)) return 0;
    // For example 0.5 gives 127.5, then 128.0, then 128; 1 gives 255.5, which truncates to 255.
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}
} // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color Color32::ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Texture2D::Texture2D(int width, int height, Color fill) : uid(nextTextureId++) {
    Reinitialize(width, height);
    if (fill != Color::clear()) Fill(fill);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
    return std::make_shared<Texture2D>(width, height, fill);
}

std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, Color fill, std::function<void(Texture2D&)> paint) {
    // Starts at 0 by 0 so no pixels are allocated yet. The size is then set directly, which lets
    // width() and height() answer without running the paint.
    auto t = Create(0, 0);
    t->w = std::clamp(width, 0, kMaxSide);
    t->h = std::clamp(height, 0, kMaxSide);
    t->pendingFill = fill;
    t->pending = std::move(paint);
    return t;
}

void Texture2D::Paint() const {
    // Taken first: the paint itself reads and writes pixels.
    auto paint = std::move(pending);
    // A moved-from std::function may still hold something, so it is emptied explicitly. Otherwise
    // Realize, called by Fill and by the paint's own pixel access, could enter Paint again.
    pending = nullptr;
    auto* self = const_cast<Texture2D*>(this);
    // The bytes must exist before Fill, which loops over pixels.size().
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    if (pendingFill != Color::clear()) self->Fill(pendingFill);
    if (paint) paint(*self);
}

std::shared_ptr<Texture2D> Texture2D::FromImage(std::string_view bytes) {
    auto t = Create(1, 1);
    if (!t->LoadImage(bytes)) return nullptr;
    return t;
}

void Texture2D::Reinitialize(int width, int height) {
    w = std::clamp(width, 0, kMaxSide);
    h = std::clamp(height, 0, kMaxSide);
    // A paint still waiting belongs to the old contents; left in place, it would run at the next
    // access and draw over the cleared picture.
    pending = nullptr;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    ++changeCount;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Must come before the clamps: with a side of 0 their upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (w == 0 || h == 0) return {};
    Realize();
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const uint8_t* p = &pixels[Offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Runs the waiting paint before the write, since afterwards it would wipe this pixel out.
    Realize();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // Offset turns the row over: in a picture 2 wide and 3 high, pixel (1, 0) lies in the last
    // stored row, at byte ((3 - 1 - 0) * 2 + 1) * 4 = 20.
    uint8_t* p = &pixels[Offset(x, y)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    ++changeCount;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(GetPixel32(x, y));
    return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& src) {
    // Tested before Realize, so a refused call does not even set off a waiting paint.
    if (src.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return false;
    Realize();
    size_t i = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, ++i) {
            uint8_t* p = &pixels[Offset(x, y)];
            p[0] = src[i].r;
            p[1] = src[i].g;
            p[2] = src[i].b;
            p[3] = src[i].a;
        }
    // One step for the whole picture, where a SetPixel32 loop would count each pixel.
    ++changeCount;
    return true;
}

void Texture2D::Fill(Color c) {
    Realize();
    Color32 k = Color32::From(c);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = k.r;
        pixels[i + 1] = k.g;
        pixels[i + 2] = k.b;
        pixels[i + 3] = k.a;
    }
    ++changeCount;
}

bool Texture2D::LoadImage(std::string_view bytes) {
    // stb takes the length as an int, so longer input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    int iw = 0, ih = 0, comp = 0;
    // Check the declared size before decoding, so a tiny file cannot ask for gigabytes.
    if (!stbi_info_from_memory(data, len, &iw, &ih, &comp)) return false;
    if (iw <= 0 || ih <= 0 || iw > kMaxSide || ih > kMaxSide) return false;
    // Asks for 4 channels whatever the file has, so the buffer is always w * h * 4 bytes; comp
    // only reports the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, len, &iw, &ih, &comp, 4);
    if (!decoded) return false;
    // The texture is first touched here, after the last possible failure, which is what keeps a
    // failed load without effect.
    pending = nullptr;
    w = iw;
    h = ih;
    pixels.assign(decoded, decoded + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(decoded);
    ++changeCount;
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    std::string out;
    if (w == 0 || h == 0) return out;
    // stb may hand over the PNG in several pieces, so each is appended.
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    Realize();
    stbi_write_png_to_func(sink, &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

std::shared_ptr<Texture2D> Texture2D::CopyRect(const Texture2D& source, int x, int y, int width, int height) {
    auto out = Create(std::max(width, 0), std::max(height, 0));
    // Loops over the size Create really gave, which may be less than asked because of kMaxSide.
    // With x = -1 and a width of 3, the source columns read are 0, 0 and 1.
    for (int j = 0; j < out->h; ++j)
        for (int i = 0; i < out->w; ++i) out->SetPixel32(i, j, source.GetPixel32(x + i, y + j));
    return out;
}

std::vector<Rect> Texture2D::PackTextures(const std::vector<const Texture2D*>& textures, int padding, int maxSize) {
    if (textures.empty() || maxSize <= 0) return {};
    padding = std::max(padding, 0);
    struct Place {
        int x, y, w, h;
    };
    std::vector<Place> places;
    int shrink = 1, width = 0, height = 0;
    // Shelves along rows; when they overflow, every picture is halved and packing starts again.
    for (;; shrink *= 2) {
        places.clear();
        int x = 0, y = 0, rowH = 0;
        width = 0;
        bool fits = true;
        for (const Texture2D* t : textures) {
            // No picture shrinks below one pixel, and a null entry still takes a one-pixel place,
            // so places and the returned rects stay in step with the input.
            int w = t ? std::max(1, t->w / shrink) : 1, h = t ? std::max(1, t->h / shrink) : 1;
            // With maxSize 64, padding 2 and three 30x30 pictures, the first two start at x = 0
            // and 32; the third would end at 94, so it opens a new row at y = 32. Testing x > 0
            // keeps a picture that is too wide by itself from opening empty rows.
            if (x > 0 && x + w > maxSize) {
                x = 0;
                y += rowH + padding;
                rowH = 0;
            }
            places.push_back({x, y, w, h});
            width = std::max(width, x + w);
            x += w + padding;
            rowH = std::max(rowH, h);
            if (width > maxSize || y + rowH > maxSize) fits = false;
        }
        height = y + rowH;
        // The cap ends the search when even one-pixel pictures cannot fit, as with very many
        // pictures or wide padding.
        if (fits || shrink >= (1 << 20)) break;
    }
    width = std::min(width, maxSize);
    height = std::min(height, maxSize);
    Reinitialize(width, height);
    std::vector<Rect> rects;
    for (size_t k = 0; k < textures.size(); ++k) {
        const Place& p = places[k];
        if (const Texture2D* t = textures[k])
            for (int j = 0; j < p.h; ++j)
                for (int i = 0; i < p.w; ++i) SetPixel32(p.x + i, p.y + j, t->GetPixel32(i * shrink, j * shrink));
        float fw = static_cast<float>(width), fh = static_cast<float>(height);
        rects.push_back({static_cast<float>(p.x) / fw, static_cast<float>(p.y) / fh, static_cast<float>(p.w) / fw,
                         static_cast<float>(p.h) / fh});
    }
    return rects;
}

} // namespace qx
