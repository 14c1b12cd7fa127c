/*
 * Keeps the lists of what can be drawn and turns them, for one camera, into a single mesh and a
 * list of draw commands. Renderers, masks, cameras and effects are held as raw pointers, so each
 * must be removed before it dies. BuildFrame takes the sorted draw list, lets each renderer append
 * screen-space triangles, cuts them by masks where asked, and joins neighbours that share a
 * texture. The sorted list and the scratch mesh are reused between calls.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextMesh.h"

namespace qx {

void RenderWorld::Add(Renderer* r) {
    // Adding twice does nothing, and a renderer listed in another world leaves it first, so it is
    // in one world at a time.
    if (r->world == this) return;
    if (r->world) r->world->Remove(r);
    r->world = this;
    // Remove goes by this flag instead of asking kind() again, as a virtual call made during a
    // base destructor would not reach the derived class.
    r->listedAsMask = r->kind() == Renderer::Kind::Mask;
    if (r->listedAsMask) {
        masks.push_back(static_cast<SpriteMask*>(r));
        return;
    }
    // The renderer remembers its index, so Remove needs no search.
    r->slot = renderers.size();
    renderers.push_back(r);
    membershipChanged = true;
}

void RenderWorld::Remove(Renderer* r) {
    if (r->world != this) return;
    r->world = nullptr;
    if (r->listedAsMask) {
        std::erase_if(masks, [r](const SpriteMask* m) { return static_cast<const Renderer*>(m) == r; });
        return;
    }
    size_t i = r->slot;
    // The sorted order still holds this pointer; the flag makes the next DrawList rebuild it
    // before the pointer is read.
    membershipChanged = true;
    if (engine.ShuttingDown()) {
        // Every renderer goes now: its slot is only emptied, not refilled from the back, which
        // would touch another renderer far off in memory each time.
        renderers[i] = nullptr;
        ++holes;
        return;
    }
    // The last renderer fills the gap: removing B from A, B, C, D leaves A, D, C, with D's slot
    // now 1. This order is free to change because drawing uses the sorted copy. If r is itself the
    // last, it is written onto itself and popped.
    renderers[i] = renderers.back();
    renderers[i]->slot = i;
    renderers.pop_back();
    membershipChanged = true;
}

void RenderWorld::AddCamera(Camera* c) {
    // A camera gets no back pointer here, so duplicates are found by searching.
    if (std::find(cameras.begin(), cameras.end(), c) == cameras.end()) cameras.push_back(c);
}

void RenderWorld::RemoveCamera(Camera* c) { std::erase(cameras, c); }

void RenderWorld::AddEffect(CameraEffect* e) {
    if (e->world == this) return;
    if (e->world) e->world->RemoveEffect(e);
    e->world = this;
    effects.push_back(e);
}

void RenderWorld::RemoveEffect(CameraEffect* e) {
    if (e->world != this) return;
    e->world = nullptr;
    std::erase(effects, e);
}

// Returns a sorted copy: lower depth comes first, and the instance id settles ties so that equal
// depths keep a steady order.
std::vector<Camera*> RenderWorld::Cameras() const {
    std::vector<Camera*> out = cameras;
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->InstanceId() < b->InstanceId();
    });
    return out;
}

// Sorts by layer, then order within the layer, then instance id. The id makes the order total, so
// equal renderers don't swap places between frames. The result refers to a buffer that a later
// call may rewrite, so don't hold on to it.
const std::vector<Renderer*>& RenderWorld::DrawList(uint32_t cullingMask) {
    auto before = [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer.id != b->sortingLayer.id) return a->sortingLayer.id < b->sortingLayer.id;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->InstanceId() < b->InstanceId();
    };
    if (membershipChanged) {
        order.clear();
        // Skips the slots that Remove empties during shutdown.
        for (Renderer* r : renderers)
            if (r) order.push_back(r);
        std::sort(order.begin(), order.end(), before);
        membershipChanged = false;
    } else if (!std::is_sorted(order.begin(), order.end(), before)) {
        std::sort(order.begin(), order.end(), before);
    }
    if (cullingMask == 0xFFFFFFFFu) return order;
    sorted.clear();
    for (Renderer* r : order)
        if (cullingMask & (1u << (r->gameObject()->layer & 31))) sorted.push_back(r);
    return sorted;
}

std::vector<const SpriteMask*> RenderWorld::MasksFor(const Renderer& r) const {
    std::vector<const SpriteMask*> out;
    for (const SpriteMask* m : masks)
        if (m->Affects(r)) out.push_back(m);
    return out;
}

// Maps world units to pixels with y down: move the camera to the origin, undo its rotation, then
// scale and centre. At 800 by 600 with orthographicSize 5, hy is 5 and hx about 6.67, so a unit is
// 60 pixels both ways; the camera's position lands on (400, 300) and a point one unit above it on
// (400, 240). The lower limits on size keep the divisions from meeting zero.
Affine2 RenderWorld::ViewTransform(const Camera& camera, int w, int h) {
    float fw = static_cast<float>(std::max(w, 1)), fh = static_cast<float>(std::max(h, 1));
    float hy = std::max(camera.orthographicSize, 1e-4f), hx = hy * fw / fh;
    float r = camera.transform()->eulerAngles().z * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Vector3 p = camera.transform()->position();
    Affine2 rot{cs, -sn, sn, cs, 0, 0};
    Affine2 toLocal = rot * Affine2{1, 0, 0, 1, -p.x, -p.y};
    Affine2 toPixels{fw / (2 * hx), 0, 0, -fh / (2 * hy), fw * 0.5f, fh * 0.5f};
    return toPixels * toLocal;
}

namespace {

// Blends every vertex attribute, so a cut edge keeps the colour and texture position it had in the
// uncut triangle.
Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Keeps the part of a polygon on the side of edge e0->e1 where side() >= 0 (or < 0 when outside).
std::vector<Vertex> ClipEdge(const std::vector<Vertex>& poly, Vector2 e0, Vector2 e1, float orient, bool keepOutside) {
    std::vector<Vertex> out;
    auto side = [&](const Vertex& v) {
        // The cross product tells the side of the edge; orient flips its sign for a mask wound the
        // other way, so positive means inside either way.
        float s = ((e1.x - e0.x) * (v.y - e0.y) - (e1.y - e0.y) * (v.x - e0.x)) * orient;
        return keepOutside ? -s : s;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        // An edge of the polygon that changes side gets a new vertex where it crosses: distances 3
        // and -1 give t = 3 / 4. The signs differ here, so the divisor is not zero.
        if ((sa >= 0) != (sb >= 0)) out.push_back(Lerp(a, b, sa / (sa - sb)));
    }
    return out;
}

// Wholly off screen: a box around a local rectangle, in pixels, misses the screen.
bool OffScreen(const Affine2& m, const Rect& lr, float fw, float fh) {
    // Takes the farthest reach from the local origin on each axis, so the tested box is centred
    // there and may be too large: x from 1 to 3 is tested as -3 to 3. That can keep a hidden
    // renderer but doesn't drop a visible one.
    float ex = std::max(std::fabs(lr.x), std::fabs(lr.x + lr.width));
    float ey = std::max(std::fabs(lr.y), std::fabs(lr.y + lr.height));
    float rx = std::fabs(m.a) * ex + std::fabs(m.c) * ey, ry = std::fabs(m.b) * ex + std::fabs(m.d) * ey;
    return m.tx + rx < 0 || m.ty + ry < 0 || m.tx - rx > fw || m.ty - ry > fh;
}

void EmitPolygon(const std::vector<Vertex>& poly, Mesh& mesh) {
    // A fan from the first vertex, so the polygon must be convex; five vertices give three
    // triangles and fewer than three give none.
    for (size_t i = 1; i + 1 < poly.size(); ++i) mesh.AddTriangle(poly[0], poly[i], poly[i + 1]);
}

// Cuts the triangles of `src` by mask quads (screen space) into `dst`.
void ApplyMasks(const Mesh& src, const std::vector<std::array<Vector2, 4>>& quads, bool inside, Mesh& dst) {
    // Works one triangle at a time. For inside, the triangle is clipped to each quad and the
    // result goes straight out. For outside, the pieces left by one quad are passed to the next,
    // so what remains lies outside all of them.
    for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
        std::vector<Vertex> tri{src.vertices[static_cast<size_t>(src.indices[t])],
                                src.vertices[static_cast<size_t>(src.indices[t + 1])],
                                src.vertices[static_cast<size_t>(src.indices[t + 2])]};
        std::vector<std::vector<Vertex>> pieces{tri};
        for (auto& q : quads) {
            float area = 0;
            for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
            // The sign of the shoelace sum gives the quad's winding, which the flipped y axis or a
            // mirrored mask can reverse.
            float orient = area >= 0 ? 1.f : -1.f;
            std::vector<std::vector<Vertex>> next;
            for (auto& piece : pieces) {
                if (inside) {
                    std::vector<Vertex> p = piece;
                    for (int i = 0; i < 4 && p.size() >= 3; ++i) p = ClipEdge(p, q[i], q[(i + 1) % 4], orient, false);
                    if (p.size() >= 3) EmitPolygon(p, dst);
                } else {
                    // Outside a convex quad: the parts beyond each edge, inside the edges before it.
                    std::vector<Vertex> rest = piece;
                    for (int i = 0; i < 4 && rest.size() >= 3; ++i) {
                        // Each edge splits off the part beyond it and hands on the rest, so the
                        // pieces don't overlap. What is still in rest after four edges lies under
                        // the mask and is dropped.
                        auto beyond = ClipEdge(rest, q[i], q[(i + 1) % 4], orient, true);
                        if (beyond.size() >= 3) next.push_back(beyond);
                        rest = ClipEdge(rest, q[i], q[(i + 1) % 4], orient, false);
                    }
                }
            }
            if (!inside) pieces = std::move(next);
        }
        if (!inside)
            for (auto& p : pieces) EmitPolygon(p, dst);
    }
}

} // namespace

// Replaces the contents of mesh and commands. Commands come out in draw order, and each triangle
// command covers one unbroken run of the mesh's indices.
void RenderWorld::BuildFrame(const Camera& camera, int w, int h, Mesh& mesh, std::vector<RenderCommand>& commands) {
    mesh.Clear();
    commands.clear();
    culled = 0;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Affine2 view = ViewTransform(camera, w, h);
    for (Renderer* r : DrawList(camera.cullingMask)) {
        // Text adds no triangles; its command points at the TextMesh, which must outlive the use
        // of the commands. It also ends the current batch, so later sprites can't be joined to
        // ones drawn before the text.
        if (r->kind() == Renderer::Kind::Text) {
            RenderCommand c;
            c.kind = RenderCommand::Kind::Text;
            c.text = static_cast<const TextMesh*>(r);
            c.toScreen = view * r->transform()->World();
            commands.push_back(c);
            continue;
        }
        // The texture is looked at through a pointer and copied only when a new command starts: a
        // copy per sprite would count its owners up and down ten thousand times a frame.
        std::shared_ptr<Texture2D> held;  // a texture handed out by value
        const std::shared_ptr<Texture2D>* texture = &held;
        bool dissolving = false;
        DissolveLook dissolve;
        bool masked = r->maskInteraction != SpriteMaskInteraction::None;
        // Masked geometry goes to the scratch mesh first, because it must be cut before it may
        // join the frame's mesh.
        Mesh& target = masked ? scratch : mesh;
        if (masked) scratch.Clear();
        // Taken before anything is appended, so the growth in indices below gives this renderer's
        // share.
        size_t firstIndex = mesh.indices.size();
        switch (r->kind()) {
        case Renderer::Kind::Sprite: {
            auto* sr = static_cast<SpriteRenderer*>(r);
            if (!sr->sprite) continue;
            Affine2 m = view * r->transform()->World();
            // Tested before any geometry is made, so a hidden sprite costs only its transform.
            if (OffScreen(m, sr->LocalRect(), fw, fh)) {
                ++culled;
                continue;
            }
            texture = &sr->sprite->texture;
            if (*texture && sr->sharedMaterial && DissolveLook::Of(sr->sharedMaterial.get(), dissolve))
                dissolving = true;
            sr->AppendGeometry(m, target);
            break;
        }
        case Renderer::Kind::Line:
            // Lines and particles get the view alone, without the object's own transform, so their
            // AppendGeometry must work from world positions. Sprites and meshes get both.
            static_cast<LineRenderer*>(r)->AppendGeometry(view, target);
            break;
        case Renderer::Kind::Mesh: {
            auto* mr = static_cast<MeshRenderer*>(r);
            if (!mr->mesh) continue;
            Affine2 m = view * r->transform()->World();
            if (OffScreen(m, mr->mesh->bounds, fw, fh)) {
                ++culled;
                continue;
            }
            held = mr->MainTexture();
            mr->AppendGeometry(m, target);
            break;
        }
        case Renderer::Kind::Particles: {
            auto* ps = static_cast<ParticleSystem*>(r);
            if (ps->particleCount() == 0) continue;
            auto s = ps->sprite ? ps->sprite : Sprites::Get("particle");
            if (s) held = s->texture;
            ps->AppendGeometry(view, target);
            break;
        }
        default:
            continue;
        }
        if (masked) {
            std::vector<std::array<Vector2, 4>> quads;
            for (const SpriteMask* m : MasksFor(*r)) {
                Rect c = m->LocalCover();
                // A mask with no area covers nothing and must not count as a quad.
                if (c.width <= 0 || c.height <= 0) continue;
                Affine2 mv = view * m->transform()->World();
                quads.push_back({mv.Apply({c.x, c.y}), mv.Apply({c.x + c.width, c.y}),
                                 mv.Apply({c.x + c.width, c.y + c.height}), mv.Apply({c.x, c.y + c.height})});
            }
            bool inside = r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
            if (quads.empty()) {
                if (inside) continue;  // nothing covers: nothing shows
                quads.clear();
            }
            int base = static_cast<int>(mesh.vertices.size());
            Mesh cut;
            // Reached with no quads only for a renderer visible outside masks, which then shows
            // whole.
            if (quads.empty()) cut = scratch;
            else ApplyMasks(scratch, quads, inside, cut);
            mesh.vertices.insert(mesh.vertices.end(), cut.vertices.begin(), cut.vertices.end());
            // Indices in the cut mesh start at 0; with 8 vertices already in the frame's mesh,
            // index 2 becomes 10.
            for (int i : cut.indices) mesh.indices.push_back(base + i);
        }
        uint32_t count = static_cast<uint32_t>(mesh.indices.size() - firstIndex);
        // Masks may have cut everything away, and an empty command would only break up a batch.
        if (count == 0) continue;
        // Joins a renderer to the last command when the texture is the same and its indices follow
        // on directly: a command of 6 indices from 0 and a sprite starting at 6 become one of 12.
        // A dissolving sprite stays alone, since its look and rect belong to it.
        if (!dissolving && !commands.empty() && commands.back().kind == RenderCommand::Kind::Triangles &&
            !commands.back().dissolving && commands.back().texture == *texture &&
            commands.back().firstIndex + commands.back().indexCount == firstIndex) {
            commands.back().indexCount += count;
        } else {
            RenderCommand c;
            if (dissolving) {
                // The cast holds because dissolving is set only in the sprite case.
                auto* sr = static_cast<SpriteRenderer*>(r);
                c.dissolving = true;
                c.dissolve = dissolve;
                c.spriteRect = sr->sprite->rect;
                c.rendererId = r->InstanceId();
            }
            // The command takes its own share of the texture here; held goes away at the end of
            // this pass.
            c.texture = *texture;
            c.firstIndex = static_cast<uint32_t>(firstIndex);
            c.indexCount = count;
            commands.push_back(std::move(c));
        }
    }
}

} // namespace qx
