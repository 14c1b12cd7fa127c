/*
 * Swaps the materials of the sprite renderers under the object for tiled ones and keeps a record
 * of each swap so that it can be undone. OptimizeAllChildren clears the earlier records, looks up
 * the shader and hands each renderer to OptimizeSpriteRenderer, which builds the material and lets
 * UpdateTiling fill in the repeat counts. ClearOptimization walks the records back and also runs
 * on destruction. The shader pointer is static, so one successful lookup serves all instances.
 */
#include "presentation/BackgroundOptimizer.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(BackgroundOptimizer) {
    r.field("autoOptimizeOnStart", &BackgroundOptimizer::autoOptimizeOnStart)
        .field("usePixelPerfectTiling", &BackgroundOptimizer::usePixelPerfectTiling)
        .field("preserveTiledMode", &BackgroundOptimizer::preserveTiledMode)
        .field("customLayerSettings", &BackgroundOptimizer::customLayerSettings)
        .field("showDebugInfo", &BackgroundOptimizer::showDebugInfo)
        .method("OptimizeAllChildren", &BackgroundOptimizer::OptimizeAllChildren)
        .method("ClearOptimization", &BackgroundOptimizer::ClearOptimization);
}

// Keys that are absent leave the value already in v, while an unknown key throws, so a misspelt
// setting cannot pass unnoticed.
void qx::FieldCodec<LayerSettings>::Read(LayerSettings& v, const nlohmann::json& j, RefContext&) {
    for (auto& [key, value] : j.items()) {
        if (key == "layerName") v.layerName = value.get<std::string>();
        else if (key == "customTilingX") v.customTilingX = ReadNumber<float>(value);
        else if (key == "customTilingY") v.customTilingY = ReadNumber<float>(value);
        else if (key == "tintColor") v.tintColor = value.get<Color>();
        else throw std::runtime_error("unknown layer setting \"" + key + "\"");
    }
}

void qx::FieldCodec<LayerSettings>::Write(const LayerSettings& v, RefContext&, nlohmann::json& out) {
    out = {{"layerName", v.layerName},
            {"customTilingX", v.customTilingX},
            {"customTilingY", v.customTilingY},
            {"tintColor", v.tintColor}};
}

void BackgroundOptimizer::Start() {
    if (autoOptimizeOnStart) OptimizeAllChildren();
}

void BackgroundOptimizer::OnDestroy() {
    ClearOptimization();
}

void BackgroundOptimizer::OptimizeAllChildren() {
    // Has to come first: with preserveTiledMode off, a second pass would otherwise find the
    // renderers in Simple mode and record them as never tiled, losing their size.
    ClearOptimization();
    if (!cachedShader) cachedShader = qx::Shader::Find("Custom/TiledBackground");
    if (!cachedShader) {
        qx::Log::Error("TiledBackground shader not found!");
        return;
    }
    auto renderers = gameObject()->GetComponentsInChildren<qx::SpriteRenderer>();
    int treated = 0;
    for (qx::SpriteRenderer* sr : renderers) treated += OptimizeSpriteRenderer(sr) ? 1 : 0;
    if (showDebugInfo)
        qx::Log::Debug(std::string("[BackgroundOptimizer] Optimized ")
                          .append(std::to_string(treated))
                          .append("/")
                          .append(std::to_string(renderers.size()))
                          .append(" sprite renderers"));
}

// With duplicate names the first entry wins. The pointer leads into customLayerSettings, so it
// must not be kept across a change of that list.
const LayerSettings* BackgroundOptimizer::GetCustomSettings(std::string_view name) const {
    for (const LayerSettings& s : customLayerSettings)
        if (s.layerName == name) return &s;
    return nullptr;
}

