/*
 * Gives each layer that has a renderer its own material, then turns camera movement into texture
 * offsets on those materials. Start caches the camera, its position and the shader, and
 * InitializeLayers builds the materials from them. LateUpdate then adds the movement since the
 * previous frame to each layer's offset, and OnDestroy takes the materials off the renderers
 * again. A layer whose renderer or material is missing is skipped on the way.
 */
#include "presentation/MultiLayerBackground.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

// Scrolls after the camera's own per-frame work.
QX_COMPONENT(MultiLayerBackground) {
    r.order(100)
        .field("layers", &MultiLayerBackground::layers)
        .field("pixelsPerUnit", &MultiLayerBackground::pixelsPerUnit)
        .method("InitializeLayers", &MultiLayerBackground::InitializeLayers);
}

// A key that is absent keeps the layer's default, and an unknown key throws. The material is
// neither read nor written, because InitializeLayers builds it at run time.
void qx::FieldCodec<BackgroundLayer>::Read(BackgroundLayer& v, const nlohmann::json& j, RefContext& ctx) {
    for (auto& [key, value] : j.items()) {
        if (key == "renderer") FieldCodec<Ref<SpriteRenderer>>::Read(v.renderer, value, ctx);
        else if (key == "parallaxSpeed") v.parallaxSpeed = ReadNumber<float>(value);
        else if (key == "tileSize") v.tileSize = value.get<Vector2>();
        else if (key == "autoTile") v.autoTile = value.get<bool>();
        else if (key == "offset") v.offset = value.get<Vector2>();
        else throw std::runtime_error("unknown background layer field \"" + key + "\"");
    }
}

void qx::FieldCodec<BackgroundLayer>::Write(const BackgroundLayer& v, RefContext& ctx, nlohmann::json& out) {
    nlohmann::json renderer;
    FieldCodec<Ref<SpriteRenderer>>::Write(v.renderer, ctx, renderer);
    out = {{"renderer", std::move(renderer)},
            {"parallaxSpeed", v.parallaxSpeed},
            {"tileSize", v.tileSize},
            {"autoTile", v.autoTile},
            {"offset", v.offset}};
}

void MultiLayerBackground::Start() {
    mainCamera = qx::Camera::main();
    // Starting from the camera's present position keeps the first LateUpdate from counting its
    // distance from the origin as movement.
    if (mainCamera) lastCameraPosition = mainCamera->transform()->position();
    tiledShader = qx::Shader::Find("Custom/TiledBackground");
    InitializeLayers();
}

void MultiLayerBackground::InitializeLayers() {
    for (BackgroundLayer& layer : layers) {
        qx::SpriteRenderer* sr = layer.renderer.get();
        if (!sr) continue;
        // One material per layer, since tiling and offset are stored on it and would otherwise be
        // shared between layers.
        auto material = std::make_shared<qx::Material>();
        material->shader = tiledShader ? tiledShader->name : "Custom/TiledBackground";
        if (sr->sprite) material->SetTexture("_MainTex", sr->sprite->texture);
        sr->sharedMaterial = material;
        layer.material = std::move(material);
        if (layer.autoTile) UpdateLayerTiling(layer);
    }
}

void MultiLayerBackground::UpdateLayerTiling(BackgroundLayer& layer) {
    qx::SpriteRenderer* sr = layer.renderer.get();
    if (!sr || !layer.material) return;
    qx::Vector3 s = sr->transform()->localScale();
    // Repeats across the layer: scale 2 at 100 pixels per unit with a 32 pixel tile gives 2 * 100
    // / 32 = 6.25.
    layer.material->SetFloat("_TilingX", s.x * pixelsPerUnit / layer.tileSize.x);
    layer.material->SetFloat("_TilingY", s.y * pixelsPerUnit / layer.tileSize.y);
}

void MultiLayerBackground::LateUpdate() {
    if (!mainCamera) return;
    qx::Vector3 c = mainCamera->transform()->position();
    qx::Vector3 moved = c - lastCameraPosition;
    for (BackgroundLayer& layer : layers) {
        if (!layer.renderer || !layer.material) continue;
        // The offset adds up from frame to frame: a move of 16 at speed 0.5 over tile size 32 adds
        // 0.25 of a repeat.
        layer.offset.x += moved.x * layer.parallaxSpeed / layer.tileSize.x;
        layer.offset.y += moved.y * layer.parallaxSpeed / layer.tileSize.y;
        layer.material->SetFloat("_OffsetX", layer.offset.x);
        layer.material->SetFloat("_OffsetY", layer.offset.y);
    }
    // Stored after the loop, so all layers scroll by the same movement.
    lastCameraPosition = c;
}

void MultiLayerBackground::OnDestroy() {
    for (BackgroundLayer& layer : layers) {
        // A renderer that was given another material in the meantime keeps it.
        if (layer.renderer && layer.renderer->sharedMaterial == layer.material) layer.renderer->sharedMaterial = nullptr;
        layer.material.reset();
    }
}
