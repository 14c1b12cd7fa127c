/*
 * Replaces many child sprite renderers with a few mesh objects that draw the same pictures.
 * CombineSprites clears earlier results, collects the renderers that have a sprite, and sends them
 * to CombineGroups or CombineAtlas. Both turn sprites into geometry with BuildMesh and wrap it
 * with MakeMeshObject, which records the object in combinedMeshObjects. ClearCombinedMeshes uses
 * that list to undo the work and switches the sprite renderers back on.
 */
#include "presentation/SpriteMeshCombiner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

QX_FIELD_TYPE(CombineMode);

using qx::Vector2;

QX_COMPONENT(SpriteMeshCombiner) {
    r.field("combineOnStart", &SpriteMeshCombiner::combineOnStart)
        .field("disableOriginalSprites", &SpriteMeshCombiner::disableOriginalSprites)
        .field("combineMode", &SpriteMeshCombiner::combineMode)
        .field("createAtlas", &SpriteMeshCombiner::createAtlas)
        .field("atlasMaxSize", &SpriteMeshCombiner::atlasMaxSize)
        .field("atlasPadding", &SpriteMeshCombiner::atlasPadding)
        .method("CombineSprites", &SpriteMeshCombiner::CombineSprites)
        .method("ClearCombinedMeshes", &SpriteMeshCombiner::ClearCombinedMeshes);
}

namespace {

// Replaces each {i} with args[i], wherever and however often it occurs: "{1}x{0}" with a and b
// becomes "bxa". The search resumes after the inserted text, so an argument containing its own key
// cannot loop forever.
std::string Format(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string key = std::string("{").append(std::to_string(i)).append("}");
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + args[i].size()))
            text.replace(at, key.size(), args[i]);
    }
    return text;
}

} // namespace

void SpriteMeshCombiner::Start() {
    if (combineOnStart) CombineSprites();
}

void SpriteMeshCombiner::CombineSprites() {
    // Comes before collecting, so repeated calls replace the meshes instead of stacking them. If
    // no sprites are then found, the old meshes are still gone.
    ClearCombinedMeshes();
    std::vector<SpriteData> sprites;
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>()) {
        if (!sr->sprite) continue;
        sprites.push_back({sr, sr->sprite, sr->sprite->texture, sr->sharedMaterial, {}});
    }
    if (sprites.empty()) {
        qx::Log::Warning(std::string("SpriteMeshCombiner on \"").append(gameObject()->name).append(
            "\": no sprite renderers found to combine"));
        return;
    }
    switch (combineMode) {
    case CombineMode::ByTexture:
        CombineGroups(sprites, false);
        break;
    case CombineMode::ByMaterial:
        CombineGroups(sprites, true);
        break;
    case CombineMode::SingleMesh:
        if (createAtlas) {
            CombineAtlas(sprites);
        } else {
            // One mesh draws with one texture, so without an atlas this warns and falls back to
            // one mesh per texture.
            qx::Log::Warning("Для объединения в один меш нужно включить создание атласа!");
            CombineGroups(sprites, false);
        }
        break;
    }
    // Only the renderers collected above are switched off; those without a sprite are left alone.
    if (disableOriginalSprites)
        for (auto& s : sprites)
            if (s.renderer) s.renderer->SetEnabled(false);
}

void SpriteMeshCombiner::ClearCombinedMeshes() {
    // An entry may already be empty if its object was destroyed elsewhere.
    for (auto& go : combinedMeshObjects)
        if (go) qx::DestroyImmediate(go.get());
    combinedMeshObjects.clear();
    // Enables every sprite renderer found, including any that other code had switched off.
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>()) sr->SetEnabled(true);
}

