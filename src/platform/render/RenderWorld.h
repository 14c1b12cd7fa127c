#pragma once
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/PixelDissolve.h"
#include "platform/render/RenderTypes.h"

namespace qx {

class Camera;
class CameraEffect;
class Renderer;
class SpriteMask;
class TextMesh;

// One step of drawing a camera's view: a run of triangles sharing a texture, or a text mesh the
// backend lays out with its font.
struct RenderCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::shared_ptr<Texture2D> texture;  // null: untextured
    uint32_t firstIndex = 0, indexCount = 0;
    const TextMesh* text = nullptr;
    Affine2 toScreen;  // text: its local space to screen pixels
    // A sprite drawn through a dissolve material: the backend draws `texture` masked by the look,
    // in the sprite's rectangle, kept per renderer.
    bool dissolving = false;
    DissolveLook dissolve;
    Rect spriteRect;
    uint64_t rendererId = 0;
};

// The engine's renderers, kept as they are enabled and disabled, and the draw list built from them.
class RenderWorld : public EngineModule {
public:
    explicit RenderWorld(Engine& e) : engine(e) {}
    static RenderWorld* Of(Engine* engine) { return engine ? &engine->Module<RenderWorld>() : nullptr; }

    void Add(Renderer* r);
    void Remove(Renderer* r);
    size_t RendererCount() const { return renderers.size() - holes; }
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    // Enabled cameras in drawing order: by depth, then creation.
    std::vector<Camera*> Cameras() const;
    // In the order they were enabled, unsorted.
    const std::vector<Camera*>& ListedCameras() const { return cameras; }
    // Camera effects that are on; a frame with none draws straight to the screen.
    void AddEffect(CameraEffect* e);
    void RemoveEffect(CameraEffect* e);
    const std::vector<CameraEffect*>& Effects() const { return effects; }

    // Renderers to draw, back to front: by sorting layer, then sorting order, then creation. Masks
    // are not drawn; objects on layers outside the mask are left out.
    const std::vector<Renderer*>& DrawList(uint32_t cullingMask = 0xFFFFFFFFu);
    // Masks that act on a renderer (those whose sorting range holds it).
    std::vector<const SpriteMask*> MasksFor(const Renderer& r) const;

    // World to screen pixels (top-left origin, y down) for a camera on a screen of w x h.
    static Affine2 ViewTransform(const Camera& camera, int w, int h);

    // A camera's view as triangles and text, in draw order; consecutive sprites that share a texture
    // share a command.
    void BuildFrame(const Camera& camera, int w, int h, Mesh& mesh, std::vector<RenderCommand>& commands);
    // Sprites the last BuildFrame left out because they were wholly off screen.
    size_t LastCulled() const { return culled; }

private:
    Engine& engine;
    std::vector<Renderer*> renderers; // null: a slot emptied in the engine's teardown
    size_t holes = 0;
    std::vector<const SpriteMask*> masks;
    std::vector<Camera*> cameras;
    std::vector<CameraEffect*> effects;
    // Every renderer in draw order, kept between frames: most frames it is still in order and
    // only needs checking.
    std::vector<Renderer*> order;
    bool membershipChanged = true;
    std::vector<Renderer*> sorted;
    Mesh scratch;
    size_t culled = 0;
};

} // namespace qx
