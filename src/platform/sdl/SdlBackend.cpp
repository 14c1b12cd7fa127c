/*
 * Shows the engine in an SDL window: events become Input calls, and cameras and overlays become
 * SDL geometry. Attach hooks event pumping and drawing into the engine's frame; Run adds the loop
 * and its pacing, while Frame leaves the pacing to the caller. Draw paints the world, then the
 * overlays, then the optional frame times, and last clears out cached pictures no longer used.
 * Texture2D pictures are copied to SDL textures cached by id and renewed when their version moves.
 * The engine's screen coordinates have y up and SDL's have y down, so input and overlay positions
 * are turned over here.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <unordered_map>

#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/render/TextMesh.h"
#include "platform/sdl/SdlText.h"

namespace qx {

// Vertex arrays are handed to SDL by reinterpret_cast in DrawTriangles and DrawThroughEffect, so a
// change to Vertex that breaks the match has to stop the build.
static_assert(sizeof(SDL_Vertex) == sizeof(Vertex));
static_assert(offsetof(SDL_Vertex, color) == offsetof(Vertex, color));
static_assert(offsetof(SDL_Vertex, tex_coord) == offsetof(Vertex, u));

KeyCode KeyFromSdl(SDL_Keycode k);

struct SdlBackend::Impl {
    Engine& engine;
    SdlOptions options;
    std::string error;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool softwareRenderer = false;
    // A reused copy for DrawTriangles, so the caller's vertices stay as they were.
    std::vector<Vertex> nudged;
    std::unique_ptr<SdlText> text;
    bool quit = false;
    bool attached = false;

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        // Weak, so the cache does not keep a picture alive; once it has expired, DropDeadTextures
        // frees the SDL copy.
        std::weak_ptr<Texture2D> source;
    };
    std::unordered_map<uint64_t, Uploaded> textures;
    // Per dissolving renderer: its masked copy of the sprite's texture, remade when the look or the
    // source changes, dropped when the renderer is no longer drawn.
    struct Dissolved {
        std::shared_ptr<Texture2D> masked;
        uint64_t sourceId = 0, sourceVersion = 0;
        DissolveLook look;
        Rect rect;
        // Value of frameCounter when last drawn; Draw drops entries whose value is not the current
        // one.
        uint64_t frame = 0;
    };
    std::unordered_map<uint64_t, Dissolved> dissolved;
    Mesh mesh;
    std::vector<RenderCommand> commands;
    // A view with camera effects on is drawn here first, then to the screen through the effect.
    SDL_Texture* offscreen = nullptr;
    int offscreenW = 0, offscreenH = 0;
    ScreenEffectMesh effect;
    std::vector<SDL_Vertex> scratch;
    // Maps SDL's arbitrary finger ids to the small indices given to Input.
    std::unordered_map<SDL_FingerID, int> fingers;
    // Seconds, newest last, at most 60 entries.
    std::deque<float> frameTimes;
    uint64_t frameCounter = 0;

    Impl(Engine& e, SdlOptions o) : engine(e), options(std::move(o)) {}

    // Returns the SDL texture for a picture, making or refreshing it as needed. The cache keeps
    // ownership, so callers must not destroy it. Null, for no picture, an empty one or a failed
    // creation, makes SDL_RenderGeometry draw plain vertex colours.
    SDL_Texture* Upload(const std::shared_ptr<Texture2D>& t) {
        if (!t || t->width() == 0 || t->height() == 0) return nullptr;
        Uploaded& u = textures[t->id()];
        if (u.texture && u.version == t->version()) return u.texture;
        int w = 0, h = 0;
        if (u.texture) SDL_QueryTexture(u.texture, nullptr, nullptr, &w, &h);
        // An SDL texture cannot change its size, so it is remade only when the size differs;
        // otherwise its storage is written again.
        if (!u.texture || w != t->width() || h != t->height()) {
            if (u.texture) SDL_DestroyTexture(u.texture);
            // On little-endian machines ABGR8888 means the bytes lie in the order R, G, B, A, as
            // Texture2D stores them.
            u.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t->width(),
                                          t->height());
            if (!u.texture) return nullptr;
            SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        }
        // The filter is read only on this path, so a later change of filterMode shows with the
        // next version change; Apply() is enough to cause one.
        SDL_SetTextureScaleMode(u.texture, t->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_UpdateTexture(u.texture, nullptr, t->Data(), t->width() * 4);
        // Read after Data(), which may run a waiting paint and so raise the version. The earlier
        // value would force a second upload at the next draw.
        u.version = t->version();
        u.source = t;
        return u.texture;
    }

    void DropDeadTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.source.expired()) {
                SDL_DestroyTexture(it->second.texture);
                // erase returns the next entry, so the iterator is advanced in just one of the two
                // branches.
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void UpdateScreenSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // A zero size is ignored and the last real one kept, so later sizes and divisions have
        // something to work with.
        if (w > 0 && h > 0) {
            Screen::width = w;
            Screen::height = h;
        }
    }

    void ApplyFullscreen() {
        // SDL_WINDOW_FULLSCREEN_DESKTOP is more than one bit and includes the plain fullscreen
        // bit, so the masked value is compared with the whole flag rather than with zero.
        bool now = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (now != Screen::fullScreen) SDL_SetWindowFullscreen(window, Screen::fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    // Gives a finger the lowest index not in use and keeps it until the finger lifts. With indices
    // 0 and 1 taken a third finger gets 2; if 0 then lifts, the next finger to land gets 0.
    int FingerIndex(SDL_FingerID id, bool lift) {
        auto it = fingers.find(id);
        if (it == fingers.end()) {
            int n = 0;
            for (bool used = true; used; ++n) {
                used = false;
                for (auto& [k, v] : fingers)
                    if (v == n) used = true;
                if (!used) break;
            }
            it = fingers.emplace(id, n).first;
        }
        // Copied out first, because the erase makes the iterator invalid.
        int index = it->second;
        if (lift) fingers.erase(it);
        return index;
    }

    // Empties SDL's event queue into Input. Runs as the engine's input hook once attached.
    void PumpEvents() {
        SDL_Event e;
        float h = static_cast<float>(Screen::height);
        // Mouse and window sizes are in points; the screen is in pixels (they differ on dense displays).
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        float kx = ww > 0 ? static_cast<float>(Screen::width) / static_cast<float>(ww) : 1.f;
        float ky = wh > 0 ? h / static_cast<float>(wh) : 1.f;
        // In a window 600 points high with 1200 pixels, ky is 2, so a mouse y of 100 becomes 1200
        // - 200 = 1000, counted from the bottom.
        auto point = [&](int x, int y) { return Vector2{static_cast<float>(x) * kx, h - static_cast<float>(y) * ky}; };
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                if (down && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
                    Screen::fullScreen = !Screen::fullScreen;
                    ApplyFullscreen();
                }
                if (down && !e.key.repeat && e.key.keysym.sym == SDLK_F3) owner->frameTimeOverlay = !owner->frameTimeOverlay;
                // Held keys send repeated downs; dropping them means Input is told of real presses
                // and releases only. F11 and F3 go on to Input as well, where KeyFromSdl knows
                // them.
                if (e.key.repeat) break;
                KeyCode k = KeyFromSdl(e.key.keysym.sym);
                if (k != KeyCode::None) Input::FeedKey(k, down);
                break;
            }
            case SDL_TEXTINPUT:
                Input::FeedText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. They are skipped here and for
                // buttons, since the finger events below already report the same touch.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::FeedMouseMove(point(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Input's numbers are 0 left, 1 right, 2 middle. Other buttons get -1 and just
                // move the pointer.
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                      : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
                // The position goes first, so the press or release is taken at the place where it
                // happened.
                Input::FeedMouseMove(point(e.button.x, e.button.y));
                if (b >= 0) Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::FeedScroll(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                bool lift = e.type == SDL_FINGERUP;
                int id = FingerIndex(e.tfinger.fingerId, lift);
                // Finger positions are fractions of the window with y down: (0.5, 0.25) on an
                // 800x600 screen becomes (400, 450).
                Vector2 p{e.tfinger.x * static_cast<float>(Screen::width), (1.f - e.tfinger.y) * h};
                Input::FeedTouch(id, p, !lift);
                break;
            }
            default:
                break;
            }
        }
        // Runs on each pump, not just after F11, so a change of Screen::fullScreen made elsewhere
        // takes effect too.
        ApplyFullscreen();
    }

    // Draws count indices out of a shared vertex list. The whole list is passed on each call
    // because the indices count from its start.
    void DrawTriangles(SDL_Texture* tex, const std::vector<Vertex>& v, const int* indices, int count) {
        const std::vector<Vertex>* use = &v;
        // Without a texture there is nothing to mirror, so plain colours skip the copy.
        if (softwareRenderer && tex) {
            // SDL's software renderer turns an axis-aligned textured quad into a plain copy that can only
            // flip, so a quad turned by exactly 90° or 270° came out mirrored. Moving one corner by a
            // hundredth of a pixel keeps such quads on the triangle path.
            nudged = v;
            // Takes the list as quads of four vertices in a row; the bound leaves a shorter rest
            // alone.
            for (size_t q = 0; q + 3 < nudged.size(); q += 4) {
                Vertex& a = nudged[q];
                Vertex& b = nudged[q + 1];
                // Equal x with different y means the quad's first edge is vertical, the mark of a
                // quarter turn here.
                if (a.x == b.x && a.y != b.y) b.x += 0.01f;
            }
            use = &nudged;
        }
        SDL_RenderGeometry(renderer, tex, reinterpret_cast<const SDL_Vertex*>(use->data()),
                           static_cast<int>(use->size()), indices, count);
    }

    // A text block mapped to the screen by `m`, from block raster pixels (y down).
    void DrawBlock(const TextBlock& b, const Affine2& m) {
        // Each run has a texture of its own, used whole: the corners go round from its top left,
        // and the two triangles share the edge from corner 0 to corner 2.
        for (auto& r : b.runs) {
            Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                            m.Apply({r.x, r.y + r.h})};
            SDL_Color c{r.color.r, r.color.g, r.color.b, r.color.a};
            SDL_Vertex v[4] = {{{p[0].x, p[0].y}, c, {0, 0}}, {{p[1].x, p[1].y}, c, {1, 0}},
                               {{p[2].x, p[2].y}, c, {1, 1}}, {{p[3].x, p[3].y}, c, {0, 1}}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer, r.texture, v, 4, idx, 6);
        }
    }

    void DrawTextMesh(const TextMesh& tm, const Affine2& toScreen) {
        if (!text || !text->ok() || tm.text.empty()) return;
        // Raster at the size the text shows on screen, so it stays sharp at any zoom.
        float unitsPerLine = tm.WorldPerPixel() * tm.FontPixelSize();
        // The length of a transformed unit step, so a rotation does not change it: a = 30 and b =
        // 40 give 50 pixels per unit.
        float pxPerUnit = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b);
        // The limits keep far text drawable and near text from asking for huge glyphs. Half a unit
        // per line at 50 pixels per unit gives 25; at 1000 it would be 500 and is held to 256.
        float rasterPx = std::clamp(unitsPerLine * pxPerUnit, 4.f, 256.f);
        Color tint = tm.color;
        Color mt = tm.MaterialTint();
        tint = {tint.r * mt.r, tint.g * mt.g, tint.b * mt.b, tint.a * mt.a};
        TextBlock b = text->Layout(tm.text, rasterPx, tm.richText, tint, static_cast<int>(tm.alignment), 0,
                                   std::max(tm.lineSpacing, 0.f));
        if (b.runs.empty()) return;
        Rect box = tm.LocalBounds();
        // The block may measure a little differently from the headless estimate: place it by the
        // anchor with its own size.
        float k = unitsPerLine / rasterPx;
        float bw = b.width * k, bh = b.height * k;
        // The anchor counts a 3 by 3 grid along its rows: the remainder picks left, centre or
        // right, the quotient top, middle or bottom. A value of 5 has remainder 2 and quotient 1,
        // so right and middle.
        int a = static_cast<int>(tm.anchor);
        float left = a % 3 == 0 ? box.x : a % 3 == 1 ? box.x + box.width * 0.5f - bw * 0.5f : box.x + box.width - bw;
        float top = a / 3 == 0 ? box.y + box.height : a / 3 == 1 ? box.y + box.height * 0.5f + bh * 0.5f : box.y + bh;
        // The negative y scale turns the raster's y down into the mesh's y up, with the block's
        // top left corner at (left, top).
        Affine2 local{k, 0, 0, -k, left, top};
        DrawBlock(b, toScreen * local);
    }

    // Gives the dissolved copy of a command's texture, remade only when something it depends on
    // has changed. The command must have a texture. The reference points into the map and holds
    // until Draw drops the entry.
    const std::shared_ptr<Texture2D>& Masked(const RenderCommand& c) {
        Dissolved& d = dissolved[c.rendererId];
        const Texture2D& src = *c.texture;
        if (!d.masked || d.sourceId != src.id() || d.sourceVersion != src.version() || !(d.look == c.dissolve) ||
            !(d.rect.x == c.spriteRect.x && d.rect.y == c.spriteRect.y && d.rect.width == c.spriteRect.width &&
              d.rect.height == c.spriteRect.height)) {
            // Redrawing into the same Texture2D keeps its id, so Upload can reuse the SDL texture
            // instead of adding a new one for each step of a dissolve.
            if (d.masked) DissolveInto(src, c.spriteRect, c.dissolve, *d.masked);
            else d.masked = DissolvedTexture(src, c.spriteRect, c.dissolve);
            d.sourceId = src.id();
            // Taken after the source has been read: if that ran a waiting paint, the version
            // moved, and the older number would cause a needless remake.
            d.sourceVersion = src.version();
            d.look = c.dissolve;
            d.rect = c.spriteRect;
        }
        // Stamped on reuse as well, or Draw would throw away a copy that is still on screen.
        d.frame = frameCounter;
        return d.masked;
    }

    // Draws the cameras in the order RenderWorld gives, each over the ones before. Only the first
    // one's background colour is used; with no camera the screen is black.
    void DrawWorld() {
        auto& world = engine.Module<RenderWorld>();
        std::vector<Camera*> cams = world.Cameras();
        Color bg = cams.empty() ? Color::black() : cams.front()->backgroundColor;
        Color32 b32 = Color32::From(bg);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, b32.r, b32.g, b32.b, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        bool first = true;
        for (Camera* cam : cams) {
            ScreenEffects fx = ScreenEffects::For(world, *cam);
            // A later camera starts from a transparent picture, so what is already drawn shows
            // through where it draws nothing. If the offscreen picture cannot be had, the camera
            // is drawn straight to the screen without its effect.
            bool effected = fx.Any() && TargetOffscreen(first ? b32 : Color32{0, 0, 0, 0});
            // mesh and commands are shared by the cameras, so they must be used up before the next
            // one is built.
            world.BuildFrame(*cam, Screen::width, Screen::height, mesh, commands);
            for (auto& c : commands) {
                if (c.kind == RenderCommand::Kind::Text) {
                    DrawTextMesh(*c.text, c.toScreen);
                    continue;
                }
                // Plain coloured shapes have no texture and pass null on.
                SDL_Texture* tex = c.texture ? Upload(c.dissolving ? Masked(c) : c.texture) : nullptr;
                DrawTriangles(tex, mesh.vertices, mesh.indices.data() + c.firstIndex, static_cast<int>(c.indexCount));
            }
            // Also points drawing back at the screen, which the next camera and the overlays rely
            // on.
            if (effected) DrawThroughEffect(fx, first);
            first = false;
        }
    }

    // Points drawing at the offscreen picture (made or remade at the screen's size), cleared to `clear`.
    bool TargetOffscreen(Color32 clear) {
        int w = Screen::width, h = Screen::height;
        // Also true after a failed creation, so the next effected camera tries again.
        if (!offscreen || offscreenW != w || offscreenH != h) {
            if (offscreen) SDL_DestroyTexture(offscreen);
            offscreen = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
            offscreenW = w;
            offscreenH = h;
            if (!offscreen) {
                Log::Warning(std::string("camera effects off: no offscreen picture (") + SDL_GetError() + ")");
                return false;
            }
            // The picture has the screen's size, so nearest sampling keeps an unmoved pixel exact.
            SDL_SetTextureScaleMode(offscreen, SDL_ScaleModeNearest);
        }
        if (SDL_SetRenderTarget(renderer, offscreen) != 0) return false;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }

    // The offscreen view to the screen through the effect. The colour channels of the first camera
    // are added up on black; a later camera's view lies over what is drawn, so it keeps its colours
    // together and only moves.
    void DrawThroughEffect(const ScreenEffects& fx, bool first) {
        // Comes first, because a texture cannot be drawn from while it is the render target.
        SDL_SetRenderTarget(renderer, nullptr);
        BuildScreenEffect(fx, offscreenW, offscreenH, effect);
        // Adding works only from black, so it is kept for the first camera; over an existing
        // picture it would brighten what lies below.
        bool add = effect.separated && first;
        if (first) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        const Mesh& p = effect.picture;
        if (effect.separated && !first) {
            // One of the three passes, in full colour.
            size_t third = p.indices.size() / 3;
            scratch.resize(p.vertices.size());
            for (size_t i = 0; i < p.vertices.size(); ++i) {
                const Vertex& v = p.vertices[i];
                // White replaces the vertex's own colour, so the pass is not tinted and the
                // texture keeps all its channels.
                scratch[i] = {{v.x, v.y}, {255, 255, 255, 255}, {v.u, v.v}};
            }
            SDL_SetTextureBlendMode(offscreen, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, offscreen, scratch.data(), static_cast<int>(scratch.size()),
                               p.indices.data() + third, static_cast<int>(third));
        } else {
            // The first camera's unseparated picture replaces the black below it; a later one is
            // blended by its alpha.
            SDL_SetTextureBlendMode(offscreen, add ? SDL_BLENDMODE_ADD : first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, offscreen, reinterpret_cast<const SDL_Vertex*>(p.vertices.data()),
                               static_cast<int>(p.vertices.size()), p.indices.data(), static_cast<int>(p.indices.size()));
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const Mesh& o = effect.overlay;
        if (!o.indices.empty())
            SDL_RenderGeometry(renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(o.vertices.data()),
                               static_cast<int>(o.vertices.size()), o.indices.data(), static_cast<int>(o.indices.size()));
    }

    // Draws the commands in list order, so later ones lie on top. Rects and corners come with y up
    // from the bottom of the screen and are turned over here.
    void DrawOverlay(const ScreenDrawList& list) {
        float H = static_cast<float>(Screen::height);
        std::vector<SDL_Rect> clips;
        auto flip = [H](Vector2 p) { return Vector2{p.x, H - p.y}; };
        for (auto& c : list.Commands()) {
            switch (c.kind) {
            case ScreenDrawCommand::Kind::Rect: {
                Color32 k = Color32::From(c.color);
                SDL_SetRenderDrawColor(renderer, k.r, k.g, k.b, k.a);
                // SDL wants the top edge: with H = 600, y = 10 and a height of 20, the top is 570.
                SDL_FRect r{c.rect.x, H - c.rect.y - c.rect.height, c.rect.width, c.rect.height};
                SDL_RenderFillRectF(renderer, &r);
                break;
            }
            case ScreenDrawCommand::Kind::Quad: {
                SDL_Texture* tex = Upload(c.texture);
                Color32 k = Color32::From(c.color);
                SDL_Color col{k.r, k.g, k.b, k.a};
                SDL_Vertex v[4];
                for (int i = 0; i < 4; ++i) {
                    Vector2 p = flip(c.corners[i]);
                    // v is turned over as well, because the texture's rows are stored top first
                    // while the command counts v from the bottom.
                    v[i] = {{p.x, p.y}, col, {c.uvs[i].x, 1.f - c.uvs[i].y}};
                }
                const int idx[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
                break;
            }
            case ScreenDrawCommand::Kind::Text: {
                if (!text || !text->ok()) break;
                int align = c.alignH == TextAnchorH::Left ? 0 : c.alignH == TextAnchorH::Center ? 1 : 2;
                // Layout aligns the lines inside the block; the code below then places the block
                // in the rect by its measured size. A width of 0 stands for no wrapping.
                TextBlock b = text->Layout(c.text, c.pixelSize, c.richText, c.color, align, c.wrap ? c.rect.width : 0);
                float top = H - c.rect.y - c.rect.height;
                float x = c.rect.x + (align == 1 ? (c.rect.width - b.width) * 0.5f : align == 2 ? c.rect.width - b.width : 0);
                float y = c.alignV == TextAnchorV::Top      ? top
                        : c.alignV == TextAnchorV::Middle   ? top + (c.rect.height - b.height) * 0.5f
                                                            : top + c.rect.height - b.height;
                // Raster pixels are screen pixels here, so there is no scaling, and rounding to
                // whole pixels keeps the glyphs from being blurred or cut between two pixels.
                DrawBlock(b, Affine2{1, 0, 0, 1, std::round(x), std::round(y)});
                break;
            }
            case ScreenDrawCommand::Kind::PushClip: {
                SDL_Rect r{static_cast<int>(std::floor(c.rect.x)), static_cast<int>(std::floor(H - c.rect.y - c.rect.height)),
                           static_cast<int>(std::ceil(c.rect.width)), static_cast<int>(std::ceil(c.rect.height))};
                // A nested clip can only narrow the one around it.
                if (!clips.empty()) {
                    SDL_Rect out;
                    // With no overlap the clip becomes empty but is still pushed, so its PopClip
                    // finds its own entry.
                    if (!SDL_IntersectRect(&r, &clips.back(), &out)) out = {r.x, r.y, 0, 0};
                    r = out;
                }
                clips.push_back(r);
                SDL_RenderSetClipRect(renderer, &r);
                break;
            }
            case ScreenDrawCommand::Kind::PopClip:
                if (!clips.empty()) clips.pop_back();
                // Brings back the clip around this one, or none when the stack is empty; a pop
                // without a push does no harm to the stack.
                SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clips.back());
                break;
            }
        }
        // The clip stays set on the renderer between calls, so a push left open would otherwise
        // cut off later drawing.
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    void DrawFrameTimes() {
        // Also guards the division by the number of entries below.
        if (frameTimes.empty()) return;
        float sum = 0, worst = 0;
        for (float t : frameTimes) {
            sum += t;
            worst = std::max(worst, t);
        }
        // Under Run the entries are the time spent inside engine.Frame, without the wait. An
        // average of 0.004 shows as 4.00 ms and 250 fps even when the loop is held at 60.
        float avg = sum / static_cast<float>(frameTimes.size());
        char line[96];
        std::snprintf(line, sizeof line, "%.2f ms  (worst %.2f)  %.0f fps", avg * 1000.f, worst * 1000.f,
                      avg > 0 ? 1.f / avg : 0.f);
        ScreenDrawList l;
        float H = static_cast<float>(Screen::height);
        // With y up, H - 26 puts the box near the top left, 4 to 26 pixels below the top edge.
        l.FillRect({4, H - 26, 250, 22}, {0, 0, 0, 0.6f});
        l.DrawText(line, {8, H - 25, 244, 20}, 16, {0.6f, 1, 0.6f, 1});
        DrawOverlay(l);
    }

    SdlBackend* owner = nullptr;
};

// Each failing step stores a message and returns early, leaving renderer null, which is what ok()
// tests. Callers should check ok() after construction.
SdlBackend::SdlBackend(Engine& engine, SdlOptions options) : impl(std::make_unique<Impl>(engine, std::move(options))) {
    impl->owner = this;
    Impl& m = *impl;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m.error = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    // The window needs the OpenGL flag at creation, so the kind of renderer is settled before the
    // window is made.
    bool gl = m.options.renderer == SdlOptions::RendererKind::OpenGL;
    Uint32 flags = (m.options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) |
                   (m.options.resizable ? SDL_WINDOW_RESIZABLE : 0) | (gl ? SDL_WINDOW_OPENGL : 0) |
                   SDL_WINDOW_ALLOW_HIGHDPI;
    m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m.options.width, m.options.height, flags);
    if (!m.window) {
        m.error = std::string("window: ") + SDL_GetError();
        return;
    }
    if (gl) {
        // Hints are read when the renderer is created, so they have to be set before that call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | (m.options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        // Without OpenGL, take whatever the driver has rather than no picture.
        if (!m.renderer) {
            Log::Warning(std::string("no OpenGL renderer (") + SDL_GetError() + "); using the default");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
            m.renderer = SDL_CreateRenderer(m.window, -1, 0);
        }
    } else {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The software picture goes to the window's own framebuffer: no OpenGL context is made to
        // carry it (that alone took most of a start with the software renderer).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m.renderer) {
        m.error = std::string("renderer: ") + SDL_GetError();
        return;
    }
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Asks the renderer itself rather than the options, because the fallback above may also have
    // ended in software.
    if (SDL_GetRendererInfo(m.renderer, &info) == 0)
        m.softwareRenderer = (info.flags & SDL_RENDERER_SOFTWARE) || std::string_view(info.name) == "software";
    m.text = std::make_unique<SdlText>(m.renderer);
    m.UpdateScreenSize();
    Screen::fullScreen = false;
    SdlText* t = m.text.get();
    // The measurer keeps a bare pointer to the SdlText, so the destructor has to take it away
    // before the text object goes.
    if (t->ok()) TextMetrics::SetMeasurer(
            [t](std::string_view s, float px, bool rich, float spacing) { return t->Measure(s, px, rich, spacing); });
    // Enables the SDL_TEXTINPUT events that PumpEvents passes on.
    SDL_StartTextInput();
    Clipboard::SetBackend(
        [] {
            // The returned buffer belongs to the caller and goes back through SDL_free; null is
            // read as empty text.
            char* text = SDL_GetClipboardText();
            std::string out = text ? text : "";
            SDL_free(text);
            return out;
        },
        [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
}

// Takes things down in reverse: first the callbacks that point here, then textures and text, then
// the renderer that owns those textures, then the window, and last the libraries.
SdlBackend::~SdlBackend() {
    Clipboard::SetBackend(nullptr, nullptr);
    Detach();
    TextMetrics::SetMeasurer(nullptr);
    Impl& m = *impl;
    for (auto& [id, u] : m.textures) SDL_DestroyTexture(u.texture);
    if (m.offscreen) SDL_DestroyTexture(m.offscreen);
    m.text.reset();
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    if (TTF_WasInit()) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::ok() const { return impl->renderer != nullptr; }
const std::string& SdlBackend::Error() const { return impl->error; }

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    if (!impl->renderer || SDL_GetRendererInfo(impl->renderer, &info) != 0) return "";
    return info.name;
}

// The hooks capture this, so the backend must stay at its address while attached. Does nothing
// when construction failed.
void SdlBackend::Attach() {
    if (!ok()) return;
    impl->attached = true;
    impl->engine.hooks.input = [this] { impl->PumpEvents(); };
    impl->engine.hooks.render = [this] {
        Draw();
        Present();
    };
}

void SdlBackend::Detach() {
    // Only a backend that attached itself clears the hooks, so destroying one that never did
    // leaves hooks set by someone else alone.
    if (!impl->attached) return;
    impl->attached = false;
    impl->engine.hooks.input = nullptr;
    impl->engine.hooks.render = nullptr;
}

void SdlBackend::Quit() { impl->quit = true; }
bool SdlBackend::quitRequested() const { return impl->quit; }

// Draws one picture without showing it; Present does that. SaveScreenshot relies on the two being
// separate.
void SdlBackend::Draw() {
    Impl& m = *impl;
    if (!m.renderer) return;
    m.UpdateScreenSize();
    m.DrawWorld();
    // Set again because the world pass changes the renderer's blend mode.
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    m.DrawOverlay(ScreenOverlays::Collect());
    if (frameTimeOverlay) m.DrawFrameTimes();
    // After the last text of the frame, the frame time line included.
    if (m.text) m.text->EndFrame();
    // Must run before the counter moves: Masked stamped this frame's copies with the present
    // value, so raising it first would drop them all.
    std::erase_if(m.dissolved, [&m](const auto& e) { return e.second.frame != m.frameCounter; });
    // The sweep is done once in 120 draws. Coming after the line above, it also finds the textures
    // of dissolved copies just dropped.
    if (++m.frameCounter % 120 == 0) m.DropDeadTextures();
}

// One step with the caller's dt, with no waiting. The overlay then shows that dt, not a measured
// time.
void SdlBackend::Frame(float dt) {
    impl->engine.Frame(dt);
    impl->frameTimes.push_back(dt);
    if (impl->frameTimes.size() > 60) impl->frameTimes.pop_front();
}

void SdlBackend::Run() {
    Attach();
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    // The first step has no earlier frame to measure, so it is given a sixtieth of a second.
    float dt = 1.f / 60.f;
    while (!impl->quit && !Application::quitRequested) {
        Uint64 start = SDL_GetPerformanceCounter();
        impl->engine.Frame(dt);
        Uint64 done = SDL_GetPerformanceCounter();
        impl->frameTimes.push_back(static_cast<float>(done - start) / static_cast<float>(freq));
        if (impl->frameTimes.size() > 60) impl->frameTimes.pop_front();
        // Sleep off what is left of the frame, then spin the last millisecond.
        double target = 1.0 / std::max(1, Screen::targetFrameRate > 0 ? Screen::targetFrameRate : 60);
        for (;;) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(freq);
            if (spent >= target) break;
            // SDL_Delay may sleep too long, so it is asked for one millisecond less: 5.2 ms left
            // gives a sleep of 4. The 2 ms limit also keeps the subtraction from going below zero
            // in an unsigned number.
            if (target - spent > 0.002) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0) - 1);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // Covers work and wait together. A frame that overran skips the wait, and its full length
        // becomes the next dt.
        dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
        last = now;
    }
    Detach();
}

void SdlBackend::Present() {
    if (impl->renderer) SDL_RenderPresent(impl->renderer);
}

void SdlBackend::Finish() {
    uint32_t px = 0;
    SDL_Rect r{0, 0, 1, 1};
    // Reading a pixel back makes SDL carry out its queued drawing and wait for the result; the
    // value itself is not used.
    if (impl->renderer) SDL_RenderReadPixels(impl->renderer, &r, SDL_PIXELFORMAT_ABGR8888, &px, 4);
}

// Copies the current render output into a new texture, or gives null when there is no renderer or
// the read fails. Call it after Draw and before Present, because the back buffer's contents are
// not defined once shown.
std::shared_ptr<Texture2D> SdlBackend::ReadPixels() {
    Impl& m = *impl;
    int w = 0, h = 0;
    if (!m.renderer || SDL_GetRendererOutputSize(m.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    auto tex = Texture2D::Create(w, h);
    // The texture keeps its rows top first, which is the order the renderer gives them.
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rows.data(), w * 4) != 0) return nullptr;
    std::vector<Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // SetPixels32 wants the bottom row first, so the rows are turned over here and turned
            // back inside it. At 2x3, pixel (1, 0) comes from byte (2 * 2 + 1) * 4 = 20. Alpha is
            // set to 255, so the picture is opaque whatever the renderer left there.
            const uint8_t* p = &rows[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = {p[0], p[1], p[2], 255};
        }
    tex->SetPixels32(px);
    return tex;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    // Draws anew rather than reading what was last shown, so a fresh picture is in the buffer.
    Draw();
    auto pic = ReadPixels();
    if (!pic) return false;
    return Storage::WriteFileAtomic(file, pic->EncodeToPNG());
}

} // namespace qx