void SpriteMeshCombiner::CombineGroups(const std::vector<SpriteData>& sprites, bool byMaterial) {
    // Groups in the order of their key's first occurrence.
    std::vector<std::vector<SpriteData>> groups;
    // keys[i] identifies groups[i], so both grow together. Textures A, B, A give keys A, B and
    // groups of two and one. A null pointer is a key like any other, so sprites without a material
    // share one group.
    std::vector<const void*> keys;
    for (const SpriteData& s : sprites) {
        const void* key = byMaterial ? static_cast<const void*>(s.material.get()) : s.texture.get();
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) {
            keys.push_back(key);
            groups.emplace_back();
            it = keys.end() - 1;
        }
        groups[static_cast<size_t>(it - keys.begin())].push_back(s);
    }
    const std::string prefix = byMaterial ? "CombinedMesh_Material_" : "CombinedMesh_Texture_";
    for (size_t k = 0; k < groups.size(); ++k) {
        // front() is valid because each group receives the sprite that opened it. That sprite's
        // sorting layer and order also apply to the whole group.
        const std::string name = prefix + std::to_string(k);
        // A material group draws with its first sprite's texture.
        MakeMeshObject(name, name + "_Mesh", BuildMesh(groups[k], false), groups[k].front().texture,
                       groups[k].front().renderer.get());
    }
    if (!byMaterial)
        qx::Log::Debug(Format("Создано {0} мешей для {1} текстур",
                             {std::to_string(combinedMeshObjects.size()), std::to_string(groups.size())}));
}

void SpriteMeshCombiner::CombineAtlas(std::vector<SpriteData>& sprites) {
    // copies owns the cut-out textures while pictures holds bare pointers to them, so copies must
    // live until packing is done.
    std::vector<std::shared_ptr<qx::Texture2D>> copies;
    std::vector<const qx::Texture2D*> pictures;
    for (const SpriteData& s : sprites) {
        const qx::Rect& r = s.sprite->rect;
        auto copy = s.texture ? qx::Texture2D::CopyRect(*s.texture, static_cast<int>(r.x), static_cast<int>(r.y),
                                                         static_cast<int>(r.width), static_cast<int>(r.height))
                              : qx::Texture2D::Create(1, 1);
        pictures.push_back(copy.get());
        copies.push_back(std::move(copy));
    }
    auto atlas = qx::Texture2D::Create(atlasMaxSize, atlasMaxSize);
    std::vector<qx::Rect> rects = atlas->PackTextures(pictures, atlasPadding, atlasMaxSize);
    for (size_t i = 0; i < sprites.size() && i < rects.size(); ++i) sprites[i].atlasRect = rects[i];
    auto mesh = BuildMesh(sprites, true);
    // Read now, because the mesh is moved away in the next call.
    size_t vertexCount = mesh->vertices.size();
    MakeMeshObject("CombinedMesh_Atlas", "CombinedAtlasMesh", std::move(mesh), atlas, sprites.front().renderer.get());
    qx::Log::Debug(Format("Создан атлас меш. Вершин: {0}, Текстура: {1}x{2}",
                         {std::to_string(vertexCount), std::to_string(atlas->width()), std::to_string(atlas->height())}));
}

