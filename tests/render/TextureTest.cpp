#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

using namespace qx;

TEST(Texture2D, PixelsCountFromTheBottomLeftAndStoreTopRowFirst) {
    Texture2D t(3, 2);
    t.SetPixel32(0, 0, {255, 0, 0, 255});  // bottom-left
    t.SetPixel32(2, 1, {0, 0, 255, 255});  // top-right
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    // Upload order: the top row comes first, so top-right is the third pixel.
    EXPECT_EQ(t.Data()[2 * 4 + 2], 255);
    EXPECT_EQ(t.Data()[(3 + 0) * 4 + 0], 255);
    // Reads past the edge clamp; writes past it are dropped.
    EXPECT_EQ(t.GetPixel32(-5, -5), (Color32{255, 0, 0, 255}));
    uint64_t v = t.version();
    t.SetPixel(7, 7, Color::white());
    EXPECT_EQ(t.version(), v);
    t.SetPixel(1, 1, Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_GT(t.version(), v);
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{128, 128, 128, 255}));

    auto all = t.GetPixels32();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(all[5], (Color32{0, 0, 255, 255}));
    EXPECT_FALSE(t.SetPixels32({{1, 2, 3, 4}}));
    all[5] = {9, 9, 9, 9};
    EXPECT_TRUE(t.SetPixels32(all));
    EXPECT_EQ(t.GetPixel32(2, 1), (Color32{9, 9, 9, 9}));
}

TEST(Texture2D, PngRoundTripKeepsEveryPixelAndItsAlpha) {
    Texture2D t(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            t.SetPixel32(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 60), 7,
                                static_cast<uint8_t>(255 - x * 40 - y)});
    std::string png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto back = Texture2D::FromImage(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 4);
    EXPECT_EQ(back->GetPixels32(), t.GetPixels32());
}

TEST(Texture2D, RefusesBytesThatAreNoPictureOrTooLarge) {
    Texture2D t(2, 2, Color::white());
    std::string png = t.EncodeToPNG();
    std::string truncated = png.substr(0, png.size() / 2);
    // A valid header that claims 100000 x 1 pixels: refused before any decoding.
    std::string huge = png;
    huge[16] = 0; huge[17] = 1; huge[18] = static_cast<char>(0x86); huge[19] = static_cast<char>(0xA0);
    for (const std::string& bad : {std::string(), std::string("not a picture"), truncated, huge}) {
        Texture2D keep(2, 2, Color::white());
        EXPECT_FALSE(keep.LoadImage(bad)) << bad.size();
        EXPECT_EQ(keep.width(), 2);
        EXPECT_EQ(keep.GetPixel32(1, 1), (Color32{255, 255, 255, 255}));
    }
}

TEST(Texture2D, APaintedTextureDrawsOnceWhenFirstUsedAndNotAfterANewSize) {
    int paints = 0;
    auto paint = [&paints](Texture2D& t) {
        ++paints;
        t.SetPixel(1, 0, Color{1, 0, 0, 1}); // drawing on a picture that already wears its fill
    };
    auto t = Texture2D::Painted(2, 1, Color{0, 0, 1, 1}, paint);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->GetPixel32(0, 0), Color32::From(Color{0, 0, 1, 1}));
    EXPECT_EQ(t->GetPixel32(1, 0), Color32::From(Color{1, 0, 0, 1}));
    (void)t->Data();
    EXPECT_EQ(paints, 1);

    // A picture given a new size or new bytes before it was shown forgets its drawing.
    auto u = Texture2D::Painted(2, 1, Color{0, 0, 1, 1}, paint);
    u->Reinitialize(3, 3);
    EXPECT_EQ(u->GetPixel32(0, 0), Color32{});
    EXPECT_EQ(paints, 1);
}

TEST(Sprite, RegionOfATextureHasWorldSizeBoundsAndUVs) {
    auto tex = Texture2D::Create(64, 32);
    auto s = Sprite::Create(tex, {16, 8, 32, 16}, {0.25f, 0}, 16);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), (Vector2{2, 1}));
    EXPECT_EQ(s->bounds(), (Rect{-0.5f, 0, 2, 1}));
    EXPECT_EQ(s->UV(0, 0), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(s->UV(1, 1), (Vector2{0.75f, 0.75f}));
    // A rectangle past the texture is cut to it.
    auto cut = Sprite::Create(tex, {48, 16, 40, 40});
    EXPECT_EQ(cut->rect, (Rect{48, 16, 16, 16}));
    EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 1, 1}));
}

// Colour channels round to the nearest byte, halves upwards, out-of-range values clamp and a
// channel that is not a number is 0; every float step around each half-way point lands right.
TEST(Color32, ChannelsRoundToTheNearestByte) {
    const struct {
        float in;
        uint8_t out;
    } cases[] = {{0.f, 0},     {1.f, 255},   {-3.f, 0},  {7.f, 255},           {0.5f, 128},
                 {1.f / 255.f, 1}, {0.2f, 51}, {0.6f, 153}, {std::nanf(""), 0}, {-0.f, 0}};
    for (auto& c : cases) EXPECT_EQ(Color32::From({c.in, 0, 0, 1}).r, c.out) << c.in;
    for (int n = 0; n < 255; ++n) {
        // The float nearest each half-way value x.5 / 255 and its neighbours on both sides.
        float half = (static_cast<float>(n) + 0.5f) / 255.f;
        float below = std::nextafter(half, 0.f), above = std::nextafter(half, 1.f);
        for (float v : {below, half, above}) {
            double scaled = static_cast<double>(v * 255.f);
            uint8_t want = scaled >= n + 0.5 ? static_cast<uint8_t>(n + 1) : static_cast<uint8_t>(n);
            EXPECT_EQ(Color32::From({0, v, 0, 1}).g, want) << n << " " << v;
        }
    }
}