// Returns true only when the material was swapped and a record stored; that is what the debug
// count adds up.
bool BackgroundOptimizer::OptimizeSpriteRenderer(qx::SpriteRenderer* renderer) {
    if (!renderer) return false;
    const std::string& name = renderer->gameObject()->name;
    if (!renderer->sprite) {
        if (showDebugInfo) qx::Log::Warning(std::string("[BackgroundOptimizer] ").append(name).append(" has no sprite"));
        return false;
    }
    const LayerSettings* settings = GetCustomSettings(name);
    auto material = std::make_shared<qx::Material>();
    material->name = std::string("TiledMaterial_").append(name);
    // The literal name covers a direct call made before the shader was looked up.
    material->shader = cachedShader ? cachedShader->name : "Custom/TiledBackground";
    material->SetTexture("_MainTex", renderer->sprite->texture);
    // A matching setting replaces the renderer's own colour; the two are not multiplied.
    material->SetColor("_Color", settings ? settings->tintColor : renderer->color);

    OptimizedLayer layer;
    layer.renderer = renderer;
    layer.material = material;
    layer.originalScale = renderer->transform()->localScale();
    layer.wasDrawModeTiled = renderer->drawMode == qx::SpriteDrawMode::Tiled;
    const auto& tex = renderer->sprite->texture;
    const float ppu = renderer->sprite->pixelsPerUnit;
    // Texture pixels over pixels per unit: 256 pixels at 100 per unit give 2.56 world units. The
    // check on ppu avoids a division by zero.
    if (tex && ppu > 0)
        layer.spriteSize = {static_cast<float>(tex->width()) / ppu, static_cast<float>(tex->height()) / ppu};
    if (layer.wasDrawModeTiled) {
        layer.originalSize = renderer->size;
        if (!preserveTiledMode) renderer->drawMode = qx::SpriteDrawMode::Simple;
    }
    // The layer must be complete by now, since the tiling is worked out from its recorded sizes
    // and scale, and it is moved into the list afterwards.
    UpdateTiling(layer, settings);
    renderer->sharedMaterial = material;
    optimizedLayers.push_back(std::move(layer));
    return true;
}

// A tiled size of 10 over a sprite of 2.56 gives 3.90625 repeats; a custom factor of 2 makes
// 7.8125, and pixel-perfect rounding ends at 7.81. A renderer that was not tiled starts from 1 x
// 1.
void BackgroundOptimizer::UpdateTiling(OptimizedLayer& layer, const LayerSettings* settings) {
    // The limit is on the squared length, so sizes below about 0.00001 stop here, before the
    // divisions.
    if (layer.spriteSize.sqrMagnitude() < 9.9999994e-11f || !layer.material) return;
    qx::Vector2 tiling{1, 1};
    if (layer.wasDrawModeTiled) {
        tiling = {layer.originalSize.x / layer.spriteSize.x, layer.originalSize.y / layer.spriteSize.y};
        if (preserveTiledMode) {
            // The absolute value keeps a sprite mirrored by negative scale from getting a negative
            // repeat count.
            tiling.x *= std::fabs(layer.originalScale.x);
            tiling.y *= std::fabs(layer.originalScale.y);
        }
    }
    if (settings) {
        tiling.x *= settings->customTilingX;
        tiling.y *= settings->customTilingY;
    }
    if (usePixelPerfectTiling) {
        // Hundredths, halves to the even one.
        tiling.x = std::nearbyint(tiling.x * 100.f) / 100.f;
        tiling.y = std::nearbyint(tiling.y * 100.f) / 100.f;
    }
    layer.material->SetFloat("_TilingX", tiling.x);
    layer.material->SetFloat("_TilingY", tiling.y);
    if (showDebugInfo) {
        char line[160];
        // Begins with the closing bracket because the object name is put in front later, outside
        // the buffer, so a long name cannot cut the numbers off.
        std::snprintf(line, sizeof line, "] Tiling: %.2f x %.2f, Sprite size: (%.2f, %.2f), Was tiled: %s", tiling.x,
                      tiling.y, layer.spriteSize.x, layer.spriteSize.y, layer.wasDrawModeTiled ? "True" : "False");
        const std::string name = layer.renderer ? layer.renderer->gameObject()->name : std::string();
        qx::Log::Debug(std::string("[").append(name).append(line));
    }
}

void BackgroundOptimizer::ClearOptimization() {
    for (OptimizedLayer& layer : optimizedLayers) {
        qx::SpriteRenderer* sr = layer.renderer.get();
        if (sr) {
            // A material that someone else has assigned since then is left in place.
            if (sr->sharedMaterial == layer.material) sr->sharedMaterial = nullptr;
            // With preserveTiledMode on, the draw mode was not switched, so there is nothing to
            // put back.
            if (layer.wasDrawModeTiled && !preserveTiledMode) {
                sr->drawMode = qx::SpriteDrawMode::Tiled;
                sr->size = layer.originalSize;
            }
        }
        layer.material.reset();
    }
    optimizedLayers.clear();
}
