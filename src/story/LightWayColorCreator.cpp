/*
 * Applies one palette to a pixel line and its lights, and hands both the same list of points.
 * Colorize is the shared last step of CreateByDots and CreateByList, while Rebuild runs it between
 * giving the line its points and routing the lights. Missing references are skipped, so a
 * half-wired scene still gets whatever can be coloured.
 */
#include "story/LightWayColorCreator.h"

#include <array>
#include <string_view>

#include "foundation/MyFunc.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyPixelLine.h"
#include "world/MyTeleportMovingScr.h"

QX_COMPONENT(LightWayColorCreator) {
    r.field("type", &LightWayColorCreator::type)
        .field("isFast", &LightWayColorCreator::isFast)
        .field("enableDots", &LightWayColorCreator::enableDots)
        .field("fastLight", &LightWayColorCreator::fastLight)
        .field("slowLight", &LightWayColorCreator::slowLight)
        .field("dots", &LightWayColorCreator::dots)
        .field("fastLightSprite", &LightWayColorCreator::fastLightSprite)
        .field("slowLightSprite", &LightWayColorCreator::slowLightSprite)
        .field("mpl", &LightWayColorCreator::mpl)
        .field("points", &LightWayColorCreator::points)
        .method("Colorize", &LightWayColorCreator::Colorize)
        .method("CreateByDots", &LightWayColorCreator::CreateByDots)
        .method("CreateByList", &LightWayColorCreator::CreateByList)
        .method("Rebuild", &LightWayColorCreator::Rebuild);
}

namespace {
// Path colour and light colour of each palette.
constexpr std::array<std::array<std::string_view, 2>, 4> kPalettes{{
    {"833815", "FF5100"},
    {"5467A8", "96B2FF"},
    {"136F7B", "16C0D5"},
    {"CCCCCC", "ECECEC"},
}};
// The first lights of a fast run fade out behind the leader.
constexpr std::array<float, 3> kFastAlphas{1.f, 0.7f, 0.5f};
constexpr float kSlowAlpha = 0.75f;
} // namespace

void LightWayColorCreator::Colorize() {
    // Cleared first, so repeated calls keep eight entries instead of adding eight more.
    colors.clear();
    for (const auto& pair : kPalettes)
        for (std::string_view hex : pair) colors.push_back(MyFunc::ToColor(hex));
    // The table is already filled here, so a type outside the palettes still has colors to read
    // but changes neither wayColor nor the scene.
    if (type < 0 || type >= static_cast<int>(kPalettes.size())) return;
    // Two entries per palette: type 2 takes entry 4, 136F7B, for the path and entry 5, 16C0D5, for
    // the lights.
    wayColor = colors[type * 2];
    const qx::Color light = colors[type * 2 + 1];
    if (MyPixelLine* line = mpl.get()) {
        line->color = wayColor;
        line->ChangeColor();
    }
    for (size_t i = 0; i < fastLightSprite.size(); ++i)
        if (qx::SpriteRenderer* sr = fastLightSprite[i].get()) {
            qx::Color c = light;
            // Lights 0, 1 and 2 get alpha 1, 0.7 and 0.5; from the fourth on, the palette colour's
            // own alpha stays.
            if (i < kFastAlphas.size()) c.a = kFastAlphas[i];
            sr->color = c;
        }
    // Only the first slow light is coloured.
    if (!slowLightSprite.empty())
        if (qx::SpriteRenderer* sr = slowLightSprite[0].get()) {
            qx::Color c = light;
            c.a = kSlowAlpha;
            sr->color = c;
        }
}

void LightWayColorCreator::CreateByDots() {
    if (MyPixelLine* line = mpl.get()) {
        // The markers are read first, because CreateLine builds from the points they give.
        line->CreateByDots();
        line->CreateLine();
    }
    Colorize();
}

void LightWayColorCreator::CreateByList() {
    if (MyPixelLine* line = mpl.get()) line->CreateLine();
    Colorize();
}

void LightWayColorCreator::Rebuild() {
    if (fastLight) fastLight->SetActive(isFast);
    if (slowLight) slowLight->SetActive(!isFast);
    if (MyPixelLine* line = mpl.get()) line->dots = points;
    Colorize();
    auto route = [this](const std::vector<qx::Ref<qx::SpriteRenderer>>& lights) {
        for (const auto& sr : lights) {
            if (!sr) continue;
            auto* mover = sr->GetComponent<MyTeleportMovingScr>();
            if (!mover) continue;
            mover->posQueue = points;
            // The light starts on the first point, in its parent's space. With no points its queue
            // is emptied and it stays where it is.
            if (!points.empty()) mover->transform()->SetLocalPosition(points.front());
        }
    };
    route(fastLightSprite);
    route(slowLightSprite);
    if (dots) dots->SetActive(enableDots);
}