// Gives each sprite its own four vertices, or four per tile when tiled, all in the combiner's
// local space. Sprites whose renderer has gone are skipped, so the result can hold fewer quads
// than the list has entries.
std::shared_ptr<qx::MeshData> SpriteMeshCombiner::BuildMesh(const std::vector<SpriteData>& sprites, bool atlas) const {
    auto mesh = std::make_shared<qx::MeshData>();
    std::vector<int> triangles;
    const qx::Affine2 toLocal = transform()->World().Inverse();
    for (const SpriteData& s : sprites) {
        const qx::SpriteRenderer* sr = s.renderer.get();
        if (!sr || !s.sprite) continue;
        const qx::Sprite& sp = *s.sprite;
        // The renderer's space, mirrored as it draws, into the combiner's.
        const qx::Affine2 m = toLocal * sr->transform()->World() *
                              qx::Affine2{sr->flipX ? -1.f : 1.f, 0, 0, sr->flipY ? -1.f : 1.f, 0, 0};
        // The tint goes into the vertices because the merged sprites share one material.
        const qx::Color32 color = qx::Color32::From(sr->color);
        // Part of the sprite's picture, from its lower-left corner: in its texture or its atlas place.
        auto uvAt = [&](float fx, float fy) -> Vector2 {
            // Maps a fraction of the picture into its atlas place: for x 0.5, y 0 and both sides
            // 0.25, the corner (1, 1) becomes (0.75, 0.25).
            if (atlas) return {s.atlasRect.x + s.atlasRect.width * fx, s.atlasRect.y + s.atlasRect.height * fy};
            return sp.UV(fx, fy);
        };
        // Position, uv and colour are pushed together, so the three arrays stay equally long.
        auto add = [&](Vector2 p, Vector2 uv) {
            Vector2 w = m.Apply(p);
            mesh->vertices.push_back({w.x, w.y, 0});
            mesh->uv.push_back(uv);
            mesh->colors.push_back(color);
        };
        // Repeats the picture over the renderer's size, centred on its origin, and crops the last
        // column and row. With width 2.5 and tile width 1 there are three columns starting at
        // -1.25, 0.25 lower bound aside at -0.25 and 0.75; the last is 0.5 wide and shows the left
        // half of the picture.
        if (sr->drawMode == qx::SpriteDrawMode::Tiled) {
            const Vector2 tile = sp.size();
            const float W = sr->size.x, H = sr->size.y;
            // Guards the divisions by the tile size below.
            if (tile.x <= 0 || tile.y <= 0) continue;
            const int cols = std::max(1, static_cast<int>(std::ceil(W / tile.x)));
            const int rows = std::max(1, static_cast<int>(std::ceil(H / tile.y)));
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    float x0 = static_cast<float>(c) * tile.x - W / 2, y0 = static_cast<float>(r) * tile.y - H / 2;
                    float w = std::min(tile.x, W - static_cast<float>(c) * tile.x);
                    float h = std::min(tile.y, H - static_cast<float>(r) * tile.y);
                    // At least one row and column are always tried, so a renderer of zero size is
                    // dropped here.
                    if (w <= 0 || h <= 0) continue;
                    const int o = static_cast<int>(mesh->vertices.size());
                    float fu = w / tile.x, fv = h / tile.y;
                    add({x0, y0}, uvAt(0, 0));
                    add({x0 + w, y0}, uvAt(fu, 0));
                    add({x0 + w, y0 + h}, uvAt(fu, fv));
                    add({x0, y0 + h}, uvAt(0, fv));
                    // Two triangles share the diagonal from lower left to upper right. With o = 8
                    // the indexes are 8, 9, 10 and 8, 10, 11.
                    triangles.insert(triangles.end(), {o, o + 1, o + 2, o, o + 2, o + 3});
                }
            continue;
        }
        // The sprite's own mesh: its rectangle as two triangles.
        const qx::Rect b = sp.bounds();
        const int o = static_cast<int>(mesh->vertices.size());
        add({b.x, b.y}, uvAt(0, 0));
        add({b.x + b.width, b.y}, uvAt(1, 0));
        add({b.x + b.width, b.y + b.height}, uvAt(1, 1));
        add({b.x, b.y + b.height}, uvAt(0, 1));
        triangles.insert(triangles.end(), {o, o + 1, o + 2, o, o + 2, o + 3});
    }
    // Decided once the vertex count is final, as 16-bit indexes cannot address a larger mesh.
    mesh->indexFormat =
        mesh->vertices.size() > qx::MeshData::kMaxVertices16 ? qx::IndexFormat::UInt32 : qx::IndexFormat::UInt16;
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    // Needs the triangles in place, since normals are derived from them.
    mesh->RecalculateNormals();
    return mesh;
}

qx::GameObject* SpriteMeshCombiner::MakeMeshObject(const std::string& name, const std::string& meshName,
                                                   std::shared_ptr<qx::MeshData> mesh,
                                                   std::shared_ptr<qx::Texture2D> texture,
                                                   const qx::SpriteRenderer* first) {
    qx::GameObject* go = gameObject()->engine()->CreateGameObject(name, transform());
    // The vertices are already in the combiner's space, so the child must add no offset, turn or
    // scale of its own.
    go->transform()->SetLocalPosition({});
    go->transform()->SetLocalEulerAngles({});
    go->transform()->SetLocalScale({1, 1, 1});
    mesh->name = meshName;
    auto* mr = go->AddComponent<qx::MeshRenderer>();
    mr->mesh = std::move(mesh);
    // A new material for each mesh; the sprites' own materials serve only as grouping keys and
    // their settings are not carried over.
    auto material = std::make_shared<qx::Material>();
    material->shader = "Sprites/Default";
    material->SetTexture("_MainTex", std::move(texture));
    mr->sharedMaterial = std::move(material);
    if (first) {
        mr->sortingLayer = first->sortingLayer;
        mr->sortingOrder = first->sortingOrder;
    }
    // Without this entry ClearCombinedMeshes could not find the object again.
    combinedMeshObjects.emplace_back(go);
    return go;
}
