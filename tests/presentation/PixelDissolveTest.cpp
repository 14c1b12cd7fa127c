// Pixel dissolve: the material values over time, the setters' ranges, destroy on completion, and
// the masked picture the window draws from those values.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/PixelDissolve.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "presentation/PixelDissolveController.h"

namespace {

class PixelDissolveTest : public ::testing::Test {
protected:
    PixelDissolveTest() {
        qx::Log::SetQuiet(true);
        qx::Random::Seed(5);
    }

    PixelDissolveController* Make(nlohmann::json fields, bool withMaterial = true) {
        nlohmann::json sr = {{"type", "SpriteRenderer"}, {"sprite", "square"}};
        if (withMaterial) sr["material"] = {{"shader", "Custom/PixelDissolve"}};
        fields["type"] = "PixelDissolveController";
        nlohmann::json node = {{"name", "crate"},
                               {"components", {sr, {{"type", "BoxCollider2D"}}, fields}}};
        auto* go = engine.InstantiateJson(node, "dissolve test");
        engine.Step();  // first activation
        return go->GetComponent<PixelDissolveController>();
    }
    static float Value(const PixelDissolveController& d) { return d.DissolveValue(); }

    qx::Engine engine;
};

} // namespace

TEST_F(PixelDissolveTest, StartWritesTheValuesOnItsOwnMaterialCopy) {
    auto* a = Make({{"randomSeed", false}, {"pixelSize", 7}});
    auto* b = Make({{"randomSeed", true}});
    ASSERT_TRUE(a->dissolveMaterial && b->dissolveMaterial);
    EXPECT_NE(a->dissolveMaterial, b->dissolveMaterial);
    EXPECT_EQ(a->spriteRenderer->sharedMaterial, a->dissolveMaterial);
    const qx::Material& m = *a->dissolveMaterial;
    EXPECT_FLOAT_EQ(m.GetFloat("Pixel_Size"), 7);
    EXPECT_FLOAT_EQ(m.GetFloat("Disolve_Seed"), 0.5f);  // no random seed: as configured
    EXPECT_FLOAT_EQ(m.GetFloat("Disolve_Value"), 0);
    EXPECT_FLOAT_EQ(m.GetFloat("_SpriteFade"), 1);
    EXPECT_GE(b->dissolveSeed, -8);
    EXPECT_LE(b->dissolveSeed, 8);
    EXPECT_FLOAT_EQ(b->dissolveMaterial->GetFloat("Disolve_Seed"), b->dissolveSeed);
}

TEST_F(PixelDissolveTest, SettersKeepTheirRanges) {
    auto* d = Make({{"randomSeed", false}});
    qx::LogCapture log;
    auto* bare = Make({{"randomSeed", false}}, false);
    EXPECT_TRUE(log.Contains("has no material"));
    struct Case {
        float in, pixel, seed, value;
    };
    for (Case c : {Case{0, 1, 0, 0}, Case{500, 128, 500, 1}, Case{-20, 1, -20, -20}, Case{3.5f, 3.5f, 3.5f, 3.5f}}) {
        SCOPED_TRACE(c.in);
        d->SetPixelSize(c.in);
        d->SetDissolveSeed(c.in);
        d->SetDissolveValue(c.in);
        bare->SetPixelSize(c.in);
        bare->SetDissolveSeed(c.in);
        EXPECT_FLOAT_EQ(d->pixelSize, c.pixel);
        EXPECT_FLOAT_EQ(d->dissolveMaterial->GetFloat("Pixel_Size"), c.pixel);
        EXPECT_FLOAT_EQ(d->dissolveSeed, std::clamp(c.seed, -8.f, 8.f));
        EXPECT_FLOAT_EQ(d->dissolveMaterial->GetFloat("Disolve_Seed"), std::clamp(c.seed, -8.f, 8.f));
        EXPECT_FLOAT_EQ(Value(*d), std::clamp(c.value, 0.f, 1.f));
        // Without a material the fields still take the values.
        EXPECT_FLOAT_EQ(bare->pixelSize, c.pixel);
        EXPECT_FLOAT_EQ(bare->dissolveSeed, std::clamp(c.seed, -8.f, 8.f));
    }
    bare->StartDissolve();
    EXPECT_FALSE(bare->isDissolving);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 1u);  // once, at creation
}

