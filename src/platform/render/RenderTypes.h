#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/JsonSteps.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/render/Texture2D.h"

namespace qx {

// Enums in content are read by name; an unknown name is a content fault, not a silent default.
template <class E, size_t N>
void EnumFromJson(const nlohmann::json& j, E& e, const std::pair<E, const char*> (&names)[N]) {
    std::string n = jsonio::GetString(j);
    for (auto& [v, name] : names)
        if (n == name) {
            e = v;
            return;
        }
    throw std::runtime_error("unknown value \"" + n + "\"");
}
template <class E, size_t N>
void EnumToJson(nlohmann::json& j, E e, const std::pair<E, const char*> (&names)[N]) {
    for (auto& [v, name] : names)
        if (v == e) {
            jsonio::SetString(j, name);
            return;
        }
    jsonio::MakeNull(j);
}
// Sorting layers, back to front: "Background" < "Back" < "Default" < "Front". The id of a layer is
// also its place in that order.
struct SortingLayer {
    int id = 2;
    constexpr bool operator==(const SortingLayer&) const = default;

    std::string_view name() const { return IDToName(id); }
    static const std::vector<std::string>& layers();
    // -1 for a name that is no sorting layer.
    static int NameToID(std::string_view name);
    static std::string_view IDToName(int id);  // "" when out of range
    static int GetLayerValueFromName(std::string_view name) { return NameToID(name); }
    static SortingLayer Default() { return {}; }
};
void to_json(nlohmann::json& j, const SortingLayer& s);
void from_json(const nlohmann::json& j, SortingLayer& s);  // by name; throws for an unknown name

// Shader settings by property name. The renderer draws with the tint "_Color" and scrolls and
// repeats its texture by the main texture offset and scale; every other value is kept for the
// behaviours that drive it.
class Material {
public:
    std::string name;
    std::string shader = "Sprites/Default";
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};

    void SetFloat(std::string_view prop, float v) { floats.insert_or_assign(std::string(prop), v); }
    float GetFloat(std::string_view prop) const;  // 0 when unset
    void SetColor(std::string_view prop, Color c) { colors.insert_or_assign(std::string(prop), c); }
    Color GetColor(std::string_view prop) const;  // white when unset
    void SetTexture(std::string_view prop, std::shared_ptr<Texture2D> t) {
        textures.insert_or_assign(std::string(prop), std::move(t));
    }
    std::shared_ptr<Texture2D> GetTexture(std::string_view prop) const;
    bool HasProperty(std::string_view prop) const;
    Color color() const { return GetColor("_Color"); }
};
void to_json(nlohmann::json& j, const Material& m);
void from_json(const nlohmann::json& j, Material& m);

// One vertex as the window backend draws it: position in pixels from the top-left, colour, and
// texture coordinates with v down (0 is the texture's top row, its upload order).
struct Vertex {
    float x = 0, y = 0;
    Color32 color;
    float u = 0, v = 0;
};
static_assert(sizeof(Vertex) == 20, "the backend passes vertices straight through");

// Indexed triangles.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // p and uv in order bottom-left, bottom-right, top-right, top-left of the source; uv with v up.
    void AddQuad(const Affine2& m, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color32 c);
    void AddQuad(const Affine2& m, const Vector2 (&p)[4], const Vector2 (&uv)[4], const Color32 (&c)[4]);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
};

} // namespace qx
