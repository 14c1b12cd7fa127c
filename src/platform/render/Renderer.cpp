/*
 * Connects a renderer to the world that draws it and resolves its sorting layer and material.
 * Enabling hands the object to its engine's RenderWorld; disabling and destruction both take it
 * out through the stored world pointer. Both layer setters turn an unknown layer into the default
 * one, and the material may be shared until material() is first called.
 */
#include "platform/render/Renderer.h"

#include <nlohmann/json.hpp>

#include "platform/FieldCodecs.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/RenderWorld.h"

namespace qx {

void FieldCodec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& value, const nlohmann::json& j,
                                                 RefContext&) {
    value = j.is_null() ? nullptr : std::make_shared<Material>(j.get<Material>());
}
void FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& value, RefContext&,
                                                  nlohmann::json& out) {
    if (value) out = *value;
    else out = nullptr;
}

QX_COMPONENT(Renderer) {
    r.field("sortingLayer", &Renderer::sortingLayer)
        .field("sortingOrder", &Renderer::sortingOrder)
        .field("maskInteraction", &Renderer::maskInteraction)
        .field("material", &Renderer::sharedMaterial);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("unknown sorting layer \"" + std::string(name) + "\"; using Default");
        id = SortingLayer::Default().id;
    }
    sortingLayer.id = id;
}

void Renderer::SetSortingLayerID(int id) {
    // An unknown id is recognised by its empty name and, unlike an unknown name, falls back
    // without a log.
    sortingLayer.id = SortingLayer::IDToName(id).empty() ? SortingLayer::Default().id : id;
}

Material& Renderer::material() {
    // Copies once: later calls return the same object, so edits add up and don't reach renderers
    // holding the original.
    if (!ownMaterial) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownMaterial = true;
    }
    return *sharedMaterial;
}

void Renderer::OnEnable() {
    if (Engine* e = gameObject()->engine()) e->Module<RenderWorld>().Add(this);
}

void Renderer::OnDisable() {
    if (world) world->Remove(this);
}

Renderer::~Renderer() {
    // The world holds raw pointers, so a renderer that is still listed must leave before its
    // memory goes.
    if (world) world->Remove(this);
}

} // namespace qx

QX_FIELD_TYPE(qx::SpriteMaskInteraction);