TEST_F(PixelDissolveTest, DissolvePassesHalfAtHalfTimeIgnoresARestoreAndRemovesTheObject) {
    auto* d = Make({{"randomSeed", false}});
    qx::Ref<qx::GameObject> go = d->gameObject();
    d->StartDissolve();
    EXPECT_TRUE(d->isDissolving);
    float before = Value(*d);
    engine.RunFrames(29);
    EXPECT_NEAR(Value(*d), 0.5f, 1.f / 60 + 1e-4f);
    EXPECT_GT(Value(*d), before);
    d->StartRestore();  // ignored, not queued
    d->StartDissolve();  // and so is a second start
    engine.RunFrames(20);
    EXPECT_GT(Value(*d), 0.8f);
    engine.RunFrames(14);
    EXPECT_FALSE(go);

}

TEST_F(PixelDissolveTest, RestoreFromAPartValueAndAZeroDurationDissolve) {
    auto* d = Make({{"randomSeed", false}, {"destroyOnComplete", false}, {"dissolveSpeed", 0.5f}});
    d->SetDissolveValue(0.6f);
    d->StartRestore();
    engine.RunFrames(14);  // half the time, counting the starting frame
    EXPECT_NEAR(Value(*d), 0.3f, 0.6f / 30 + 1e-4f);
    engine.RunFrames(20);
    EXPECT_FALSE(d->isDissolving);
    EXPECT_FLOAT_EQ(Value(*d), 0);
    // Without removal a finished dissolve leaves the object and its colliders.
    d->dissolveSpeed = 0;
    d->StartDissolve();
    EXPECT_FLOAT_EQ(Value(*d), 1);  // at its first step
    EXPECT_FALSE(d->isDissolving);
    engine.RunFrames(2);
    ASSERT_NE(d->gameObject(), nullptr);
    EXPECT_TRUE(d->GetComponent<qx::Collider2D>()->enabled());
}

TEST_F(PixelDissolveTest, ACurveShapesTheProgress) {
    // Nothing for the first half, then all at once.
    auto* d = Make({{"randomSeed", false}, {"destroyOnComplete", false},
                    {"dissolveCurve", {{0, 0}, {0.5, 0}, {1, 1}}}});
    d->StartDissolve();
    engine.RunFrames(25);
    EXPECT_FLOAT_EQ(Value(*d), 0);
    engine.RunFrames(20);
    EXPECT_GT(Value(*d), 0.4f);
}

TEST(PixelDissolveLook, MaskFollowsTheValueInWholeBlocks) {
    auto tex = qx::Texture2D::Create(40, 20, qx::Color(1, 1, 1, 1));
    // The sprite is the right half; the left half must come through untouched.
    qx::Rect rect{20, 0, 20, 20};
    auto alphaShare = [&](const qx::Texture2D& t) {
        int gone = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) gone += t.GetPixel32(x, y).a == 0;
        return gone / 400.f;
    };
    qx::DissolveLook look{0, 5, 1.25f, 1};
    EXPECT_EQ(alphaShare(*qx::DissolvedTexture(*tex, rect, look)), 0);
    look.value = 1;
    EXPECT_EQ(alphaShare(*qx::DissolvedTexture(*tex, rect, look)), 1);
    look.value = 0.5f;
    auto half = qx::DissolvedTexture(*tex, rect, look);
    EXPECT_NEAR(alphaShare(*half), 0.5f, 0.25f);  // 25 blocks
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(half->GetPixel32(x, y).a, 255);
    // 5 blocks across 20 pixels: each 4 x 4 block is all there or all gone.
    for (int by = 0; by < 5; ++by)
        for (int bx = 0; bx < 5; ++bx) {
            uint8_t a = half->GetPixel32(20 + bx * 4, by * 4).a;
            for (int k = 0; k < 16; ++k) ASSERT_EQ(half->GetPixel32(20 + bx * 4 + k % 4, by * 4 + k / 4).a, a);
        }
    // Another seed, another pattern; the same seed, the same one.
    EXPECT_EQ(qx::DissolvedTexture(*tex, rect, look)->GetPixels32(), half->GetPixels32());
    look.seed = -3;
    EXPECT_NE(qx::DissolvedTexture(*tex, rect, look)->GetPixels32(), half->GetPixels32());
    // A fade scales what is left.
    look.value = 0;
    look.fade = 0.5f;
    EXPECT_NEAR(qx::DissolvedTexture(*tex, rect, look)->GetPixel32(30, 10).a, 128, 1);
    // A material that drives no dissolve has no look.
    qx::Material plain;
    EXPECT_FALSE(qx::DissolveLook::Of(&plain, look));
    plain.SetFloat("Disolve_Value", 0.25f);
    ASSERT_TRUE(qx::DissolveLook::Of(&plain, look));
    EXPECT_FLOAT_EQ(look.value, 0.25f);
}
