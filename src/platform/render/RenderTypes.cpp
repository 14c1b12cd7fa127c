/*
 * Holds the lookups, JSON forms and triangle building behind the renderer's plain data types.
 * Sorting layers are stored as indices but written as names, so content doesn't depend on their
 * numbers. Material reads fall back to neutral values instead of failing, and the mesh methods
 * append vertices first and then indices that point at them.
 */
#include "platform/render/RenderTypes.h"

#include <stdexcept>
#include <nlohmann/json.hpp>

namespace qx {

const std::vector<std::string>& SortingLayer::layers() {
    static const std::vector<std::string> names{"Background", "Back", "Default", "Front"};
    return names;
}

int SortingLayer::NameToID(std::string_view name) {
    const auto& l = layers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view SortingLayer::IDToName(int id) {
    const auto& l = layers();
    // The range check comes before the cast to size_t, where a negative id would turn into a huge
    // index.
    return id >= 0 && id < static_cast<int>(l.size()) ? std::string_view(l[static_cast<size_t>(id)]) : "";
}

void to_json(nlohmann::json& j, const SortingLayer& s) { j = std::string(s.name()); }

void from_json(const nlohmann::json& j, SortingLayer& s) {
    std::string name = j.get<std::string>();
    int id = SortingLayer::NameToID(name);
    if (id < 0) throw std::runtime_error("unknown sorting layer \"" + name + "\"");
    s.id = id;
}

float Material::GetFloat(std::string_view prop) const {
    auto it = floats.find(prop);
    return it == floats.end() ? 0.f : it->second;
}

Color Material::GetColor(std::string_view prop) const {
    auto it = colors.find(prop);
    return it == colors.end() ? Color::white() : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view prop) const {
    auto it = textures.find(prop);
    return it == textures.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view prop) const {
    // Tells an unset property from one set to its fallback value, which the getters can't do.
    return floats.contains(prop) || colors.contains(prop) || textures.contains(prop);
}

void to_json(nlohmann::json& j, const Material& m) {
    // Textures are not written, so a material read back from this has none.
    j = {{"name", m.name}, {"shader", m.shader}, {"floats", m.floats}, {"colors", m.colors},
         {"offset", m.mainTextureOffset}, {"scale", m.mainTextureScale}};
}

void from_json(const nlohmann::json& j, Material& m) {
    // Starting from a fresh material stops values of a reused object from surviving where the JSON
    // leaves a key out.
    m = Material{};
    m.name = j.value("name", std::string());
    m.shader = j.value("shader", std::string("Sprites/Default"));
    if (j.contains("floats")) m.floats = j.at("floats").get<std::map<std::string, float, std::less<>>>();
    if (j.contains("colors")) m.colors = j.at("colors").get<std::map<std::string, Color, std::less<>>>();
    if (j.contains("offset")) m.mainTextureOffset = j.at("offset").get<Vector2>();
    if (j.contains("scale")) m.mainTextureScale = j.at("scale").get<Vector2>();
}

void Mesh::AddQuad(const Affine2& m, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color32 c) {
    const Color32 cs[4] = {c, c, c, c};
    AddQuad(m, p, uv, cs);
}

void Mesh::AddQuad(const Affine2& m, const Vector2 (&p)[4], const Vector2 (&uv)[4], const Color32 (&c)[4]) {
    // Taken before the vertices go in, so the new indices count from the quad's first corner.
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        Vector2 s = m.Apply(p[i]);
        // Turns v from up to down: 0.25 above the bottom becomes 0.75 below the top.
        vertices.push_back({s.x, s.y, c[i], uv[i].x, 1.f - uv[i].y});
    }
    // Two triangles share the diagonal from corner 0 to corner 2; with base 8 they are 8, 9, 10
    // and 8, 10, 11.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

} // namespace qx
