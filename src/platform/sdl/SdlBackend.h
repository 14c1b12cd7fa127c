#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace qx {

class Engine;
class Texture2D;

struct SdlOptions {
    enum class RendererKind { OpenGL, Software };
    int width = 1280;
    int height = 720;
    std::string title = "Quorvex";
    bool hidden = false;     // offscreen runs: no window shown
    bool resizable = true;
    bool vsync = false;      // pacing is ours; vsync only where the driver honours it
    RendererKind renderer = RendererKind::OpenGL;
};

// The SDL2 window: draws the engine's render model and overlays, feeds input from window events.
// This header is free of SDL so the executable can hold a backend without SDL's headers.
class SdlBackend {
public:
    SdlBackend(Engine& engine, SdlOptions options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when SDL, the window or the renderer could not start; Error() says why.
    bool ok() const;
    const std::string& Error() const;
    // The renderer in use ("opengl", "software", ...).
    std::string RendererName() const;

    // Sets the engine's input and render hooks to this window.
    void Attach();
    void Detach();

    // Runs frames paced at Screen::targetFrameRate until the window closes or Quit is called.
    void Run();
    void Quit();
    bool quitRequested() const;

    // One engine frame of the given length (input, updates, drawing), for offscreen runs.
    void Frame(float dt);
    // Draws the current world and overlays into the back buffer (what the render hook does).
    void Draw();
    // Shows the back buffer (what the render hook does after Draw).
    void Present();
    // Waits until everything queued is drawn (reads one pixel back), for timing.
    void Finish();
    // The last drawn picture, read back from the renderer; null when it cannot be read.
    std::shared_ptr<Texture2D> ReadPixels();
    bool SaveScreenshot(const std::filesystem::path& file);

    bool frameTimeOverlay = false;  // F3

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

} // namespace qx
